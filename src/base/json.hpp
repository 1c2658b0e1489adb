#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace quendari {

/// Text that is not JSON, or a value of another kind than was asked for.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in order, and 64-bit integers stay exact.
///
///     Json::Object().Set("name", name).Set("seats", Json::ArrayOf(seats)).Dump();
///     Json::Parse(text)["cash"].AsInt64(0);
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    static constexpr int MaxDepth = 64;

    Json();
    Json(bool value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    template <class Integer, std::enable_if_t<std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>, int> = 0>
    Json(Integer value) : _kind(Kind::Integer), _integer(static_cast<std::int64_t>(value)) {}
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json Array();
    static Json Object();
    template <class Range>
    static Json ArrayOf(const Range& values) {
        return ArrayOf(values, [](const auto& value) { return Json(value); });
    }
    template <class Range, class Convert>
    static Json ArrayOf(const Range& values, Convert convert) {
        Json array = Array();
        for (const auto& value : values) array.Add(convert(value));
        return array;
    }

    /// Throws JsonError on malformed text, invalid UTF-8 and nesting beyond MaxDepth.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// On one line without spaces. Invalid UTF-8 is written as U+FFFD.
    std::string Dump() const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsInteger() const { return _kind == Kind::Integer; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    /// Null, and so a missing member, gives `absent`. Another kind, or a number that does not fit, throws JsonError.
    bool AsBool(bool absent = false) const;
    int AsInt(int absent = 0) const;
    std::int64_t AsInt64(std::int64_t absent = 0) const;
    double AsDouble(double absent = 0) const;
    std::string AsString(std::string_view absent = {}) const;
    /// The text of a string without a copy, as long as this lives; null gives an empty one.
    std::string_view AsStringView() const;
    /// The items of an array. Null has none; another kind throws JsonError.
    const std::vector<Json>& Items() const;
    /// The names of an object's members, in order. Null has none; another kind throws JsonError.
    const std::vector<std::string>& Keys() const;

    /// Null when the member is missing or this is not an object. Of two members with one name the last counts.
    const Json& operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    Json* Find(std::string_view key);

    /// Replaces the member in its place, or adds it at the end. Null becomes an object.
    Json& Set(std::string_view key, Json value) &;
    Json&& Set(std::string_view key, Json value) && { return std::move(Set(key, std::move(value))); }
    void Remove(std::string_view key);
    /// Null becomes an array.
    Json& Add(Json item) &;
    Json&& Add(Json item) && { return std::move(Add(std::move(item))); }
    Json& At(std::size_t index) { return _values.at(index); }

    bool operator==(const Json& other) const;

private:
    friend class JsonReader;

    void Expect(Kind kind) const;
    int IndexOf(std::string_view key) const;
    void DumpTo(std::string& text) const;

    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _string;
    std::vector<std::string> _keys;
    std::vector<Json> _values;
};

} // namespace quendari
