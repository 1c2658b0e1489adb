#pragma once

#include "base/json.hpp"

namespace quendari {

class Storage;

/// Saved integers and strings. Every change is written at once. Nothing here throws: a damaged file or a failing write
/// gives a warning, and a value of the wrong kind reads as missing.
class Preferences {
public:
    static constexpr std::string_view FileName = "quendari-preferences.json";

    /// Gathers the changes made during its life into one write.
    class Batch {
    public:
        explicit Batch(Preferences& preferences);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Preferences& _preferences;
    };

    explicit Preferences(Storage& storage);

    bool Has(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    /// Switches are stored as integers, 1 meaning on.
    bool GetSwitch(std::string_view key, bool fallback) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetSwitch(std::string_view key, bool on);
    void SetString(std::string_view key, std::string_view value);
    void Remove(std::string_view key);

private:
    void Set(std::string_view key, Json value);
    void Save();

    Storage& _storage;
    Json _values = Json::Object();
    int _batches = 0;
    bool _unsaved = false;
    bool _saveFailed = false;
};

} // namespace quendari
