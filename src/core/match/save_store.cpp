/*
 * Reads, writes and deletes one named save, turning exceptions from storage or parsing into a
 * logged warning and an empty or false result. Two helpers word a save's age and reduce a save to
 * comparable text.
 */
#include "core/match/save_store.hpp"

#include "base/log.hpp"
#include "base/storage.hpp"
#include "base/text.hpp"
#include "core/data/game_data_provider.hpp"
#include "core/data/loc.hpp"

#include <cmath>

namespace quendari {
namespace {

bool FitsItsBoard(const GameSave& save) {
    const BoardFile& board = GameDataProvider::Board(save.boardId);
    // A scale that is missing or not positive counts as 1. The comparison allows a tiny
    // difference, since the scales are floating-point numbers.
    const double moneyScale = save.moneyScale > 0 ? save.moneyScale : 1;
    return save.squareCount == std::ssize(board.squares) && std::abs(moneyScale - board.MoneyScale()) <= 1e-9;
}

} // namespace

std::optional<GameSave> SaveStore::ReadSave() const {
    try {
        const auto text = _storage.ReadOrRecover(_name);
        if (!text) return std::nullopt;
        auto save = GameSave::FromJson(*text);
        // Thrown only to reach the handler below, so that unreadable text is logged like any other
        // failure.
        if (!save) throw std::runtime_error(Cat(_name, ": not a saved game"));
        // A finished game, or one that no longer fits its board, is passed over without a warning.
        if (save->phase != Phase::GameOver && FitsItsBoard(*save)) return save;
    } catch (const std::exception& error) {
        Log::Warning(Cat("သိမ်းထားသော ပွဲကို ဖတ်၍ မရပါ: ", error.what()));
    }
    return std::nullopt;
}

bool SaveStore::WriteSave(const GameSave& save) {
    return WriteSave([&save] { return save; });
}

bool SaveStore::WriteSave(const std::function<GameSave()>& capture) {
    try {
        // The capture runs inside the try, so a failure while composing the save also returns
        // false.
        _storage.Write(_name, capture().ToJson());
        return true;
    } catch (const std::exception& error) {
        Log::Warning(Cat("ပွဲ သိမ်း၍ မရပါ: ", error.what()));
        return false;
    }
}

bool SaveStore::DeleteSave() {
    try {
        _storage.Erase(_name);
        return true;
    } catch (const std::exception& error) {
        Log::Warning(Cat("သိမ်းထားသော ပွဲကို ဖျက်၍ မရပါ: ", error.what()));
        return false;
    }
}

std::string SavedAgo(std::optional<std::time_t> savedAt, std::time_t now) {
    if (!savedAt) return {};
    // Each unit is cut down to whole numbers: 7,500 seconds are 125 minutes, hence 2 hours. If the
    // clock was set back, the negative result falls under one minute and reads "just now".
    const std::int64_t minutes = (std::int64_t{now} - *savedAt) / 60;
    const std::int64_t hours = minutes / 60;
    const std::int64_t days = hours / 24;
    if (minutes < 1) return Loc::T("ယခုလေးတင်", "just now");
    if (hours < 1) return Loc::T(Loc::Number(minutes) + " မိနစ်က", Cat(minutes, " min ago"));
    if (days < 1) return Loc::T(Loc::Number(hours) + " နာရီက", Cat(hours, hours == 1 ? " hour ago" : " hours ago"));
    return Loc::T(Loc::Number(days) + " ရက်က", Cat(days, days == 1 ? " day ago" : " days ago"));
}

std::string Normalised(GameSave save) {
    // The save time and the recent log are dropped, so two saves that differ only in these give
    // the same text. The parameter is a copy, and the caller's save keeps both.
    save.savedAtUtc.clear();
    save.recentLog.clear();
    return save.ToJson();
}

} // namespace quendari
