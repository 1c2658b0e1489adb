#pragma once

#include "base/signal.hpp"
#include "core/data/money.hpp"
#include "engine/ui/element.hpp"

namespace quendari {

/// Chooses an amount from 0 to a maximum along a gold rail. With a maximum of 0 it is faded and takes no input.
class MoneySlider : public ui::Fluent<MoneySlider> {
public:
    MoneySlider(Money max, Money value);

    [[nodiscard]] Money Value() const { return _value; }
    [[nodiscard]] Money Max() const { return _max; }
    /// Does not raise `Changed`, so a text field can set the slider without hearing its own edit back.
    void SetValue(Money value);
    /// The amount at the fraction `t` of the rail: a multiple of `step`, or near the far end the exact maximum.
    [[nodiscard]] Money ValueAt(double t) const;

    [[nodiscard]] std::string_view TypeName() const override { return "MoneySlider"; }

    Money step = 10'000;
    /// The pointer has moved the slider to another amount.
    Signal<Money> Changed;

private:
    void Pick(ui::Event& event);

    Money _max;
    Money _value = 0;
    ui::Element& _rail;
    ui::Element& _fill;
    ui::Element& _knob;
};

} // namespace quendari
