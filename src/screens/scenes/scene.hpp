#pragma once

#include "engine/ui/element.hpp"

#include <functional>
#include <string>
#include <vector>

namespace quendari {

/// Something heard or felt at a time of the scene's clock.
struct Beat {
    float at = 0;
    std::function<void()> action;
};

/// A picture that the self-check takes at a time of the scene's clock.
struct Shot {
    float at = 0;
    std::string name;
};

/// A short animation over the table. Its constructor builds every element and fills in the fields below; from then on
/// it is only restyled.
class Scene {
public:
    /// When the fade-out begins, in scene seconds.
    float end = 0;
    /// What shrinks a little during the fade-out. May be empty.
    ui::Ref<> panel;
    /// Those that fall into one frame fire in this order.
    std::vector<Beat> beats;
    std::vector<Shot> shots;

    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene() = default;

    /// Poses everything as a function of `t` alone: a skip or a slow frame makes the clock jump.
    virtual void Render(float t) = 0;
};

} // namespace quendari
