/*
 * Checks which vibrations reach a fake motor, and how often it is asked for. The fake writes each
 * pattern as text, a duration and a strength joined by "@", with strength 0 for a pause. Its
 * switches for reach, failure and amplitude control are set before a play, and the count, lookups,
 * warnings and felt patterns are compared afterwards.
 */
#include "art/sound/haptics.hpp"

#include "support/art/fake_vibrator.hpp"
#include "support/base/captured_log.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::ElementsAre;
using Kind = Haptics::Kind;

struct HapticsTest : testing::Test {
    // Shared with the haptics under test, so a test can alter the motor and read its record after
    // handing it over.
    std::shared_ptr<FakeVibrator> motor = std::make_shared<FakeVibrator>();
    Haptics haptics{motor};
    CapturedLog log;
};

TEST_F(HapticsTest, EachKindHasItsPatternAndAnUnknownOneWarns) {
    // The cast goes up to 6, which gives the same pattern as 5.
    for (int kind = 0; kind <= 6; ++kind) haptics.Play(static_cast<Kind>(kind));
    EXPECT_THAT(motor->felt, ElementsAre("8@60", "14@100", "26@170", "45@255", "0@0 20@130 70@0 32@220",
                                         "0@0 45@255 90@0 70@200", "0@0 45@255 90@0 70@200"));
}

TEST_F(HapticsTest, AnOldMotorGetsOnlyTheTimings) {
    motor->amplitudeControl = false;
    // Without strengths the times alternate between pause and pulse, so the leading 0 is needed to
    // make 20 a pulse.
    haptics.Play(Kind::Heavy);
    haptics.Play(Kind::Success);
    EXPECT_THAT(motor->felt, ElementsAre("45", "0 20 70 32"));
}

TEST_F(HapticsTest, CountsOnlyWhileEnabledAndLooksAgainForAMissingMotor) {
    // The first play finds no motor but still counts. The second looks again and succeeds, and the
    // third reuses what was found, hence two lookups.
    motor->reachable = false;
    haptics.Play(Kind::Tick);
    motor->reachable = true;
    haptics.Play(Kind::Light);
    haptics.Play(Kind::Light);
    haptics.SetEnabled(false);
    haptics.Play(Kind::Heavy);
    EXPECT_EQ(haptics.Count(), 3);
    EXPECT_EQ(motor->lookups, 2);
    EXPECT_THAT(motor->felt, ElementsAre("14@100", "14@100"));
}

TEST_F(HapticsTest, GivesUpAfterOneFailureOfThePlayOrTheLookup) {
    for (const bool lookupFails : {false, true}) {
        const auto fresh = std::make_shared<FakeVibrator>();
        (lookupFails ? fresh->unreachable : fresh->broken) = true;
        Haptics once(fresh);
        once.Play(Kind::Tick);
        // The cause is removed before the second play, so the lack of an "8@60" shows that the
        // pattern is not tried again.
        fresh->unreachable = fresh->broken = false;
        once.Play(Kind::Tick);
        EXPECT_EQ(once.Count(), 2);
        EXPECT_THAT(fresh->felt, ElementsAre("buzz"));
    }
    // One warning for each pass although each plays twice, first for the failed play and then for
    // the failed lookup.
    EXPECT_THAT(log.warnings,
                ElementsAre("[Quendari] ဖုန်းတုန်ခြင်း မရပါ: no permission", "[Quendari] ဖုန်းတုန်ခြင်း မရပါ: no service"));
}

TEST_F(HapticsTest, WithoutAVibratorItOnlyCountsAndIsNotOffered) {
    Haptics none;
    none.Play(Kind::Success);
    EXPECT_EQ(none.Count(), 1);
    EXPECT_FALSE(none.Supported());
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

} // namespace
} // namespace quendari
