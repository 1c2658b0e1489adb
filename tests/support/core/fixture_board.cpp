/*
 * Supplies a small board, its cards and helpers that bring a game into an exact situation. Board
 * and Cards parse the JSON below once and share the result, and NewGame builds an engine on them.
 * Give, LoadDice, Roll and LandOn then change that engine directly, and EventsSinceRoll reads from
 * its log what the last roll led to. Chance is steered by searching for a fitting seed, so the
 * engine runs its ordinary code.
 */
#include "support/core/fixture_board.hpp"

#include "base/maths.hpp"
#include "core/data/json_loader.hpp"

namespace quendari::fixture {
namespace {

// Amounts are written in full, so the 100 of the header's table is 100000 here. Each square's "i"
// must agree with the Square enum, which tests use as indices. A city's rents run from the bare
// square upwards: Ash earns 10000 bare and 50000 with one house. Under the income tax brackets
// 2500000 costs 0 + 100000 + 100000 = 200000.
constexpr const char* BoardJson = R"({
"meta": {"id": "fixture", "squareCount": 20},
"groups": [
  {"id": "low", "color": "#7D5A3C", "nameMm": "အောက်", "nameEn": "Lowland", "houseCost": 50000, "size": 2},
  {"id": "mid", "color": "#12808A", "nameMm": "အလယ်", "nameEn": "Midland", "houseCost": 100000, "size": 3},
  {"id": "high", "color": "#8A4DB3", "nameMm": "အထက်", "nameEn": "Highland", "houseCost": 200000, "size": 2}],
"squares": [
  {"i": 0, "type": "go", "nameMm": "စ", "nameEn": "Go"},
  {"i": 1, "type": "property", "group": "low", "nameMm": "က", "nameEn": "Ash", "price": 100000, "mortgage": 50000,
   "rent": [10000, 50000, 100000, 200000, 300000, 400000]},
  {"i": 2, "type": "chest", "nameMm": "သေတ္တာ", "nameEn": "Chest"},
  {"i": 3, "type": "property", "group": "low", "nameMm": "ခ", "nameEn": "Birch", "price": 120000, "mortgage": 60000,
   "rent": [12000, 60000, 120000, 240000, 360000, 480000]},
  {"i": 4, "type": "tax", "nameMm": "ဝင်ငွေခွန်", "nameEn": "Income tax",
   "brackets": [{"upTo": 1000000, "percent": 0}, {"upTo": 2000000, "percent": 10}, {"percent": 20}]},
  {"i": 5, "type": "transport", "nameMm": "သင်္ဘော", "nameEn": "Ferry", "price": 200000, "mortgage": 100000,
   "rent": [25000, 50000, 100000, 200000]},
  {"i": 6, "type": "property", "group": "mid", "nameMm": "ဂ", "nameEn": "Cedar", "price": 200000, "mortgage": 100000,
   "rent": [20000, 100000, 200000, 400000, 600000, 800000]},
  {"i": 7, "type": "chance", "nameMm": "ကံ", "nameEn": "Luck"},
  {"i": 8, "type": "property", "group": "mid", "nameMm": "ဃ", "nameEn": "Dale", "price": 200000, "mortgage": 100000,
   "rent": [20000, 100000, 200000, 400000, 600000, 800000]},
  {"i": 9, "type": "property", "group": "mid", "nameMm": "င", "nameEn": "Elm", "price": 240000, "mortgage": 120000,
   "rent": [24000, 120000, 240000, 480000, 720000, 960000]},
  {"i": 10, "type": "jail", "nameMm": "ထောင်", "nameEn": "Jail"},
  {"i": 11, "type": "property", "group": "high", "nameMm": "ဆ", "nameEn": "Fir", "price": 300000, "mortgage": 150000,
   "rent": [30000, 150000, 300000, 600000, 900000, 1200000]},
  {"i": 12, "type": "utility", "nameMm": "မီး", "nameEn": "Power", "price": 150000, "mortgage": 75000,
   "multiplier": [4000, 10000]},
  {"i": 13, "type": "property", "group": "high", "nameMm": "ဇ", "nameEn": "Grove", "price": 400000, "mortgage": 200000,
   "rent": [40000, 200000, 400000, 800000, 1200000, 1600000]},
  {"i": 14, "type": "freeparking", "nameMm": "ရပ်နားရာ", "nameEn": "Parking"},
  {"i": 15, "type": "transport", "nameMm": "ကား", "nameEn": "Coach", "price": 200000, "mortgage": 100000,
   "rent": [25000, 50000, 100000, 200000]},
  {"i": 16, "type": "tax", "nameMm": "အိမ်ခွန်", "nameEn": "House tax", "perHouse": 10000, "perHotel": 50000, "max": 120000},
  {"i": 17, "type": "utility", "nameMm": "ရေ", "nameEn": "Water", "price": 150000, "mortgage": 75000,
   "multiplier": [4000, 10000]},
  {"i": 18, "type": "gotojail", "nameMm": "ထောင်သို့", "nameEn": "Go to jail"},
  {"i": 19, "type": "transport", "nameMm": "ရထား", "nameEn": "Tram", "price": 200000, "mortgage": 100000,
   "rent": [25000, 50000, 100000, 200000]}]})";

// Ids must differ within a deck, because the deck check in BrokenInvariant finds cards by id.
// Negative amounts in "repairs" and "levy" are charges: two houses and one hotel cost 2 x 20000 +
// 100000 = 140000. The board's one chance square is 7, so "back" leads from there to 5, the Ferry.
constexpr const char* CardsJson = R"({
"chance": [
  {"id": "home", "action": "moveto", "square": 0},
  {"id": "back", "action": "moveby", "steps": -2},
  {"id": "ride", "action": "movetonearest", "target": "transport", "multiplier": 2},
  {"id": "arrest", "action": "gotojail"},
  {"id": "pardon", "action": "jailfree"},
  {"id": "repairs", "action": "moneyperhouse", "perHouse": -20000, "perHotel": -100000}],
"chest": [
  {"id": "prize", "action": "money", "amount": 50000},
  {"id": "gifts", "action": "collectfromeach", "amount": 20000},
  {"id": "treat", "action": "payeach", "amount": 20000},
  {"id": "levy", "action": "moneyperproperty", "perProperty": -10000},
  {"id": "bonus", "action": "allmoney", "amount": 10000},
  {"id": "bail", "action": "jailfree"}]})";

} // namespace

const BoardFile& Board() {
    // Parsed at the first call and kept until the program ends, so the reference stays good for
    // every test.
    static const BoardFile board = JsonLoader::ParseBoard(BoardJson);
    return board;
}

const CardsFile& Cards() {
    static const CardsFile cards = JsonLoader::ParseCards(CardsJson);
    return cards;
}

std::unique_ptr<GameEngine> NewGame(int players, const HouseRules& rules, const CardsFile& cards,
                                    const BoardFile& board) {
    // Start settles who begins, so seeds are tried from 0 upwards until that is seat 0. Each try
    // needs a new engine, because Start has already changed the last one.
    for (int seed = 0;; ++seed) {
        auto engine = std::make_unique<GameEngine>(board, cards, seed, rules);
        for (int seat = 0; seat < players; ++seat)
            engine->AddPlayer(std::string(1, static_cast<char>('A' + seat)), true);
        engine->Start();
        if (engine->state.current == 0) return engine;
    }
}

void Give(GameEngine& engine, int seat, std::initializer_list<int> squares, int houses) {
    // Replaces the whole state of the square, so an earlier owner, buildings and a mortgage are
    // gone. No cash changes hands.
    for (const int square : squares) engine.state.squares.at(square) = {square, seat, houses, false};
    // Buildings placed by hand bypass the bank, so its supply must be brought back in line with
    // the board.
    engine.state.RecountSupply();
}

// Looks for a seed whose first two dice are the wanted ones and whose next number is at least 0.9.
// Both dice must be values that Die can give, or the search never ends.
void LoadDice(GameEngine& engine, int die1, int die2) {
    constexpr double BeyondDamping = 0.9;
    for (int seed = 0;; ++seed) {
        Rng trial(seed);
        if (trial.Die() != die1 || trial.Die() != die2 || trial.NextDouble() < BeyondDamping) continue;
        // The trial generator has already used up these numbers, so the engine gets a fresh one
        // from the same seed and draws them again.
        engine.rng = Rng(seed);
        return;
    }
}

RollResult Roll(GameEngine& engine, int die1, int die2) {
    LoadDice(engine, die1, die2);
    return engine.Roll();
}

void LandOn(GameEngine& engine, int square) {
    // Square 1 on the board of 20 gives Wrap(-2, 20) = 18, and the roll of 3 leads past Go to 1.
    // The position is set without landing, so starting on "go to jail" has no effect. The roll of
    // 1 and 2 is no double.
    engine.state.Current().position = Wrap(square - 3, engine.state.BoardSize());
    Roll(engine, 1, 2);
}

std::vector<GameEventKind> EventsSinceRoll(const GameEngine& engine) {
    std::vector<GameEventKind> kinds;
    for (const LogEntry& entry : engine.log) {
        if (entry.kind == GameEventKind::Roll)
            kinds.clear();
        else
            kinds.push_back(entry.kind);
    }
    return kinds;
}

} // namespace quendari::fixture
