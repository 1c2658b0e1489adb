#include "server/services/cloud.hpp"

#include "net/online/wire/protocol.hpp"

namespace quendari::server::Cloud {
namespace {

using wire::Fault;

/// What a save would store beyond what is stored now, less what the player's account set aside for its first save;
/// less than nothing when it stores less. A new record also stores its player and key, in its row and in the index.
std::int64_t Added(const Call& call, const Json& records) {
    std::int64_t added = 0;
    for (const std::string& key : records.Keys()) {
        const Json& value = records[key]["value"];
        if (!value.IsString()) continue;
        const auto stored = call.database.Find("SELECT value FROM records WHERE player = $1 AND name = $2",
                                               {call.player, Checked(key)});
        const std::int64_t before =
            stored ? std::ssize(stored->Text(0)) : -2 * (std::ssize(key) + std::ssize(call.player) + RowBytes);
        added += std::ssize(value.AsString()) - before;
    }
    const bool first = !call.database.Find("SELECT 1 FROM records WHERE player = $1 LIMIT 1", {call.player});
    return added - (first ? FirstSaveBytes : 0);
}

/// What a save writes, whether or not it adds anything.
std::int64_t Written(const Json& records) {
    std::int64_t written = 0;
    for (const std::string& key : records.Keys())
        written += std::ssize(key) + std::ssize(records[key]["value"].AsString("")) + RowBytes;
    return written;
}

/// Gives the record's new revision.
std::int64_t Store(const Call& call, const std::string& key, const Json& record) {
    Require(!key.empty() && record["value"].IsString(), Fault::InvalidRequest);
    const std::string value = Checked(record["value"].AsString(), wire::MaxRequestBytes);
    Require(value.size() <= wire::MaxCloudValueBytes, Fault::QuotaExceeded);

    const auto stored =
        call.database.Find("SELECT revision FROM records WHERE player = $1 AND name = $2", {call.player, key});
    const std::int64_t revision = stored ? stored->Number(0) : 0;
    Require(record["revision"].AsInt64(revision) == revision, Fault::StaleRevision);

    call.database.Run("INSERT INTO records (player, name, value, revision) VALUES ($1, $2, $3, $4) "
                      "ON CONFLICT (player, name) DO UPDATE SET value = $3, revision = $4",
                      {call.player, key, value, revision + 1});
    return revision + 1;
}

} // namespace

Json Load(const Call& call) {
    const std::vector<Json>& keys = call.request["keys"].Items();
    Require(keys.size() <= wire::MaxCloudKeys, Fault::InvalidRequest);
    Json records = Json::Object();
    for (const Json& item : keys) {
        const std::string key = Checked(item.AsString());
        const auto row = call.database.Find("SELECT value, revision FROM records WHERE player = $1 AND name = $2",
                                            {call.player, key});
        if (row) records.Set(key, Json::Object().Set("value", row->Text(0)).Set("revision", row->Number(1)));
    }
    return Json::Object().Set("records", std::move(records));
}

Json Save(Growth& growth, WriteLimit& written, const Call& call) {
    const Json& records = call.request["records"];
    Require(records.Keys().size() <= wire::MaxCloudKeys, Fault::QuotaExceeded);
    written.Charge(call.origin, call.player, Written(records));

    // Charged first as the records stand now, so that a save refused for it never waits for the write lock; then again
    // under the player's lock, since a save of the same player at the same moment may have changed them since.
    GrowthCharge charge(growth, call.origin);
    charge.Add(Added(call, records));
    Transaction transaction(call.database, call.player, Durability::OnDisk);
    charge.Replace(Added(call, records));
    Json revisions = Json::Object();
    for (const std::string& key : records.Keys()) revisions.Set(key, Store(call, Checked(key), records[key]));
    const auto count = call.database.Find("SELECT COUNT(*) FROM records WHERE player = $1", {call.player});
    Require(static_cast<std::size_t>(count->Number(0)) <= wire::MaxCloudKeys, Fault::QuotaExceeded);
    transaction.Commit();
    charge.Keep();
    return Json::Object().Set("revisions", std::move(revisions));
}

} // namespace quendari::server::Cloud
