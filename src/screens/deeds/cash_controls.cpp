/*
 * Keeps a typed field, two step buttons and a slider on one amount, which is stored in the slider
 * alone. Each input ends in Set, which hands the amount to the slider, reads it back and reports
 * it through _onChange. Set leaves the field's text alone while it has focus, so the field catches
 * up when focus leaves.
 */
#include "screens/deeds/cash_controls.hpp"

#include "art/kit/design.hpp"
#include "art/kit/icon.hpp"
#include "art/kit/money_slider.hpp"
#include "art/kit/ui.hpp"
#include "base/text.hpp"
#include "base/utf8.hpp"
#include "core/data/loc.hpp"
#include "core/match/trade_draft.hpp"
#include "engine/ui/text_field.hpp"

namespace quendari {
namespace {

float FitCashFont(std::string_view text) {
    // Counted in UTF-16 units rather than bytes, as a Burmese digit takes three bytes in UTF-8. An
    // amount such as 1,500,000 has 9 units and gets 15.3.
    const int length = Utf8::Utf16Length(text);
    return length > 10 ? 12.96f : length >= 8 ? 15.3f : 18;
}

} // namespace

CashControls::CashControls(const char* fieldClass, Money max, Money step, Money value,
                           std::function<void(Money)> onChange)
    : _onChange(std::move(onChange)), _field(ui::Make<ui::TextField>()), _slider(ui::Make<MoneySlider>(max, value)) {
    BuildField(fieldClass);
    _slider.step = step;
    _slider.Changed.Listen([this](Money amount) { Set(amount); });

    NoShrink();
    Add(Ui::Row().MarginTop(8).Add(MakeIcon(IconKind::Cash, 20, Design::TextMuted).MarginRight(8),
                                   Ui::Text(Loc::T("ငွေ", "Cash"), 14, Design::TextMuted).NoShrink(), Ui::Gap(8),
                                   Ui::IconButton(
                                       IconKind::Minus, [this] { Step(-1); }, 48),
                                   _field,
                                   Ui::IconButton(
                                       IconKind::Plus, [this] { Step(1); }, 48)));
    Add(_slider.MarginTop(4));
    Add(Ui::Text(Loc::T("အများဆုံး ", "Up to ") + Loc::Money(max), 12, Design::TextFaint).AlignSelf(ui::Align::End));
    ShowInField(Loc::MoneyShort(Value()));
}

void CashControls::BuildField(const char* fieldClass) {
    _field.AddClass(fieldClass).MaxLength(12).NumberPad();
    Ui::Grow(_field).MinWidth(90).Height(48).MarginX(8).PaddingX(6).Bold().Centre();
    _field.Background(Design::Paper).With(Design::Fibre).Border(2, Design::GoldSoft).Radius(4);
    _field.TextColour(Design::Ink).SelectionColour(Design::GoldTint(0.45f));

    // An amount above 0 is edited as a plain number. Leaving the field brings back the short money
    // form of the amount kept, whatever was typed.
    _field.OnFocusIn([this] { ShowInField(Value() > 0 ? Cat(Value()) : ""); });
    _field.OnFocusOut([this] { ShowInField(Loc::MoneyShort(Value())); });
    _field.OnChange([this](const std::string& typed) {
        // Set does not touch a focused field, so the font has to be fitted to the typed text here.
        _field.FontSize(FitCashFont(typed));
        Set(ParseCash(typed));
    });
}

Money CashControls::Value() const {
    return _slider.Value();
}

void CashControls::Step(int direction) {
    // Focus goes first, or Set would leave the old typed text standing beside the new amount.
    _field.Blur();
    Set(StepTradeCash(Value(), _slider.step, direction));
}

void CashControls::Set(Money amount) {
    _slider.SetValue(amount);
    if (!_field.IsFocused()) ShowInField(Loc::MoneyShort(Value()));
    // Reports what the slider holds rather than the argument, so the listener gets the same amount
    // as Value() returns.
    _onChange(Value());
}

void CashControls::ShowInField(const std::string& text) {
    _field.Text(text).FontSize(FitCashFont(text));
}

} // namespace quendari
