#include "core/data/loc.hpp"

#include <charconv>

namespace quendari {
namespace {

constexpr LocText Kyats{"ကျပ်", "Ks"};
constexpr std::size_t MyanmarDigitBytes = Loc::MyanmarDigits.size() / 10;
constexpr std::size_t DigitsPerGroup = 3;

void AppendMyanmarDigit(std::string& text, char digit) {
    text += Loc::MyanmarDigits.substr(static_cast<std::size_t>(digit - '0') * MyanmarDigitBytes, MyanmarDigitBytes);
}

/// The grouped number, with room reserved for `suffixSize` more bytes.
std::string Grouped(std::int64_t value, std::size_t suffixSize) {
    char buffer[20];
    std::string_view digits(buffer,
                            static_cast<std::size_t>(std::to_chars(buffer, std::end(buffer), value).ptr - buffer));
    const bool myanmar = Loc::IsMm() && Loc::UseMyanmarDigits;

    std::string text;
    text.reserve(digits.size() * (myanmar ? MyanmarDigitBytes : 1) + digits.size() / DigitsPerGroup + suffixSize);
    if (value < 0) {
        text += '-';
        digits.remove_prefix(1);
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % DigitsPerGroup == 0) text += ',';
        if (myanmar)
            AppendMyanmarDigit(text, digits[i]);
        else
            text += digits[i];
    }
    return text;
}

} // namespace

Signal<Lang> Loc::OnLanguageChanged;
LocString Loc::_currency{std::string(Kyats.mm), std::string(Kyats.en)};

void Loc::SetLanguage(Lang lang) {
    if (lang == _current) return;
    _current = lang;
    OnLanguageChanged.Emit(lang);
}

std::string Loc::ToMyanmarDigits(std::string_view input) {
    std::string text;
    for (const char c : input) {
        if (c >= '0' && c <= '9')
            AppendMyanmarDigit(text, c);
        else
            text += c;
    }
    return text;
}

std::string Loc::Number(std::int64_t value) {
    return Grouped(value, 0);
}

std::string Loc::Money(quendari::Money amount) {
    std::string text = Grouped(amount, 1 + Currency().size());
    text += ' ';
    text += Currency();
    return text;
}

void Loc::SetCurrency(std::string_view mm, std::string_view en) {
    _currency = {std::string(mm.empty() ? Kyats.mm : mm), std::string(en.empty() ? Kyats.en : en)};
}

} // namespace quendari
