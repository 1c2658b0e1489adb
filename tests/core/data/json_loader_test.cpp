/*
 * Parses small boards and card decks written as text and checks what the loader accepts, what it
 * refuses and with which message. The first two tests share one sound board; the fault table
 * damages a piece of its text in each row and parses it again. The last test needs no JSON and
 * checks how amounts of money are rounded.
 */
#include "base/json.hpp"
#include "base/text.hpp"
#include "core/data/json_loader.hpp"
#include "support/core/rules_test.hpp"

namespace quendari::fixture {
namespace {

// The odd letter case, the spaces in " GO ", the null and the unknown member must all load without
// an error.
constexpr std::string_view TinyBoard =
    R"({"meta":{"squareCount":6,"unknown":[1]},"settings":{"GoSalary":7,"jailFine":null},
"groups":[{"id":"g","size":1}],"squares":[{"i":0,"type":" GO "},{"i":1,"type":"jail"},{"i":2,"type":"gotojail"},
{"i":3,"type":"property","nameMm":"P","group":"g","rent":[1,2,3,4,5,6]},
{"i":4,"type":"transport","nameMm":"T","rent":[7,7,7,7]},{"i":5,"type":"utility","nameMm":"U","multiplier":[8,9]}]})";

TEST(JsonLoader, MissingAndNullMembersKeepTheirDefaults) {
    const BoardFile board = JsonLoader::ParseBoard(TinyBoard);
    EXPECT_EQ(board.settings.goSalary, 7);
    EXPECT_EQ(board.settings.jailFine, 50'000);
    EXPECT_EQ(board.HotelEn(), "hotel");
    // Group ignores the case of an id, while SquaresInGroup compares it exactly.
    EXPECT_EQ(board.Group("G"), board.GroupOf(3));
    EXPECT_THAT(board.SquaresInGroup("g"), ElementsAre(3));
    EXPECT_THAT(board.SquaresInGroup("G"), ElementsAre());
}

TEST(JsonLoader, EachFaultOfABoardHasItsMessage) {
    // The first two rows replace the whole text. The quotes in "jail" keep the replacement away
    // from "gotojail" and "jailFine". With group "G" the square still finds its group, but the
    // exact count for 'g' is 0, so the size check fails.
    const struct {
        std::string_view sound, broken, message;
    } cases[] = {
        {TinyBoard, "null", "board.json ကို ဖတ်မရပါ။"},
        {TinyBoard, "{}", "ကွက် တစ်ကွက်မှ မရှိပါ။"},
        {R"("squareCount":6)", R"("squareCount":7)", "meta.squareCount (7) နှင့် အမှန်တကယ် ကွက်အရေအတွက် (6) မကိုက်ပါ။"},
        {R"("i":3)", R"("i":4)", "ကွက် index မှားနေသည်: 'P' တွင် i=4 ဖြစ်နေ၍ 3 ဖြစ်ရမည်။"},
        {" GO ", " Gone ", "မသိသော ကွက်အမျိုးအစား: ' Gone '"},
        {R"("group":"g")", R"("group":"h")", "'P' ၏ အုပ်စု 'h' ကို မတွေ့ပါ။"},
        {"5,6]", "5]", "'P' တွင် လခ ၆ ဆင့် (base + အိမ် ၄ လုံး + ဟိုတယ်) လိုအပ်သည်။"},
        {"7,7,7,7", "7", "'T' တွင် လခ ၄ ဆင့် လိုအပ်သည်။"},
        {"8,9", "8", "'U' တွင် multiplier ၂ ခု လိုအပ်သည်။"},
        {R"("group":"g")", R"("group":"G")", "အုပ်စု 'g' က size=1 ဟု ဆိုသော်လည်း ကွက် 0 ကွက်သာ ရှိသည်။"},
        {R"("jail")", R"("go")", "'Go' ကွက် အတိအကျ ၁ ကွက် ရှိရမည် (ယခု 2 ကွက်)။"},
        {R"("jail")", R"("tax")", "'Jail' ကွက် အတိအကျ ၁ ကွက် ရှိရမည် (ယခု 0 ကွက်)။"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { JsonLoader::ParseBoard(ReplaceAll(TinyBoard, c.sound, c.broken)); },
                    testing::ThrowsMessage<FormatError>(std::string(c.message)));
    }
    EXPECT_THROW(JsonLoader::ParseBoard(R"({"squares":[3]})"), JsonError);
}

TEST(JsonLoader, CardsNeedBothDecksButTheirActionsWaitUntilPlayed) {
    EXPECT_THROW(JsonLoader::ParseCards(R"({"chance":[{}],"chest":null})"), FormatError);
    // An unknown action such as "fly" loads and throws only when Action() is asked for.
    const CardsFile cards = JsonLoader::ParseCards(R"({"chance":[{"action":"fly"}],"chest":[{"action":" MoveTo"}]})");
    EXPECT_THROW(cards.chance[0].Action(), FormatError);
    EXPECT_EQ(cards.chest[0].Action(), CardAction::MoveTo);
}

TEST(BoardFile, HalvesRoundToEvenAndNothingScalesToZero) {
    BoardFile board;
    board.meta.moneyScale = 0.5;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. An amount of 1 would become 0
    // that way, so it is kept at 1.
    for (const auto& [amount, scaled] : {std::pair(5, 2), {7, 4}, {1, 1}, {0, 0}, {-150'000, -75'000}}) {
        EXPECT_EQ(board.Scaled(amount), scaled);
    }
    SquareDef square;
    // The interest is rounded before it is added: 25 + 2.5 gives 25 + 2 = 27, where rounding 27.5
    // would give 28.
    for (const auto& [mortgage, cost] : {std::pair(25, 27), {35, 39}, {100'000, 110'000}}) {
        square.mortgage = mortgage;
        EXPECT_EQ(square.UnmortgageCost(), cost);
    }
}

} // namespace
} // namespace quendari::fixture
