/*
 * Keeps the settings as one JSON object in memory, loaded on construction and written back whole.
 * Each change marks the object unsaved if it alters anything, then asks for a save, which does
 * nothing while a batch is open. A failed write leaves the mark, so the next change or the end of
 * a batch tries again.
 */
#include "base/preferences.hpp"

#include "base/log.hpp"
#include "base/storage.hpp"
#include "base/text.hpp"

namespace quendari {

Preferences::Batch::Batch(Preferences& preferences) : _preferences(preferences) {
    ++_preferences._batches;
}

Preferences::Batch::~Batch() {
    // Counted down first, or Save would still see this batch. Of nested batches only the outermost
    // writes.
    --_preferences._batches;
    _preferences.Save();
}

Preferences::Preferences(Storage& storage) : _storage(storage) {
    try {
        const auto text = storage.ReadOrRecover(FileName);
        if (!text) return;
        Json values = Json::Parse(*text);
        // Checked before the assignment, so the empty object stays in place when the file holds
        // something else.
        if (!values.IsObject()) throw JsonError("expected an object");
        _values = std::move(values);
    } catch (const std::runtime_error& error) {
        Log::Warning(Cat("The preferences could not be read: ", error.what()));
    }
}

bool Preferences::Has(std::string_view key) const {
    return _values.Has(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json& value = _values[key];
    // Rules out what AsInt would throw on: 3000000000 gives the fallback.
    const bool fits = value.IsInteger() && value.AsInt64() == static_cast<int>(value.AsInt64());
    return fits ? value.AsInt() : fallback;
}

bool Preferences::GetSwitch(std::string_view key, bool fallback) const {
    return GetInt(key, fallback ? 1 : 0) == 1;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json& value = _values[key];
    return value.IsString() ? value.AsString() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetSwitch(std::string_view key, bool on) {
    Set(key, on ? 1 : 0);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::Remove(std::string_view key) {
    _unsaved |= Has(key);
    _values.Remove(key);
    Save();
}

void Preferences::Set(std::string_view key, Json value) {
    _unsaved |= _values[key] != value;
    _values.Set(key, std::move(value));
    Save();
}

void Preferences::Save() {
    if (!_unsaved || _batches > 0) return;
    try {
        _storage.Write(FileName, _values.Dump());
        _unsaved = false;
        _saveFailed = false;
    } catch (const FileError& error) {
        // Warns once per run of failures; a successful write arms the warning again.
        if (!_saveFailed) Log::Warning(Cat("The preferences could not be saved: ", error.what()));
        _saveFailed = true;
    }
}

} // namespace quendari
