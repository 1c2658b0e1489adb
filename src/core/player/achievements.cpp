/*
 * Decides which achievements a finished game earns for one seat, and counts those that a profile
 * holds. Each row of the table pairs an id and its texts with a test, which is a function above or
 * a lambda without captures, since `earnedBy` is a plain function pointer. The tests read the
 * final state and the statistics; only "veteran" looks at the profile. Amounts of money pass
 * through the board's Scaled, and statistics through At, which gives 0 for a seat without an
 * entry. Nothing is unlocked or stored here.
 */
#include "core/player/achievements.hpp"

#include "core/player/profile.hpp"
#include "core/rules/game_state.hpp"
#include "core/rules/game_stats.hpp"

#include <algorithm>

namespace quendari {
namespace {

using Seat = const SeatResult&;
using Records = const Profile&;

// One complete group is enough. A board without groups gives false, as any_of does on an empty
// range.
bool OwnsAGroup(Seat seat, Records) {
    const auto& groups = seat.state.board.groups;
    return std::any_of(groups.begin(), groups.end(),
                       [&seat](const GroupDef& group) { return seat.state.OwnsWholeGroup(seat.player, group.id); });
}

bool OwnsTopGroup(Seat seat, Records) {
    const auto& groups = seat.state.board.groups;
    // The last group in the board's list counts as the top one, so the order of that list matters.
    // The test for an empty list has to come first, because `back` on an empty vector is
    // undefined.
    return !groups.empty() && seat.state.OwnsWholeGroup(seat.player, groups.back().id);
}

bool OwnsEveryTransport(Seat seat, Records) {
    const auto& squares = seat.state.board.squares;
    const auto transports = std::count_if(squares.begin(), squares.end(),
                                          [](const SquareDef& def) { return def.Type() == SquareType::Transport; });
    // The total is counted on the board in play, so with four transports a seat that owns three
    // does not pass. Without the test for more than 0, a board with no transports would compare 0
    // with 0 and reward every seat.
    return transports > 0 && seat.state.CountOwnedOfType(seat.player, SquareType::Transport) == transports;
}

bool OwnsAHotel(Seat seat, Records) {
    const auto& squares = seat.state.squares;
    // Both conditions are tested on the same square, so another player's hotel does not help.
    return std::any_of(squares.begin(), squares.end(),
                       [&seat](const SquareState& square) { return square.owner == seat.player && square.HasHotel(); });
}

} // namespace

bool SeatResult::Won() const {
    return state.winner == player;
}

bool SeatResult::BeatHardBot() const {
    // One Hard bot anywhere among the players is enough. The scan does not look at `bankrupt`, so
    // a bot that dropped out early counts as well.
    return Won() && std::any_of(state.players.begin(), state.players.end(), [](const PlayerState& other) {
               return other.isBot && other.botLevel == BotLevel::Hard;
           });
}

Money SeatResult::Worth() const {
    // `at` throws when the seat is out of range. A bankrupt seat gets 0 without NetWorth being
    // asked.
    return state.players.at(player).bankrupt ? 0 : state.NetWorth(player);
}

// clang-format off
const std::array<Achievement, 15> Achievements{{
    {"first_game", {"ပထမဆုံး ပွဲ", "First game"},
     {"ပွဲ တစ်ပွဲ အဆုံးထိ ကစားပါ", "Finish a game"},
     [](Seat, Records) { return true; }},
    {"first_win", {"ပထမဆုံး အောင်ပွဲ", "First victory"},
     {"ပွဲ တစ်ပွဲ အနိုင်ရပါ", "Win a game"},
     [](Seat seat, Records) { return seat.Won(); }},
    {"hard_win", {"ခက်ခဲသော ပြိုင်ဘက်", "Tough crowd"},
     {"\"ခက်\" အဆင့် bot ပါသော ပွဲကို နိုင်ပါ", "Win a game that has a Hard bot"},
     [](Seat seat, Records) { return seat.BeatHardBot(); }},
    {"group", {"အုပ်စု ပြည့်", "Full set"},
     {"အရောင် အုပ်စု တစ်စုလုံး ပိုင်ပါ", "Own every city of one colour group"},
     OwnsAGroup},
    {"big_cities", {"မြို့ကြီး သူဌေး", "Big-city tycoon"},
     {"အဖိုးတန်ဆုံး အုပ်စု တစ်စုလုံး ပိုင်ပါ (ဥပမာ ရန်ကုန် နှင့် မန္တလေး)", "Own the whole top colour group (such as Yangon and Mandalay)"},
     OwnsTopGroup},
    {"transport", {"ခရီးသွား ဘုရင်", "Transport king"},
     {"သယ်ယူပို့ဆောင်ရေး ၄ ကွက်လုံး ပိုင်ပါ", "Own all four transport squares"},
     OwnsEveryTransport},
    {"hotel", {"ဟိုတယ် ပိုင်ရှင်", "Hotelier"},
     {"ဟိုတယ် တစ်လုံး ဆောက်ပါ", "Build a hotel"},
     OwnsAHotel},
    {"builder", {"ဆောက်လုပ်ရေးသမား", "Master builder"},
     {"ပွဲ တစ်ပွဲတွင် အိမ် ၈ လုံး ဆောက်ပါ", "Build 8 houses in one game"},
     [](Seat seat, Records) { return At(seat.stats.built, seat.player) >= 8; }},
    {"jackpot", {"ထီပေါက်သူ", "Jackpot"},
     {"ဘုတ်အလယ် ရန်ပုံငွေ ဆုကြီး ရယူပါ", "Collect the free-parking pot"},
     [](Seat seat, Records) { return At(seat.stats.jackpot, seat.player) > 0; }},
    {"landlord", {"လခ စား", "Landlord"},
     {"ပွဲ တစ်ပွဲတွင် လခ ၁၀ သိန်း ကောက်ပါ", "Collect 1,000,000 Ks of rent in one game"},
     [](Seat seat, Records) { return At(seat.stats.rentReceived, seat.player) >= seat.state.board.Scaled(1'000'000); }},
    {"rich", {"သိန်း ၅၀ သူဌေး", "Fifty-lakh tycoon"},
     {"ပိုင်ဆိုင်မှု တန်ဖိုး သိန်း ၅၀ ဖြင့် ပွဲ အဆုံးသတ်ပါ", "Finish with a net worth of 5,000,000 Ks"},
     [](Seat seat, Records) { return seat.Worth() >= seat.state.board.Scaled(5'000'000); }},
    {"clean", {"ဥပဒေ လေးစားသူ", "Clean record"},
     {"ထောင် တစ်ခါမှ မကျဘဲ နိုင်ပါ", "Win without ever going to jail"},
     [](Seat seat, Records) { return seat.Won() && At(seat.stats.jailVisits, seat.player) == 0; }},
    {"jailbird", {"ထောင်နှင့် မကင်း", "Jailbird"},
     {"ပွဲ တစ်ပွဲတွင် ထောင် ၃ ကြိမ် ကျပါ", "Go to jail 3 times in one game"},
     [](Seat seat, Records) { return At(seat.stats.jailVisits, seat.player) >= 3; }},
    {"last_standing", {"နောက်ဆုံး ကျန်ရစ်သူ", "Last one standing"},
     {"အခြားကစားသမား အားလုံးကို ဒေဝါလီ ခံစေ၍ နိုင်ပါ", "Win by bankrupting everyone else"},
     [](Seat seat, Records) { return seat.Won() && !seat.state.endedByRoundLimit; }},
    {"veteran", {"ဝါရင့် ကစားသမား", "Veteran"},
     {"ပွဲ ၁၀ ပွဲ ကစားပါ", "Play 10 games"},
     [](Seat, Records profile) { return profile.games >= 10; }},
}};
// clang-format on

int UnlockedCount(const Profile& profile) {
    // Goes through the table and asks the profile for each id, so an id that the profile holds but
    // the table lacks adds nothing, and the result stays between 0 and the table's 15 rows. The
    // cast is there because count_if returns a wider signed type on common platforms.
    return static_cast<int>(
        std::count_if(Achievements.begin(), Achievements.end(),
                      [&profile](const Achievement& achievement) { return profile.HasUnlocked(achievement.id); }));
}

} // namespace quendari
