/*
 * Moves each child along a sine wave from a repeating timer. A second timer, restarted by pointer
 * events, decides whether the motion swells or fades.
 */
#include "screens/menu/bobbing.hpp"

#include "base/maths.hpp"
#include "engine/ui/element.hpp"

namespace quendari {
namespace {

constexpr float Tick = 0.033f;
constexpr float Height = 4;
constexpr float SecondsUntilRest = 12;
constexpr float SettleSeconds = 1;

struct Bobbing {
    ui::Element& row;
    float time = 0;
    float strength = 0;
    ui::Timer motion = {};
    ui::Timer untilRest = {};
    std::vector<Subscription> wakers = {};

    void Step() {
        time += Tick;
        // Strength changes by 0.033 a step, so it takes about 31 steps, or one second, to swell or
        // fade without a jump.
        strength = MoveTowards(strength, untilRest.IsRunning() ? 1 : 0, Tick / SettleSeconds);
        for (int i = 0; i < row.ChildCount(); ++i)
            row.Child(i).Translate(0, strength * Height * std::sin(1.5f * time + 1.3f * static_cast<float>(i)));
        // The loop above has just put the children at offset 0, so they pause in their resting
        // places.
        if (strength == 0) motion.Pause();
    }

    void Wake() {
        untilRest.Cancel();
        // The callback is empty because only IsRunning() of this timer matters, in Step.
        untilRest = row.After(SecondsUntilRest, [] {});
        motion.Resume();
    }
};

} // namespace

void BobChildren(ui::Element& row, ui::Element& screen) {
    // The row's timer owns the state, and the state owns its subscriptions to the screen.
    const auto bobbing = std::make_shared<Bobbing>(Bobbing{row});
    bobbing->motion = row.Every(Tick, [bobbing] { bobbing->Step(); });
    bobbing->Wake();
    for (const auto stir : {ui::EventType::PointerMove, ui::EventType::PointerDown})
        bobbing->wakers.push_back(screen.Listen(
            stir, [&state = *bobbing] { state.Wake(); }, ui::Phase::Capture));
}

} // namespace quendari
