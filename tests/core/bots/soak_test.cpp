/*
 * Plays whole games between bots, each set up reproducibly from its number, and checks them after
 * every action. Table builds the game and a replica engine with the same seed and seats; Witness
 * listens to the game's actions and applies them to its two followers. A state hash is compared
 * along the way, and the first test compares the whole saved state at the end. The second test
 * mixes in random actions, which must either be carried out or leave the state alone.
 */
#include <set>

#include "base/environment.hpp"
#include "core/bots/bot_game.hpp"
#include "core/data/game_data_provider.hpp"
#include "support/core/invariants.hpp"
#include "support/core/rules_test.hpp"

namespace quendari::fixture {
namespace {

/// Everything that a save holds, except the time of day and the bots' memory.
std::string WholeState(const GameEngine& engine) {
    GameSave save = engine.CaptureSave();
    save.savedAtUtc.clear();
    return save.ToJson();
}

/// Follows a game through its actions alone, twice: on a replica that started alike, and on a copy that is saved and
/// restored again and again. After every action, all three must agree and keep the laws of the game.
class Witness {
public:
    Witness(GameEngine& engine, std::unique_ptr<GameEngine> replica, const CardsFile& cards)
        : _engine(engine), _cards(cards), _replica(std::move(replica)),
          _copy(GameEngine::Restore(engine.state.board, cards, engine.CaptureSave())),
          _following(engine.OnAction.Connect([this](const GameAction& action) { Follow(action); })) {
        EXPECT_EQ(BrokenInvariant(_engine, _cards), "") << "before the first action";
    }

    void ExpectSameStory() const {
        EXPECT_EQ(WholeState(*_replica), WholeState(_engine));
        EXPECT_EQ(WholeState(*_copy), WholeState(_engine));
    }

    std::set<Phase> restoredIn;

private:
    void Follow(const GameAction& action) {
        // A failed ASSERT leaves only this function and not the test, which is why the game loops
        // also ask HasFailure.
        ASSERT_EQ(BrokenInvariant(_engine, _cards), "") << action.ToString();
        for (GameEngine* follower : {_replica.get(), _copy.get()}) {
            ASSERT_TRUE(follower->Apply(action)) << action.ToString();
            ASSERT_EQ(follower->StateHash(), _engine.StateHash()) << action.ToString();
        }
        // The first action that ends in a phase forces a save through JSON and back. After that,
        // one action in eight restores the copy and one in eight of those goes through JSON, about
        // one in 64.
        const bool newPhase = restoredIn.insert(_engine.state.phase).second;
        if (!newPhase && _rng.Next(8) > 0) return;
        // The save comes from the copy itself, so anything lost in a restore stays lost and shows
        // up in later comparisons.
        GameSave save = _copy->CaptureSave();
        if (newPhase || _rng.Next(8) == 0) save = GameSave::FromJson(save.ToJson()).value();
        _copy = GameEngine::Restore(_engine.state.board, _cards, save);
    }

    GameEngine& _engine;
    const CardsFile& _cards;
    std::unique_ptr<GameEngine> _replica;
    std::unique_ptr<GameEngine> _copy;
    // Declared after both followers, so that no action arrives before they exist. The handler
    // captures this, so a witness must stay where it was made.
    Subscription _following;
    Rng _rng{0};
};

/// Game `number` of a cycle through both boards, both rule families and 2 to 6 seats of mixed levels. Every third
/// game also switches the house rules at random.
struct Table {
    // Game 9, for example, gets the board at index 9 % 2 = 1, rule family 9 / 2 % 2 = 0 and 2 + 9
    // % 5 = 6 seats, and as a multiple of three also random house rules.
    explicit Table(int number)
        : seed(number), board(GameDataProvider::Board(GameDataProvider::Boards[number % 2].id)),
          cards(GameDataProvider::Cards(board.meta.id)),
          rules(HouseRules::Create(static_cast<RuleSet>(number / 2 % 2), board.settings)) {
        Rng rng(number);
        for (int seat = 0; seat < MinPlayers + number % 5; ++seat) levels.push_back(static_cast<BotLevel>(rng.Next(4)));
        if (number % 3 > 0) return;
        for (bool* rule : {&rules.auction, &rules.trading, &rules.freeParkingPot, &rules.doubleSalaryOnGo,
                           &rules.firstLapNoBuy, &rules.buildOnLanding, &rules.festivals}) {
            *rule = rng.Next(2) == 0;
        }
        rules.dealProperties = rng.Next(4);
        rules.startingCashPercent = rng.Range(10, 100);
    }

    BotGame Start() const { return {board, cards, rules, levels, seed}; }
    std::unique_ptr<GameEngine> Replica() const {
        auto replica = std::make_unique<GameEngine>(board, cards, seed, rules);
        // An unplayed bot game supplies the names, avatars, colours and styles, which the replica
        // must be given in the same seat order before it starts.
        const BotGame model = Start();
        for (const PlayerState& seat : model.Engine().state.players) {
            replica->AddPlayer(seat.name, seat.isBot, seat.botLevel, seat.avatarId, seat.colorHex, seat.botStyle);
        }
        replica->Start();
        return replica;
    }

    int seed;
    // Members are initialised in the order declared here, and both cards and rules read the board.
    const BoardFile& board;
    const CardsFile& cards;
    HouseRules rules;
    std::vector<BotLevel> levels;
};

int Games() {
    return Environment::FromProcess().GetInt("QUENDARI_SOAK_GAMES").value_or(20);
}

TEST(Soak, BotGamesKeepTheLawsAndSurviveReplicationAndSaving) {
    std::set<Phase> restoredIn;
    for (int number = 0; number < Games() && !HasFailure(); ++number) {
        SCOPED_TRACE(number);
        const Table table(number);
        BotGame game = table.Start();
        Witness witness(game.Engine(), table.Replica(), table.cards);
        // Here done is the action count after the step before, so a step that takes no action
        // fails at once instead of looping for ever.
        for (int done = 0; !HasFailure() && game.Step(); done = game.Engine().ActionCount()) {
            ASSERT_GT(game.Engine().ActionCount(), done) << "a bot is stuck";
        }
        EXPECT_EQ(game.Engine().state.phase, Phase::GameOver) << "the bots stopped before the end";
        witness.ExpectSameStory();
        restoredIn.merge(witness.restoredIn);
    }
    // The phases are gathered over all the games, so this also depends on how many are played.
    EXPECT_EQ(restoredIn.size(), 7u);
}

TEST(Soak, RandomActionsAreEitherLawfulOrChangeNothing) {
    for (int number = 0; number < Games() / 3 && !HasFailure(); ++number) {
        SCOPED_TRACE(number);
        const Table table(number);
        BotGame game = table.Start();
        GameEngine& engine = game.Engine();
        Witness witness(engine, table.Replica(), table.cards);
        Rng rng(number);
        do {
            for (int attempt = 0; attempt < 4; ++attempt) {
                const std::uint32_t before = engine.StateHash();
                const GameAction action = RandomAction(rng, engine.state);
                // Apply runs first, and the hash is compared only when it refuses. Actions that it
                // carries out reach the witness too.
                ASSERT_TRUE(engine.Apply(action) || engine.StateHash() == before) << action.ToString();
            }
        } while (!HasFailure() && game.Step());
    }
}

} // namespace
} // namespace quendari::fixture
