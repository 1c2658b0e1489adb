/*
 * Checks the two texts that describe the running app for a self-check: the one-line summary of a
 * game, and the log line that names the layers and whatever lies under a point. Both tests drive a
 * TestApp, first without a game and then with one.
 */
#include "app/selfcheck/probe.hpp"
#include "base/text.hpp"
#include "support/app/test_app.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

TEST(Probe, ReportsTheGameInOneLine) {
    TestApp app;
    EXPECT_EQ(DescribeForSmokeTest(app.Game()), "engine=null");

    app.StartGame({.humans = 1});
    EXPECT_THAT(DescribeForSmokeTest(app.Game()),
                MatchesRegex("turn=[0-9]+ rolls=0 phase=AwaitRoll active=2 board=[0-9]+ panel=[0-9]+ "
                             "font=(ok|missing) .* sfx=[0-9]+ samples=[0-9]+/[0-9]+ haptics=[0-9]+"));
}

TEST(Probe, NamesWhatLiesUnderAPointAndTheTopOfTheTree) {
    TestApp app;
    app.StartGame({.humans = 1});
    // WebProbe's answer is taken from the newest info line, so the probe has to run before the log
    // is read.
    const auto probe = [&](std::string point) {
        WebProbe(app.Game(), point);
        return app.log.infos.back();
    };

    const std::string layersOnly = probe("not a point");
    EXPECT_THAT(layersOnly, StartsWith("[WEB] probe screen=1920x1080 "));
    EXPECT_THAT(layersOnly, Not(HasSubstr("panel=")));
    EXPECT_THAT(layersOnly, HasSubstr(" | layers: >"));
    // With the next line this pins the depth of the layer list: a third level is printed, a fourth
    // is not.
    EXPECT_THAT(layersOnly, HasSubstr(" >>>"));
    EXPECT_THAT(layersOnly, Not(HasSubstr(" >>>>")));
    EXPECT_THAT(layersOnly, MatchesRegex(".* \\| engine=True menu=False t=[0-9]+\\.[0-9] dt=[0-9]+\\.[0-9]{3}"));

    const Vec2 button = app.Ui().PixelOf(*app.Running().view.Panel().ButtonBar().Children().front());
    EXPECT_THAT(probe(Cat(Fixed(button.x, 1), ",", Fixed(button.y, 1))),
                HasSubstr(" picked: < SafeButton'Roll dice' < "));
}

} // namespace
} // namespace quendari
