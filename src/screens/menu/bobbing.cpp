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
    float time = 0;
    float idle = 0;
    float strength = 0;
    ui::Timer timer;
    std::vector<Subscription> wakers;

    void Step(const ui::Element& row) {
        time += Tick;
        idle += Tick;
        strength = MoveTowards(strength, idle < SecondsUntilRest ? 1 : 0, Tick / SettleSeconds);
        for (int i = 0; i < row.ChildCount(); ++i)
            row.Child(i).Translate(0, strength * Height * std::sin(1.5f * time + 1.3f * static_cast<float>(i)));
        if (strength == 0) timer.Pause();
    }

    void Wake() {
        idle = 0;
        if (!timer.IsRunning()) timer.Resume();
    }
};

} // namespace

void BobChildren(ui::Element& row, ui::Element& screen) {
    const auto bobbing = std::make_shared<Bobbing>();
    bobbing->timer = row.Every(Tick, [bobbing, &row] { bobbing->Step(row); });
    for (const auto stir : {ui::EventType::PointerMove, ui::EventType::PointerDown})
        bobbing->wakers.push_back(screen.Listen(
            stir, [&state = *bobbing] { state.Wake(); }, ui::Phase::Capture));
}

} // namespace quendari
