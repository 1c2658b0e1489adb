#include "core/data/loc_text.hpp"

#include <algorithm>

namespace quendari {
namespace {

constexpr std::size_t SlotLength = 3;

/// The argument that the slot at the start of `text` names, or null when the brace opens no slot.
const TextArg* SlotArgument(std::string_view text, std::initializer_list<TextArg> args) {
    if (text.size() < SlotLength || text[1] < '0' || text[1] > '9' || text[2] != '}') return nullptr;
    const auto slot = static_cast<std::size_t>(text[1] - '0');
    return slot < args.size() ? args.begin() + slot : nullptr;
}

} // namespace

std::string FillSlots(std::string_view pattern, Lang lang, std::initializer_list<TextArg> args) {
    // Written in place rather than appended, since every log entry has two of these texts. The room is exact unless a
    // slot is repeated.
    std::size_t room = pattern.size();
    for (const TextArg& arg : args) room += arg.text.In(lang).size();
    std::string text(room, '\0');
    std::size_t length = 0;
    const auto write = [&](std::string_view piece) {
        if (length + piece.size() > text.size()) text.resize(std::max(2 * text.size(), length + piece.size()));
        std::char_traits<char>::copy(text.data() + length, piece.data(), piece.size());
        length += piece.size();
    };

    for (;;) {
        const auto brace = pattern.find('{');
        write(pattern.substr(0, brace));
        if (brace == std::string_view::npos) break;
        pattern.remove_prefix(brace);
        const TextArg* arg = SlotArgument(pattern, args);
        write(arg ? arg->text.In(lang) : "{");
        pattern.remove_prefix(arg ? SlotLength : 1);
    }
    text.resize(length);
    return text;
}

} // namespace quendari
