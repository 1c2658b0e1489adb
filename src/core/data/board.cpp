/*
 * Answers questions about a loaded board: its words with their defaults, its money scale, and
 * which squares form a group. Group lookups by square go through a table that is built from
 * `groups` and `squares` on first use and then kept, so both must be complete before the first
 * such call. Lookups by id compare texts instead, and `SquaresInGroup` does so only until it finds
 * a square whose list it can hand out.
 */
#include "core/data/board.hpp"

#include <algorithm>
#include <cmath>

#include "base/maths.hpp"
#include "core/data/errors.hpp"
#include "core/data/keyword.hpp"

namespace quendari {
namespace {

/// In the order of `SquareType`.
constexpr std::string_view TypeKeywords[] = {"go",    "property", "transport", "utility",     "chance",
                                             "chest", "tax",      "jail",      "freeparking", "gotojail"};

constexpr double MortgageInterest = 0.1;

// Returns a view of one of its arguments, so that text must outlive the result.
std::string_view Or(std::string_view text, std::string_view fallback) {
    return text.empty() ? fallback : text;
}

} // namespace

SquareType SquareDef::ParseType(std::string_view raw) {
    // The keyword's position becomes the enum value, so a type added to one list must go at the
    // same place in the other.
    if (const auto found = FindKeyword(TypeKeywords, raw)) return static_cast<SquareType>(*found);
    throw FormatError("မသိသော ကွက်အမျိုးအစား: '" + std::string(raw) + "'");
}

bool SquareDef::IsOwnable() const {
    const SquareType kind = Type();
    return kind == SquareType::Property || kind == SquareType::Transport || kind == SquareType::Utility;
}

Money SquareDef::UnmortgageCost() const {
    // The interest is rounded to whole money before it is added: a mortgage of 30,000 costs 33,000
    // to lift.
    return mortgage + RoundToInt64(static_cast<double>(mortgage) * MortgageInterest);
}

std::string BoardFile::TransportsMm() const {
    return std::string(Or(meta.transportsMm, "လေဆိပ်၊ အမြန်လမ်း၊ သင်္ဘောလမ်း"));
}

std::string BoardFile::JailMm() const {
    return std::string(Or(meta.jailMm, "အကျဉ်းထောင်"));
}

std::string BoardFile::JailShortMm() const {
    // A board's own jail word replaces both the long and the short form; only the defaults differ.
    return std::string(Or(meta.jailMm, "ထောင်"));
}

LocText BoardFile::UtilityFee() const {
    return {Or(meta.utilityFeeMm, "မီတာခ"), Or(meta.utilityFeeEn, "Meter charge")};
}

LocText BoardFile::Hotel() const {
    return {Or(meta.hotelMm, "ဟိုတယ်"), Or(meta.hotelEn, "hotel")};
}

LocText BoardFile::Bank() const {
    return {Or(meta.bankMm, "ဘဏ်"), Or(meta.bankEn, "bank")};
}

LocText BoardFile::Salary() const {
    return {Or(meta.salaryMm, "လစာ"), Or(meta.salaryEn, "salary")};
}

Money BoardFile::Scaled(Money amount) const {
    if (amount == 0) return 0;
    // Works on the magnitude and restores the sign afterwards, so a charge and a payment of the
    // same size scale alike. At a scale of 0.001, 400 becomes 1 and -400 becomes -1; only 0 stays
    // 0.
    const Money magnitude = std::max<Money>(1, RoundToInt64(std::abs(static_cast<double>(amount)) * MoneyScale()));
    return amount < 0 ? -magnitude : magnitude;
}

const GroupDef* BoardFile::Group(std::string_view id) const {
    if (id.empty()) return nullptr;
    // Of two groups with one id, the later holds.
    const auto found =
        std::find_if(groups.rbegin(), groups.rend(), [&](const GroupDef& group) { return SameKeyword(group.id, id); });
    return found == groups.rend() ? nullptr : &*found;
}

const std::vector<int>& BoardFile::SquaresInGroup(std::string_view groupId) const {
    static const std::vector<int> None;
    for (int square = 0; HasSquare(square); ++square) {
        // Any square carrying the id will do, as all squares with the same group text have equal
        // lists.
        if (squares[square].group == groupId) return SquaresInGroupOf(square);
    }
    return None;
}

const GroupDef* BoardFile::GroupOf(int square) const {
    const int group = Links(square).group;
    return group < 0 ? nullptr : &groups[group];
}

const SquareDef* BoardFile::FirstOfType(SquareType type) const {
    const auto found =
        std::find_if(squares.begin(), squares.end(), [&](const SquareDef& square) { return square.Type() == type; });
    return found == squares.end() ? nullptr : &*found;
}

void BoardFile::LinkGroups() const {
    std::vector<GroupLinks> all;
    for (const SquareDef& square : squares) {
        GroupLinks links;
        // `Group` points into `groups`, so the subtraction gives an index. It ignores letter case,
        // while membership below needs the exact text.
        if (const GroupDef* group = Group(square.group)) links.group = static_cast<int>(group - groups.data());
        for (const SquareDef& other : squares) {
            // Members are recorded by their own `i`, which callers use as an index into the
            // squares. A square that is no city still gets the list of cities sharing its group
            // text.
            if (other.CanBuild() && other.group == square.group) links.members.push_back(other.i);
        }
        all.push_back(std::move(links));
    }
    // Stored only when complete: if an unknown type throws midway, the table stays empty and the
    // next call starts again.
    _links = std::move(all);
}

} // namespace quendari
