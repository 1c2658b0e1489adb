/*
 * Checks which source decides whether the board's effects are on, with one row for each
 * combination that matters.
 */
#include "core/player/display_options.hpp"

#include "base/preferences.hpp"
#include "base/storage.hpp"

#include <gtest/gtest.h>

namespace quendari {
namespace {

TEST(DisplayOptions, TheBoardEffectsFollowTheDeviceTheSavedSwitchAndTheVariable) {
    struct Case {
        std::optional<int> saved;
        const char* variable;
        bool weakDevice;
        bool effects;
    };
    // The variable wins over the saved switch, and the switch over the device. Values other than
    // "0" and "1" do not count: "yes" leaves the saved 0 in force, and "2" the saved 1, even on a
    // weak device. With nothing set, only a weak device turns the effects off.
    constexpr Case Cases[] = {
        {std::nullopt, nullptr, false, true},
        {std::nullopt, nullptr, true, false},
        {0, "1", false, true},
        {1, "0", false, false},
        {0, "yes", false, false},
        {1, "2", true, true},
    };
    for (const Case& c : Cases) {
        // New storage for each case keeps one row's saved switch out of the next.
        MemoryStorage storage;
        Preferences preferences(storage);
        if (c.saved) preferences.SetInt("quendari.effects", *c.saved);
        Environment environment;
        if (c.variable) environment.Set("QUENDARI_EFFECTS", c.variable);
        const GameSettings settings;
        const DisplayOptions options(settings, preferences, environment, c.weakDevice);
        EXPECT_EQ(options.Effects(), c.effects) << "case " << &c - Cases;
    }
}

} // namespace
} // namespace quendari
