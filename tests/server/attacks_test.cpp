/*
 * Plays hostile requests against the server and checks the answer each one gets. The parameterised
 * tests act through the fixture's callers and relay ends: they first build rooms, tickets and
 * stored records, then misuse them, so the order of the set-up decides which refusal comes back.
 * The remaining tests need no running service. They hand request paths to a static site over a
 * temporary folder, and peer facts to the functions that derive an origin, its network prefixes
 * and its queue path.
 */
#include "service_fixture.hpp"

#include "base/files.hpp"
#include "server/site/static_site.hpp"

namespace quendari {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using wire::FrameKind;

TEST_P(Services, RefusesEveryAttackInTheTable) {
    const Caller victim = Guest(), member = Guest(), attacker = Guest(), revoked = Guest();
    victim.Do(op::CloudSave, Fields({{"records", Fields({{"profile", Fields({{"value", "secret"}})}})}}));
    revoked.Do(op::SignOut);
    const Entered room = victim.Create();
    const Entered joined = member.Enter(op::JoinById, room.ById());
    // Attaching uses up the ticket, which the row for a spent ticket counts on when it presents
    // room.relay again.
    const RelayEnd& host = Attach(room.relay);
    const RelayEnd& client = Attach(joined.relay);
    // The attacker is listed here though he never entered the room, so the rows about the
    // successor show that being named among the seats does not let him in.
    const Json seats = Json::Array().Add(victim.id).Add(member.id).Add(attacker.id);
    victim.Do(op::LockRoom, room.ById().Set("game", "abc").Set("seats", seats));
    const Entered successor = member.Create({.version = "mig", .successorTag = "abc-1"});
    const Entered own = attacker.Create();
    // Empties what both ends have heard so far, so that the checks after the table see nothing
    // older than the attacks.
    host.Heard();
    client.Heard();

    // The same caller with the same good token: the transport alone differs, so the refusal can
    // come from nothing else.
    Caller unencrypted = victim;
    unencrypted.origin.secure = false;
    const std::string storedHash = server.Storage().Find("SELECT hash FROM tokens")->Text(0);
    const auto relayAnswer = [](const RelayEnd& end) { return Join(end.Heard(), ", "); };
    const auto unattached = [&](std::string_view bytes) {
        const RelayEnd end{server.OpenRelay()};
        end.connection->endpoint->Receive(bytes);
        return relayAnswer(end);
    };
    // Names the key the victim saved and the victim's id. The empty records expected below mean
    // that the id in the request does not choose whose data is read.
    const Json theirKey = Fields({{"keys", Json::Array().Add("profile")}, {"player", victim.id}});
    const Json nextSuccessor = Fields({{"room", wire::RoomOptions{.successorTag = "abc-2"}.ToJson()}});

    // The attacks run while this table is initialised, row after row, since a braced list is
    // evaluated from left to right; the loop below merely compares. Rows therefore see what
    // earlier ones left behind: the quick match makes the attacker host of a new room, after the
    // query that must find nothing has run.
    const struct {
        std::string_view attack;
        std::string outcome;
        std::string_view expected;
    } table[] = {
        {"another player's key", attacker.Do(op::CloudLoad, theirKey).Dump(), R"({"records":{}})"},
        {"no token", Stranger().Refusal(op::CloudLoad), "InvalidToken"},
        {"a player id as token", attacker.Refusal(op::Resume, Fields({{"token", victim.id}})), "InvalidToken"},
        {"a stolen row as token", attacker.Refusal(op::Resume, Fields({{"token", storedHash}})), "InvalidToken"},
        {"a revoked token", revoked.Refusal(op::Resume), "InvalidToken"},
        {"a token in the clear", unencrypted.Refusal(op::Resume), "Unencrypted"},
        {"a zero byte", attacker.Refusal(op::JoinById, Fields({{"roomId", room.room.id + '\0'}})), "InvalidRequest"},
        {"a member of another kind", attacker.Refusal(op::CloudLoad, Fields({{"keys", 7}})), "InvalidRequest"},
        {"a stranger reads a room", attacker.Refusal(op::RefreshRoom, room.ById()), "RoomNotFound"},
        {"a member locks", member.Refusal(op::LockRoom, room.ById().Set("game", "x")), "Forbidden"},
        {"a game id is taken over", attacker.Refusal(op::LockRoom, own.ById().Set("game", "abc")), "Forbidden"},
        {"a stranger asks for a ticket", attacker.Refusal(op::JoinRelay, Fields({{"code", room.RelayCode()}})),
         "AllocationNotFound"},
        {"a stranger finds a successor", Join(attacker.Query({.version = "mig"}), ""), ""},
        {"joins it by id", attacker.Refusal(op::JoinById, successor.ById()), "RoomNotFound"},
        {"by code", attacker.Refusal(op::JoinByCode, successor.ByCode()), "RoomNotFound"},
        {"by quick match", attacker.QuickJoin("mig").room.isHost ? "a new room" : "joined", "a new room"},
        {"opens one", attacker.Refusal(op::CreateRoom, nextSuccessor), "Forbidden"},
        {"a forged ticket", relayAnswer(Attach({.ticket = room.RelayCode()})), "Ended Refused"},
        {"a spent ticket", relayAnswer(Attach(room.relay)), "Ended Refused"},
        {"a ticket of another server", relayAnswer(Attach(own.relay, second)), "Ended Refused"},
        {"a packet without a ticket", unattached(wire::RelayFrame{FrameKind::Packet, 1, "x"}.Bytes()), "Ended Refused"},
        {"an oversized packet", unattached(std::string(1007, '\0')), "Ended Malformed"},
        {"half a header", unattached("\2"), "Ended Malformed"},
    };
    for (const auto& row : table) EXPECT_EQ(row.outcome, row.expected) << row.attack;

    // He is not in this room, so his leaving must not disturb those who are. The host's silence
    // after some time has passed also covers the whole table above.
    attacker.Do(op::LeaveRoom, room.ById());
    Pass(5);
    EXPECT_THAT(host.Heard(), IsEmpty());
    // The client names its own number. The reason Malformed tells that it was dropped for sending
    // the frame, not kicked by it.
    client.Send({FrameKind::Kick, 1});
    EXPECT_THAT(host.Heard(), ElementsAre("Left 1 Malformed")) << "only the host kicks";
}

TEST_P(Services, SqlInEveryFieldIsOnlyText) {
    const Caller victim = Guest();
    const Entered room = victim.Create();

    // Closes a quoted string in three ways, once behind a backslash, and then tries a statement
    // parameter with a LIKE wildcard.
    for (const std::string sql : {"' OR '1'='1", "'; DROP TABLE accounts; --", "\\'; DELETE FROM rooms; --", "$1 %"}) {
        const Caller attacker = Guest();
        const Json request =
            Fields({{"username", sql},
                    {"password", sql},
                    {"code", sql},
                    {"roomId", sql},
                    {"game", sql},
                    {"allocationId", sql},
                    {"seats", Json::Array().Add(sql)},
                    {"keys", Json::Array().Add(sql)},
                    {"records", Fields({{sql, Fields({{"value", sql}})}})},
                    {"filter", wire::RoomFilter{sql, sql}.ToJson()},
                    {"room", wire::RoomOptions{.name = sql, .version = sql, .successorTag = sql}.ToJson()}});
        // The reason differs by operation, so the test asks just for some refusal.
        for (const auto operation : {op::SignUp, op::SignIn, op::AddCredentials, op::CreateRoom, op::QuickJoin,
                                     op::JoinByCode, op::JoinById, op::RefreshRoom, op::LockRoom, op::JoinRelay})
            EXPECT_NE(attacker.Refusal(operation, request), "") << operation << sql;
        EXPECT_EQ(attacker.Refusal(op::Resume, Fields({{"token", sql}})), "InvalidToken");
        EXPECT_THAT(attacker.Query({sql, sql}), IsEmpty());
        attacker.Do(op::LeaveRoom, request);
        attacker.Do(op::CloudSave, request);
        EXPECT_EQ(attacker.Do(op::CloudLoad, request)["records"][sql]["value"], Json(sql));

        // Without the successor tag the same name and version are accepted, so here the text
        // really is stored and read back.
        const Entered own = attacker.Create({.name = sql, .version = sql});
        EXPECT_EQ(own.room.name, sql);
        // Works on a copy with a real room id, so that the call gets as far as the room while the
        // other fields keep the text.
        attacker.Do(op::SavePlayer, Json(request).Set("roomId", own.room.id));
        attacker.Do(op::LockRoom, Json(request).Set("roomId", own.room.id));
    }
    // A DELETE that ran would have removed this room. One that merely failed to parse would change
    // no room, hence the look at the log as well.
    EXPECT_THAT(victim.Query(), ElementsAre(room.room.id));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST(StaticSite, ServesOnlyItsOwnFilesCompressedAndCacheable) {
    const TemporaryFolder folder;
    // Equal letters shrink well, so 2000 of them fit below the 100 bytes asked for further down.
    const std::string page(2000, 'a');
    Files::Write(folder.Path() + "site/index.html", page);
    // Compressing a single byte gains nothing: the file is expected as it is even for a client
    // that accepts gzip.
    Files::Write(folder.Path() + "site/js/game.wasm", "x");
    Files::Write(folder.Path() + "site/.hidden", "secret");
    // Lies beside the site folder, where the paths below that climb out would find it if they were
    // resolved.
    Files::Write(folder.Path() + "secret", "secret");
    const server::StaticSite site(folder.Path() + "site");

    EXPECT_EQ(site.Get({"/?lang=en"}).body, page);
    EXPECT_LT(site.Get({"/", "gzip, br"}).body.size(), 100u);
    EXPECT_EQ(site.Get({"/", "", site.Get({"/"}).etag}).status, 304);
    EXPECT_EQ(site.Get({"/js/game.wasm", "gzip"}).contentType, "application/wasm");
    EXPECT_FALSE(site.Get({"/js/game.wasm", "gzip"}).gzipped);
    for (const auto path : {"/../secret", "/js/../../secret", "/%2e%2e/secret", "//etc/passwd", "/.hidden", "/js", ""})
        EXPECT_EQ(site.Get({path}).status, 404) << path;
}

TEST(Origin, TrustsLoopbackTlsAndOnlyADeclaredProxy) {
    const struct {
        server::PeerFacts peer;
        bool behindProxy;
        std::string_view address; ///< Empty where the request is refused.
        bool secure;
        // Narrowest first. An IPv4 /24 becomes a /120 in mapped form, as 96 + 24 = 120. For
        // 2001:db8:1:2ff::9 the /56 clears the low byte of the fourth group, 2ff to 200, and the
        // /48 the whole group.
        std::vector<std::string> prefixes;
    } table[] = {
        {{"127.0.0.1"}, false, "::ffff:127.0.0.1", true, {"::ffff:127.0.0.0/120"}},
        {{"::1"}, false, "::", true, {"::/56", "::/48"}},
        {{"192.168.1.5", "127.0.0.1"}, false, "::ffff:192.168.1.5", false, {"::ffff:192.168.1.0/120"}},
        {{"::ffff:192.168.1.5", "", true}, false, "::ffff:192.168.1.5", true, {"::ffff:192.168.1.0/120"}},
        {{"10.0.0.1", "6.6.6.6, 203.0.113.9"}, true, "::ffff:203.0.113.9", true, {"::ffff:203.0.113.0/120"}},
        {{"10.0.0.1", "203.0.113.9:4711"}, true, "::ffff:203.0.113.9", true, {"::ffff:203.0.113.0/120"}},
        {{"10.0.0.1", "[2001:db8:1:2ff::9]:4711"},
         true,
         "2001:db8:1:2ff::",
         true,
         {"2001:db8:1:200::/56", "2001:db8:1::/48"}},
        {{"10.0.0.1", " [2001:db8::9] "}, true, "2001:db8::", true, {"2001:db8::/56", "2001:db8::/48"}},
        {{"10.0.0.1", "nonsense"}, true, "", true, {}},
        {{"10.0.0.1", "[2001:db8::9"}, true, "", true, {}},
        {{"10.0.0.1", "[2001:db8::9]x"}, true, "", true, {}},
        {{"10.0.0.1", "203.0.113.9:4711, "}, true, "", true, {}},
        {{"10.0.0.1", ""}, true, "", true, {}},
        {{"2001:db8:1:2:3:4:5:6"}, false, "2001:db8:1:2::", false, {"2001:db8:1::/56", "2001:db8:1::/48"}},
    };
    for (const auto& row : table) {
        const std::optional<server::Origin> origin = server::OriginOf(row.peer, row.behindProxy);
        if (row.address.empty()) {
            EXPECT_FALSE(origin) << row.peer.forwardedFor;
            continue;
        }
        // Stops the test here, since the lines below dereference the origin.
        ASSERT_TRUE(origin) << row.peer.forwardedFor;
        EXPECT_EQ(origin->address, row.address);
        EXPECT_EQ(origin->prefixes, row.prefixes) << row.peer.address;
        EXPECT_EQ(origin->secure, row.secure) << row.peer.address;
    }
}

// A path runs from the widest network down to the address, the reverse of the order of the
// prefixes.
TEST(Origin, QueuesTakeTurnsByProvidersNetworksAboveTheLimitsOnes) {
    using Path = std::vector<std::string>;
    // Not by /40: whoever holds the rest of a /32 holds 255 of them, each as light as the one a player is alone in.
    EXPECT_EQ(server::QueuePath(server::OriginOf("2001:db8:ab12:cd34:1:2:3:4")),
              (Path{"2001:db8::/32", "2001:db8:ab12::/48", "2001:db8:ab12:cd00::/56", "2001:db8:ab12:cd34::"}));
    EXPECT_EQ(server::QueuePath(server::OriginOf("10.20.30.40")),
              (Path{"::ffff:10.20.0.0/112", "::ffff:10.20.30.0/120", "::ffff:10.20.30.40"}));
    // The limits never count a provider's network: it can hold a town.
    EXPECT_EQ(server::OriginOf("10.20.30.40").prefixes, Path{"::ffff:10.20.30.0/120"});
}

} // namespace
} // namespace quendari
