#pragma once

#include <gmock/gmock.h>

#include "core/data/errors.hpp"
#include "core/data/loc.hpp"
#include "support/core/fixture_board.hpp"

namespace quendari::fixture {

using testing::ElementsAre;
using testing::HasSubstr;
using Event = GameEventKind;

inline constexpr Money StartingCash = SettingsDef{}.startingMoney;

/// A game on the fixture board, with English and kyats shown.
class RulesTest : public testing::Test {
protected:
    RulesTest() {
        Loc::SetLanguage(Lang::En);
        Loc::SetCurrency("", "");
        Restart(2);
    }
    ~RulesTest() override {
        Loc::SetLanguage(Lang::Mm);
        Loc::SetCurrency("", "");
    }

    void Restart(int players, const HouseRules& rules = HouseRules::Standard(), const CardsFile& cards = Cards()) {
        game = NewGame(players, rules, cards);
    }
    PlayerState& Seat(int index) { return game->state.players.at(index); }
    SquareState& At(int square) { return game->state.squares.at(square); }
    Phase Now() const { return game->state.phase; }
    /// What a seat has gained since the start.
    Money Gain(int index) { return Seat(index).cash - StartingCash; }
    /// The latest event of a kind.
    const LogEntry& Last(Event kind) const {
        for (auto entry = game->log.rbegin(); entry != game->log.rend(); ++entry) {
            if (entry->kind == kind) return *entry;
        }
        throw std::logic_error("no such event");
    }

    std::unique_ptr<GameEngine> game;
};

} // namespace quendari::fixture
