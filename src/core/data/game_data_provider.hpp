#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/data/board.hpp"
#include "core/data/cards.hpp"

namespace quendari {

/// One board that the menus offer.
struct BoardInfo {
    std::string_view id;
    std::string_view boardPath;
    std::string_view cardsPath;
    std::string_view nameMm;
    std::string_view nameEn;
    std::string_view blurbMm;
    std::string_view blurbEn;

    std::string Name() const;
    std::string Blurb() const;
};

/// The catalogue of boards and the selected one. Files load on first use and then stay for the life of the process,
/// so games and views may keep references to them. Main thread only.
class GameDataProvider {
public:
    static constexpr std::string_view DefaultBoard = "myanmar";
    static constexpr std::array<BoardInfo, 2> Boards{{
        {DefaultBoard, "Data/board", "Data/cards", "မြန်မာတစ်ခွင်", "Across Myanmar", "ဟားခါးမှ ရန်ကုန်အထိ ယနေ့ခေတ် မြို့ ၂၂ မြို့",
         "22 cities of today, from Hakha to Yangon"},
        {"heritage", "Data/board-heritage", "Data/cards-heritage", "ရှေးမြို့တော်များ", "Ancient capitals",
         "တကောင်းမှ မန္တလေးအထိ ရာဇဝင်ထဲက မင်းနေပြည် ၂၂ မြို့", "22 royal cities of history, from Tagaung to Mandalay"},
    }};

    /// The board with exactly this id, else the default board.
    static const BoardInfo& Find(std::string_view id);
    static std::string BoardId() { return std::string(Info().id); }
    static const BoardInfo& Info();

    /// Selects and loads `Find(id)`, and hands its currency names to `Loc`.
    static void Select(std::string_view id);

    /// Throw `InvalidOperation` for a missing file and the loader's error for a bad one; the next call tries again.
    static const BoardFile& Board() { return Board(Info().id); }
    static const CardsFile& Cards() { return Cards(Info().id); }
    /// The same for any board, without selecting it.
    static const BoardFile& Board(std::string_view id);
    static const CardsFile& Cards(std::string_view id);

    /// Forgets the loaded files. Every reference to them must be gone.
    static void Reload();
};

} // namespace quendari
