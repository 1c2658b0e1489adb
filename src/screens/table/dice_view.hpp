#pragma once

#include "base/task.hpp"
#include "engine/ui/element.hpp"

#include <random>

namespace quendari {

/// The pair of dice on the 2D board, in the colours of the chosen dice skin.
class DiceView : public ui::Fluent<DiceView> {
public:
    class Die;

    DiceView(float dieSize, float gap);

    void Resize(float dieSize, float gap);
    [[nodiscard]] float DieSize() const;
    /// A value outside 1 to 6 shows a blank face.
    void SetValues(int a, int b);
    /// The faces flicker while the dice wobble, then settle on the two values. The view must outlive the task.
    Task Roll(int finalA, int finalB);

    [[nodiscard]] std::string_view TypeName() const override { return "DiceView"; }

    /// Stretches the roll.
    float timeScale = 1;

private:
    void SetTransform(float degrees, float scale);

    Die& _left;
    Die& _right;
    std::minstd_rand _flicker; ///< Never the game's generator: showing a roll must not change the next one.
};

} // namespace quendari
