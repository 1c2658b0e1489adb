/*
 * Turns a card's action keyword into a `CardAction` through one table lookup and remembers a hit
 * in the card, so `Action` and `IsJailFree` share it.
 */
#include "core/data/cards.hpp"

#include "core/data/errors.hpp"
#include "core/data/keyword.hpp"

namespace quendari {
namespace {

/// In the order of `CardAction`.
constexpr std::string_view ActionKeywords[] = {"money",    "moneyperhouse",    "collectfromeach", "payeach",
                                               "moveto",   "moveby",           "movetonearest",   "gotojail",
                                               "jailfree", "moneyperproperty", "allmoney"};

} // namespace

CardAction CardDef::ParseAction(std::string_view raw) {
    if (const auto found = FindKeyword(ActionKeywords, raw)) return static_cast<CardAction>(*found);
    throw FormatError("မသိသော ကတ် လုပ်ဆောင်ချက်: '" + std::string(raw) + "'");
}

CardAction CardDef::Action() const {
    // On a miss, `ParseAction` repeats the lookup just to throw its `FormatError`.
    return TryParse() ? *_action : ParseAction(action);
}

bool CardDef::IsJailFree() const {
    return TryParse() && *_action == CardAction::JailFree;
}

// Only a hit is stored: "MoveTo" gives index 4, hence `CardAction::MoveTo`, after which `action`
// is no longer read.
bool CardDef::TryParse() const {
    if (_action) return true;
    if (const auto found = FindKeyword(ActionKeywords, action)) _action = static_cast<CardAction>(*found);
    return _action.has_value();
}

} // namespace quendari
