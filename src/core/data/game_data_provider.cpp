/*
 * Keeps the selected board and a cache of parsed files in one shared `Shelf`. An id goes through
 * `Find` to a `BoardInfo`, whose path is the cache key; `Cached` answers from the map or has
 * `Load` read and parse the file. `Select` also loads the board, since it needs the currency names
 * for `Loc`.
 */
#include "core/data/game_data_provider.hpp"

#include <map>

#include "base/log.hpp"
#include "base/resources.hpp"
#include "base/text.hpp"
#include "core/data/errors.hpp"
#include "core/data/json_loader.hpp"
#include "core/data/loc.hpp"

namespace quendari {
namespace {

/// The selection, and the files loaded so far by their resource path.
struct Shelf {
    const BoardInfo* selected = &GameDataProvider::Boards.front();
    // The keys are views of the path literals in `Boards`, which outlive the maps.
    std::map<std::string_view, BoardFile> boards;
    std::map<std::string_view, CardsFile> cards;
};

Shelf& TheShelf() {
    static Shelf shelf;
    return shelf;
}

template <class File>
File Load(std::string_view resourcePath, File (*parse)(std::string_view)) {
    const std::string fileName = Cat(resourcePath, ".json");
    const std::optional<std::string> text = Resources::Load(fileName);
    if (!text) throw InvalidOperation(Resources::Folder() + fileName + " ကို မတွေ့ပါ။");
    try {
        return parse(*text);
    } catch (const std::exception& error) {
        // Logged here because the parser knows only a fixed name, and rethrown unchanged for the
        // caller.
        Log::Error(fileName + " ဖတ်ရာတွင် အမှား: " + error.what());
        throw;
    }
}

template <class File>
const File& Cached(std::map<std::string_view, File>& cache, std::string_view path, File (*parse)(std::string_view)) {
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    // `Load` runs before `emplace`, so a throw leaves no entry behind. Map nodes never move, so
    // returned references survive later loads.
    return cache.emplace(path, Load(path, parse)).first->second;
}

} // namespace

std::string BoardInfo::Name() const {
    return Loc::T(nameMm, nameEn);
}

std::string BoardInfo::Blurb() const {
    return Loc::T(blurbMm, blurbEn);
}

const BoardInfo& GameDataProvider::Find(std::string_view id) {
    for (const BoardInfo& info : Boards) {
        if (info.id == id) return info;
    }
    return Boards.front();
}

const BoardInfo& GameDataProvider::Info() {
    return *TheShelf().selected;
}

void GameDataProvider::Select(std::string_view id) {
    // Set first, because `Board()` without an id reads the selection.
    TheShelf().selected = &Find(id);
    const CurrencyDef& currency = Board().currency;
    Loc::SetCurrency(currency.symbolMm, currency.symbolEn);
}

const BoardFile& GameDataProvider::Board(std::string_view id) {
    return Cached(TheShelf().boards, Find(id).boardPath, JsonLoader::ParseBoard);
}

const CardsFile& GameDataProvider::Cards(std::string_view id) {
    return Cached(TheShelf().cards, Find(id).cardsPath, JsonLoader::ParseCards);
}

// The selection stays, so the next `Board()` reads the same board's file again.
void GameDataProvider::Reload() {
    TheShelf().boards.clear();
    TheShelf().cards.clear();
}

} // namespace quendari
