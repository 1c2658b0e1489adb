/*
 * Builds, queries, edits and writes JSON values. A kind tag decides which fields count: booleans
 * share the integer field, arrays use the list of values, and objects pair that list with an
 * equally long list of names. Typed reads check the kind through one function that lets null pass,
 * so a missing member, which reads as null, ends in the caller's default. The same leniency lets
 * Set and Add turn a null into a container. Writing walks the tree recursively and appends to a
 * single string.
 */
#include "base/json.hpp"

#include "base/maths.hpp"
#include "base/text.hpp"
#include "base/utf8.hpp"

#include <cstdio>

namespace quendari {
namespace {

// Indexed by the numeric value of Kind, so the order must follow that enum.
constexpr const char* KindNames[] = {"null",     "a boolean", "an integer", "a number",
                                     "a string", "an array",  "an object"};

// Invalid text is repaired whole before anything is appended, so `text` never gets half a string.
// The recursion ends only because Repair must return valid UTF-8.
void DumpString(std::string& text, std::string_view value) {
    if (!Utf8::IsValid(value)) return DumpString(text, Utf8::Repair(value));
    constexpr std::string_view HexDigits = "0123456789abcdef";
    text += '"';
    for (const char c : value) {
        if (c == '"' || c == '\\')
            text.append({'\\', c});
        else if (c == '\n')
            text += "\\n";
        else if (static_cast<unsigned char>(c) < 0x20)
            text.append("\\u00").append({HexDigits[c >> 4], HexDigits[c & 15]});
        else
            text += c;
    }
    text += '"';
}

/// With the fewest digits that read back as the same number.
std::string DumpReal(double value) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value)) return "null";
    // The longest result is 24 characters: a sign, 17 digits, a point and an exponent such as
    // e-308.
    char digits[32];
    // 17 significant digits identify any double. 0.1 is done at 15, while 0.1 + 0.2 needs all 17:
    // 0.30000000000000004. A whole number such as 2.0 comes out as "2" and is parsed back as an
    // integer.
    for (int precision = 15; precision <= 17; ++precision) {
        std::snprintf(digits, sizeof digits, "%.*g", precision, value);
        if (ParseDouble(digits) == value) break;
    }
    return digits;
}

} // namespace

Json::Json() = default;
Json::Json(bool value) : _kind(Kind::Bool), _integer(static_cast<std::int64_t>(value)) {}
Json::Json(double value) : _kind(Kind::Real), _real(value) {}
Json::Json(std::string value) : _kind(Kind::String), _string(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
// Without this overload a string literal would become a boolean, as pointer to bool is a built-in
// conversion and wins over those to the string classes. `value` must not be null.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

// Not defaulted: clang 14 crashes on a defaulted comparison of a type that contains itself.
bool Json::operator==(const Json& other) const {
    // The kinds must match, so the integer 1 differs from the real 1.0. Objects with the same
    // members in another order differ too.
    return _kind == other._kind && _integer == other._integer && _real == other._real && _string == other._string &&
           _keys == other._keys && _values == other._values;
}

Json Json::Array() {
    Json array;
    array._kind = Kind::Array;
    return array;
}

Json Json::Object() {
    Json object;
    object._kind = Kind::Object;
    return object;
}

// Null passes whatever kind is asked for; callers then return their default or become a container.
void Json::Expect(Kind kind) const {
    if (_kind == kind || IsNull()) return;
    throw JsonError(
        Cat("expected ", KindNames[static_cast<int>(kind)], ", found ", KindNames[static_cast<int>(_kind)]));
}

bool Json::AsBool(bool absent) const {
    Expect(Kind::Bool);
    return IsNull() ? absent : _integer != 0;
}

int Json::AsInt(int absent) const {
    const std::int64_t value = AsInt64(absent);
    // The narrowing must survive the way back: 3000000000 turns into -1294967296 and is refused.
    if (value != static_cast<int>(value)) throw JsonError(Cat(value, " is out of range"));
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64(std::int64_t absent) const {
    constexpr double LargestExact = 9007199254740992.0;
    // A whole real such as 1e3 is accepted as 1000. Beyond 2^53 doubles no longer hold every
    // integer, so larger ones, and infinity, fall through and throw, as 2.5 does.
    if (_kind == Kind::Real && _real == std::floor(_real) && std::abs(_real) <= LargestExact)
        return static_cast<std::int64_t>(_real);
    Expect(Kind::Integer);
    return IsNull() ? absent : _integer;
}

double Json::AsDouble(double absent) const {
    if (IsInteger()) return static_cast<double>(_integer);
    Expect(Kind::Real);
    return IsNull() ? absent : _real;
}

std::string Json::AsString(std::string_view absent) const {
    Expect(Kind::String);
    return IsNull() ? std::string(absent) : _string;
}

std::string_view Json::AsStringView() const {
    Expect(Kind::String);
    return _string;
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::Array);
    return _values;
}

const std::vector<std::string>& Json::Keys() const {
    Expect(Kind::Object);
    return _keys;
}

// Searches from the end so that the last of several equal names wins. Values that are not objects
// have no names and give -1.
int Json::IndexOf(std::string_view key) const {
    int index = Count(_keys) - 1;
    while (index >= 0 && _keys[index] != key) --index;
    return index;
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null stands for every missing member, so the reference stays valid and lookups
    // can be chained through absent objects.
    static const Json missing;
    const int index = IndexOf(key);
    return index < 0 ? missing : _values[index];
}

bool Json::Has(std::string_view key) const {
    return IndexOf(key) >= 0;
}

// The pointer goes stale once a member is added or removed, since the values sit in a vector.
Json* Json::Find(std::string_view key) {
    const int index = IndexOf(key);
    return index < 0 ? nullptr : &_values[index];
}

Json& Json::Set(std::string_view key, Json value) & {
    Expect(Kind::Object);
    _kind = Kind::Object;
    if (Json* member = Find(key)) {
        *member = std::move(value);
    } else {
        // Names and values must grow and shrink together, as they are matched by index.
        _keys.emplace_back(key);
        _values.push_back(std::move(value));
    }
    return *this;
}

void Json::Remove(std::string_view key) {
    // Repeats until no duplicate is left; removing only the last would bring an earlier one back
    // into view.
    for (int index = IndexOf(key); index >= 0; index = IndexOf(key)) {
        _keys.erase(_keys.begin() + index);
        _values.erase(_values.begin() + index);
    }
}

Json& Json::Add(Json item) & {
    Expect(Kind::Array);
    _kind = Kind::Array;
    _values.push_back(std::move(item));
    return *this;
}

std::string Json::Dump() const {
    std::string text;
    DumpTo(text);
    return text;
}

void Json::DumpTo(std::string& text) const {
    switch (_kind) {
    case Kind::Null: text += "null"; break;
    case Kind::Bool: text += _integer != 0 ? "true" : "false"; break;
    case Kind::Integer: text += std::to_string(_integer); break;
    case Kind::Real: text += DumpReal(_real); break;
    case Kind::String: DumpString(text, _string); break;
    case Kind::Array:
    case Kind::Object:
        text += IsArray() ? '[' : '{';
        for (std::size_t i = 0; i < _values.size(); ++i) {
            if (i > 0) text += ',';
            if (IsObject()) {
                DumpString(text, _keys[i]);
                text += ':';
            }
            _values[i].DumpTo(text);
        }
        text += IsArray() ? ']' : '}';
        break;
    }
}

} // namespace quendari
