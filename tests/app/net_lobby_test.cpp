/*
 * Plays the network lobby through the app's screens while other devices host or join beside it.
 * The first tests click through hosting and joining, and compare the engines at both ends by their
 * state hash. A table of mishaps then stages one failure per entry, and a parameterised test
 * checks that the app explains it and is left with neither session nor game. The last test walks
 * one app through its network sheets per language and screen size, so the order of its steps
 * matters: later sheets build on the connection made earlier.
 */
#include "base/text.hpp"
#include "core/player/game_setup.hpp"
#include "engine/ui/text_field.hpp"
#include "support/app/net_app.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::IsEmpty;

// The fixture is built anew for each test, so no guest, session or log entry carries over from one
// test to the next.
struct NetLobbyScreens : testing::Test, NetApp {};

TEST_F(NetLobbyScreens, TheHostFillsTheSeatsAndTheGameHasExactlyThose) {
    Ui().Click("Play together (Online / Wi-Fi)");
    Ui().Click("Host on Wi-Fi");
    EXPECT_TRUE(Ui().Sees(OwnAddress));
    EXPECT_FALSE(Ui().Get("Needs 2 players").IsEnabled());
    // Starts at the 60 seconds shown first and clicks Change four times: 90, none, 30, and back to
    // 60. The guest's TurnSeconds() of 60 further down depends on this full circle.
    for (const char* timer : {"60 seconds per turn", "90 seconds per turn", "No turn timer", "30 seconds per turn"}) {
        EXPECT_TRUE(Ui().Sees(timer));
        Ui().Click("Change");
    }

    // The reference is read again after the next AddGuest, so the devices must keep their
    // addresses when another one is added.
    const NetDevice& unwanted = AddGuest("Gatecrasher");
    Ui().Click("Remove");
    const NetDevice& aye = AddGuest("Aye");
    EXPECT_EQ(unwanted.ended, "denied:kicked");
    Ui().Click("Add bot");
    // The bot sits in lobby seat 3 but is player 2 in the game: three taken seats become players 0
    // to 2 without a gap.
    ASSERT_EQ(Session().Seat(3).kind, LobbySeat::Bot);
    Ui().Click("Start game");
    Ui().Step(3);

    ASSERT_TRUE(aye.engine);
    const std::vector<PlayerState>& players = aye.engine->state.players;
    // Stops the test on a wrong count, since the lines below index up to players[2].
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[0].name, "Host");
    EXPECT_EQ(players[1].name, "Aye");
    EXPECT_TRUE(players[1].avatarId.starts_with("a1.4.5."));
    EXPECT_TRUE(players[2].isBot);
    EXPECT_EQ(aye.session->TurnSeconds(), 60);
    EXPECT_EQ(aye.engine->StateHash(), app.Engine().StateHash());
    EXPECT_FALSE(app.Running().autoSave) << "a network game must not replace the saved one";
}

TEST_F(NetLobbyScreens, AGameThatCannotBeBuiltLeavesTheHostInItsLobbyWithItsGuests) {
    Ui().Click("Play together (Online / Wi-Fi)");
    Ui().Click("Host on Wi-Fi");
    const NetDevice& aye = AddGuest("Aye");
    // One player is too few for a game. The signal is emitted directly because the screen's own
    // start button stays disabled with too few players.
    GameSetup lonely = app.Game().menu.NextGame();
    lonely.players.resize(1);
    Screens().HostStarts.Emit(lonely);
    Ui().Step(3);

    // ElementsAre demands exactly one error. It is matched by its Burmese text although the
    // screens are in English here, and then removed because it was expected.
    ASSERT_THAT(app.log.errors, testing::ElementsAre(testing::HasSubstr("ဂိမ်း စတင်၍ မရပါ")));
    app.log.errors.clear();
    EXPECT_FALSE(app.Game().Running());
    ASSERT_TRUE(Ui().Sees("Hosting a game"));
    EXPECT_EQ(aye.ended, "");
    EXPECT_EQ(Session().JoinedCount(), 1);

    // The same lobby must still be able to start, which shows that the failed attempt cost neither
    // the session nor the guest's seat.
    Ui().Click("Start game");
    Ui().Step(3);
    ASSERT_TRUE(aye.engine);
    EXPECT_EQ(aye.engine->StateHash(), app.Engine().StateHash());
    EXPECT_FALSE(Screens().IsOpen());
}

TEST_F(NetLobbyScreens, AFoundGameIsJoinedAndTheBackKeyLeavesIt) {
    Screens().ShowNetMenu();
    Ui().Click("Join on Wi-Fi");
    Await("Thura's game");
    party.Join();
    // The list counts the host and the guest who has just joined, hence 2. JoinedCount() leaves
    // the host out: it reaches 2 once the app is in as well, and falls to 1 after the back key.
    Await("10.0.0.1  •  2 players");
    Ui().Click("Join");
    Await("Waiting room");
    EXPECT_FALSE(Ui().Find("Add bot") || Ui().Find("Change") || Ui().Find("Start game"));
    EXPECT_EQ(party[0].session->JoinedCount(), 2);

    Ui().Back();
    Ui().Step(2);
    EXPECT_FALSE(Screens().IsOpen());
    EXPECT_EQ(party[0].session->JoinedCount(), 1);
}

/// Types an address over the suggested one, and connects.
void Connect(NetApp& net, std::string_view address) {
    net.Screens().NetJoinScreen();
    // The sheet's text field is looked up and dereferenced next, so the frame that builds the
    // sheet has to run first.
    net.Ui().Step();
    ui::TextField& field = *net.app.Game().shell.DocumentRoot().Find<ui::TextField>();
    EXPECT_EQ(field.GetText(), "10.0.0.");
    net.Ui().Fill(field, address);
    net.Ui().Click(Loc::T("ချိတ်မည်", "Connect"));
}

/// A host that answers a hello with this.
void MeetHostThatSays(NetApp& net, const NetMessage& answer) {
    // This host has no session behind it, so nothing but the given message answers. It must be
    // listening before the app connects, and can broadcast only once there is someone to hear it.
    const auto host = net.party.network.Host("10.0.0.5");
    Connect(net, "10.0.0.5");
    host->Broadcast(answer, NoPeer);
}

// One row of the table: the name becomes part of the test's name, the stage brings the failure
// about, and the message is what the player must read. The stages capture nothing, so plain
// function pointers can hold them.
struct Mishap {
    const char* name;
    void (*stage)(NetApp&);
    LocText message;
};

const Mishap Mishaps[] = {
    {"PortInUse",
     [](NetApp& net) {
         // Has to stay alive until the app has tried to host, as it is what occupies the address.
         const auto other = net.party.network.Host(NetApp::OwnAddress);
         net.Screens().NetHostLobby();
     },
     {"ပွဲဖွင့်၍ မရပါ", "Could not host"}},
    {"NotAnAddress", [](NetApp& net) { Connect(net, "192.168.1"); }, {"လိပ်စာ မမှန်ပါ", "not a valid address"}},
    {"NobodyThere", [](NetApp& net) { Connect(net, "10.0.0.200"); }, {"ချိတ်၍ မရပါ — လိပ်စာ", "check the address"}},
    {"FullLobby",
     [](NetApp& net) {
         // Seat 0 is the host's. Cycling the other three while they are empty leaves no seat for
         // the app.
         for (const int seat : {1, 2, 3}) net.party[0].session->CycleSeat(seat);
         Connect(net, "10.0.0.1");
     },
     {"ထိုင်ခုံ မလွတ်တော့ပါ", "That game is full"}},
    {"StartedGame",
     [](NetApp& net) {
         net.party.Start(1);
         Connect(net, "10.0.0.1");
     },
     {"ထိုပွဲ စနေပြီ", "already started"}},
    {"Removed",
     [](NetApp& net) {
         Connect(net, "10.0.0.1");
         // The app must be sitting in seat 1 before the host cycles it: on a taken seat CycleSeat
         // removes the guest.
         net.Ui().Step(3);
         net.party[0].session->CycleSeat(1);
     },
     {"ထိုင်ခုံကို ပြန်ယူလိုက်သည်", "The host removed you"}},
    {"OtherVersion",
     [](NetApp& net) { MeetHostThatSays(net, {.t = "deny", .text = "version"}); },
     {"version မတူပါ", "different versions"}},
    {"UnreadableGame",
     [](NetApp& net) { MeetHostThatSays(net, {.t = "start", .seat = 1, .save = "{"}); },
     {"ချိတ်၍ မရပါ", "Could not connect"}},
};

class NetMishap : public testing::TestWithParam<Mishap> {};

TEST_P(NetMishap, IsExplainedInBothLanguages) {
    for (const Lang language : {Lang::En, Lang::Mm}) {
        // A new app for each language, since a stage leaves hosts, seats and sheets changed.
        NetApp net;
        net.app.Game().menu.SetLanguage(language);
        GetParam().stage(net);
        // The text is picked only now, after SetLanguage, so that it is in the language of this
        // pass.
        net.Await(Loc::T(GetParam().message));
        EXPECT_FALSE(net.app.Game().app.net.Session());
        EXPECT_FALSE(net.app.Game().Running());
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique,
// which binds the names in the table.
INSTANTIATE_TEST_SUITE_P(Lobby, NetMishap, testing::ValuesIn(Mishaps),
                         [](const auto& info) { return info.param.name; });

TEST(NetLobbyLayout, EverySheetFitsInBothLanguagesOnAPhoneAndADesktop) {
    const std::string pictures = Environment::FromProcess().Get("QUENDARI_TEST_PICTURES");
    for (const auto& [width, height] : {std::pair{844, 390}, {1920, 1080}}) {
        for (const Lang language : {Lang::En, Lang::Mm}) {
            NetApp net({.width = width, .height = height});
            net.app.Game().menu.SetLanguage(language);
            // Only the 844 wide screen gets the last zoom level, so the narrow layout is checked
            // at that setting too.
            if (width < 1000) net.app.Game().comfort.SetZoomLevel(Count(ZoomLevels) - 1);
            // With the sheet's name this gives, for example, net-menu-en-844.png. Without the
            // environment variable no picture is written and only the audit runs.
            const std::string variant = Cat(Loc::T("-mm-", "-en-"), width, ".png");
            const auto look = [&](std::string_view name) {
                net.Ui().Wait(1);
                EXPECT_THAT(net.Ui().Audit(), IsEmpty()) << name << variant;
                if (!pictures.empty()) net.Ui().Snapshot(Cat(pictures, "/net-", name, variant));
            };
            net.Screens().ShowNetMenu();
            look("menu");
            net.Screens().NetHostLobby();
            net.AddGuest("Daw Khin Khin Win Shwe Yee");
            net.Session().CycleSeat(2);
            look("host");
            net.Screens().NetJoinScreen();
            // Three numbers are no full address, so the sheet is looked at together with its
            // complaint.
            net.Screens().NetJoin("10.0.0");
            look("join");
            // Accepts the connection but never answers, which keeps the app on its connecting
            // sheet. It is held in a variable so that it is still there when the sheet is audited.
            const auto silentHost = net.party.network.Host("10.0.0.5");
            net.Screens().NetJoin("10.0.0.5");
            look("connecting");
            net.party[0].session->SetRulesText(net.Screens().NetRulesText());
            net.Screens().NetJoin(NetParty::AddressOf(0));
            look("waiting");
            net.party[0].Start(1, HouseRules::Standard());
            net.Ui().Step(3);
            net.PlayToOwnTurn();
            net.Ui().Wait(3);
            net.party[0].session->SendChat(8);
            net.Ui().Click(Loc::T("စကား", "Chat"));
            look("chat");
            net.Ui().Click(Loc::T("စကား", "Chat"));
            net.Ui().Wait(3);
            net.app.Running().deeds.tradeBuilder.askRemote({.from = 1, .to = 0});
            look("asking");
            net.party.links[0]->Dispose();
            look("lost");
            // Ends the session at once instead of waiting for a host that will not return.
            net.Session().GiveUp();
            look("ended");
        }
    }
}

} // namespace
} // namespace quendari
