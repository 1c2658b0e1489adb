/*
 * Shows one square as a popup, with the paper deed on the left and a card of owner, schedule,
 * notes and buttons beside it. The popup is a snapshot: it is built from the match's state when
 * opened and does not follow later changes. A button therefore goes through Act, which checks the
 * right to manage again, calls the engine, emits the signal and builds the popup anew. Schedule
 * writes the table that fits the kind of square and marks the row that applies at that moment.
 */
#include "screens/deeds/deed_popup.hpp"

#include "art/kit/design.hpp"
#include "art/kit/icon.hpp"
#include "art/kit/shell.hpp"
#include "base/text.hpp"
#include "core/data/board_words.hpp"
#include "core/match/deed_facts.hpp"
#include "core/match/match.hpp"
#include "engine/ui/scroll_view.hpp"
#include "screens/deeds/deed_paper.hpp"
#include "screens/deeds/deed_parts.hpp"
#include "screens/deeds/player_face.hpp"
#include "screens/table/tile.hpp"

namespace quendari {
namespace {

// The index is the number of houses, from 0 to 4. The hotel has no entry, so WriteRents has to
// catch that level before it looks here.
constexpr LocText RentLabels[] = {{"အခြေခံ လခ", "Base rent"},
                                  {"အိမ် ၁ လုံး", "1 house"},
                                  {"အိမ် ၂ လုံး", "2 houses"},
                                  {"အိမ် ၃ လုံး", "3 houses"},
                                  {"အိမ် ၄ လုံး", "4 houses"}};

/// Writes a square's schedule into a deed's body, marking the row that applies now.
class Schedule {
public:
    // The element and the game state are held by reference, so a Schedule must not outlive them.
    // Body uses it as a temporary and lets it go once it has written.
    Schedule(ui::Element& body, const GameState& state, int square, bool compact)
        : _body(body), _state(state), _held(state.squares[square]), _def(state.Def(square)), _compact(compact) {}

    // The three conditions ask for different types, so at most one table is written. A square with
    // an empty list gets no table and no caption.
    void Write() {
        const GroupDef* group = _state.board.GroupOf(_held.index);
        if (_def.Type() == SquareType::Property && group && !_def.rent.empty()) WriteRents(*group);
        if (_def.Type() == SquareType::Transport && !_def.rent.empty()) WriteFares();
        if (_def.Type() == SquareType::Utility && !_def.multiplier.empty()) WriteFees();
    }

private:
    // An unowned or mortgaged square has no row marked, although its schedule is still written in
    // full.
    bool Live() const { return _held.Owned() && !_held.mortgaged; }
    // The count must match exactly, so an owner of three transports marks the row for three and
    // not those for one and two. Live comes first, which keeps the owner from being used when
    // there is none.
    bool OwnerHolds(int count) const { return Live() && _state.CountOwnedOfType(_held.owner, _def.Type()) == count; }

    void WriteRents(const GroupDef& group) {
        DeedCaption(Loc::T("လခ ဇယား", "Rent table"));
        // The loop stops at whichever ends first, the square's rent list or the hotel level, so a
        // short list simply gives fewer rows.
        for (int level = 0; level < Count(_def.rent) && level <= HotelLevel; ++level) {
            const bool current = Live() && level == _held.houses;
            // The hotel row shows one icon instead of one for each level, and takes its label from
            // outside RentLabels.
            if (level == HotelLevel)
                DeedRow(IconKind::Hotel, 1, HotelTitle(), _def.rent[level], current);
            else
                DeedRow(level == 0 ? IconKind::Coin : IconKind::House, level, Loc::T(RentLabels[level]),
                        _def.rent[level], current);
        }
        // The note goes away with the first house, because the marked row is then a house rent and
        // no longer the base rent.
        if (Live() && _held.houses == 0 && _state.OwnsWholeGroupOf(_held.owner, _held.index))
            _body.Add(
                DeedNote(Loc::T("အုပ်စု တစ်စုလုံး ပိုင်၍ အခြေခံ လခ နှစ်ဆ ကောက်သည်", "Full colour group — base rent is doubled")));
        _body.Add(Ui::Divider(8));
        // The building cost is no rent, so this row is not marked whatever the square's state.
        DeedRow(IconKind::House, 1, Loc::T("အိမ် တစ်လုံး ဆောက်ခ", "Cost per house"), group.houseCost, false);
    }

    void WriteFares() {
        DeedCaption(Loc::T("လက်မှတ်ခ — ပိုင်သော ခရီးစဉ် အရေအတွက် အလိုက်", "Fare — by number of transports owned"));
        // The list starts at 0 but ownership at 1, so the fare for three transports is rent[2].
        for (int owned = 1; owned <= Count(_def.rent); ++owned)
            DeedRow(IconKind::Flag, 1, Loc::T(Cat("ခရီးစဉ် ", Loc::Number(owned), " ခု ပိုင်"), Cat(owned, " owned")),
                    _def.rent[owned - 1], OwnerHolds(owned));
    }

    void WriteFees() {
        // The placeholder takes the board's utility fee, and the rows below give the multiplier
        // for one utility owned, two owned and so on.
        DeedCaption(Loc::Format("{0} — အန်စာ တစ်ပွင့်လျှင်", "{0} — per pip rolled", _state.board.UtilityFee()));
        for (int owned = 1; owned <= Count(_def.multiplier); ++owned)
            DeedRow(IconKind::Dice, 1, Loc::T(Loc::Number(owned) + " ခု ပိုင်", Cat(owned, " owned")),
                    _def.multiplier[owned - 1], OwnerHolds(owned));
    }

    void DeedCaption(std::string text) { _body.Add(Ui::Text(std::move(text), 12, Design::TextFaint).MarginBottom(4)); }

    // Adds one line to the body. The icon column has a fixed width so that the labels line up:
    // four houses take 4 * (16 + 1) = 68 of its 74.
    void DeedRow(IconKind icon, int count, std::string label, Money value, bool current) {
        ui::Element& icons = Ui::Row().Width(74).NoShrink();
        // The base rent row passes a count of 0 and still gets its one coin.
        for (int i = 0; i < std::max(1, count); ++i)
            icons.Add(MakeIcon(icon, 16, current ? Design::Gold : Design::TextFaint).MarginRight(1));

        ui::Element& row = Ui::Row().Radius(4).MinHeight(_compact ? 28 : 34).Padding(0, 8).AddTo(_body);
        if (current) row.Background(Design::GoldTint(0.16f)).Border(1, Design::GoldTint(0.55f));
        row.Add(icons, Ui::Text(std::move(label), 14, current ? Design::TextOnDark : Design::TextMuted, current).Grow(),
                Ui::Text(Loc::Money(value), _compact ? 14 : 16, current ? Design::GoldBright : Design::TextOnDark,
                         current));
    }

    ui::Element& _body;
    const GameState& _state;
    const SquareState& _held;
    const SquareDef& _def;
    bool _compact;
};

ui::Element& NobodysFace() {
    return Ui::Disc(44, Design::Slate)
        .Border(1, Design::Divider)
        .MarginRight(12)
        .Add(MakeIcon(IconKind::Person, 22, Design::TextFaint));
}

// The owner's index is used for the name and the face only when the square is owned; otherwise a
// placeholder face and a line of text take their places.
ui::Element& BuildDeedOwner(const Match& match, const SquareState& held) {
    ui::Element& name = held.Owned() ? Ui::Text(match.State().players[held.owner].name, 18).Bold().Ellipsis()
                                     : Ui::Text(Loc::T("မရှိသေး — ဝယ်ယူနိုင်သည်", "None — for sale"), 18, Design::TextMuted);
    ui::Element& owner =
        Ui::Grow(Ui::Row()).Add(held.Owned() ? PlayerFace(match, held.owner, 44) : NobodysFace(),
                                Ui::Col().Add(Ui::Text(Loc::T("ပိုင်ရှင်", "Owner"), 12, Design::TextFaint), name));
    if (held.mortgaged)
        owner.Add(Ui::Badge(Loc::T("ပေါင်ထား", "Mortgaged"), Design::Lacquer, Colour::White, 12).MarginLeft(12));
    return owner;
}

} // namespace

void DeedPopup::ShowPropertyPopup(int square) {
    // Leaves a popup that must not be covered in place; the request is dropped, not kept for
    // later.
    if (_shell.PopupBlocks()) return;
    const bool compact = _shell.Compact();
    ui::Element& modal = _shell.BeginModal(compact ? 780 : 880, DeedBand(_match.Board(), square), true, true);

    ui::Element& card = Ui::Card(Design::Panel, 14).Border(2, Design::WoodEdge).With(Design::Lift).Grow().Clip();
    card.PaddingLeft(DeedPaperOverlap).Add(Header(square));
    _shell.ModalScroll(card).Add(Body(square));
    // Viewers who may not manage the square get no footer at all.
    if (MayManage(_match, square)) AddButtons(card, square);

    // Reversed, so that the paper stands on the left and is still drawn over the card.
    modal.Add(ui::Make()
                  .FlexDirection(ui::Direction::RowReverse)
                  .Add(Ui::Grow(Ui::Col()).With(Design::Shadow, 30, 0.7f, 10).Add(card),
                       BuildDeedPaper(_match.Board(), square, compact)));
}

ui::Element& DeedPopup::Header(int square) const {
    return Ui::Row()
        .NoShrink()
        .Padding(_shell.Compact() ? 8 : 12, 12, 8, 16)
        .Add(BuildDeedOwner(_match, _match.State().squares[square]),
             CloseButton([this] { _shell.ClosePopup(); }).MarginLeft(8));
}

ui::Element& DeedPopup::Body(int square) const {
    ui::Element& body = Ui::Col().Padding(0, 16, 12, 16);
    Schedule(body, _match.State(), square, _shell.Compact()).Write();
    for (std::string& note : DeedNotes(_match.Engine(), square)) body.Add(DeedNote(std::move(note)));
    return body;
}

// The buttons depend on the state at this moment, and the ones added here do not change while the
// popup stays open.
void DeedPopup::AddButtons(ui::Element& card, int square) {
    const SquareState& held = _match.State().squares[square];
    ui::Element& footer = _shell.ModalFooter(card);
    // The outer lambda runs during this call and may use references. The inner one runs on a later
    // press, so it copies the action and the square.
    const auto add = [&](std::string label, Tone tone, IconKind icon, SquareAction action) {
        _shell.FooterButton(
            footer, std::move(label), tone, [this, action, square] { Act(action, square); }, icon);
    };

    if (_match.Engine().CanBuildHouse(held.owner, square)) {
        // At the house limit the next building is a hotel. The label and icon change, but the
        // engine call is the same.
        if (held.houses == MaxHousesOnSquare)
            add(Loc::Format("{0} ဆောက်", "Build {0}", HotelWord()), Tone::Primary, IconKind::Hotel,
                &GameEngine::BuildHouse);
        else
            add(Loc::T("အိမ် ဆောက်", "Build"), Tone::Primary, IconKind::House, &GameEngine::BuildHouse);
    }
    // Selling needs buildings and mortgaging needs none, so the two buttons do not appear
    // together. Once the last building is sold, the rebuilt popup offers the mortgage.
    if (held.houses > 0) add(Loc::T("ပြန်ရောင်း", "Sell"), Tone::Secondary, IconKind::Cash, &GameEngine::SellHouse);
    if (held.houses == 0 && !held.mortgaged)
        add(Loc::T("ပေါင်နှံ", "Mortgage"), Tone::Secondary, IconKind::Bank, &GameEngine::Mortgage);
    if (held.mortgaged) add(Loc::T("ရွေးယူ", "Redeem"), Tone::Positive, IconKind::Key, &GameEngine::Unmortgage);
}

void DeedPopup::Act(SquareAction action, int square) {
    // The game goes on behind an open deed, so the turn for which the button was built may be over.
    if (MayManage(_match, square)) {
        (_match.Engine().*action)(square);
        // Emitted whatever the engine returned, and before the popup is built again, so listeners
        // have already run when the new popup reads the state.
        acted.Emit();
    }
    // Runs even when the action was skipped, so that buttons from a finished turn disappear.
    ShowPropertyPopup(square);
}

} // namespace quendari
