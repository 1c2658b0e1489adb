/*
 * Runs simulated parties over real sockets against server processes started here, to check TLS,
 * rooms shared through a database and orderly shutdown. Server, certificate and database are
 * created before the players who connect to them, and Await or PlayUntil holds a test until the
 * awaited state appears. Evidence of the path taken comes from the captured log as well as from
 * the game state.
 */
#include "support/base/captured_log.hpp"
#include "support/net/online_party.hpp"
#include "support/server/running_server.hpp"
#include "support/server/test_certificate.hpp"
#include "support/server/test_database.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(OverRealSockets, AGameRunsOverTlsAndOutlivesItsHost) {
    const CapturedLog log;
    const TestCertificate certificate("127.0.0.1");
    certificate.Trust();
    const RunningServer server(certificate.Options());
    OnlineParty party;
    for (int player = 0; player < 3; ++player) party.AddGuest(server.url);
    party.StartGame();
    party.PlayUntil([&] { return party[0].table->engine->ActionCount() >= 20; });

    // Leaving the session and dropping the room connection together make the host vanish; party[1]
    // must notice that before the game can be finished without it.
    party[0].Session().Leave();
    party[0].Room().OnlineDrop();
    party.Await([&] { return party[1].Session().HostQuit(); });

    EXPECT_TRUE(party.FinishesInAgreement());
    EXPECT_THAT(log.infos, Contains(HasSubstr("secure=True ws=True")));
}

TEST(OverRealSockets, ACertificateThatIsUntrustedOrAnothersIsRefused) {
    for (const bool trustedButAnothers : {false, true}) {
        const CapturedLog log;
        const TestCertificate certificate(trustedButAnothers ? "192.0.2.1" : "127.0.0.1");
        if (trustedButAnothers) certificate.Trust();
        const RunningServer server(certificate.Options());
        OnlineParty party;
        EXPECT_NE(party.Run(party.Add(server.url).Account().Guest()), std::nullopt);
        EXPECT_THAT(log.warnings, Contains(HasSubstr("certificate verify failed")));
    }
}

TEST(OverRealSockets, TwoServersOnOneDatabaseMatchTheirPlayers) {
    const CapturedLog log;
    const TestDatabase database(DatabaseKind::Postgres);
    const RunningServer first({"--database", database.Location()}), second({"--database", database.Location()});
    OnlineParty party;
    for (const RunningServer* server : {&first, &second}) {
        OnlineDevice& device = party.AddGuest(server->url);
        party.Enter(device, device.Rooms().QuickJoin(OnlineRoomOptions(false)));
    }
    // The host is not counted, so 1 is the second player, who signed in at the other server and
    // was sent to the first one's endpoint.
    EXPECT_EQ(party[0].Session().JoinedCount(), 1);
    EXPECT_THAT(log.infos, Contains(HasSubstr("started as client, secure=False ws=True endpoint=" + first.url)));
}

TEST(OverRealSockets, SigtermEndsTheGamesInOrderAndTakesTheRoomsOffTheList) {
    const CapturedLog log;
    const TemporaryFolder folder;
    const std::vector<std::string> database{"--database", folder.Path() + "rooms.db"};
    RunningServer stopping(database);
    OnlineParty party;
    OnlineDevice& host = party.AddGuest(stopping.url);
    party.Enter(host, host.Rooms().Create(OnlineRoomOptions(false)));
    ASSERT_FALSE(host.Session().Closed());

    EXPECT_EQ(stopping.process.End(SIGTERM), 0);
    EXPECT_THAT(stopping.process.Output(), HasSubstr("server: stopped"));
    party.Await([&] { return host.Session().Closed(); }, 5);

    // A fresh server reads the same database file, so a room left behind by the stopped one would
    // show up here.
    const RunningServer next(database);
    EXPECT_THAT(party.Run(party.AddGuest(next.url).Rooms().Query({})), testing::IsEmpty())
        << "not even for the seconds in which a silent server's rooms are still offered";
}

} // namespace
} // namespace quendari
