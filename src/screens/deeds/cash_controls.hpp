#pragma once

#include "core/data/money.hpp"
#include "engine/ui/element.hpp"

namespace quendari {

class MoneySlider;

namespace ui {
class TextField;
}

inline constexpr const char* TradeGiveCashClass = "trade-give-cash";
inline constexpr const char* TradeGetCashClass = "trade-get-cash";

/// An amount from 0 to a maximum, set by step buttons, a typed field or a slider, which all follow each other.
class CashControls : public ui::Fluent<CashControls> {
public:
    /// `fieldClass` is the style class of the typed field.
    CashControls(const char* fieldClass, Money max, Money step, Money value, std::function<void(Money)> onChange);

    [[nodiscard]] Money Value() const;
    [[nodiscard]] const MoneySlider& Slider() const { return _slider; }
    /// As the minus and plus buttons do.
    void Step(int direction);

    [[nodiscard]] std::string_view TypeName() const override { return "CashControls"; }

private:
    void BuildField(const char* fieldClass);
    void Set(Money amount);
    void ShowInField(const std::string& text);

    std::function<void(Money)> _onChange;
    ui::TextField& _field;
    MoneySlider& _slider;
};

} // namespace quendari
