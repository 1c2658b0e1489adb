/*
 * Merges the account's cloud profile with the local one, then uploads after saves. `CloudSync`
 * fetches the cloud copy and `Reconcile` settles owner, records and revision; from then on
 * `Synced` holds and the store's saved signal can start `Upload`. Each upload names the revision
 * it builds on, and a conflict leads to a fetch, a merge and another try. Records of a replaced
 * account wait in a file of their own until that player syncs again.
 */
#include "net/online/cloud_profile.hpp"

#include "base/log.hpp"
#include "base/preferences.hpp"
#include "base/storage.hpp"
#include "base/text.hpp"
#include "core/player/profile_store.hpp"

#include <cctype>

namespace quendari {
namespace {

// The sixth conflict in one `Upload` is logged as a failure and not merged.
constexpr int MaxConflicts = 5;

// Only letters and digits of the id reach the file name: "ab-12" gives
// "quendari-profile-ab12.json".
std::string SetAsideFile(std::string owner) {
    std::erase_if(owner, [](unsigned char character) { return std::isalnum(character) == 0; });
    return Cat("quendari-profile-", owner, ".json");
}

std::optional<Profile> Parse(const std::string& text) {
    try {
        return Profile::FromJson(text);
    } catch (const JsonError& error) {
        Log::Warning(Cat("cloud profile: bad data — ", error.what()));
        return std::nullopt;
    }
}

} // namespace

Profile CloudProfile::Merged(const Profile& local, const std::optional<Profile>& other) {
    return other ? MergeProfiles(local, *other) : local;
}

CloudProfile::CloudProfile(Online& online, ProfileStore& profiles, Storage& storage, Preferences& preferences,
                           Scheduler& scheduler, bool enabled)
    : _online(online), _profiles(profiles), _storage(storage), _preferences(preferences), _enabled(enabled),
      _onSaved(profiles.saved.Connect([this] { CloudPushProfile(); })), _sync(scheduler), _upload(scheduler) {}

// Once synced, only the guest switch is refreshed, since a guest may have become a full account
// under the same id.
void CloudProfile::CloudSyncProfile() {
    if (!_enabled || !_online.SignedIn()) return;
    if (Synced())
        _preferences.SetSwitch(CloudOwnerGuestPref, _online.IsGuest());
    else if (!_sync.Busy())
        _sync.Start(CloudSync());
}

TaskOf<ErrorText> CloudProfile::DeleteAccount() {
    // Copied, because the id may be different once the deletion has finished.
    const std::string player = _online.PlayerId();
    if (ErrorText error = co_await _online.DeleteAccount()) co_return error;
    _cloudSyncedFor.clear();
    // Without an owner, `Reconcile` merges the local records into the next account and does not
    // replace them.
    _preferences.Remove(CloudOwnerPref);
    _preferences.Remove(CloudOwnerGuestPref);
    DiscardSetAside(player);
    co_return std::nullopt;
}

Task CloudProfile::CloudSync() {
    const std::optional<CloudCopy> cloud = co_await Fetch();
    try {
        if (cloud) Reconcile(*cloud);
    } catch (const FileError& error) {
        Log::Warning(Cat("cloud profile: not synced — ", error.what()));
    }
}

void CloudProfile::Reconcile(const CloudCopy& cloud) {
    const std::string& player = _online.PlayerId();
    const std::string owner = _preferences.GetString(CloudOwnerPref);
    // Local records are replaced only if they belong to another account known not to be a guest. A
    // guest's, or those with no recorded owner or guest switch, are merged instead.
    const bool replace = !owner.empty() && owner != player && _preferences.GetInt(CloudOwnerGuestPref, 1) == 0;
    const Profile local = _profiles.LoadProfile();
    // Must come before `Replace`: if it throws, the local records and their owner stay as they
    // were.
    if (replace) SetAside(owner, local);
    const Profile base = replace ? cloud.profile.value_or(Profile{.xpSeeded = true}) : Merged(local, cloud.profile);
    const Profile result = Merged(base, ReadSetAside(player));
    const bool changedHere = result != local;
    const bool upload = result != cloud.profile;

    // An upload still running would carry the revision and records from before this sync.
    _upload.Cancel();
    _profiles.Replace(result);
    _preferences.SetString(CloudOwnerPref, player);
    _preferences.SetSwitch(CloudOwnerGuestPref, _online.IsGuest());
    // `Synced` needs this, so it is set before `SaveProfile`, whose signal starts the upload only
    // when synced.
    _cloudSyncedFor = player;
    _revision = cloud.revision;
    Log::Info(Cat("cloud profile: synced (replace=", TrueFalse(replace), " changedHere=", TrueFalse(changedHere),
                  " upload=", TrueFalse(upload), ")"));
    // Also saves when only the cloud is behind, because saving is what triggers the upload.
    if (changedHere || upload) _profiles.SaveProfile();
    if (changedHere) Changed.Emit(replace ? Change::Switched : Change::Restored);
}

TaskOf<std::optional<CloudProfile::CloudCopy>> CloudProfile::Fetch() {
    // A copy to compare with after each wait: data loaded for one player must not be merged into
    // another's.
    const std::string player = _online.PlayerId();
    const CloudRecord record = co_await _online.CloudLoad(std::string(CloudProfileKey));
    if (record.error) Log::Warning("cloud profile: load failed — " + *record.error);
    if (record.error || _online.PlayerId() != player) co_return std::nullopt;

    CloudCopy cloud{.revision = record.revision};
    // An account with nothing stored still succeeds, with no profile but with the revision that
    // the first upload needs.
    if (!record.value || record.value->empty()) co_return cloud;
    cloud.profile = Parse(*record.value);
    if (cloud.profile) co_return cloud;

    // A newer version may have written it, so it is kept before anything can replace it.
    const CloudReceipt kept = co_await _online.CloudSave(std::string(UnreadableKey), *record.value);
    if (kept.error) Log::Warning("cloud profile: upload failed — " + *kept.error);
    // If the unreadable text could not be kept, the sync is given up, so nothing overwrites it.
    if (kept.error || _online.PlayerId() != player) co_return std::nullopt;
    co_return cloud;
}

void CloudProfile::CloudPushProfile() {
    // Noted even when no upload can start now: a running `Upload` picks it up in its next round.
    _unsent = true;
    if (Synced() && !_upload.Busy()) _upload.Start(Upload());
}

Task CloudProfile::Upload() {
    // Clearing `_unsent` before the save means that a change made during the wait sets it again
    // and gets its own round. Any number of saves during one upload thus cost one more upload.
    for (int conflicts = 0; Synced() && std::exchange(_unsent, false);) {
        const CloudReceipt receipt =
            co_await _online.CloudSave(std::string(CloudProfileKey), _profiles.LoadProfile().ToJson(), _revision);
        if (!receipt.error) {
            _revision = receipt.revision;
            // The cloud now holds what `Reconcile` merged from this file, so the file is no longer
            // needed.
            DiscardSetAside(_cloudSyncedFor);
        } else if (!receipt.conflict || ++conflicts > MaxConflicts) {
            Log::Warning("cloud profile: upload failed — " + *receipt.error);
        } else if (Synced()) {
            const std::optional<CloudCopy> cloud = co_await Fetch();
            // Its save sets `_unsent`, which makes the loop try again with the new revision. When
            // the fetch fails, the loop ends until the next save.
            if (cloud) MergeIn(*cloud);
        }
    }
}

/// Saving asks for the next upload.
void CloudProfile::MergeIn(const CloudCopy& cloud) {
    _revision = cloud.revision;
    _profiles.Replace(Merged(_profiles.LoadProfile(), cloud.profile));
    _profiles.SaveProfile();
}

std::optional<Profile> CloudProfile::ReadSetAside(const std::string& owner) const {
    const std::optional<std::string> text = _storage.Read(SetAsideFile(owner));
    return text ? Parse(*text) : std::nullopt;
}

void CloudProfile::SetAside(const std::string& owner, const Profile& profile) {
    // Merges with what is already set aside, so a second switch away from the same account adds to
    // the file.
    _storage.Write(SetAsideFile(owner), Merged(profile, ReadSetAside(owner)).ToJson());
}

void CloudProfile::DiscardSetAside(const std::string& owner) {
    try {
        _storage.Remove(SetAsideFile(owner));
    } catch (const FileError& error) {
        Log::Warning(Cat("cloud profile: ", error.what()));
    }
}

} // namespace quendari
