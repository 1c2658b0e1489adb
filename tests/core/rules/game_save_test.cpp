/*
 * Checks that a game survives being saved and restored, and that a damaged save is turned away at
 * the right stage. GameSave::FromJson gives no value for text it cannot read as a save, and
 * GameEngine::Restore throws a FormatError when a readable save describes an impossible game. Most
 * damage is made by replacing a piece of the JSON text of the live game, so the cases depend on
 * the exact text the save writes. Faulty statistics and log lines are the exception: they are
 * repaired and the game still loads.
 */
#include "base/json.hpp"
#include "base/text.hpp"
#include "support/core/rules_test.hpp"

namespace quendari::fixture {
namespace {

class SavedGame : public RulesTest {
protected:
    /// The game after a trip through JSON, with the first `sound` in the text replaced.
    std::optional<GameSave> Edited(std::string_view sound, std::string_view broken) {
        std::string json = game->CaptureSave().ToJson();
        // A `sound` that is not in the text makes find return npos and replace throw
        // std::out_of_range, so a mistyped pair cannot pass unnoticed as an undamaged save.
        return GameSave::FromJson(json.replace(json.find(sound), sound.size(), broken));
    }

    struct Damage {
        std::string_view sound;
        std::string_view broken;
        std::string_view complaint;
    };

    void ExpectRefused(std::initializer_list<Damage> damages) {
        // Replacing a brace with itself leaves the save whole. It must restore, or the refusals
        // below would prove nothing.
        EXPECT_NO_THROW(GameEngine::Restore(Board(), Cards(), Edited("{", "{").value()));
        for (const Damage& damage : damages) {
            // value() demands that the damaged text still parses. Damage that FromJson already
            // rejects throws bad_optional_access here, which is not the FormatError expected, so
            // these cases test Restore alone.
            EXPECT_THAT([&] { GameEngine::Restore(Board(), Cards(), Edited(damage.sound, damage.broken).value()); },
                        testing::ThrowsMessage<FormatError>(HasSubstr(std::string(damage.complaint))))
                << damage.broken;
        }
    }
};

// Each of these four complaints is shared by several checks, so a match shows which group of
// checks refused the save, not which single field.
constexpr std::string_view BadSeat = "ကစားသမား data မမှန်ပါ။";
constexpr std::string_view BadSquare = "ကွက် data မမှန်ပါ။";
constexpr std::string_view BadTurn = "လက်ရှိ ကစားသမား မမှန်ပါ။";
constexpr std::string_view BadAuction = "လေလံ အခြေအနေ မမှန်ပါ။";

TEST_F(SavedGame, TheDocumentKeepsItsShape) {
    const Json json = Json::Parse(game->CaptureSave().ToJson());
    // The order of the keys is part of the check. SavedAt at the end, like HasHotel and Owned in a
    // square, is a derived value written next to the stored ones.
    EXPECT_EQ(Join(json.Keys(), " "),
              "version savedAtUtc squareCount boardId moneyScale rules players squares phase current turnNumber round "
              "firstPlayer winner endedByRoundLimit lastDie1 lastDie2 rollCount freeParkingPot housesLeft hotelsLeft "
              "festival floodGroup pendingBuySquare pendingDebt pendingCreditor extraTurn turnMoveCount auctionSquare "
              "auctionHighBid auctionHighBidder auctionCurrentBidder auctionIn buildSquare rng chance chest "
              "botTradeTurn botOfferTurn stats recentLog SavedAt");
    EXPECT_EQ(json["squares"].Items()[1].Dump(),
              R"({"index":1,"owner":-1,"houses":0,"mortgaged":false,"HasHotel":false,"Owned":false})");
    EXPECT_EQ(json["phase"].AsString(), "AwaitRoll");
    // These three are written as null when they have no value, rather than left out.
    EXPECT_TRUE(json["floodGroup"].IsNull() && json["botTradeTurn"].IsNull() && json["rules"]["challengeId"].IsNull());
    EXPECT_EQ(json["SavedAt"], json["savedAtUtc"]);
}

TEST_F(SavedGame, TheStampIsReadAsUtc) {
    GameSave save;
    save.savedAtUtc = "2001-09-09T01:46:40.1234567Z";
    // 01:46:40 on that day is exactly 1,000,000,000 seconds after the Unix epoch; the fraction of
    // a second is dropped.
    EXPECT_EQ(save.SavedAt(), 1'000'000'000);
    // February has no 30th, so the stamp gives no time instead of rolling over into March.
    save.savedAtUtc = "2001-02-30T01:46:40.1234567Z";
    EXPECT_EQ(save.SavedAt(), std::nullopt);
}

TEST_F(SavedGame, TheLastTwelveVisibleLinesComeBack) {
    for (int turn = 0; turn < 4; ++turn) {
        LandOn(*game, IncomeTax);
        game->EndTurn();
    }
    const auto restored = GameEngine::Restore(Board(), Cards(), game->CaptureSave());
    ASSERT_EQ(restored->log.size(), 12u);
    EXPECT_EQ(restored->log[0].en, "B rolls 1 and 2 (total 3).");
    EXPECT_EQ(restored->log[11].en, "A's turn");
    // B has paid tax since that roll, so this holds because a restored line shows the cash of the
    // saved game, not the cash at the time it was written.
    EXPECT_EQ(restored->log[0].cash[1], Seat(1).cash);
}

TEST_F(SavedGame, TextThatIsNoSaveGivesNone) {
    // The last two are valid JSON but not a save: one has a single player and no squares, the
    // other has no square list.
    for (const char* text :
         {"", " ", "null", "[]", "{", R"({"players":[{}],"squares":[]})", R"({"players":[{},{}]})"}) {
        EXPECT_FALSE(GameSave::FromJson(text)) << text;
    }
    EXPECT_FALSE(Edited(R"("version":1)", R"("version":2)"));
    EXPECT_FALSE(Edited("AwaitRoll", "AwaitTea"));
    // 1e30 does not fit in 64-bit money and fails while parsing. A cash of -1 does parse, and
    // Restore refuses it in the next test.
    EXPECT_FALSE(Edited(R"("cash":1500000)", R"("cash":1e30)"));
}

// The first match is the one replaced, and players come before squares in the document. That is
// why changing "index":1 damages a seat and yields BadSeat.
TEST_F(SavedGame, ImpossibleGamesAreRefused) {
    // Many values sit just past a limit: five extra players make seven, position 20 is one beyond
    // a board of 20 squares, and a die shows 7. Others are valid alone but contradict the rest,
    // such as AwaitBuyDecision with no pending square, or a pending square during AwaitRoll.
    // Renaming "chest" to "unread" removes that deck while the JSON stays well formed.
    ExpectRefused({
        {R"("squareCount":20)", R"("squareCount":40)", "ကွက် အရေအတွက် ပြောင်းသွားပြီ"},
        {"fixture", "heritage", "အခြား ဘုတ်ပြင်အတွက်"},
        {R"("moneyScale":1)", R"("moneyScale":2)", "ငွေ အချိုး"},
        {R"("players":[)", R"("players":[{},{},{},{},{},)", "ကစားသမား အရေအတွက်"},
        {R"("players":[)", R"("players":[null,)", "ပျက်နေသည်"},
        {R"("index":1)", R"("index":2)", BadSeat},
        {R"("position":0)", R"("position":20)", BadSeat},
        {R"("Normal")", "4", BadSeat},
        {R"("cash":1500000)", R"("cash":-1)", BadSeat},
        {R"("cash":1500000)", R"("cash":9223372036854775807)", BadSeat},
        {R"("pendingDebt":0)", R"("pendingDebt":5)", BadSeat},
        {R"("owner":-1)", R"("owner":2)", BadSquare},
        {R"("houses":0)", R"("houses":6)", BadSquare},
        {"AwaitRoll", "AwaitBuyDecision", BadSquare},
        {R"("pendingBuySquare":-1)", R"("pendingBuySquare":1)", BadSquare},
        {R"("buildSquare":-1)", R"("buildSquare":20)", BadSquare},
        {R"("buildSquare":-1)", R"("buildSquare":1)", BadSquare},
        {R"("current":0)", R"("current":2)", BadTurn},
        {R"("AwaitRoll")", "7", BadTurn},
        {R"("winner":-1)", R"("winner":0)", BadTurn},
        {R"("lastDie1":0)", R"("lastDie1":7)", BadTurn},
        {R"("turnNumber":1)", R"("turnNumber":2147483647)", BadTurn},
        {"AwaitRoll", "Auction", BadAuction},
        {R"("auctionHighBidder":-1)", R"("auctionHighBidder":0)", BadAuction},
        {R"("rng":[)", R"("rng":[1,)", "Rng state"},
        {R"("chest":)", R"("unread":)", "ကတ်ထုပ် data မရှိပါ"},
        {R"("chest":)", R"("chest":{"heldOut":["prize","gifts","treat","levy","bonus","bail"]},"unread":)",
         "ကတ်ထုပ် data"},
        {"pardon", "parole", "'parole' မရှိတော့ပါ"},
    });
}

TEST_F(SavedGame, ImpossibleAuctionsAndDebtsAreRefused) {
    LandOn(*game, Cedar);
    game->DeclineBuy();
    game->Bid(7);
    // The texts searched for are what the three calls above leave behind: square 6, a high bid of
    // 7 by seat 0, and both seats still in. A bid of 1,500,001 is one more than the bidder's cash.
    ExpectRefused({
        {R"("auctionSquare":6)", R"("auctionSquare":7)", BadAuction},
        {R"("auctionHighBid":7)", R"("auctionHighBid":1500001)", BadAuction},
        {R"("auctionHighBidder":0)", R"("auctionHighBidder":2)", BadAuction},
        {R"("auctionIn":[0,1])", R"("auctionIn":[0])", BadAuction},
        {R"("auctionIn":[0,1])", R"("auctionIn":[0,1,2])", BadAuction},
    });
    // Edited saves the live game, so a fresh game is needed to get from an auction to a debt. The
    // hotel rent on Grove is more than seat 0 can pay and makes seat 1 its creditor.
    Restart(2);
    Give(*game, 1, {Grove}, HotelLevel);
    LandOn(*game, Grove);
    // Seat 2 does not exist and seat 0 would owe itself. The last pair puts a minus sign before
    // the digits, which makes the debt negative.
    ExpectRefused({
        {R"("pendingCreditor":1)", R"("pendingCreditor":2)", BadSeat},
        {R"("pendingCreditor":1)", R"("pendingCreditor":0)", BadSeat},
        {R"("pendingDebt":)", R"("pendingDebt":-)", BadSeat},
    });
}

TEST_F(SavedGame, DamagedStatisticsAndLogLinesAreMendedNotRefused) {
    GameSave save = game->CaptureSave();
    save.stats->built.clear();
    save.stats->squareLandings.resize(99, 1);
    // Seats 9 and -1 do not exist and the second 1 is a repeat, so a single 1 is left.
    save.stats->bankruptOrder = {9, 1, -1, 1};
    // A row that is too short is filled up with zeros, here from {5} to {5, 0}.
    save.stats->worth = {{5}};
    save.stats->biggestRentSquare = 20;
    save.recentLog[0].player = 2;
    save.floodGroup = "low";
    const auto restored = GameEngine::Restore(Board(), Cards(), save);
    EXPECT_THAT(restored->stats.built, ElementsAre(0, 0));
    EXPECT_EQ(restored->stats.squareLandings.size(), 20u);
    EXPECT_THAT(restored->stats.bankruptOrder, ElementsAre(1));
    EXPECT_THAT(restored->stats.worth, ElementsAre(ElementsAre(5, 0)));
    EXPECT_EQ(restored->stats.biggestRentSquare, -1);
    EXPECT_EQ(restored->log[0].player, -1);
    EXPECT_EQ(restored->state.floodGroup, "");
}

} // namespace
} // namespace quendari::fixture
