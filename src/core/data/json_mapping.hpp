#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/json.hpp"
#include "core/data/keyword.hpp"

/// Reads and writes plain records as JSON objects from one list of their members:
///
///     template <>
///     struct Shape<TaxBracket> {
///         static void Members(auto& r, auto member) {
///             member("upTo", r.upTo);
///             member("percent", r.percent);
///         }
///     };
///
/// Reading throws `JsonError` for a value of the wrong kind, keeps a field as it is when its member is missing or null,
/// and ignores unknown members. A member given as a computed value is written but never read. Enumerations travel by
/// the names that `NamesOf` gives them.
namespace quendari::JsonMapping {

template <class Record>
struct Shape;

/// A text or list that is written as null when it is empty.
template <class T>
struct NullWhenEmpty {
    T& value;
};
template <class T>
NullWhenEmpty(T&) -> NullWhenEmpty<T>;

template <class T>
inline constexpr bool IsVector = false;
template <class T>
inline constexpr bool IsVector<std::vector<T>> = true;
template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

/// The member with exactly this name, else one that differs only in letter case, else null.
inline const Json& Member(const Json& object, std::string_view name) {
    if (!object.Has(name)) {
        for (const std::string& key : object.Keys()) {
            if (SameKeyword(key, name)) return object[key];
        }
    }
    return object[name];
}

template <class Integer>
Integer ReadInteger(const Json& json) {
    const std::int64_t value = json.AsInt64();
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max()) {
        throw JsonError("number out of range");
    }
    return static_cast<Integer>(value);
}

/// A number is taken as it stands: whoever uses the record checks it.
template <class Enum>
Enum ReadEnum(const Json& json) {
    if (!json.IsString()) return static_cast<Enum>(json.AsInt());
    if (const auto found = FindKeyword(NamesOf(Enum{}), json.AsString())) return static_cast<Enum>(*found);
    throw JsonError("unknown name '" + json.AsString() + "'");
}

template <class T>
void Read(const Json& json, T& value);

struct MemberReader {
    const Json& object;

    template <class T>
    void operator()(std::string_view name, T& field) const {
        Read(Member(object, name), field);
    }
    template <class T>
    void operator()(std::string_view name, NullWhenEmpty<T> field) const {
        Read(Member(object, name), field.value);
    }
    void operator()(std::string_view, const Json& /*computed*/) const {}
};

template <class T>
void Read(const Json& json, T& value) {
    if (json.IsNull()) return;
    if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadInteger<T>(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json.AsDouble());
    } else if constexpr (std::is_enum_v<T>) {
        value = ReadEnum<T>(json);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.AsString();
    } else if constexpr (IsOptional<T>) {
        Read(json, value.emplace());
    } else if constexpr (IsVector<T>) {
        for (const Json& item : json.Items()) Read(item, value.emplace_back());
    } else {
        Shape<T>::Members(value, MemberReader{json});
    }
}

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_constructible_v<Json, T>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(NameOf(value));
    } else if constexpr (IsOptional<T>) {
        return value ? Write(*value) : Json();
    } else if constexpr (IsVector<T>) {
        return Json::ArrayOf(value, [](const auto& item) { return Write(item); });
    } else if constexpr (requires { value.value.empty(); }) {
        return value.value.empty() ? Json() : Write(value.value);
    } else {
        Json object = Json::Object();
        Shape<T>::Members(value, [&](std::string_view name, const auto& field) { object.Set(name, Write(field)); });
        return object;
    }
}

} // namespace quendari::JsonMapping
