/*
 * Plays seeded games to their end while links, states and hosts are broken at random, then checks
 * that the devices agree. In each frame Storm may do damage, the network advances, and each device
 * may play and is then helped by Recover. The index _host ties these together: LoseTheHost moves
 * it to the successor at once, before that device has taken over, and Recover uses it to decide
 * who opens a host link and whom the others dial.
 */
#include "base/environment.hpp"
#include "base/maths.hpp"
#include "base/text.hpp"
#include "core/bots/bot_brain.hpp"
#include "support/net/net_party.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace quendari {
namespace {

constexpr int Devices = 4;

/// One four-device game on a network that delays, drops and corrupts, under hosts that quit and die.
class StormyGame {
public:
    explicit StormyGame(int seed) : _rng(seed), _party(seed, 0.3) {
        // Without Migrate a host's goodbye would end the client's game instead of suspending it
        // until a successor takes over.
        for (int device = 1; device < Devices; ++device) _party.Join().session->Recover = NetSession::Recovery::Migrate;
        HouseRules rules = HouseRules::Create(seed % 2 == 0 ? RuleSet::Standard : RuleSet::Myanmar);
        rules.roundLimit = 25;
        _party[0].Start(seed, rules);
        _party.Settle();
    }

    /// False when the game never ends.
    bool PlayOut() {
        // At 0.1 seconds a frame this allows 20,000 simulated seconds. The end of the game on the
        // host is not enough: the storm stops then, but frames and recovery go on until the others
        // agree with it.
        for (int frame = 0; frame < 200'000; ++frame) {
            const bool over = Host().engine->state.phase == Phase::GameOver;
            if (over && _party.AgreesWith(_host)) return true;
            if (!over) Storm();
            _party.Frame(0.1);
            for (int device = 0; device < Devices; ++device) {
                if (Chance(0.7)) _party[device].Play();
                Recover(device);
            }
        }
        return false;
    }

    std::string Describe() const {
        std::string text;
        for (const NetDevice& device : _party.devices) {
            const NetSession& session = *device.session;
            text += Cat("\n", session.IsHost() ? "host" : "client", session.Closed() ? " closed" : "",
                        session.Suspended() ? " suspended" : "", session.AwaitingSync() ? " awaiting" : "",
                        " actor=", device.engine->Actor(), " hash=", device.engine->StateHash());
        }
        return text;
    }

    /// Devices that neither quit nor went bankrupt, and still did not see the end.
    int Casualties() {
        // A device that leaves by itself has an empty end reason, so hosts that quit are not
        // counted.
        int casualties = 0;
        for (int device = 0; device < Devices; ++device)
            casualties += !_party[device].ended.empty() && !Host().engine->state.players[device].bankrupt;
        return casualties;
    }

    void Tally(std::map<std::string, int>& happened) const {
        // Keeps the first word of an event, so "left 1" and "left 3" both count as "left".
        for (const NetDevice& device : _party.devices)
            for (const std::string& event : device.events) ++happened[std::string(Split(event, ' ')[0])];
    }

private:
    NetDevice& Host() { return _party[_host]; }
    bool Chance(double probability) { return _rng.NextDouble() < probability; }
    double Now() const { return _party.network.clock.Now(); }

    void Storm() {
        // No new damage is done while the successor has yet to become host.
        if (!Host().session->IsHost()) return;
        const int device = _rng.Next(Devices);
        if (Chance(0.01)) PlayForASlowPlayer();
        if (Chance(0.0007)) LoseTheHost();
        // Must come after LoseTheHost, which may have changed _host; the device drawn above could
        // be the new host by now.
        if (device == _host || !_party[device].InStep()) return;
        // Each end notices after its own delay of 0 to 12 seconds, so one side may reconnect while
        // the other still believes in the old link.
        if (Chance(0.004)) _party.links[device]->Cut(_rng.Next(13), _rng.Next(13));
        if (Chance(0.001)) _party[device].session->DebugDrop();
        // Drift shows only with the next action, so the last turns are left alone.
        GameState& state = _party[device].engine->state;
        if (Chance(0.004) && state.round < state.rules.roundLimit && !Host().session->HasAction())
            state.players[device].cash += 1;
    }

    /// The turn timer runs out, perhaps just as the player's own action is on its way.
    void PlayForASlowPlayer() {
        if (Host().InStep()) BotBrain(*Host().engine, Host().engine->Actor(), Rng(_rng.Next(1000))).Step();
    }

    // Picks the first client that is in step and has a place in the succession. If there is none,
    // the host stays, since nobody could carry the game on.
    void LoseTheHost() {
        const auto canSucceed = [](const NetDevice& device) {
            return !device.session->IsHost() && device.InStep() && device.session->SuccessorRank() >= 0;
        };
        const auto successor = std::find_if(_party.devices.begin(), _party.devices.end(), canSucceed);
        if (successor == _party.devices.end()) return;
        // Half the time the link is cut before the goodbye, so the clients have to cope with a
        // host that vanishes without a word.
        if (Chance(0.5)) _party.links[_host]->Cut(0, _rng.Next(13));
        Host().session->Leave();
        _host = static_cast<int>(successor - _party.devices.begin());
    }

    void Recover(int device) {
        NetSession& session = *_party[device].session;
        if (session.Closed() || !session.Suspended()) {
            // Restarting the clock while the device is connected or closed makes the 120 seconds
            // below measure one unbroken suspension.
            _suspendedSince[device] = Now();
        } else if (device == _host) {
            _party.links[device] = _party.network.Host(NetParty::AddressOf(device));
            session.Resume(_party.links[device]);
        } else if (Now() - _suspendedSince[device] > 120) {
            session.GiveUp();
        } else if (Now() >= _nextAttempt[device]) {
            // Attempts are at least 4 seconds apart. A device suspended at 10 may try at 10, 14,
            // 18 and so on, and gives up after 130.
            _nextAttempt[device] = Now() + 4;
            _party.Reconnect(device, _host);
        }
    }

    Rng _rng;
    NetParty _party;
    int _host = 0;
    std::array<double, Devices> _suspendedSince{};
    std::array<double, Devices> _nextAttempt{};
};

/// QUENDARI_STORMY_GAMES=1000 makes it a soak.
TEST(StormyGames, EndWithEqualHashesEverywhere) {
    const int games = Environment::FromProcess().GetInt("QUENDARI_STORMY_GAMES").value_or(20);
    std::map<std::string, int> happened;
    for (int seed = 0; seed < games; ++seed) {
        StormyGame game(seed);
        // Stops at the first failure and names its seed, with which that game can be run again.
        ASSERT_TRUE(game.PlayOut()) << "seed " << seed << game.Describe();
        ASSERT_EQ(game.Casualties(), 0) << "seed " << seed << game.Describe();
        game.Tally(happened);
    }
    // Summed over all games, because these events are rare: a lost host has a chance of 0.0007 a
    // frame, about one in 1,400. A count of zero means the storm did not exercise that path.
    for (const char* event : {"interrupted", "left", "back", "resynced", "promoted"}) {
        EXPECT_GT(happened[event], 0) << event;
        RecordProperty(event, happened[event]);
    }
}

} // namespace
} // namespace quendari
