#include "core/data/loc_text.hpp"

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
    std::size_t room = pattern.size();
    for (const TextArg& arg : args) room += arg.text.In(lang).size();
    std::string text;
    text.reserve(room);

    for (auto brace = pattern.find('{'); brace != std::string_view::npos; brace = pattern.find('{')) {
        text += pattern.substr(0, brace);
        pattern.remove_prefix(brace);
        const TextArg* arg = SlotArgument(pattern, args);
        text += arg ? arg->text.In(lang) : "{";
        pattern.remove_prefix(arg ? SlotLength : 1);
    }
    text += pattern;
    return text;
}

} // namespace quendari
