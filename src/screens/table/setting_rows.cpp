/*
 * Builds each row from the values that the option objects hold at that moment. A row doesn't
 * update itself: its control writes the new value and then asks for a redraw, which builds fresh
 * rows from the stored values. Board rows pass their setter through `ThenChanged`, so the order
 * there is apply, `changed`, redraw; the sound and text rows skip the middle step. The callbacks
 * keep references to the option objects, which must therefore outlive the sheet's elements.
 */
#include "screens/table/setting_rows.hpp"

#include "art/kit/comfort.hpp"
#include "art/kit/ui.hpp"
#include "art/sound/feedback_settings.hpp"
#include "art/sound/haptics.hpp"
#include "core/data/board_words.hpp"
#include "core/data/loc.hpp"
#include "core/player/display_options.hpp"

namespace quendari {
namespace {

// Both columns grow from the same basis of 400, which keeps them equal. With the gap of 32 they
// need 832 inside the padding to stand side by side; in less room the second wraps below the
// first.
ui::Element& Column(std::string heading) {
    return Ui::Col().Grow().Basis(400).Add(Ui::SectionHeader(IconKind::None, std::move(heading), {}, 18));
}

} // namespace

ui::Element& SettingRows::Columns(ui::Element& left, ui::Element& right, float paddingBottom) {
    return Ui::Row(ui::Align::Start).Padding(0, 24, paddingBottom, 24).FlexWrap().Gap(32).Add(left, right);
}

ui::Element& SettingRows::BoardColumn() {
    return Column(Loc::T("ဘုတ်ပြင်", "Board"));
}

ui::Element& SettingRows::SoundAndTextColumn() {
    return Column(Loc::T("အသံ နှင့် စာ", "Sound & text"));
}

// `pick` must run before the redraw, since the rebuilt picker takes its selection from the stored
// setting. The callback owns copies of both functions and so doesn't depend on this object.
ui::Element& SettingRows::Picker(const std::vector<std::string>& labels, int selected, float width, float fontSize,
                                 std::function<void(int)> pick) const {
    const auto pickAndRedraw = [pick = std::move(pick), redraw = _redraw](int index) {
        pick(index);
        redraw();
    };
    return Ui::Segmented(labels, selected, pickAndRedraw, 48, fontSize).Width(width);
}

// `set` receives the opposite of the value that the switch was built with. The redraw is what
// makes the next tap work: a switch built as on sends false, and without a rebuild a second tap
// would send false again.
ui::Element& SettingRows::Toggle(bool on, std::function<void(bool)> set, bool enabled) const {
    const auto flipAndRedraw = [on, set = std::move(set), redraw = _redraw] {
        set(!on);
        redraw();
    };
    return Ui::Switch(on, flipAndRedraw, enabled);
}

// Defined in this source file, so it can only be instantiated here unless an explicit
// instantiation is added.
template <typename Value>
std::function<void(Value)> SettingRows::ThenChanged(std::function<void(Value)> apply) const {
    return [apply = std::move(apply), changed = _changed](Value value) {
        apply(value);
        // `changed` is optional, and calling an empty `std::function` throws.
        if (changed) changed();
    };
}

// The picker's index doubles as the flag: 0 is 2D and 1 is 3D. `setView` only gets the choice; the
// effects row follows it at the next build, when the caller passes the new `is3D`.
void SettingRows::AddBoardRows(ui::Element& column, bool is3D, std::function<void(bool)> setView) const {
    ui::Element& view = Picker({"2D", "3D"}, static_cast<int>(is3D), 230, 16,
                               ThenChanged<int>([setView = std::move(setView)](int i) { setView(i == 1); }));
    column.Add(Ui::SettingRow(IconKind::Cube, Loc::T("ဘုတ်ပြင် ပုံစံ", "Board view"), {}, view));
    column.Add(EffectsRow(is3D), AnimationRow(), SpeedRow());
}

// In 2D the picker is dimmed and disabled but still shows the stored choice. The callback captures
// the options object itself, not this one.
ui::Element& SettingRows::EffectsRow(bool is3D) const {
    DisplayOptions& display = _settings.display;
    ui::Element& picker =
        Picker({Loc::T("ရိုးရိုး", "Basic"), Loc::T("မြင့်", "High")}, static_cast<int>(display.Effects()), 230, 16,
               ThenChanged<int>([&display](int index) { display.SetEffects(index == 1, true); }));
    return Ui::SettingRow(IconKind::Sparkle, Loc::T("ရုပ်ထွက်", "Effects"),
                          Loc::T("ဖုန်း နှေးလျှင် \"ရိုးရိုး\" ရွေးပါ (3D တွင်သာ)", "Pick Basic if the phone feels slow (3D only)"),
                          picker.Enabled(is3D).Opacity(is3D ? 1 : 0.4f));
}

ui::Element& SettingRows::AnimationRow() const {
    DisplayOptions& display = _settings.display;
    return Ui::SettingRow(
        IconKind::Film, Loc::T("ပြကွက်", "Animation"),
        Loc::T(JailShort() + "ကျ၊ ဆုကြီး စသည့် ပြကွက်များ", "Scenes for jail, jackpot and so on"),
        Toggle(display.Cinematics(), ThenChanged<bool>([&display](bool on) { display.SetCinematics(on, true); })));
}

// The labels must stay in the order of `GameSpeed`'s values, because the index is cast both ways:
// picking the third label stores the value 2, and a stored 2 selects the third label.
ui::Element& SettingRows::SpeedRow() const {
    DisplayOptions& display = _settings.display;
    return Ui::SettingRow(
        IconKind::Bolt, Loc::T("အမြန်နှုန်း", "Speed"), Loc::T("bot များ ကစားသည့် အရှိန်", "How fast the bots play"),
        Picker({Loc::T("နှေး", "Slow"), Loc::T("ပုံမှန်", "Normal"), Loc::T("မြန်", "Fast")},
               static_cast<int>(display.Speed()), 300, 16,
               ThenChanged<int>([&display](int index) { display.SetSpeed(static_cast<GameSpeed>(index)); })));
}

void SettingRows::AddSoundAndTextRows(ui::Element& column, std::string soundDetail, std::string musicDetail) const {
    FeedbackSettings& feedback = _settings.feedback;
    const bool sound = feedback.Sound();
    column.Add(Ui::SettingRow(IconKind::Sound, Loc::T("အသံ", "Sound"), std::move(soundDetail),
                              Toggle(sound, [&feedback](bool on) { feedback.SetSound(on); })));
    // With sound off the music switch shows off and can't be tapped, but the stored music choice
    // isn't written, so it shows again once sound is back on.
    column.Add(Ui::SettingRow(IconKind::Music, Loc::T("တေးဂီတ", "Music"), std::move(musicDetail),
                              Toggle(
                                  sound && feedback.Music(), [&feedback](bool on) { feedback.SetMusic(on); }, sound)));
    if (_settings.haptics.Supported()) column.Add(VibrationRow());
    column.Add(TextSizeRow());
}

ui::Element& SettingRows::VibrationRow() const {
    FeedbackSettings& feedback = _settings.feedback;
    return Ui::SettingRow(IconKind::Vibrate, Loc::T("တုန်ခါမှု", "Vibration"), {},
                          Toggle(feedback.Vibration(), [&feedback](bool on) { feedback.SetVibration(on); }));
}

// There is one label for each entry of `ZoomLevels`, in order, so the picker's index is the zoom
// level itself and needs no conversion.
ui::Element& SettingRows::TextSizeRow() const {
    Comfort& comfort = _settings.comfort;
    std::vector<std::string> labels;
    labels.reserve(ZoomLevels.size());
    for (int level = 0; level < Count(ZoomLevels); ++level) labels.push_back(Comfort::ZoomLabel(level));
    return Ui::SettingRow(
        IconKind::TextSize, Loc::T("စာလုံး အရွယ်", "Text size"), Loc::T("စာ သေးလျှင် တိုးပါ", "Raise it if text looks small"),
        Picker(labels, comfort.ZoomLevel(), 300, 14, [&comfort](int level) { comfort.SetZoomLevel(level); }));
}

} // namespace quendari
