#include "art/sound/haptics.hpp"

#include "support/art/fake_vibrator.hpp"
#include "support/base/captured_log.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::ElementsAre;
using Kind = Haptics::Kind;

struct HapticsTest : testing::Test {
    std::shared_ptr<FakeVibrator> motor = std::make_shared<FakeVibrator>();
    bool available = true;
    Haptics haptics{[this] { return available ? motor : nullptr; }};
    CapturedLog log;
};

TEST_F(HapticsTest, EachKindHasItsPatternAndAnUnknownOneWarns) {
    for (int kind = 0; kind <= 6; ++kind) haptics.Play(static_cast<Kind>(kind));
    EXPECT_THAT(motor->felt, ElementsAre("8@60", "14@100", "26@170", "45@255", "0@0 20@130 70@0 32@220",
                                         "0@0 45@255 90@0 70@200", "0@0 45@255 90@0 70@200"));
}

TEST_F(HapticsTest, AnOldMotorGetsOnlyTheTimings) {
    motor->amplitudeControl = false;
    haptics.Play(Kind::Heavy);
    haptics.Play(Kind::Success);
    EXPECT_THAT(motor->felt, ElementsAre("45", "0 20 70 32"));
}

TEST_F(HapticsTest, CountsOnlyWhileEnabledAndLooksAgainForAMissingMotor) {
    available = false;
    haptics.Play(Kind::Tick);
    available = true;
    haptics.Play(Kind::Light);
    haptics.SetEnabled(false);
    haptics.Play(Kind::Heavy);
    EXPECT_EQ(haptics.Count(), 2);
    EXPECT_THAT(motor->felt, ElementsAre("14@100"));
}

TEST_F(HapticsTest, GivesUpAfterOneFailure) {
    motor->broken = true;
    haptics.Play(Kind::Tick);
    motor->broken = false;
    haptics.Play(Kind::Tick);
    EXPECT_EQ(haptics.Count(), 2);
    EXPECT_THAT(motor->felt, ElementsAre("buzz"));
    EXPECT_THAT(log.warnings, ElementsAre("[Quendari] ဖုန်းတုန်ခြင်း မရပါ: no permission"));
}

} // namespace
} // namespace quendari
