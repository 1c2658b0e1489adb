#pragma once

#include "base/signal.hpp"
#include "core/player/profile.hpp"

#include <optional>

namespace quendari {

class Environment;
class Storage;

/// The profile of this device and its file. Failures are logged as warnings and never thrown, and a file that cannot
/// be read is moved aside, never overwritten. The self-check's profile lives in memory only.
class ProfileStore {
public:
    static constexpr std::string_view ProfileFile = "quendari-profile.json";

    ProfileStore(Storage& storage, const Environment& environment) : _storage(storage), _environment(environment) {}

    /// The cue to upload: it follows every `SaveProfile`, also one whose write failed. After a damaged file it stays
    /// silent until `Replace`, so that a blank profile never takes the place of the cloud's.
    Signal<> saved;

    /// Reads the file and applies its cosmetics on first use. The reference lasts as long as the store.
    Profile& LoadProfile();
    void SaveProfile();
    /// Applies the profile's dice and mat, and saves.
    void CosmeticsChanged();
    /// Takes the outcome of a cloud sync and applies its cosmetics, without saving.
    void Replace(Profile profile);

private:
    Profile ReadProfile();
    void SetDamagedFileAside();

    Storage& _storage;
    const Environment& _environment;
    std::optional<Profile> _profile;
    std::string _damagedFile; ///< Still in the way of the next write.
    bool _recordsLost = false;
};

} // namespace quendari
