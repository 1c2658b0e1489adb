/*
 * Drives the online screens against a server in the same process, from signing in through rooms to
 * the start of a public game. The test sets the app's line to up, refused or dead at chosen
 * moments, which decides whether a request succeeds, fails at once or hangs. With each frame of
 * the app the other devices and the server get one as well, so both sides move together. Later
 * tests run the self-check by its environment settings and audit the layout of the screens.
 */
#include "base/text.hpp"
#include "net/online/wire/protocol.hpp"
#include "support/app/test_app.hpp"
#include "support/net/online_party.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Eq;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using Line = TestSockets::Line;

// Its 11 characters satisfy the rule of 8 to 30 that the sign-up test runs into first with a
// shorter one.
const std::string Password = "Shwe#2024pw";

/// The app and some devices without a screen, all on one server in this process.
struct OnlineApp {
    // The comma puts the line into the options before they are moved into the app. The hook below
    // captures this, so the object must stay where it was built.
    explicit OnlineApp(TestApp::Options options = {}) : app((options.sockets = line, std::move(options))) {
        app.elsewhere = [this] { party.Frame(UiDriver::FrameSeconds); };
    }

    UiDriver& Ui() { return app.Ui(); }
    OnlineServices& Services() { return app.Game().app.online; }
    OnlineScreens& Screens() { return app.Game().onlineScreens; }

    void Await(std::string_view text, double seconds = 2) {
        // An exception ends the whole test even from inside a helper, while a fatal GoogleTest
        // assertion would leave only this function. The message lists the texts on screen, to show
        // where the flow got stuck.
        if (!Ui().WaitUntil([&] { return Ui().Sees(text); }, seconds))
            throw std::runtime_error(Cat("no \"", text, "\" among: ", Join(Ui().Texts(), " | ")));
    }
    // Pass a text that is not on screen yet, or the wait ends at once and proves nothing.
    void Click(std::string_view text, std::string_view leadsTo) {
        Ui().Click(text);
        Await(leadsTo);
    }
    // Looks the field up afresh on each call, because a screen that is rebuilt has new fields. On
    // the account sheet 0 is the name and 1 the password; an index with no field throws.
    ui::TextField& Field(int index) { return *app.Game().shell.DocumentRoot().FindAll<ui::TextField>().at(index); }
    void TypeCredentials(std::string_view username, std::string_view password) {
        Ui().Fill(Field(0), username);
        Ui().Fill(Field(1), password);
    }
    void OpenAccountSheet() {
        app.Game().netScreens.ShowNetMenu();
        Ui().Step();
        Click("Play online", "Online account");
    }
    void OpenHubAsGuest() {
        OpenAccountSheet();
        Click("Play as guest", "Signed in as a guest");
    }
    /// The next request then waits for a new connection, and so is only delayed by a dead line, not lost.
    void LetConnectionLapse() { Ui().Wait(31); }
    /// Another player enters a room, and the app hears of it.
    OnlineDevice& Other(const std::function<TaskOf<OnlineRoom>(RoomService&)>& enter) {
        OnlineDevice& device = party.AddGuest();
        // Runs the room request to its end before going on, so the device really is in the room
        // when its table is made.
        OnlineRoom room = party.Run(enter(device.Rooms()));
        // The table takes the room over and lives inside the device, which keeps the session alive
        // after this method returns.
        device.table.emplace(device.Room().Enter(std::move(room), false, "Aye", ""));
        Ui().Step(5);
        return device;
    }

    // The order of these three matters: the line is made from the party's server and the app is
    // handed the line. They are destroyed the other way round, so the app goes while its line and
    // server still exist.
    OnlineParty party;
    std::shared_ptr<TestSockets> line = std::make_shared<TestSockets>(party.server, "app");
    TestApp app;
};

struct OnlineJourney : testing::Test, OnlineApp {};

TEST_F(OnlineJourney, FromGuestToAccountToDeletion) {
    OpenAccountSheet();
    EXPECT_EQ(line->opened, 0) << "nothing is asked of the server until there is something to ask";
    Click("Play as guest", "Signed in as a guest");
    Click("Sign up / log in", "Give your guest account a name");
    // The spaces around the name are there to be trimmed. The joined texts below show that a
    // refused sign-up keeps both entries, with the name already trimmed.
    TypeCredentials(" Thura ", "weak");
    Click("Create account", "Password must be 8 to 30 characters");
    EXPECT_EQ(Field(0).GetText() + Field(1).GetText(), "Thuraweak");
    Ui().Fill(Field(1), Password);
    Click("Create account", "Account  Thura");

    Click("Log out", "You need an account");
    // Logging out empties the password but keeps the name: only the password is typed again before
    // Enter signs the player in.
    EXPECT_EQ(Field(1).GetText(), "");
    Ui().Fill(Field(1), Password);
    Ui().PressKey(platform::Key::Enter);
    Await("Account  Thura");

    // The account has to survive a new start of the app, without the password being asked for
    // again.
    app.Relaunch();
    Screens().Open();
    Await("Account  Thura");
    Click("Privacy and deleting your account", "Your data");
    Click("Delete account", "Really delete the account?");
    Click("Delete for good", "The account has been deleted");
    EXPECT_TRUE(Ui().Sees("Play as guest"));
}

TEST_F(OnlineJourney, WithTheServerDownThePlayerIsToldAndCanGoOn) {
    line->line = Line::Refused;
    OpenAccountSheet();
    Click("Play as guest", "No connection — check your internet and try again");

    // A refused line fails the request straight away; a dead one leaves it hanging, which is what
    // makes the waiting sheet and its Cancel button reachable.
    line->line = Line::Dead;
    Click("Play as guest", "One moment…");
    Click("Cancel", "Online account");
    // Counted before the line comes back, so that anything sent after this belongs to the request
    // that was cancelled on screen only.
    const std::size_t asked = line->sent.size();
    line->line = Line::Up;
    Ui().Back();
    Ui().Wait(1);
    EXPECT_GT(line->sent.size(), asked) << "the request goes on in the background";
    EXPECT_FALSE(app.Game().netScreens.IsOpen()) << "but its result opens nothing";
}

TEST_F(OnlineJourney, ADeletionOutlivesItsScreenAndItsController) {
    OpenHubAsGuest();
    // Gives the cloud sync time to record whose data is on the device. The deletion has to remove
    // that record, so the test first makes sure that it exists.
    Ui().Wait(0.5);
    ASSERT_TRUE(app.Game().app.preferences.Has(CloudProfile::CloudOwnerPref));
    Click("Privacy and deleting your account", "Your data");
    Click("Delete account", "Really delete");
    LetConnectionLapse();
    line->line = Line::Dead;
    Click("Delete for good", "Deleting the account…");
    Click("Cancel", "Really delete");
    // The first deletion is still under way, and asking again leaves the player on this sheet.
    Click("Delete for good", "Really delete");

    // Replaces the game's controller while the request hangs. The result must still be carried
    // out: signed out, nothing left working and the owner's record gone.
    app.Game().RestartGame(true);
    Ui().Step(2);
    line->line = Line::Up;
    Ui().Wait(1);
    EXPECT_FALSE(Services().Account().SignedIn() || Services().Working());
    EXPECT_FALSE(app.Game().app.preferences.Has(CloudProfile::CloudOwnerPref));
}

TEST_F(OnlineJourney, ACloudSyncCutOffWithItsControllerIsTriedAgain) {
    // Signs in past the screens, so that no hub has opened and synced before the line is cut.
    Services().Run(Services().Account().Guest(), [](const ErrorText&) {});
    ASSERT_TRUE(Ui().WaitUntil([&] { return Services().Account().SignedIn(); }));
    line->line = Line::Dead;
    Screens().OnlineHub();
    Ui().Step(2);
    app.Game().RestartGame(true);
    Ui().Step(2);
    ASSERT_FALSE(app.Game().app.preferences.Has(CloudProfile::CloudOwnerPref)) << "the records were still on their way";

    line->line = Line::Up;
    // Waits out the timeout of the request that was cut off, so that the next visit to the hub can
    // begin a new sync.
    Ui().Wait(ServiceClient::TimeoutSeconds);
    Screens().OnlineHub();
    Ui().Wait(1);
    EXPECT_EQ(app.Game().app.preferences.GetString(CloudProfile::CloudOwnerPref), Services().Account().PlayerId());
}

TEST_F(OnlineJourney, ARoomIsJoinedByItsCodeAndLeftWhenTheHostRemovesUs) {
    OnlineDevice& host = Other([](RoomService& rooms) { return rooms.Create(OnlineRoomOptions(true)); });
    const std::string code = host.Room().Info().code;
    OpenHubAsGuest();
    // Three walks through the code field: too short is turned down as no code, six letters are
    // asked about but unknown, and the real code is found despite a space in front and small
    // letters.
    Ui().Fill(Field(0), "abc");
    Click("Join", "Type the code the host gave you");
    Ui().Fill(Field(0), "zzzzzz");
    Click("Join", "No room with that code");
    Ui().Fill(Field(0), ' ' + ToLowerAscii(code));
    Click("Join", "Room code  " + code);
    EXPECT_FALSE(Ui().Find("Add bot") || Ui().Find("Start game"));

    // The app sits in seat 1; cycling a taken seat removes whoever is in it.
    host.Session().CycleSeat(1);
    Await("The host removed you");
    EXPECT_TRUE(Ui().Sees("Find a game"));
    EXPECT_FALSE(Services().Room());
}

TEST_F(OnlineJourney, ARoomThatComesAfterCancelIsLeftAtOnce) {
    OpenHubAsGuest();
    // Forces the search onto a new connection, so the dead line delays it instead of losing it and
    // a room still arrives after Cancel.
    LetConnectionLapse();
    line->line = Line::Dead;
    Click("Find a game", "Finding a game…");
    Click("Cancel", "Signed in as a guest");
    line->line = Line::Up;
    Ui().Wait(1);

    EXPECT_TRUE(Ui().Sees("Signed in as a guest"));
    EXPECT_THAT(line->sent, Contains(HasSubstr("room.leave")));
    // A newcomer finds no room listed, so the late one was given back and does not stand there
    // without a player.
    EXPECT_THAT(party.Run(party.AddGuest().Rooms().Query({})), IsEmpty());
}

TEST_F(OnlineJourney, APublicGameStartsByItselfWithItsOwnRulesAndSaysGoodbye) {
    MenuSettings& menu = app.Game().menu;
    // These settings differ from those of a public game on purpose. They must be back unchanged
    // after leaving the room, so its rules may hold only while the app is in it.
    menu.menuRules = RuleSet::Standard;
    menu.SetRuleFlags(RuleSet::Myanmar, 5);
    OpenHubAsGuest();
    Click("Find a game", "Waiting for another player…");
    Click("Leave", "Signed in as a guest");
    EXPECT_EQ(menu.menuRules, RuleSet::Standard);
    EXPECT_EQ(menu.RuleFlags(RuleSet::Myanmar), 5);
    EXPECT_FALSE(menu.quickGame);

    Click("Find a game", "Waiting for another player…");
    OnlineDevice& aye = Other([](RoomService& rooms) { return rooms.QuickJoin(OnlineRoomOptions(false)); });
    EXPECT_TRUE(Ui().Sees("Starting in 15 s"));
    // The countdown starts at 15 when the second player enters. After 14 seconds it shows 1, and
    // 1.2 more take it past zero.
    Ui().Wait(14);
    EXPECT_TRUE(Ui().Sees("Starting in 1 s"));
    Ui().Wait(1.2);

    ASSERT_TRUE(aye.table->engine);
    const GameState& game = aye.table->engine->state;
    // Two people are in the room, yet the game has four players: the public game fills the
    // remaining places itself.
    EXPECT_EQ(game.PlayerCount(), 4);
    EXPECT_EQ(game.players[0].name, "Player 1");
    EXPECT_EQ(game.rules.set, RuleSet::Myanmar);
    EXPECT_EQ(game.rules.roundLimit, HouseRules::QuickRounds);
    EXPECT_TRUE(party.Run(aye.Rooms().Refresh(aye.Room().Info().id)).isLocked);

    app.Game().RestartGame(true);
    Ui().Step(3);
    EXPECT_TRUE(aye.Session().HostQuit());
    // The 5 from above was only set on the menu and is gone after the restart.
    EXPECT_EQ(app.Game().menu.RuleFlags(RuleSet::Myanmar), DefaultRuleFlags) << "as saved";
}

TEST_F(OnlineJourney, ALonePublicHostMovesIntoAnOlderRoom) {
    OnlineDevice& older = Other([](RoomService& rooms) {
        wire::RoomOptions options = OnlineRoomOptions(false);
        // Two places are taken by its host and the passing player, so the app finds the room full
        // and opens one of its own.
        options.maxPlayers = 2;
        return rooms.Create(options);
    });
    OnlineDevice& passing = Other([](RoomService& rooms) { return rooms.QuickJoin(OnlineRoomOptions(false)); });
    OpenHubAsGuest();
    Click("Find a game", "Waiting for another player…");
    // Frees a place in the older room. The app, alone in its own, has to notice that within the
    // 9.5 seconds and move.
    passing.Session().Leave();

    Await("The game starts shortly", 9.5);
    EXPECT_TRUE(Services().Room().Is(older.Room().Info().id));
    // One room in the list means that the app's own did not stay behind after the move.
    EXPECT_EQ(party.Run(older.Rooms().Query({})).size(), 1u);
}

TEST_F(OnlineJourney, APlayerWhosePublicRoomGoesBeforeItsGameLooksForAnotherAtOnce) {
    OnlineDevice& host = Other([](RoomService& rooms) { return rooms.QuickJoin(OnlineRoomOptions(false)); });
    OpenHubAsGuest();
    Click("Find a game", "The game starts shortly");
    // Copied, because the room it is read from is replaced by the next one.
    const std::string first = Services().Room().Info().id;
    host.Session().Leave();
    host.Room().OnlineDrop();

    Await("Waiting for another player…", 5);
    EXPECT_FALSE(Services().Room().Is(first));
}

/// The self-check's online flow in a role, on the app's own server. A failure there is no error of the app's: each
/// line tells, as information, what came of its step.
struct OnlineSelfCheck : OnlineApp {
    explicit OnlineSelfCheck(const std::string& role)
        : OnlineApp({.environment = Environment().Set("QUENDARI_SMOKE", "1").Set("QUENDARI_ONLINE", role)}) {}

    // Searches for part of a message, since what is sent holds more than the name of the
    // operation.
    bool Sent(std::string_view what) const {
        return std::any_of(line->sent.begin(), line->sent.end(),
                           [&](const std::string& message) { return message.find(what) != std::string::npos; });
    }
};

TEST(OnlineSelfCheckTest, AQuickMatchThatFindsNobodySaysSo) {
    OnlineSelfCheck online("match");
    // Long enough for the search to give up by itself, as nobody else is on this server.
    online.Ui().Wait(250);
    const CapturedLog& log = online.app.log;
    EXPECT_THAT(log.infos, Contains(HasSubstr("[SMOKE] online: signed in, player ")));
    EXPECT_THAT(log.infos, Contains("[SMOKE] net online: no game — timeout"));
    EXPECT_THAT(log.errors, IsEmpty());
    // The self-check keeps its sign-in under a name of its own; the player's file must not even be
    // created.
    EXPECT_NE(online.app.storage->Read("quendari-online-self-check.json"), std::nullopt);
    EXPECT_EQ(online.app.storage->Read("quendari-online-default.json"), std::nullopt) << "not the player's account";
}

TEST(OnlineSelfCheckTest, TheCloudRoundTripTellsInOneLineWhetherItCameBack) {
    for (const bool cut : {false, true}) {
        OnlineSelfCheck online("cloud");
        // Cuts the line only after the save has gone out, so that the round trip breaks in the
        // middle and not before it began.
        ASSERT_TRUE(online.Ui().WaitUntil([&] { return online.Sent(wire::op::CloudSave); }));
        if (cut) online.line->line = Line::Dead;
        // Several requests may each have to run into their timeout before the flow can report.
        online.Ui().Wait(3 * ServiceClient::TimeoutSeconds);

        std::vector<std::string> lines;
        for (const std::string& info : online.app.log.infos)
            if (info.starts_with("[SMOKE] online cloud: ")) lines.push_back(info);
        using Wanted = testing::Matcher<const std::string&>;
        // The two matchers have different types and need a common one for the conditional. A
        // failed round trip must give some reason between its parts, and the merge stays ok
        // because the cut does not touch it.
        const Wanted wanted = cut ? Wanted(MatchesRegex(R"(\[SMOKE\] online cloud: roundtrip=FAILED .+ merge=ok)"))
                                  : Wanted(Eq("[SMOKE] online cloud: roundtrip=ok merge=ok"));
        // ElementsAre also fails on a second line, so the result is reported once and not per
        // attempt.
        EXPECT_THAT(lines, ElementsAre(wanted)) << "cut=" << cut;
        EXPECT_THAT(online.app.log.errors, IsEmpty());
    }
}

/// Set QUENDARI_TEST_PICTURES to a folder to look at them.
TEST(OnlineScreens, FitInBothLanguagesOnALargeAndASmallScreen) {
    const std::string pictures = Environment::FromProcess().Get("QUENDARI_TEST_PICTURES");
    for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(844, 390)}) {
        for (const Lang language : {Lang::Mm, Lang::En}) {
            OnlineApp online({.width = width, .height = height});
            online.app.Game().menu.SetLanguage(language);
            UiDriver& ui = online.Ui();
            // The width is captured as a variable of its own, as not every compiler lets a lambda
            // capture a structured binding.
            const auto look = [&, width = width](std::string_view screen) {
                ui.Step(10);
                // Gives for example online-hub-en-844, used both for the failure message and for
                // the picture.
                const std::string name = Cat("online-", screen, '-', Loc::T("mm", "en"), '-', width);
                EXPECT_THAT(ui.Audit(), IsEmpty()) << name;
                if (!pictures.empty()) ui.Snapshot(Cat(pictures, '/', name, ".png"));
            };

            online.Screens().Account().OnlineAccount(AccountScreen::Tab::SignUp);
            ui.Step();
            online.TypeCredentials("thura", "password");
            ui.Click(Loc::T("အကောင့်ဖွင့်မည်", "Create account"));
            look("account");
            // Set before the click, so the sign-in cannot finish and the busy sheet stays up to be
            // looked at.
            online.line->line = Line::Dead;
            ui.Click(Loc::T("ဧည့်သည်အဖြစ် ကစားမည်", "Play as guest"));
            look("busy");
            online.line->line = Line::Up;
            // Lets the guest sign-in complete, since the screens from here on need an account.
            ui.Step(10);
            online.Screens().Lobby().OnlineJoinCode("");
            look("hub");
            online.Screens().Privacy().OnlinePrivacy();
            look("privacy");
            ui.Click(Loc::T("အကောင့် ဖျက်မည်", "Delete account"));
            look("delete");
            online.Screens().Lobby().OnlineCreateRoom();
            look("private");
            online.Screens().Lobby().OnlineQuick();
            ui.Step(10);
            // A second player has to come in for the public room to be seen with its countdown.
            online.Other([](RoomService& rooms) { return rooms.QuickJoin(OnlineRoomOptions(false)); });
            look("public");
        }
    }
}

} // namespace
} // namespace quendari
