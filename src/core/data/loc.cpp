/*
 * Formats numbers and money for the shown language and holds the currency names. `GroupedNumber`
 * builds the digits and commas in a buffer inside the object; `Number` copies its text out and
 * `Money` adds the currency. `SetLanguage` tells listeners through `OnLanguageChanged`.
 */
#include "core/data/loc.hpp"

namespace quendari {
namespace {

constexpr LocText Kyats{"ကျပ်", "Ks"};
// Thirty bytes of UTF-8 over ten digits give 3, so '4' starts at byte 12.
constexpr std::size_t MyanmarDigitBytes = Loc::MyanmarDigits.size() / 10;
constexpr int DigitsPerGroup = 3;

std::string_view MyanmarDigit(char digit) {
    return {&Loc::MyanmarDigits[static_cast<std::size_t>(digit - '0') * MyanmarDigitBytes], MyanmarDigitBytes};
}

/// A grouped number, written from its last digit backwards into a buffer of its own: the rules format several for
/// every action.
class GroupedNumber {
public:
    explicit GroupedNumber(std::int64_t value) {
        const bool myanmar = Loc::IsMm() && Loc::UseMyanmarDigits;
        // Negating as unsigned also works for the lowest `int64_t`, whose magnitude doesn't fit
        // the signed type.
        std::uint64_t rest = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        // The first pass always runs, so 0 gives "0". For 1500000, commas go in before the fourth
        // and seventh digits from the right.
        for (int digits = 0; digits == 0 || rest > 0; ++digits, rest /= 10) {
            if (digits > 0 && digits % DigitsPerGroup == 0) Prepend(",");
            const auto digit = static_cast<char>('0' + rest % 10);
            if (myanmar)
                Prepend(MyanmarDigit(digit));
            else
                Prepend({&digit, 1});
        }
        if (value < 0) Prepend("-");
    }

    // The view points into this object, so it must not outlive it.
    std::string_view Text() const { return {_buffer + _start, Capacity - _start}; }

private:
    // 1 + 19 × 3 + 6 = 64 bytes, which the lowest `int64_t` fills exactly.
    static constexpr std::size_t Capacity = 64; ///< A sign, 19 Burmese digits and 6 commas.

    void Prepend(std::string_view piece) {
        _start -= piece.size();
        piece.copy(_buffer + _start, piece.size());
    }

    char _buffer[Capacity]{};
    std::size_t _start = Capacity;
};

} // namespace

Signal<Lang> Loc::OnLanguageChanged;
LocString Loc::_currency{std::string(Kyats.mm), std::string(Kyats.en)};

void Loc::SetLanguage(Lang lang) {
    if (lang == _current) return;
    // Set before the signal, so listeners that ask `Loc` get the new language.
    _current = lang;
    OnLanguageChanged.Emit(lang);
}

std::string Loc::ToMyanmarDigits(std::string_view input) {
    std::string text;
    for (const char c : input) {
        if (c >= '0' && c <= '9')
            text += MyanmarDigit(c);
        else
            text += c;
    }
    return text;
}

std::string Loc::Number(std::int64_t value) {
    return std::string(GroupedNumber(value).Text());
}

std::string Loc::Money(quendari::Money amount) {
    const GroupedNumber number(amount);
    std::string text;
    text.reserve(number.Text().size() + 1 + Currency().size());
    text += number.Text();
    text += ' ';
    text += Currency();
    return text;
}

void Loc::SetCurrency(std::string_view mm, std::string_view en) {
    // Each name falls back by itself: an empty `en` gives "Ks" and keeps the given `mm`.
    _currency = {std::string(mm.empty() ? Kyats.mm : mm), std::string(en.empty() ? Kyats.en : en)};
}

} // namespace quendari
