/*
 * Words what a deed card says about a square and decides whether the player may act on it. Each
 * note function returns an empty string when it has nothing to say, and DeedNotes gathers them and
 * drops the empty ones. Nothing here changes the game; the answers are computed afresh from the
 * state on each call.
 */
#include "core/match/deed_facts.hpp"

#include "core/data/board_words.hpp"
#include "core/match/match.hpp"

#include <algorithm>

namespace quendari {
namespace {

std::string MortgageNote(const SquareState& square) {
    return square.mortgaged ? Loc::T("ပေါင်ထားစဉ် ဤကွက်မှ လခ မရ", "No rent is collected while mortgaged") : "";
}

std::string ShortageNote(const GameState& state, const SquareState& square) {
    // A shortage matters only where the owner could otherwise build, so unowned, mortgaged and
    // finished squares get no note.
    if (!state.Def(square.index).CanBuild() || !square.Owned() || square.mortgaged || square.HasHotel()) return {};
    // A square that already has the full number of houses takes a hotel next, so the stock of
    // hotels decides there and the stock of houses everywhere else.
    const bool hotelNext = square.houses == MaxHousesOnSquare;
    if ((hotelNext ? state.hotelsLeft : state.housesLeft) > 0) return {};
    const std::string lacking = hotelNext ? Loc::T(HotelWord(), HotelWord() + "s") : Loc::T("အိမ်", "houses");
    return Loc::Format("{0}တွင် {1} ကုန်နေ၍ ယခု ဆောက်မရသေး — တစ်ဦးဦး ပြန်ရောင်းမှ ရမည်",
                       "The {0} is out of {1} — wait until someone sells one back", BankWord(), lacking);
}

std::string FestivalNote(const GameEngine& engine, int square) {
    const GameState& state = engine.state;
    const SquareType type = state.Def(square).Type();
    if (!state.rules.festivals) return {};
    // Flooding is tested first because it stops rent altogether; a flooded square never shows a
    // raised rent as well.
    if (engine.IsFlooded(square))
        return Loc::T("ရေမြုပ်နေ၍ ဤအပတ် လခ မကောက်ရ", "Flooded — no rent can be collected this round");
    if (type == SquareType::Transport && state.festival == Festival::Thingyan)
        return Loc::T("သင်္ကြန် — ဤအပတ် လခ နှစ်ဆ", "Thingyan — rent is doubled this round");
    if (type == SquareType::Property && state.festival == Festival::Tabaung)
        return Loc::T("ဘုရားပွဲ — ဤအပတ် လခ တစ်ဆခွဲ", "Pagoda fair — rent is ×1.5 this round");
    return {};
}

} // namespace

std::string KindName(SquareType type) {
    if (type == SquareType::Utility) return Loc::T("ဝန်ဆောင်မှု", "Utility");
    return type == SquareType::Transport ? Loc::T("သယ်ယူပို့ဆောင်ရေး", "Transport") : "";
}

std::string RegionName(const SquareDef& square) {
    return Loc::T(square.region, square.regionEn.empty() ? square.region : square.regionEn);
}

std::string RentLine(const GameEngine& engine, int square) {
    if (engine.state.Def(square).Type() == SquareType::Utility) return Loc::T("လခ — အန်စာ အလိုက်", "Rent by dice");
    // The dice matter only to a utility.
    return Loc::T("လခ ", "Rent ") + Loc::MoneyShort(engine.CalculateRent(square, 7));
}

std::string SellBlocked(const GameState& state, int square) {
    const std::vector<int>& group = state.board.SquaresInGroupOf(square);
    const auto hasMore = [&](int other) { return state.squares[other].houses > state.squares[square].houses; };
    // Unless the rules allow building on landing, houses come down evenly. In a group with 3, 2
    // and 2 houses, the squares with 2 are blocked until the one with 3 has sold.
    if (!state.rules.buildOnLanding && std::any_of(group.begin(), group.end(), hasMore))
        return Loc::T("အိမ် ပိုများသော ကွက်မှ အရင် ရောင်းပါ", "Sell from the square with more houses first");
    // Taking a hotel down puts houses back in its place, so the bank must hold a full set: with 3
    // left of the 4 needed, the sale has to wait.
    if (state.squares[square].HasHotel() && state.housesLeft < MaxHousesOnSquare)
        return Loc::Format("{0}တွင် အိမ် ၄ လုံး မကျန်၍ {1} ဖြုတ်မရသေး", "The {0} has no 4 houses to swap for the {1}",
                           BankWord(), HotelWord());
    return {};
}

std::vector<std::string> DeedNotes(const GameEngine& engine, int square) {
    // An index outside the board throws here, before any note is composed.
    const SquareState& held = engine.state.squares.at(square);
    // The order of this list is the order on the card; erasing the empty notes leaves it intact.
    std::vector<std::string> notes{MortgageNote(held), ShortageNote(engine.state, held), FestivalNote(engine, square)};
    std::erase(notes, "");
    return notes;
}

bool MayManage(const Match& match, int square) {
    const GameState& state = match.State();
    // In any other phase the answer is no, even for the owner. IsHuman also rules out bots and
    // players at another device.
    const bool free =
        state.phase == Phase::AwaitRoll || state.phase == Phase::AwaitDebt || state.phase == Phase::AwaitEndTurn;
    return free && match.IsHuman(state.current) && state.squares.at(square).owner == state.current;
}

} // namespace quendari
