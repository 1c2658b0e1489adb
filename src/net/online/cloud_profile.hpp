#pragma once

#include "base/signal.hpp"
#include "core/player/profile.hpp"
#include "net/online/online.hpp"

namespace quendari {

class ProfileStore;

/// Keeps the player's records with their account: reconciled once in a run, then uploaded at every save. No progress
/// is ever overwritten, whichever device or account made it. Failures are logged and never shown.
class CloudProfile {
public:
    static constexpr std::string_view CloudProfileKey = "profile";
    static constexpr std::string_view UnreadableKey = "profile.bad";
    /// Whose records this device synced last, and whether that was a guest.
    static constexpr std::string_view CloudOwnerPref = "quendari.cloud.owner";
    static constexpr std::string_view CloudOwnerGuestPref = "quendari.cloud.ownerGuest";

    enum class Change { Restored, Switched };

    static Profile Merged(const Profile& local, const std::optional<Profile>& other);

    CloudProfile(Online& online, ProfileStore& profiles, Storage& storage, Preferences& preferences,
                 Scheduler& scheduler, bool enabled);

    /// A sync has changed the records on this device.
    Signal<Change> Changed;

    /// Syncs in the background, unless that has been done for the signed-in player.
    void CloudSyncProfile();
    /// Deletes the account. The records on this device stay, and will be merged into the next account.
    TaskOf<ErrorText> DeleteAccount();

private:
    struct CloudCopy {
        std::optional<Profile> profile;
        std::int64_t revision = 0;
    };

    Task CloudSync();
    void Reconcile(const CloudCopy& cloud);
    /// None when it failed, or the player has changed meanwhile.
    TaskOf<std::optional<CloudCopy>> Fetch();
    void CloudPushProfile();
    Task Upload();
    void MergeIn(const CloudCopy& cloud);
    bool Synced() const { return _online.SignedIn() && _cloudSyncedFor == _online.PlayerId(); }

    /// The records that an account had here when another took its place.
    std::optional<Profile> ReadSetAside(const std::string& owner) const;
    void SetAside(const std::string& owner, const Profile& profile);
    void DiscardSetAside(const std::string& owner);

    Online& _online;
    ProfileStore& _profiles;
    Storage& _storage;
    Preferences& _preferences;
    const bool _enabled;
    std::string _cloudSyncedFor;
    std::int64_t _revision = 0;
    bool _unsent = false;
    Subscription _onSaved;
    TaskScope _sync;
    TaskScope _upload;
};

} // namespace quendari
