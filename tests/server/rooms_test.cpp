#include "service_fixture.hpp"

#include <set>
#include <thread>

namespace quendari {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_P(Services, APrivateRoomIsFoundOnlyByItsCodeUntilItIsFullOrLocked) {
    const Caller host = Guest();
    const Entered room = host.Create({.name = "Quendari", .maxPlayers = 3, .isPrivate = true, .version = "v1"});
    EXPECT_TRUE(room.room.isHost);
    EXPECT_THAT(host.Query(), IsEmpty());
    EXPECT_NE(Guest().QuickJoin().room.id, room.room.id);

    const Caller friendOfHost = Guest();
    const Entered joined = friendOfHost.Enter(op::JoinByCode, Fields({{"code", ToLowerAscii(room.room.code)}}));
    EXPECT_FALSE(joined.room.isHost);
    EXPECT_EQ(joined.room.playerCount, 2);
    Guest().Enter(op::JoinByCode, room.ByCode());
    EXPECT_EQ(Guest().Refusal(op::JoinByCode, room.ByCode()), "RoomFull");

    friendOfHost.Do(op::SavePlayer, room.ById().Set("allocationId", "mine"));
    EXPECT_EQ(friendOfHost.Do(op::RefreshRoom, room.ById())["room"]["allocationId"], Json("mine"));
    friendOfHost.Do(op::LeaveRoom, room.ById());
    host.Do(op::LockRoom, room.ById().Set("game", "g"));
    EXPECT_EQ(Guest().Refusal(op::JoinByCode, room.ByCode()), "RoomLocked");
    host.Do(op::LeaveRoom, room.ById());
    EXPECT_EQ(Guest().Refusal(op::JoinByCode, room.ByCode()), "RoomNotFound");
}

TEST_P(Services, QuickJoinFillsTheOldestRoomOfItsVersionOnAnyServer) {
    const Entered oldest = Guest(second).QuickJoin();
    EXPECT_EQ(oldest.relay.url, "") << "the server that was asked";
    Pass(1);
    const Entered younger = Guest().Create();
    EXPECT_TRUE(Guest().QuickJoin("v2").room.isHost);

    for (int seat = 1; seat < 4; ++seat) {
        const Entered joined = Guest().QuickJoin();
        EXPECT_EQ(joined.room.id, oldest.room.id);
        EXPECT_EQ(joined.relay.url, "ws://second");
    }
    EXPECT_EQ(Guest().QuickJoin().room.id, younger.room.id);
}

TEST_P(Services, TwoServersQuickJoiningAtOnceNeverOpenASpareRoom) {
    std::vector<Caller> callers[2];
    for (int player = 0; player < 20; ++player) {
        callers[0].push_back(Guest(server));
        callers[1].push_back(Guest(second));
    }
    {
        std::vector<std::jthread> threads;
        for (const auto& group : callers)
            threads.emplace_back([&group] {
                for (const Caller& caller : group) EXPECT_NO_THROW(caller.QuickJoin());
            });
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM rooms"), 10);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM members"), 40);
}

TEST_P(Services, AQueryPutsTheCallersRoomFirstAndKeepsOtherRoomsCodes) {
    const Entered oldest = Guest().Create();
    Pass(1);
    const Entered full = Guest().Create({.maxPlayers = 2, .version = "v1"});
    Guest().Enter(op::JoinById, full.ById());
    Guest().Create({.version = "v2"});
    Pass(1);
    const Entered middle = Guest().Create();
    Pass(1);
    const Caller me = Guest();
    const Entered mine = me.Create();

    EXPECT_THAT(me.Query({.version = "v1", .minFreeSlots = 1}),
                ElementsAre(mine.room.id, oldest.room.id, middle.room.id));
    EXPECT_THAT(me.Query({.version = "v1", .count = 2}), ElementsAre(mine.room.id, oldest.room.id));
    EXPECT_THAT(me.Query({.successorTag = "g-1"}), IsEmpty());
    const Json other = me.Do(op::QueryRooms)["rooms"].Items().at(1);
    EXPECT_EQ(other["code"], Json(""));
    EXPECT_FALSE(other["properties"].Has(wire::NetworkProperty));
    EXPECT_TRUE(me.Enter(op::JoinById, oldest.ById()).room.isMember) << "a player may be in two rooms";
}

TEST_P(Services, APlayerSentAwayOrGoneComesBackByTheRoomsCodeButNotByItsId) {
    enum class Way { QuickMatch, Id, Code };
    int row = 0;
    for (const Way way : {Way::QuickMatch, Way::Id, Way::Code}) {
        const std::string version = Cat("v", ++row);
        const Caller hostPlayer = Guest(), player = Guest(), other = Guest();
        const Entered room = hostPlayer.Create({.version = version});
        const RelayEnd& host = Attach(room.relay);
        const Entered entered = way == Way::QuickMatch ? player.QuickJoin(version)
                                : way == Way::Id       ? player.Enter(op::JoinById, room.ById())
                                                       : player.Enter(op::JoinByCode, room.ByCode());
        ASSERT_EQ(entered.room.id, room.room.id);
        Attach(entered.relay);
        Attach(other.Enter(op::JoinById, room.ById()).relay).HangUp();
        host.Send({wire::FrameKind::Kick, 1});
        server.Settle();

        EXPECT_EQ(player.Refusal(op::JoinById, room.ById()), "RoomNotFound") << row;
        EXPECT_EQ(other.Refusal(op::JoinById, room.ById()), "RoomNotFound") << "nor who left it before its game";
        EXPECT_TRUE(other.Enter(op::JoinByCode, room.ByCode()).room.isMember) << row;
        EXPECT_TRUE(player.Enter(op::JoinByCode, room.ByCode()).room.isMember) << row;
        EXPECT_EQ(player.Refusal(op::JoinById, room.ById()), "") << "once he is a member again";
    }
}

TEST_P(Services, RoomsExpireWithTheirServerOrWhenNobodyAttaches) {
    const Caller onlooker = Guest();
    const Entered kept = Guest().Create();
    Attach(kept.relay);
    Guest().Enter(op::JoinById, kept.ById());
    Guest().Create();
    Attach(Guest(second).Create().relay, second);
    secondAlive = false;

    Pass(15);
    EXPECT_THAT(onlooker.Query(), ElementsAre(kept.room.id));
    Pass(15);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM rooms"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM members"), 1);
}

TEST_P(Services, AServerWhoseHourHoldsNothingRefusesWhatWouldGrowTheStoreAndServesTheRest) {
    TestServer full{clock, database.Location(), "ws://full", 0};
    const Caller host = Guest(), member = Guest();
    const Entered listed = host.Create();
    const Entered unlisted = host.Create({.isPrivate = true, .version = "v1"});
    member.Enter(op::JoinById, listed.ById());
    const auto there = [&](Caller caller) {
        caller.server = &full;
        return caller;
    };
    const Json seats = Json::Array().Add(Json(host.id)).Add(Json(member.id));
    const struct {
        std::string_view what;
        Caller caller;
        std::string_view operation;
        Json request;
        std::string refusal;
    } table[] = {
        {"a room", there(Guest()), op::CreateRoom, Fields({{"room", wire::RoomOptions{.version = "v2"}.ToJson()}}),
         "TooManyRequests"},
        {"a member from the list", there(Guest()), op::JoinById, listed.ById(), "TooManyRequests"},
        {"a member by code", there(Guest()), op::JoinByCode, unlisted.ByCode(), "TooManyRequests"},
        {"a member by quick match", there(Guest()), op::QuickJoin,
         Fields({{"room", wire::RoomOptions{.version = "v1"}.ToJson()}}), "TooManyRequests"},
        {"a member who enters again", there(member), op::JoinById, listed.ById(), ""},
        {"a look at the rooms", there(member), op::QueryRooms, Json::Object(), ""},
        {"a game and its seats", there(host), op::LockRoom, listed.ById().Set("game", "g").Set("seats", seats),
         "TooManyRequests"},
        {"a room's player leaving", there(member), op::LeaveRoom, listed.ById(), ""},
    };
    for (const auto& row : table) EXPECT_EQ(row.caller.Refusal(row.operation, row.request), row.refusal) << row.what;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM rooms"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM members"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM games"), 0);
}

TEST(RoomRequests, ARoomOrAFilterOfAnotherKindIsRefusedRatherThanTakenForTheDefaults) {
    ManualClock clock;
    TestServer server(clock);
    const Caller player = Caller{&server, {"10.0.0.1", true}}.SignIn(op::Guest);
    const Json kinds[] = {Json(7), Json("v1"), Json(true), Json::Array().Add(Json::Object())};

    for (const Json& kind : kinds) {
        const struct {
            std::string_view operation;
            Json request;
        } table[] = {
            {op::CreateRoom, Fields({{"room", kind}})},
            {op::QuickJoin, Fields({{"room", kind}})},
            {op::CreateRoom, Fields({{"room", Fields({{"properties", kind}})}})},
            {op::QuickJoin, Fields({{"room", Fields({{"properties", kind}})}})},
            {op::QueryRooms, Fields({{"filter", kind}})},
        };
        for (const auto& row : table)
            EXPECT_EQ(player.Refusal(row.operation, row.request), "InvalidRequest") << row.request.Dump();
    }
    EXPECT_EQ(server.Storage().Find("SELECT COUNT(*) FROM rooms")->Number(0), 0);
    EXPECT_EQ(player.Refusal(op::QueryRooms), "") << "what is left out takes the defaults";
    EXPECT_EQ(player.Refusal(op::CreateRoom, Fields({{"room", Fields({{"maxPlayers", 2}})}})), "");
}

} // namespace
} // namespace quendari
