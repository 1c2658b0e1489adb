#pragma once

#include "core/rules/game_save.hpp"

#include <functional>

namespace quendari {

class Storage;

/// The one saved local game. Failures of any kind, not only those of files, are logged as warnings and never thrown:
/// the game goes on without its file.
class SaveStore {
public:
    static constexpr std::string_view SaveFile = "quendari-save.json";
    static constexpr std::string_view SmokeSaveFile = "quendari-smoke-save.json";

    /// The self-check mode keeps to a file of its own.
    SaveStore(Storage& storage, bool smoke) : _storage(storage), _name(smoke ? SmokeSaveFile : SaveFile) {}

    /// The saved game, when it is readable, unfinished and fits its board. Leaves the selected board as it was.
    std::optional<GameSave> ReadSave() const;
    /// These tell whether they succeeded. A save captured by `capture` is captured under the same care as its write.
    bool WriteSave(const GameSave& save);
    bool WriteSave(const std::function<GameSave()>& capture);
    bool DeleteSave();

private:
    Storage& _storage;
    std::string_view _name;
};

/// "5 min ago"; empty without a time.
std::string SavedAgo(std::optional<std::time_t> savedAt, std::time_t now);

/// A save's text without its time and its log tail, which a resume does not reproduce.
std::string Normalised(GameSave save);

} // namespace quendari
