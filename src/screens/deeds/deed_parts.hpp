#pragma once

#include "art/kit/ui.hpp"

/// Small pieces that the deed, holdings, debt and trade screens share.
namespace quendari {

struct GameState;

/// `DeedBand`, faded while the square is mortgaged.
Colour HoldingBand(const GameState& state, int square);

ui::Element& CloseButton(Ui::Action close);

/// A line of information under a table.
ui::Element& DeedNote(std::string text);
/// A line of advice or a refusal under a trade.
ui::Element& TradeNote(std::string text, Colour colour);
/// The height that a trade note of one line takes, with its gap below.
float OneLineTradeNote();

/// One side of a trade, empty under its heading.
ui::Element& TradeWell(std::string heading, Colour colour);

/// One square of a trade. With an action it is a button with a tick box, unless it is not `enabled`.
ui::Element& PropertyChip(const GameState& state, int square, bool selected = false, Ui::Action onClick = {},
                          bool enabled = true);
inline constexpr const char* TradeChipClass = "trade-chip";

/// Fades a button that cannot be used now.
ui::Element& Offered(ui::Element& button, bool enabled);

} // namespace quendari
