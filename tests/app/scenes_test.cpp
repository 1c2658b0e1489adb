/*
 * Runs the cinematic scenes over a real table and checks that they can be skipped, cut off by
 * leaving the game or switched off without leaving elements, tasks or sounds behind. The
 * parameterized tests take one SceneMoment each, let BringOn start it and follow its elements
 * through SceneElements. The Scenes fixture mostly starts scenes itself as tasks, with Metronome
 * as a scene that records its beats. Other tests cover the jail reasons, the drawn card and the
 * cell bars, and the last one compares a whole game played with and without scenes.
 */
#include "screens/scenes/jackpot_scene.hpp"
#include "screens/scenes/jail_scene.hpp"
#include "support/app/scene_moments.hpp"
#include "support/core/fixture_board.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

/// Watches every element of the scene that is playing.
class SceneElements {
public:
    // Elements are collected once, so the scene must already be on, and what it adds later is not
    // counted. Handles are kept because they turn null when their element goes, which lets Alive
    // be asked afterwards.
    explicit SceneElements(const Cinematics& cinematics) {
        for (ui::Element* child : cinematics.Layer().Children())
            child->ForEach([this](ui::Element& element) { _elements.emplace_back(element); });
    }
    auto Alive() const {
        return std::count_if(_elements.begin(), _elements.end(), [](const auto& element) { return element.Get(); });
    }

private:
    std::vector<ui::Handle<>> _elements;
};

// A next wake of Never means that no task is sleeping in the scheduler.
bool NoTaskIsWaiting(TestApp& app) {
    return app.Ui().WaitUntil([&] { return app.Game().app.scheduler.SecondsToNextWake() == Never; }, 30);
}

struct EveryScene : testing::TestWithParam<SceneMoment> {
    EveryScene() { SitDownForScenes(app); }

    TestApp app{{.width = 844, .height = 390}};
};

TEST_P(EveryScene, IsSkippedAtAnyTimeAndThePresenterGoesOn) {
    const SceneMoment& moment = GetParam();
    // A scene that ends at 4 is skipped at 0, 2 and 3.95 seconds.
    for (const float when : {0.0f, moment.end / 2, moment.end - 0.05f}) {
        SCOPED_TRACE(when);
        BringOn(app, moment);
        Cinematics& cinematics = app.Running().cinematics;
        const SceneElements elements(cinematics);
        app.Ui().Wait(when);
        ASSERT_TRUE(cinematics.Playing());

        // The first skip is made with Back and the later two with a click, so both ways are
        // covered.
        when == 0 ? app.Ui().Back() : app.Ui().ClickAt({20, 20});
        EXPECT_TRUE(app.Ui().WaitUntil([&] { return elements.Alive() == 0; }, Cinematics::FadeOutSeconds + 0.1));
        EXPECT_FALSE(app.Game().shell.PopupOpen());
        app.AwaitHuman();
        // A skip must not swallow events: once a human is asked, the view shown has to equal a
        // fresh copy of the engine's state.
        ViewState live;
        live.CopyFrom(app.Engine().state);
        EXPECT_EQ(app.Running().match.View(), live);
        EXPECT_FALSE(cinematics.Playing());
        EXPECT_TRUE(NoTaskIsWaiting(app));

        // One app serves all three moments, so the table is cleared and set up again after each.
        app.Game().RestartGame(true);
        app.Ui().Step();
        SitDownForScenes(app);
    }
}

TEST_P(EveryScene, LeavesNothingBehindWhenTheGameIsLeftInItsMiddle) {
    BringOn(app, GetParam());
    const SceneElements elements(app.Running().cinematics);
    app.Ui().Wait(GetParam().end / 2);
    // Makes sure there was something to remove, or the zero below would prove nothing.
    ASSERT_GT(elements.Alive(), 0);

    app.Game().RestartGame(true);
    app.Ui().Step(2);
    // Taken after the game is gone. An equal count three seconds later shows that no beat of the
    // abandoned scene still sounds.
    const int sounds = app.Game().app.audio.Played();
    EXPECT_EQ(elements.Alive(), 0);
    EXPECT_TRUE(NoTaskIsWaiting(app));
    app.Ui().Wait(3);
    EXPECT_EQ(app.Game().app.audio.Played(), sounds);
}

// The row's name becomes part of the test's name, so it must be unique and made of characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Scenes, EveryScene, testing::ValuesIn(SceneMoments()),
                         [](const auto& row) { return row.param.name; });

struct Scenes : testing::Test {
    Scenes() { SitDownForScenes(app); }
    Cinematics& Runner() { return app.Running().cinematics; }

    TestApp app;
    // Declared after the app and so destroyed before it, while the scheduler still exists.
    TaskScope tasks{app.Game().app.scheduler};
};

/// Writes down when it is posed and which of its beats fire.
struct Metronome : Scene {
    // The beats are listed out of order, one lies on the end and one past it. They capture this,
    // so a Metronome must stay where it is while its scene runs.
    Metronome() {
        end = 1;
        for (const float at : {0.0f, 0.7f, 0.4f, 1.0f, 1.1f})
            beats.push_back({at, [this, at] { fired.push_back(at); }});
    }
    void Render(float t) override { now = t; }

    std::vector<float> fired;
    float now = -1;
};

TEST_F(Scenes, ASlowFrameFiresEveryBeatItJumpsOverButASkipDropsThem) {
    Metronome hurried;
    // At a hundredth of the time the one-second scene lasts about 10 ms, so its beats fall due
    // almost together.
    app.Game().pace.timeCompression = 0.01f;
    tasks.Start(Runner().RunScene(hurried, false));
    ASSERT_TRUE(app.Ui().WaitUntil([&] { return !tasks.Busy(); }));
    // They fire in order of time, not as listed, and the beat past the end fires too.
    EXPECT_THAT(hurried.fired, testing::ElementsAre(0, 0.4f, 0.7f, 1.0f, 1.1f));

    Metronome skipped;
    app.Game().pace.timeCompression = 1;
    tasks.Start(Runner().RunScene(skipped, true));
    app.Ui().Wait(0.5);
    app.Ui().Back();
    // The skip poses the scene at its end at once, before the task has finished.
    EXPECT_EQ(skipped.now, skipped.end);
    ASSERT_TRUE(app.Ui().WaitUntil([&] { return !tasks.Busy(); }));
    // Skipped at 0.5: the beats at 0 and 0.4 had fired, those at 0.7 and 1.0 are dropped, and the
    // one past the end still comes.
    EXPECT_THAT(skipped.fired, testing::ElementsAre(0, 0.4f, 1.1f));
}

TEST_F(Scenes, ComeAboveWhatWasAddedToTheScreenSinceButStayUnderThePopups) {
    ui::Element& screen = app.Game().shell.DocumentRoot();
    const ui::Element& banner = ui::Make().Name("late banner").Fill().AddTo(screen);
    Metronome scene;
    tasks.Start(Runner().RunScene(scene, true));
    app.Ui().Step();
    // Later children lie in front, so the scene's layer has to move past the banner, while the
    // popup layer remains the last child.
    EXPECT_GT(screen.IndexOf(Runner().Layer()), screen.IndexOf(banner));
    EXPECT_EQ(&screen.Child(screen.ChildCount() - 1), &app.Game().shell.PopupLayer());
}

TEST_F(Scenes, ASkippedJackpotShowsItsWholeAmountAndAnEmptyPotHasNoScene) {
    tasks.Start(PlayJackpotScene(Runner(), {.player = 0, .amount = 0}));
    tasks.Start(PlayJackpotScene(Runner(), {.player = 2, .amount = 5}));
    EXPECT_FALSE(tasks.Busy());

    tasks.Start(PlayJackpotScene(Runner(), {.player = 0, .amount = 1'204'567}));
    app.Ui().Wait(0.5);
    app.Ui().Back();
    std::string texts;
    // The texts are joined, so it does not matter which label carries the amount. They are read
    // right after the skip, while the layer still holds them.
    for (const ui::Label* label : Runner().Layer().FindAll<ui::Label>()) texts += label->GetText();
    EXPECT_THAT(texts, testing::HasSubstr("1,204,567"));
}

/// The reason is read from the engine's English text, so a rewording there must not go unnoticed.
TEST(JailReason, NamesEveryWayInAndOut) {
    // The language is global, so it is put back after the games for the tests that follow.
    const Lang before = Loc::Current();
    Loc::SetLanguage(Lang::En);
    std::set<std::string> reasons;
    for (int seed = 1; seed <= 12; ++seed) {
        const auto engine = fixture::NewGame(4);
        engine->rng = Rng(seed);
        // With a card in hand from the start, a release by card does not depend on one being
        // drawn.
        engine->state.players[0].jailFreeCards = 1;
        engine->OnLog.Listen([&](const LogEntry& event) {
            const bool release = event.kind == GameEventKind::LeaveJail;
            if (release || event.kind == GameEventKind::GoToJail) reasons.insert(JailReason(event, release, ""));
        });
        for (int step = 0; step < 4000 && engine->Actor() >= 0; ++step) BotBrain(*engine, engine->Actor()).Step();
    }
    Loc::SetLanguage(before);
    // A set is sorted and holds each text once, hence the alphabetical order. Two different fines
    // would make two entries and fail.
    EXPECT_THAT(reasons,
                testing::ElementsAre("Landed on Go To Jail", testing::MatchesRegex("Paid the [0-9,]+ fine — released"),
                                     "Rolled doubles — released", "Sent by a card", "Three doubles in a row",
                                     "Used a Get-out-of-Jail card"));
}

TEST_F(Scenes, ADrawnCardArrivesFaceDownAndEndsUprightAndFaceUp) {
    app.Running().bar.Act(
        [](GameEngine& engine) { fixture::LandOn(engine, engine.state.board.FirstOfType(SquareType::Chance)->i); });
    ui::Element& card = app.Running().view.Board().Card().Card();
    ASSERT_TRUE(app.Ui().WaitUntil([&] { return card.IsShown(); }));
    // Times count from the moment the card is first seen: its back shows at 0.4 s and is gone by
    // 0.9 s.
    app.Ui().Wait(0.4);
    EXPECT_TRUE(card.FindNamed("card back")->IsShown());

    app.Ui().Wait(0.5);
    EXPECT_FALSE(card.FindNamed("card back")->IsShown());
    EXPECT_EQ(card.GetStyle().scale, (Vec2{1, 1}));
    EXPECT_EQ(card.GetStyle().rotate, 0);
    EXPECT_EQ(card.GetStyle().opacity, 1);
}

TEST_F(Scenes, TheCellClangsShutOnTheBoardWithScenesOff) {
    app.Game().display.SetCinematics(false, false);
    app.Running().bar.Act(SceneMoments().front().play);
    const ui::Element& bar = *app.Running().view.Board().Tiles()[app.Running().match.JailIndex()].jailBars.back();
    // An opacity below 1 shows that the bars are moving, and by then the view must already have
    // the player in jail.
    ASSERT_TRUE(app.Ui().WaitUntil([&] { return bar.GetStyle().opacity < 1; }, 30));
    EXPECT_TRUE(app.Running().match.View().inJail[0]);
    app.AwaitHuman();
    EXPECT_EQ(bar.GetStyle().opacity, 1);
    // Compares where the bar is with where its layout puts it, so no shift may remain from the
    // animation.
    EXPECT_EQ(bar.WorldBounds().y, bar.Parent()->ToPanel(bar.Bounds().Position()).y);
}

TEST(SeededGame, EndsTheSameWithScenesOnAndOff) {
    const auto play = [](bool scenes) {
        TestApp app({.seed = 7});
        app.Game().display.SetCinematics(scenes, false);
        app.Game().pace.timeCompression = 0.1f;
        app.StartGame({.humans = 0, .players = 3, .rules = RuleSet::Myanmar, .rounds = 12});
        app.AwaitHuman();
        EXPECT_TRUE(app.Running().match.IsOver());
        // Proves that the two runs really differ in their scenes, without which equal hashes would
        // say little.
        EXPECT_EQ(app.Running().cinematics.winCelebrated, scenes);
        return app.Engine().StateHash();
    };
    EXPECT_EQ(play(true), play(false));
}

} // namespace
} // namespace quendari
