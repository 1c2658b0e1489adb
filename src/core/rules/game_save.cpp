/*
 * Maps a saved game and its parts to JSON and back. A Shape lists the members of one record for
 * JsonMapping, so a new field reaches the save only once it is listed here. ToJson writes the
 * whole save as text. FromJson reads it back, turns away a document with the wrong version, too
 * few players or no squares, and marks the null entries in its lists. Whether the values form a
 * possible game is left to GameEngine::Restore.
 */
#include "core/rules/game_save.hpp"

#include "core/data/json_mapping.hpp"
#include "core/rules/enum_names.hpp"
#include "core/rules/utc_stamp.hpp"

namespace quendari::JsonMapping {

template <>
struct Shape<HouseRules> {
    // The record is taken as auto&, so one list serves a const record for writing and a mutable
    // one for reading.
    static void Members(auto& r, auto member) {
        member("set", r.set);
        member("auction", r.auction);
        member("trading", r.trading);
        member("freeParkingPot", r.freeParkingPot);
        member("doubleSalaryOnGo", r.doubleSalaryOnGo);
        member("firstLapNoBuy", r.firstLapNoBuy);
        member("buildOnLanding", r.buildOnLanding);
        member("roundLimit", r.roundLimit);
        member("dealProperties", r.dealProperties);
        member("festivals", r.festivals);
        member("startingCashPercent", r.startingCashPercent);
        member("challengeId", NullWhenEmpty{r.challengeId});
        // The result of a call, with no field behind it that a load could fill.
        member("IsMyanmar", r.IsMyanmar());
    }
};

template <>
struct Shape<PlayerState> {
    static void Members(auto& r, auto member) {
        member("index", r.index);
        member("name", r.name);
        member("avatarId", NullWhenEmpty{r.avatarId});
        member("colorHex", NullWhenEmpty{r.colorHex});
        member("isBot", r.isBot);
        // Enumerations are saved by the names in NamesOf, so a name changed there no longer
        // matches the saves already written.
        member("botLevel", r.botLevel);
        member("botStyle", r.botStyle);
        member("cash", r.cash);
        member("position", r.position);
        member("inJail", r.inJail);
        member("jailTurns", r.jailTurns);
        member("jailFreeCards", r.jailFreeCards);
        member("bankrupt", r.bankrupt);
        member("lapDone", r.lapDone);
        member("doublesInARow", r.doublesInARow);
    }
};

template <>
struct Shape<SquareState> {
    static void Members(auto& r, auto member) {
        member("index", r.index);
        member("owner", r.owner);
        member("houses", r.houses);
        member("mortgaged", r.mortgaged);
        // This and the next are computed by methods; a load restores the fields above.
        member("HasHotel", r.HasHotel());
        member("Owned", r.Owned());
    }
};

template <>
struct Shape<DeckSave> {
    static void Members(auto& r, auto member) {
        member("draw", r.draw);
        member("discard", r.discard);
        member("heldOut", r.heldOut);
    }
};

template <>
struct Shape<GameStats> {
    // The same type collects the figures during play through Game::Log, so a counter left out here
    // would start afresh after a restore.
    static void Members(auto& r, auto member) {
        member("rentPaid", r.rentPaid);
        member("rentReceived", r.rentReceived);
        member("taxPaid", r.taxPaid);
        member("salary", r.salary);
        member("jackpot", r.jackpot);
        member("jailVisits", r.jailVisits);
        member("bought", r.bought);
        member("built", r.built);
        member("cards", r.cards);
        member("doubles", r.doubles);
        member("squareRent", r.squareRent);
        member("squareLandings", r.squareLandings);
        member("biggestRent", r.biggestRent);
        member("biggestRentPayer", r.biggestRentPayer);
        member("biggestRentOwner", r.biggestRentOwner);
        member("biggestRentSquare", r.biggestRentSquare);
        member("bankruptOrder", r.bankruptOrder);
        member("worth", r.worth);
        member("lastWorthRound", r.lastWorthRound);
        member("finalWorthRecorded", r.finalWorthRecorded);
    }
};

template <>
struct Shape<SavedLogLine> {
    // Holds less than a LogEntry: the square, the amount, the dice and the card text are not kept.
    static void Members(auto& r, auto member) {
        member("turn", r.turn);
        member("player", r.player);
        member("kind", r.kind);
        member("mm", r.mm);
        member("en", r.en);
    }
};

template <>
struct Shape<GameSave> {
    static void Members(auto& r, auto member) {
        member("version", r.version);
        member("savedAtUtc", r.savedAtUtc);
        member("squareCount", r.squareCount);
        member("boardId", NullWhenEmpty{r.boardId});
        member("moneyScale", r.moneyScale);
        member("rules", r.rules);
        member("players", r.players);
        member("squares", r.squares);
        member("phase", r.phase);
        member("current", r.current);
        member("turnNumber", r.turnNumber);
        member("round", r.round);
        member("firstPlayer", r.firstPlayer);
        member("winner", r.winner);
        member("endedByRoundLimit", r.endedByRoundLimit);
        member("lastDie1", r.lastDie1);
        member("lastDie2", r.lastDie2);
        member("rollCount", r.rollCount);
        member("freeParkingPot", r.freeParkingPot);
        member("housesLeft", r.housesLeft);
        member("hotelsLeft", r.hotelsLeft);
        member("festival", r.festival);
        member("floodGroup", NullWhenEmpty{r.floodGroup});
        // The open decision is part of the save, here a purchase or a debt and further down an
        // auction, so a game can be stored in the middle of a turn.
        member("pendingBuySquare", r.pendingBuySquare);
        member("pendingDebt", r.pendingDebt);
        member("pendingCreditor", r.pendingCreditor);
        member("extraTurn", r.extraTurn);
        member("turnMoveCount", r.turnMoveCount);
        member("auctionSquare", r.auctionSquare);
        member("auctionHighBid", r.auctionHighBid);
        member("auctionHighBidder", r.auctionHighBidder);
        member("auctionCurrentBidder", r.auctionCurrentBidder);
        member("auctionIn", r.auctionIn);
        member("buildSquare", r.buildSquare);
        // Saved with both decks, so that a restored game goes on with the draws it would have
        // made.
        member("rng", r.rng);
        member("chance", r.chance);
        member("chest", r.chest);
        member("botTradeTurn", NullWhenEmpty{r.botTradeTurn});
        member("botOfferTurn", NullWhenEmpty{r.botOfferTurn});
        member("stats", r.stats);
        member("recentLog", r.recentLog);
        // Writes the stamp again if it can be parsed, and null otherwise. It is a temporary value;
        // the stamp itself is loaded through savedAtUtc.
        member("SavedAt", r.SavedAt() ? Json(r.savedAtUtc) : Json());
    }
};

} // namespace quendari::JsonMapping

namespace quendari {
namespace {

template <class Record>
void MarkNullEntries(std::vector<Record>& records, const Json& list) {
    // Needs the very list that the records were read from, since both are walked by the same
    // index. For a list whose second entry is null, records[1].index becomes NullEntry, which
    // tells it apart from a record that was really there.
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (list.Items()[i].IsNull()) records[i].index = GameSave::NullEntry;
    }
}

} // namespace

std::string GameSave::ToJson() const {
    return JsonMapping::Write(*this).Dump();
}

std::optional<GameSave> GameSave::FromJson(std::string_view json) {
    try {
        const Json document = Json::Parse(json);
        GameSave save;
        // Fills the save before the version is known, so a document of another version may also
        // fail here on a value of the wrong kind.
        JsonMapping::Read(document, save);
        const Json& squares = JsonMapping::Member(document, "squares");
        // Comes before the marking, which walks the JSON lists. Too few players already covers a
        // missing player list; the squares need a test of their own.
        if (save.version != CurrentVersion || save.players.size() < MinPlayers || squares.IsNull()) return std::nullopt;
        MarkNullEntries(save.players, JsonMapping::Member(document, "players"));
        MarkNullEntries(save.squares, squares);
        return save;
    } catch (const JsonError&) {
        // Broken text and values of the wrong kind both end here; other exceptions pass on to the
        // caller.
        return std::nullopt;
    }
}

std::optional<std::time_t> GameSave::SavedAt() const {
    // Parsed anew on every call; the text remains the stored form.
    return ParseUtcStamp(savedAtUtc);
}

} // namespace quendari
