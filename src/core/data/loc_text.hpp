#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quendari {

enum class Lang { Mm, En };

/// A Burmese text and its English twin, not owned: the cell type of constant tables.
struct LocText {
    std::string_view mm;
    std::string_view en;

    constexpr std::string_view In(Lang lang) const { return lang == Lang::Mm ? mm : en; }
};

/// A text composed at run time in both languages.
struct LocString {
    std::string mm;
    std::string en;

    operator LocText() const { return {mm, en}; }
};

/// What may fill a "{0}" slot: one text for both languages, or a pair. Numbers are left out on purpose, so that every
/// call site says whether it wants `Loc::Number` or plain digits.
struct TextArg {
    TextArg(const char* same) : TextArg(std::string_view(same)) {}
    TextArg(const std::string& same) : text{same, same} {}
    TextArg(std::string_view same) : text{same, same} {}
    TextArg(LocText pair) : text(pair) {}
    TextArg(const LocString& pair) : text(pair) {}

    LocText text;
};

/// `pattern` with "{0}" to "{9}" replaced by the `lang` half of the arguments. Any other brace is kept, and the
/// arguments themselves are never searched for slots, so a player's name is safe in one.
std::string FillSlots(std::string_view pattern, Lang lang, std::initializer_list<TextArg> args);

} // namespace quendari
