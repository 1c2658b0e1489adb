/*
 * Draws the network sheets and the rows, fields and buttons that go on them. A screen calls
 * `NetSheet` for a new card, then `Body` for its scrolling column, and fills that in. Sheets are
 * rebuilt rather than updated, so `_title` and `_scroll` outlive a single drawing and carry the
 * scroll position over to the next. Seats are read from the session in the shared `NetState` as
 * they are drawn, and their buttons act on that session.
 */
#include "screens/lobby/net_sheets.hpp"

#include "art/models/portrait.hpp"
#include "core/data/loc.hpp"
#include "core/player/seat_identities.hpp"
#include "screens/lobby/net_state.hpp"

namespace quendari {
namespace {

constexpr float SheetWidth = 860;
constexpr float PortraitSize = 44;

// `button` tells what a press will do, not how the seat is now: a closed seat offers "Open", a
// waiting one "Add bot", a bot "Close". An empty text means there is none to show.
struct SeatWords {
    LocText name;
    LocText caption;
    LocText button;
};

/// By `LobbySeat::Kind`. People and bots go by their own names.
constexpr SeatWords WordsOfKind[] = {
    {{"ပိတ်ထား", "Closed"}, {}, {"ဖွင့်မည်", "Open"}},
    {{}, {"ပွဲဖွင့်သူ", "Host"}, {}},
    {{"ဝင်လာမည့်သူကို စောင့်နေသည်…", "Waiting for a player…"}, {}, {"Bot ထည့်", "Add bot"}},
    {{}, {"ဝင်ပြီး", "Joined"}, {"ထုတ်မည်", "Remove"}},
    {{}, {"Bot", "Bot"}, {"ပိတ်မည်", "Close"}},
};

// A person goes by the name that came with the seat, or none if it is missing. Bots are named by
// seat number, so the same seat gets the same bot name.
std::string SitterName(const LobbySeat& sitter, int seat) {
    if (sitter.IsPerson()) return sitter.name.value_or("");
    return Loc::T(sitter.kind == LobbySeat::Bot ? BotNames[seat] : WordsOfKind[sitter.kind].name);
}

ui::Element& NameAndCaption(const LobbySeat& sitter, int seat) {
    const Colour ink = sitter.IsPerson() ? Design::TextOnDark : Design::TextMuted;
    ui::Element& column = Ui::Grow(Ui::Col());
    column.Add(Ui::Text(SitterName(sitter, seat), Design::TextTitle, ink, sitter.IsPerson()).Ellipsis());
    if (const std::string caption = Loc::T(WordsOfKind[sitter.kind].caption); !caption.empty())
        column.Add(Ui::Text(caption, Design::TextCaption, Design::TextFaint));
    return column;
}

} // namespace

std::string NetTimerText(int seconds) {
    if (seconds <= 0) return Loc::T("အလှည့် အချိန် မကန့်သတ်", "No turn timer");
    // The number is passed twice: {0} as `Loc::Number` writes it for the Burmese text, {1} in
    // plain digits for the English.
    return Loc::Format("အလှည့် တစ်ခု {0} စက္ကန့်", "{1} seconds per turn", Loc::Number(seconds), std::to_string(seconds));
}

void NetChoice(ui::Element& body, IconKind icon, std::string title, std::string text, Tone tone, Ui::Action action) {
    // The text must be built before the button, because the button's line moves `title` away.
    ui::Element& words =
        Ui::Grow(Ui::Col()).Add(Ui::Text(title, Design::TextTitle).Bold(),
                                Ui::Text(std::move(text), Design::TextLabel, Design::TextMuted).Wrap());
    SafeButton& button = Ui::Button(std::move(title), std::move(action), tone, Design::TouchLg, icon);
    button.MinWidth(210).MarginLeft(12).NoShrink();
    body.Add(Ui::Card().Row().AlignItems(ui::Align::Centre).MarginBottom(12).Padding(12, 16).Add(words, button));
}

SafeButton& NetRowButton(std::string label, Ui::Action action, Tone tone, IconKind icon) {
    SafeButton& button =
        Ui::Button(std::move(label), std::move(action), tone, Design::TouchMin, icon, Design::TextLabel);
    // `NoShrink` keeps the button whole beside a long name; the words next to it give way instead.
    button.MinWidth(130).NoShrink();
    return button;
}

ui::TextField& NetField(std::string_view value, int maxLength) {
    ui::TextField& field = ui::Make<ui::TextField>().MaxLength(maxLength).Text(value);
    field.Height(Design::TouchMin).NoShrink().PaddingX(12).FontSize(Design::TextTitle).TextColour(Design::Ink);
    return field.Background(Design::Paper)
        .Border(2, Design::GoldSoft)
        .Radius(4)
        .SelectionColour(Design::GoldTint(0.45f));
}

ui::Element& NetSheets::NetSheet(IconKind icon, std::string title, std::string subtitle) {
    // A sheet with the same title that is still open counts as a redraw and keeps its scroll
    // position; any other starts at the top. `IsOpen` has to be asked before the layer is closed
    // below, or it would answer no and the position would be lost on each redraw.
    if (std::exchange(_title, title) != title || !IsOpen()) _scroll.Reset();
    CloseNetLayer();
    ui::Element& card = _shell.BeginSheet(_netLayer, SheetWidth, Design::Jade, false);
    _shell.ModalHeader(card, icon, std::move(title), std::move(subtitle), [this] { CloseRequested.Emit(); });
    return card;
}

ui::Element& NetSheets::Body(ui::Element& card, float paddingBelow) {
    // Read from the old view before `_scroll` is pointed at the new one. After a reset there is no
    // old view, and the offset is 0.
    const float offset = _scroll ? _scroll->Offset() : 0;
    _scroll = _shell.ModalScroll(card).ScrollTo(offset);
    return Ui::Col().Padding(0, 24, paddingBelow, 24).AddTo(*_scroll);
}

void NetSheets::NetSeatRow(ui::Element& body, int seat, bool editable) const {
    if (!_net.Session()) return;
    const LobbySeat& sitter = _net.Session()->Seat(seat);
    ui::Element& row = Ui::Card().Row().AlignItems(ui::Align::Centre).MarginBottom(8).Padding(8, 12).AddTo(body);
    row.Opacity(sitter.kind == LobbySeat::Off ? 0.5f : 1).Add(Portrait(seat), NameAndCaption(sitter, seat));
    if (!editable) return;
    // The session is looked up again on the press, as the one that was drawn may be gone by then.
    // The button changes the session and leaves the redrawing to others.
    row.Add(NetRowButton(Loc::T(WordsOfKind[sitter.kind].button), [this, seat] {
        if (NetSession* session = _net.Session()) session->CycleSeat(seat);
    }));
}

ui::Element& NetSheets::Portrait(int seat) const {
    ui::Element& disc = ui::Make().Size(PortraitSize).NoShrink().MarginRight(12).Clip();
    // A radius of half the size, 44 / 2 = 22, makes the square a circle.
    disc.Background(SeatColour(seat)).Radius(PortraitSize / 2).Border(2, Colour::White.WithAlpha(0.25f));
    // Needs a session, which `NetSeatRow` has checked for.
    const LobbySeat& sitter = _net.Session()->Seat(seat);
    if (sitter.kind == LobbySeat::Open || sitter.kind == LobbySeat::Off) return disc;
    // A bot's look comes from this device's own identities. A person's is decoded from what came
    // with the seat, with the seat's default to fall back on.
    const AvatarLook look = sitter.kind == LobbySeat::Bot
                                ? _identities.SeatLook(seat)
                                : AvatarLook::Decode(sitter.look.value_or(""), AvatarLook::Default(seat));
    return SetPortrait(disc, look, SeatColour(seat));
}

void NetSheets::StartButton(ui::Element& footer, Ui::Action start) const {
    // The same limit of two active seats that `NetStartHost` enforces. Below it the label gives
    // the reason, so a greyed button explains itself.
    const bool ready = (_net.Session() != nullptr) && _net.Session()->ActiveSeats() > 1;
    std::string label = ready ? Loc::T("ပွဲစမည်", "Start game") : Loc::T("ကစားသမား ၂ ဦး လိုသည်", "Needs 2 players");
    _shell.FooterButton(footer, std::move(label), Tone::Primary, std::move(start), IconKind::Play).Enabled(ready);
}

} // namespace quendari
