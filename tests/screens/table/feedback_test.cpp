/*
 * Checks which sounds and vibrations the game's events and board moments produce, and how loud,
 * how late and from which side. Most tests go through a Listener, which records what Feedback
 * starts and turns a second of it into one line of text to compare. The last test uses the real
 * mixer instead and measures the signal. Delayed sounds depend on the scheduler, so nothing with a
 * delay is heard until time has been ticked forward.
 */
#include "screens/table/feedback.hpp"

#include "art/sound/game_audio.hpp"
#include "art/sound/sound_kit.hpp"
#include "base/maths.hpp"
#include "core/rules/log_entry.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/screen_panel.hpp"
#include "support/art/fake_vibrator.hpp"
#include "support/art/recorded_audio.hpp"
#include "support/engine/mixer_output.hpp"

#include <gmock/gmock.h>

#include <map>

namespace quendari {
namespace {

using Kind = GameEventKind;

constexpr int Human = 0;
constexpr int Bot = 1;
constexpr int Bank = -1;

// Flat has neither 3D nor moments, Solid has 3D, and WithMoments has moments on a board that is
// not 3D.
enum class Board { Flat, Solid, WithMoments };

// Maps a clip back to its effect name. A "sfx-" clip carries the name after the prefix; a sample
// loses a variant ending such as "_2" before its base name is looked up, and a clip without a
// match is returned as it is. The clip needs at least two characters, and the result may point
// into it, so the caller's string must stay alive.
std::string_view EffectOf(std::string_view clip) {
    if (clip.starts_with("sfx-")) return clip.substr(4);
    if (clip[clip.size() - 2] == '_') clip.remove_suffix(2);
    for (const SoundKit::Sample& sample : SoundKit::Samples) {
        if (sample.baseName == clip) return NameOf(sample.sfx);
    }
    return clip;
}

/// A table where every piece stands at the right of the screen.
struct Listener {
    // The order of the members matters: they are built from top to bottom, and each later one uses
    // those above it.
    Scheduler scheduler;
    RecordedAudio out{scheduler.GameClock()};
    GameAudio audio{out, scheduler};
    std::shared_ptr<FakeVibrator> motor = std::make_shared<FakeVibrator>();
    Haptics haptics{motor};
    Feedback feedback{audio, haptics};

    explicit Listener(Board board) {
        // At full volume the recorded gain is the effect's own, so 0.85 reads as 85.
        audio.volume = 1;
        feedback.table.isHuman = [](int player) { return player == Human; };
        feedback.table.is3D = [board] { return board == Board::Solid; };
        feedback.table.momentsOn = [board] { return board == Board::WithMoments; };
        feedback.table.pieceScreenX = [](int) { return 0.5f; };
    }

    /// The next second, as "effect gain [>] [@delay]" for each sound, > being off centre, and then the vibrations.
    std::string Heard() {
        // Looked up with at(), which throws on an unknown pattern, so a changed vibration fails
        // the test instead of reading as an empty name.
        static const std::map<std::string, std::string> Vibrations = {{"8@60", "Tick"},
                                                                      {"14@100", "Light"},
                                                                      {"26@170", "Medium"},
                                                                      {"0@0 20@130 70@0 32@220", "Success"},
                                                                      {"0@0 45@255 90@0 70@200", "Warning"}};
        // Taken before the ticks, so delays count from the moment of the call. A thousand ticks of
        // a millisecond are enough for the longest delay in the table, 0.72 seconds.
        const double start = scheduler.GameClock().Now();
        for (int tick = 0; tick < 1000; ++tick) scheduler.Tick(0.001);
        std::vector<std::string> heard;
        // Taking the list and leaving an empty one behind lets a test call Heard again and get
        // just what came since.
        for (const auto& sound : std::exchange(out.started, {})) {
            heard.push_back(Cat(EffectOf(sound.clip), " ", RoundToInt(100 * sound.settings.volume),
                                sound.settings.pan != 0 ? " >" : "",
                                sound.at > start ? " @" + Fixed(sound.at - start, 2) : ""));
        }
        for (const std::string& steps : std::exchange(motor->felt, {})) heard.push_back("~" + Vibrations.at(steps));
        return Join(heard, ", ");
    }
};

// The last two fields have defaults so that most rows can omit them; they matter for payments and
// trades, and for buildings.
struct Case {
    Kind kind;
    Board board;
    int player;
    const char* heard;
    int other = Bank;
    std::int16_t houses = 1;
};

// The expected text lists sounds first and vibrations last, and an empty string means that nothing
// may be heard. The same event can differ by who takes part: a payment by the human gives Medium,
// one that names the human as the other party gives Light, and a trade between two others gives no
// vibration. A fifth house is a hotel and has sounds of its own.
constexpr Case Cases[] = {
    {Kind::TurnStart, Board::Solid, Human, "YourTurn 60, Wa 45, ~Light"},
    {Kind::TurnStart, Board::Solid, Bot, "Wa 20 >"},
    {Kind::Roll, Board::Flat, Human, "DiceShake 45, Rattle 75 @0.30"},
    {Kind::Roll, Board::Solid, Human, "DiceShake 50"},
    {Kind::Doubles, Board::Solid, Human, "Doubles 60"},
    {Kind::PassGo, Board::Flat, Human, "PassGo 60, Coins 50 @0.15, ~Light"},
    {Kind::PassGo, Board::Solid, Bot, "PassGo 60"},
    {Kind::Buy, Board::Flat, Human, "Stamp 85, Cash 35 @0.08, Purchase 45 @0.12, ~Success"},
    {Kind::Buy, Board::Solid, Bot, "Stamp 85 >, CardFan 35 > @0.08, Purchase 45 @0.12"},
    {Kind::Decline, Board::Solid, Human, "CardAway 40 >"},
    {Kind::AuctionStart, Board::Solid, Human, "Gavel 80"},
    {Kind::Bid, Board::Solid, Human, "Bid 55 >"},
    {Kind::AuctionWon, Board::Solid, Human, "GavelSingle 85, Purchase 45 @0.22, ~Success"},
    {Kind::AuctionNoBids, Board::Solid, Human, "GavelSingle 50"},
    {Kind::Payment, Board::Flat, Human, "Coins 60"},
    {Kind::Payment, Board::Solid, Human, "CardFan 40 >, ~Medium", Bot},
    {Kind::Payment, Board::Flat, Bot, "Coins 60, ~Light", Human},
    {Kind::LeaveJail, Board::Solid, Human, "Unlock 70 >"},
    {Kind::LeaveJail, Board::WithMoments, Human, ""},
    {Kind::Build, Board::Flat, Human, "Build 80, ~Medium", Bank, 4},
    {Kind::Build, Board::Flat, Human, "HotelThud 80, Hotel 60, ~Success", Bank, 5},
    {Kind::Build, Board::Solid, Human, "~Medium"},
    {Kind::SellBuilding, Board::Solid, Human, "Sell 60 >, Cash 40 > @0.14"},
    {Kind::Mortgage, Board::Solid, Human, "CardAway 55 >, Cash 40 > @0.12"},
    {Kind::Unmortgage, Board::Flat, Human, "Coins 45, CardPlace 60 @0.10"},
    {Kind::Unmortgage, Board::Solid, Human, "CardFan 45 >, CardPlace 60 > @0.10"},
    {Kind::Trade, Board::Solid, Bot, "CardFan 60, Deal 60 @0.15, ~Success", Human},
    {Kind::Trade, Board::Solid, Bot, "CardFan 60, Deal 60 @0.15", 2},
    {Kind::Debt, Board::Solid, Human, "Warning 70, ~Warning"},
    {Kind::DebtPaid, Board::Solid, Human, "Cash 50 >"},
    {Kind::Bankrupt, Board::Flat, Bot, "Bankrupt 80"},
    {Kind::Bankrupt, Board::Solid, Human, "Bankrupt 80, Topple 70 > @0.72, ~Warning"},
    {Kind::Bankrupt, Board::WithMoments, Human, ""},
    {Kind::FreeParking, Board::Flat, Human, "PassGo 75, Coins 50 @0.15, ~Success"},
    {Kind::FreeParking, Board::WithMoments, Human, ""},
    {Kind::Festival, Board::Solid, Bank, "YourTurn 50"},
    {Kind::Festival, Board::WithMoments, Bank, ""},
    {Kind::Info, Board::Flat, Human, ""},
    {Kind::Move, Board::Flat, Human, ""},
    {Kind::Land, Board::Flat, Human, ""},
    {Kind::AuctionPass, Board::Flat, Human, ""},
    {Kind::Rent, Board::Flat, Human, ""},
    {Kind::Tax, Board::Flat, Human, ""},
    {Kind::Card, Board::Flat, Human, ""},
    {Kind::GoToJail, Board::Flat, Human, ""},
    {Kind::InJail, Board::Flat, Human, ""},
    {Kind::Win, Board::Flat, Human, ""},
    {Kind::FirstLap, Board::Flat, Human, ""},
};

TEST(Feedback, EveryEventHasItsSoundsAndVibration) {
    std::set<Kind> covered;
    for (const Case& c : Cases) {
        // A new listener for each row, so no sound or timer from one case can reach the next.
        Listener table(c.board);
        LogEntry e{.player = c.player, .kind = c.kind, .square = 0, .other = c.other};
        e.houses.push_back(c.houses);
        table.feedback.Play(e);
        EXPECT_EQ(table.Heard(), c.heard) << "case " << &c - Cases;
        covered.insert(c.kind);
    }
    // Counts distinct kinds against the number of enumerators, so a kind without a row fails here.
    // This relies on Festival being the last one.
    EXPECT_EQ(Count(covered), static_cast<int>(Kind::Festival) + 1);
}

TEST(Feedback, TheMomentsOfTheBoardAndTheEndOfTheGame) {
    Listener table(Board::Solid);
    Feedback& feedback = table.feedback;
    // Three coins in the same instant are heard as one, at 30, with a faint Ching.
    for (int coin = 0; coin < 3; ++coin) feedback.CoinLanded(0.5f);
    EXPECT_EQ(table.Heard(), "Coin 30 >, Ching 6 >");
    feedback.BuildingLanded(0.5f, true);
    feedback.HopLanded(Human);
    EXPECT_EQ(table.Heard(), "HotelThud 90 >, Hotel 60, Tock 45 >, ~Tick");

    for (const int roller : {Human, Bot}) {
        feedback.table.animateDice = [] { return false; };
        // The roll must come before the impacts, because DiceImpact isn't told whose dice they are
        // and just the human's give a vibration. With dice animation off the roll itself is
        // silent, and two impacts at once make a single Clack.
        feedback.Play({.player = roller, .kind = Kind::Roll});
        feedback.DiceImpact(0, 0);
        feedback.DiceImpact(1, 0);
        EXPECT_EQ(table.Heard(), roller == Human ? "Clack 95 >, ~Light" : "Clack 95 >");
    }

    feedback.GameOverFeedback(Bot, false);
    EXPECT_EQ(table.Heard(), "Win 90, Coins 50 @0.42");
    feedback.GameOverFeedback(Human, true);
    EXPECT_EQ(table.Heard(), "~Success");

    // A piece far off the screen is held to a pan of 0.7, and a position that isn't a number
    // counts as the centre.
    EXPECT_FLOAT_EQ(feedback.PanAt(-3), -0.7f);
    EXPECT_EQ(feedback.PanAt(std::nanf("")), 0);
}

TEST(Feedback, OnlyAHumansTurnIsAnnounced) {
    Listener table(Board::Flat);
    std::vector<int> announced;
    table.feedback.humanTurnStarted.Listen([&](int player) { announced.push_back(player); });
    // The bot goes first, so a wrong announcement would show up ahead of the human's.
    for (const int player : {Bot, Human}) table.feedback.Play({.player = player, .kind = Kind::TurnStart});
    EXPECT_THAT(announced, testing::ElementsAre(Human));
}

TEST(Feedback, AButtonTapsEvenWhenItRemovesItselfAndOtherThingsDoNot) {
    Listener table(Board::Flat);
    ui::ScreenPanel screen(1920, 1080);
    // Both elements fill the screen, with the button on top. Its click removes it, so the second
    // press at the same point meets the plain element and must stay silent. The first must still
    // tap although the button is already gone.
    screen.Root().Add(ui::Make().Fill(), ui::Make<ui::Button>([&] { screen.Root().Child(1).Remove(); }).Fill());
    // Held in a variable so that the wiring lasts through both presses.
    const Subscription wired = WireButtonFeedback(screen.Root(), table.audio, table.haptics);
    for (const char* heard : {"Tap 40, ~Tick", ""}) {
        for (const auto phase : {platform::PointerPhase::Down, platform::PointerPhase::Up}) {
            screen.Handle(platform::PointerEvent{.phase = phase, .x = 100, .y = 100});
        }
        EXPECT_EQ(table.Heard(), heard);
    }
}

TEST(Feedback, ARollComesOutOfTheMixerInTimeAndFromEachDiesSide) {
    Scheduler scheduler;
    platform::Mixer mixer;
    GameAudio audio(mixer, scheduler);
    Haptics haptics;
    Feedback feedback(audio, haptics, {.is3D = [] { return true; }});
    MixerOutput heard;
    // Records before it ticks, so a sound started just before the wait is captured from its first
    // moment.
    const auto wait = [&](double seconds) {
        heard.Record(mixer, seconds);
        scheduler.Tick(seconds);
    };
    feedback.Play({.kind = Kind::Roll});
    wait(0.8);
    feedback.DiceImpact(0, 0);
    wait(0.3);
    feedback.DiceImpact(1, 3);
    wait(0.3);

    // The 0.5 is the DiceShake 50 of the table above, and 0.707 is the share each channel gets
    // from a centred sound, about 0.226 in all.
    EXPECT_NEAR(PeakBetween(heard.left, 0, 0.6), 0.8f * 0.5f * 0.8f * 0.707f, 0.05f);
    EXPECT_FLOAT_EQ(PeakBetween(heard.left, 0, 0.6), PeakBetween(heard.right, 0, 0.6));
    // The shake has died away before the first die lands at 0.8, so the peaks that follow belong
    // to the impacts.
    EXPECT_EQ(PeakBetween(heard.left, 0.6, 0.8), 0);
    EXPECT_NEAR(PeakBetween(heard.left, 0.8, 0.81), 0.8f * 0.95f * 0.85f * 0.77f, 0.1f);
    // The first die sounds from the left, 0.77 against about 0.64 on the right, a ratio of 1.21.
    // The second, at 0.8 + 0.3 = 1.1, is its mirror image, with a gain of 0.18 instead of 0.95.
    EXPECT_NEAR(PeakBetween(heard.left, 0.8, 1) / PeakBetween(heard.right, 0.8, 1), 1.21f, 0.01f);
    EXPECT_NEAR(PeakBetween(heard.right, 1.1, 1.11), 0.8f * 0.18f * 0.85f * 0.77f, 0.02f);
    EXPECT_NEAR(PeakBetween(heard.right, 1.1, 1.3) / PeakBetween(heard.left, 1.1, 1.3), 1.21f, 0.01f);
}

} // namespace
} // namespace quendari
