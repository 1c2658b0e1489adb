/*
 * Reads the profile on first use, hands out one copy in memory and writes it back on request. Two
 * members carry a failed read forward: `_damagedFile` names a file that must be moved before the
 * next write, and `_recordsLost` holds back `saved` until `Replace` brings in a synced profile.
 */
#include "core/player/profile_store.hpp"

#include "base/log.hpp"
#include "base/storage.hpp"
#include "base/text.hpp"
#include "core/player/game_settings.hpp"
#include "core/player/progression.hpp"

namespace quendari {
namespace {

void WarnNotSaved(const FileError& error) {
    Log::Warning(Cat("မှတ်တမ်း သိမ်း၍ မရပါ: ", error.what()));
}

/// A file that is there but cannot be read counts too.
bool Exists(const Storage& storage, std::string_view name) {
    try {
        return storage.Read(name).has_value();
    } catch (const FileError&) {
        return true;
    }
}

/// An earlier damaged file may hold more than this one, so it keeps its name.
std::string NameForDamagedFile(const Storage& storage) {
    // The names run from ".bad" through ".bad2" to ".bad9". When the first eight are taken, the
    // last is returned without a check.
    constexpr int MaxKept = 9;
    const std::string first = Cat(ProfileStore::ProfileFile, ".bad");
    std::string name = first;
    for (int number = 2; number <= MaxKept && Exists(storage, name); ++number) name = Cat(first, number);
    return name;
}

} // namespace

Profile& ProfileStore::LoadProfile() {
    if (!_profile) {
        _profile = Smoke(_environment) ? Profile() : ReadProfile();
        // Experience decides which cosmetics are open, so it is seeded before they are applied.
        Progression::SeedXp(*_profile);
        Progression::ApplyCosmetics(*_profile, _environment);
    }
    return *_profile;
}

Profile ProfileStore::ReadProfile() {
    try {
        const auto text = _storage.ReadOrRecover(ProfileFile);
        // A missing file is a first start, not a loss: `_recordsLost` stays false and `saved` can
        // go out.
        return text ? Profile::FromJson(*text) : Profile();
    } catch (const std::runtime_error& error) {
        Log::Warning(Cat("မှတ်တမ်း ဖတ်၍ မရပါ: ", error.what()));
    }
    _recordsLost = true;
    // If the profile file itself is not there, it is the temporary one that has to be moved.
    _damagedFile = Cat(ProfileFile, Exists(_storage, ProfileFile) ? "" : Files::TemporarySuffix);
    try {
        SetDamagedFileAside();
    } catch (const FileError& error) {
        WarnNotSaved(error);
    }
    return {};
}

void ProfileStore::SetDamagedFileAside() {
    if (_damagedFile.empty()) return;
    _storage.Rename(_damagedFile, NameForDamagedFile(_storage));
    // A rename that throws skips this line, so the name is kept and the next save tries again.
    _damagedFile.clear();
}

void ProfileStore::SaveProfile() {
    if (!_profile || Smoke(_environment)) return;
    try {
        // Sharing one try block means that a failed move also skips the write, which would
        // otherwise replace the damaged file.
        SetDamagedFileAside();
        _storage.Write(ProfileFile, _profile->ToJson());
    } catch (const FileError& error) {
        WarnNotSaved(error);
    }
    if (!_recordsLost) saved.Emit();
}

void ProfileStore::CosmeticsChanged() {
    Progression::ApplyCosmetics(LoadProfile(), _environment);
    SaveProfile();
}

void ProfileStore::Replace(Profile profile) {
    // `LoadProfile` may set `_recordsLost`, so the flag is cleared only afterwards. Assigning
    // through the reference keeps references handed out earlier valid.
    LoadProfile() = std::move(profile);
    _recordsLost = false;
    Progression::ApplyCosmetics(*_profile, _environment);
}

} // namespace quendari
