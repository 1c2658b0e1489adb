/*
 * Puts the avatar editor and the board's landmarks on screen and captures them, logging an error
 * where a name in the menu is not what it should be. The two editor passes share the menu's one
 * editor, so each closes it with `false`, the cancelling close, before it ends. The landmark pass
 * reads the running match's board instead and builds its own sheets over the document root, one at
 * a time.
 */
#include "app/selfcheck/avatar_passes.hpp"

#include "app/quendari_game.hpp"
#include "app/running_game.hpp"
#include "app/selfcheck/self_check.hpp"
#include "art/models/avatar_studio.hpp"
#include "art/models/landmarks.hpp"
#include "base/text.hpp"
#include "base/utf8.hpp"

#include <set>

namespace quendari {
namespace {

// The name is copied into the coroutine, so it stays valid through the wait whatever the caller
// passed.
Task PictureAfterCheer(SelfCheck& check, std::string name) {
    co_await Seconds(1.2);
    co_await check.Capture(name);
}

/// A white taikpon, a longyi and a gaung baung.
AvatarLook InFormalDress(AvatarLook look) {
    look.Set(AvatarLook::Part::Top, 1);
    look.Set(AvatarLook::Part::TopColour, 9);
    look.Set(AvatarLook::Part::Bottom, 0);
    look.Set(AvatarLook::Part::Hat, 1);
    return look;
}

// Board order is kept, because `emplace` reports `true` only for a key's first insertion: if
// squares 4 and 9 share a key, only 4 is returned. The pointers lead into `board.squares`, so the
// board has to outlive the result.
std::vector<const SquareDef*> FirstSquareOfEachLandmark(const BoardFile& board) {
    std::vector<const SquareDef*> squares;
    std::set<std::string> seen;
    for (const SquareDef& square : board.squares)
        if (Landmarks::Has(square.LandmarkKey()) && seen.emplace(square.LandmarkKey()).second)
            squares.push_back(&square);
    return squares;
}

ui::Element& CaptionedLandmark(const SquareDef& square) {
    constexpr int Width = 448;
    constexpr int Height = 210;
    const gfx::TexturePtr picture =
        AvatarStudio::Instance().LandmarkPicture(square.LandmarkKey(), Design::Paper, Width, Height);
    return Ui::Col()
        .Margin(6)
        .AlignItems(ui::Align::Centre)
        .Add(ui::Make().Size(Width, Height).Radius(8).Clip().Image(picture))
        .Add(Ui::Text(Cat(Loc::T(square.Name()), "  •  ", square.LandmarkKey()), 14));
}

} // namespace

Task SmokeAvatarEditor(SelfCheck& check) {
    AvatarEditor& editor = check.game.menus.avatarEditor;
    editor.OpenAvatarEditor(1);
    if (!editor.IsOpen()) co_return;
    co_await PictureAfterCheer(check, "00-avatar-editor");

    editor.ShowTab(AvatarTab::Top);
    // The look is changed on a copy, so the parts that `InFormalDress` does not set stay as the
    // seat had them.
    editor.ChangeAvatar(InFormalDress(editor.Look()));
    co_await PictureAfterCheer(check, "00-avatar-editor-2");

    // The fixed seed starts each run from the same random sequence. The frame after each look
    // gives it a chance to be shown before the next replaces it.
    Rng rng(7);
    for (int look = 0; look < 8; ++look) {
        editor.ChangeAvatar(AvatarLook::Random(rng));
        co_await NextFrame();
    }
    editor.ShowTab(AvatarTab::Headwear);
    editor.SwitchAvatarSeat(3);
    co_await PictureAfterCheer(check, "00-avatar-editor-3");

    editor.CloseAvatarEditor(false);
    editor.ShowTab(AvatarTab::Face);
    co_await NextFrame();
}

Task SmokeNames(SelfCheck& check) {
    constexpr std::string_view Typed = "သီရိ မေသဇင်း";
    AvatarEditor& editor = check.game.menus.avatarEditor;
    // Reads the name from the menu on each call, so the checks below compare what the menu holds,
    // not what the field displays.
    const auto name = [&check] { return check.game.menu.SeatName(0); };
    const std::string before = name();

    editor.OpenAvatarEditor(0);
    co_await NextFrame();
    if (!editor.NameField()) co_return SmokeLog::Error("name field missing");
    editor.NameField()->Focus();
    // The text enters as a platform event, so the check covers the way from the focused field to
    // the seat's name.
    check.game.app.screen.Handle(platform::TextEvent{std::string(Typed)});
    co_await NextFrame();
    co_await check.Capture("00-avatar-name");
    if (name() != Typed) SmokeLog::Error("typed name not applied: " + name());

    editor.SetSeatName("  A very long name that must be cut  ", true);
    // The cap counts UTF-16 units, not bytes: a Burmese letter is one unit but three bytes in
    // UTF-8.
    if (Utf8::Utf16Length(name()) > MaxNameLength) SmokeLog::Error("name not capped: " + name());
    editor.CloseAvatarEditor(false);
    // Cancelling has to undo both the typed name and the long one set after it.
    if (name() != before) SmokeLog::Error("cancelled name was kept: " + name());
}

Task SmokeLandmarkSheets(SelfCheck& check) {
    constexpr int PerPage = 12;
    const std::vector<const SquareDef*> squares = FirstSquareOfEachLandmark(check.Table().match.Board());
    // With 28 landmarks, `first` is 0, 12 and 24, which gives pages 1, 2 and 3, the last with four
    // pictures.
    for (int first = 0; first < Count(squares); first += PerPage) {
        const ui::Ref<> sheet = Ui::Row().Fill().FlexWrap().CentreChildren().AlignContent(ui::Align::Centre);
        sheet->Background(Design::Backdrop).AddTo(check.game.shell.DocumentRoot());
        for (int i = first; i < std::min(first + PerPage, Count(squares)); ++i)
            sheet->Add(CaptionedLandmark(*squares[i]));
        co_await NextFrame();
        const std::string name = Cat("63-landmarks-", first / PerPage + 1);
        co_await check.Capture(name);
        sheet->Remove();
    }
}

} // namespace quendari
