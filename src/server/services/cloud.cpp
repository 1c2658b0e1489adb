#include "server/services/cloud.hpp"

#include "net/online/wire/protocol.hpp"

namespace quendari::server::Cloud {
namespace {

using wire::Fault;

struct Stored {
    std::int64_t revision;
    std::int64_t growth; ///< Bytes more than were stored before; fewer when less.
};

Stored Store(const Call& call, const std::string& key, const Json& record) {
    Require(!key.empty() && record["value"].IsString(), Fault::InvalidRequest);
    const std::string value = Checked(record["value"].AsString(), wire::MaxRequestBytes);
    Require(value.size() <= wire::MaxCloudValueBytes, Fault::QuotaExceeded);

    const auto stored =
        call.database.Find("SELECT revision, value FROM records WHERE player = $1 AND name = $2", {call.player, key});
    const std::int64_t revision = stored ? stored->Number(0) : 0;
    const std::int64_t before = stored ? std::ssize(stored->Text(1)) : 0;
    Require(record["revision"].AsInt64(revision) == revision, Fault::StaleRevision);

    call.database.Run("INSERT INTO records (player, name, value, revision) VALUES ($1, $2, $3, $4) "
                      "ON CONFLICT (player, name) DO UPDATE SET value = $3, revision = $4",
                      {call.player, key, value, revision + 1});
    return {revision + 1, std::ssize(value) - before};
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

Json Save(Growth& growth, const Call& call) {
    const Json& records = call.request["records"];
    Require(records.Keys().size() <= wire::MaxCloudKeys, Fault::QuotaExceeded);

    Transaction transaction(call.database, call.player, Durability::OnDisk);
    Json revisions = Json::Object();
    std::int64_t grown = 0;
    for (const std::string& key : records.Keys()) {
        const Stored stored = Store(call, Checked(key), records[key]);
        revisions.Set(key, stored.revision);
        grown += stored.growth;
    }
    const auto count = call.database.Find("SELECT COUNT(*) FROM records WHERE player = $1", {call.player});
    Require(static_cast<std::size_t>(count->Number(0)) <= wire::MaxCloudKeys, Fault::QuotaExceeded);
    growth.Charge(call.origin, grown);
    transaction.Commit();
    return Json::Object().Set("revisions", std::move(revisions));
}

} // namespace quendari::server::Cloud
