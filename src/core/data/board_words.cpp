/*
 * Looks up board wording through `GameDataProvider` on each call, so a change of board or language
 * shows in the next text.
 */
#include "core/data/board_words.hpp"

#include "base/text.hpp"
#include "core/data/game_data_provider.hpp"
#include "core/data/loc.hpp"

namespace quendari {

std::string JailMm() {
    return GameDataProvider::Board().JailMm();
}

std::string JailShort() {
    return GameDataProvider::Board().JailShortMm();
}

std::string HotelWord() {
    return Loc::T(GameDataProvider::Board().Hotel());
}

std::string HotelTitle() {
    std::string word = HotelWord();
    return word.replace(0, 1, ToUpperAscii(word.substr(0, 1)));
}

std::string BankWord() {
    return Loc::T(GameDataProvider::Board().Bank());
}

std::string SalaryWord() {
    return Loc::T(GameDataProvider::Board().Salary());
}

// `nth` counts down only on squares of the type: with 1, the first match lowers it to 0 and the
// second returns.
std::string BoardSquareName(SquareType type, int nth) {
    for (const SquareDef& square : GameDataProvider::Board().squares)
        if (square.Type() == type && nth-- == 0) return Loc::T(square.Name());
    return {};
}

std::string BoardCaption(std::string_view boardId) {
    // `Find` turns an unknown id into the default board, so that caption is empty too.
    const BoardInfo& board = GameDataProvider::Find(boardId);
    return board.id == GameDataProvider::DefaultBoard ? std::string() : board.Name() + "  •  ";
}

} // namespace quendari
