/*
 * Mends the grammar with a fixed list of phrase replacements, run one after another over the whole
 * text.
 */
#include "core/data/second_person.hpp"

#include "base/text.hpp"

namespace quendari {
namespace {

constexpr std::pair<std::string_view, std::string_view> Agreements[] = {
    {"You's", "Your"},
    {"You is", "You are"},
    {"You has", "You have"},
    {"You does", "You do"},
    {"You goes", "You go"},
    {"You bids", "You bid"},
    {"You buys", "You buy"},
    {"You drops", "You drop"},
    {"You gets", "You get"},
    {"You collects", "You collect"},
    {"You pays", "You pay"},
    {"You rolls", "You roll"},
    {"You uses", "You use"},
    {"You wins", "You win"},
    {"You, the richest, gives", "You, the richest, give"},
};

} // namespace

std::string InSecondPerson(std::string text) {
    if (!Contains(text, "You")) return text;
    // Each pass works on the result of the one before, so a text with several such phrases is
    // mended throughout: "You pays, You rolls" ends as "You pay, You roll".
    for (const auto& [composed, spoken] : Agreements) text = ReplaceAll(text, composed, spoken);
    return text;
}

} // namespace quendari
