#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/rules/game_action.hpp"
#include "core/rules/log_entry.hpp"

namespace quendari {

/// The names of an enumeration's values, by value; the argument only picks the table. Saves store these names.
std::span<const std::string_view> NamesOf(ActionKind);
std::span<const std::string_view> NamesOf(BotLevel);
std::span<const std::string_view> NamesOf(BotStyle);
std::span<const std::string_view> NamesOf(Festival);
std::span<const std::string_view> NamesOf(GameEventKind);
std::span<const std::string_view> NamesOf(Phase);
std::span<const std::string_view> NamesOf(RuleSet);

/// False for a number from outside that stands for none of the enumeration's values.
template <class Enum>
bool IsNamed(Enum value) {
    return static_cast<std::size_t>(value) < NamesOf(value).size();
}

/// "AwaitRoll" for `Phase::AwaitRoll`; the number of a value without a name.
template <class Enum>
std::string NameOf(Enum value) {
    const int number = static_cast<int>(value);
    return IsNamed(value) ? std::string(NamesOf(value)[number]) : std::to_string(number);
}

} // namespace quendari
