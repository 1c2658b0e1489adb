#pragma once

#include <string>
#include <string_view>

#include "base/signal.hpp"
#include "core/data/loc_text.hpp"
#include "core/data/money.hpp"

namespace quendari {

/// The language shown, and the one place where numbers and money become text. Main thread only.
///
///     Loc::T("ဝယ်မည်", "Buy")
///     Loc::T(square.Name())
///     Loc::Format("{0} ကို {1} ဖြင့် ဝယ်မည်", "Buy {0} for {1}", square.Name(), Loc::Money(square.price))
class Loc {
public:
    static constexpr std::string_view MyanmarDigits = "၀၁၂၃၄၅၆၇၈၉";

    /// Whether numbers use Burmese digits while Burmese is shown.
    static inline bool UseMyanmarDigits = true;
    static Signal<Lang> OnLanguageChanged;

    static Lang Current() { return _current; }
    static bool IsMm() { return _current == Lang::Mm; }
    /// Raises `OnLanguageChanged` unless `lang` is already shown.
    static void SetLanguage(Lang lang);

    /// The half of a pair that is shown now.
    static std::string T(std::string_view mm, std::string_view en) { return std::string(IsMm() ? mm : en); }
    static std::string T(LocText text) { return T(text.mm, text.en); }

    /// The shown pattern with "{0}", "{1}", … filled in. An argument that is a pair gives its shown half.
    template <class... Args>
    static std::string Format(std::string_view mm, std::string_view en, const Args&... args) {
        return FillSlots(IsMm() ? mm : en, _current, {TextArg(args)...});
    }

    /// Like `Format`, but composes both languages, for texts that are kept.
    template <class... Args>
    static LocString Both(std::string_view mm, std::string_view en, const Args&... args) {
        const std::initializer_list<TextArg> list{TextArg(args)...};
        return {FillSlots(mm, Lang::Mm, list), FillSlots(en, Lang::En, list)};
    }

    static std::string ToMyanmarDigits(std::string_view input);
    /// "1,500,000", in the digits of the shown language.
    static std::string Number(std::int64_t value);
    /// "-50,000 Ks".
    static std::string Money(quendari::Money amount);
    /// "-50,000".
    static std::string MoneyShort(quendari::Money amount) { return Number(amount); }
    static std::string MoneyCompact(quendari::Money amount) { return Number(amount); }

    /// An empty name restores that language's default, kyats.
    static void SetCurrency(std::string_view mm, std::string_view en);
    static const std::string& Currency() { return IsMm() ? CurrencyMm() : CurrencyEn(); }
    static const std::string& CurrencyMm() { return _currency.mm; }
    static const std::string& CurrencyEn() { return _currency.en; }

private:
    static inline Lang _current = Lang::Mm;
    static LocString _currency;
};

} // namespace quendari
