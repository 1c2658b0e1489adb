/*
 * Sets up a match with a fixed seed and shows it on the 2D table, without a loop that would keep
 * the two in step.
 */
#include "support/screens/table_screen.hpp"

#include "core/player/game_setup.hpp"
#include "core/player/seats.hpp"

namespace quendari {
namespace {

GameSetup FourSeats(std::string boardId) {
    GameSetup setup{.boardId = std::move(boardId), .rules = HouseRules::Myanmar(), .seed = 7};
    for (int seat = 0; seat < Seats; ++seat)
        setup.players.push_back({seat, Loc::T(BotNames[seat]), AvatarLook::Default(seat), seat > 0});
    return setup;
}

} // namespace

TableScreen::TableScreen(int width, int height, Lang language, std::string boardId)
    : ShellScreen(width, height, language), match(FourSeats(std::move(boardId))) {
    shell.BuildPopupLayer();
    table.ShowBoard2D();
    driver.Settle();
}

void TableScreen::Play(int decisions) {
    for (int i = 0; i < decisions && !match.IsOver(); ++i) match.Brain(match.Engine().Actor()).Step();
    // Taking the events empties the queue, quiet ones included, though those are not logged.
    for (const LogEntry& event : match.TakePendingEvents())
        if (!event.quiet) match.Activity().AddToLogText(event.Text());
    // The view holds its own copy of the state, which must be current before the table is
    // refreshed.
    match.View().CopyFrom(match.State());
    table.RefreshAll();
}

} // namespace quendari
