/*
 * Gives the text names of the rule enums, one overload per enum, with each name at the index of
 * its enumerator's value. The argument only selects the overload; its value is ignored. The tables
 * are static, so the returned spans stay valid after the call. Order is the rule to keep: a name
 * in the wrong place compiles but labels another value.
 */
#include "core/rules/enum_names.hpp"

namespace quendari {

std::span<const std::string_view> NamesOf(ActionKind) {
    static constexpr std::string_view Names[] = {
        "Roll",       "Buy",       "DeclineBuy", "Bid",        "PassBid",     "ResolveDebt",     "DeclareBankruptcy",
        "BuildHouse", "SellHouse", "Mortgage",   "Unmortgage", "PayJailFine", "UseJailFreeCard", "EndTurn",
        "Trade"};
    // Trade is value 14 and the table has 15 names. An enumerator inserted before Trade without a
    // name stops the build; one added after it goes unnoticed until this line names the new last
    // value.
    static_assert(std::size(Names) == static_cast<std::size_t>(ActionKind::Trade) + 1);
    return Names;
}

std::span<const std::string_view> NamesOf(BotLevel) {
    static constexpr std::string_view Names[] = {"None", "Easy", "Normal", "Hard"};
    static_assert(std::size(Names) == static_cast<std::size_t>(BotLevel::Hard) + 1);
    return Names;
}

std::span<const std::string_view> NamesOf(BotStyle) {
    static constexpr std::string_view Names[] = {"Balanced", "Buyer", "Saver", "Builder"};
    static_assert(std::size(Names) == static_cast<std::size_t>(BotStyle::Builder) + 1);
    return Names;
}

// None is a real entry at index 0, so Thingyan is at 1 and Tabaung at 5.
std::span<const std::string_view> NamesOf(Festival) {
    static constexpr std::string_view Names[] = {"None", "Thingyan", "Flood", "Thadingyut", "Harvest", "Tabaung"};
    static_assert(std::size(Names) == static_cast<std::size_t>(Festival::Tabaung) + 1);
    return Names;
}

std::span<const std::string_view> NamesOf(GameEventKind) {
    static constexpr std::string_view Names[] = {
        "Info",     "TurnStart",    "Roll",         "Doubles",    "Move",        "PassGo",     "Land",
        "Buy",      "Decline",      "AuctionStart", "Bid",        "AuctionPass", "AuctionWon", "AuctionNoBids",
        "Rent",     "Tax",          "Payment",      "Card",       "GoToJail",    "InJail",     "LeaveJail",
        "Build",    "SellBuilding", "Mortgage",     "Unmortgage", "Trade",       "Debt",       "DebtPaid",
        "Bankrupt", "Win",          "FreeParking",  "FirstLap",   "Festival"};
    // Checks the count only: 33 names for a last value of 32. Two swapped names would still pass.
    static_assert(std::size(Names) == static_cast<std::size_t>(GameEventKind::Festival) + 1);
    return Names;
}

std::span<const std::string_view> NamesOf(Phase) {
    static constexpr std::string_view Names[] = {"AwaitRoll", "AwaitJailChoice", "AwaitBuyDecision", "Auction",
                                                 "AwaitDebt", "AwaitEndTurn",    "GameOver"};
    static_assert(std::size(Names) == static_cast<std::size_t>(Phase::GameOver) + 1);
    return Names;
}

std::span<const std::string_view> NamesOf(RuleSet) {
    static constexpr std::string_view Names[] = {"Myanmar", "Standard"};
    static_assert(std::size(Names) == static_cast<std::size_t>(RuleSet::Standard) + 1);
    return Names;
}

} // namespace quendari
