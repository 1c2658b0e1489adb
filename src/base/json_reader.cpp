/*
 * Turns text into Json values through the event interface of nlohmann::json, without building that
 * library's own tree. Containers still being read wait on a stack. A finished value goes into the
 * innermost of them, or becomes the result when none is open. Errors leave the parser as
 * JsonError, which TryParse turns into an empty result.
 */
#include "base/json.hpp"

#include <nlohmann/json.hpp>

#include <limits>

namespace quendari {

/// Builds a Json from the parser's events. The member names are those that the parser calls.
class JsonReader {
public:
    Json TakeResult() { return std::move(_result); }

    bool null() { return Put(Json()); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    bool number_unsigned(std::uint64_t value) {
        // The parser reports integers without a minus sign here. From 9223372036854775808 up they
        // no longer fit and are kept as a double, rounded if need be.
        constexpr std::uint64_t Largest = std::numeric_limits<std::int64_t>::max();
        return value <= Largest ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    static bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool key(std::string& name) {
        // The name goes in ahead of its value, which the next Put at this level supplies, possibly
        // after a whole nested container.
        _open.back()._keys.push_back(std::move(name));
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_array() { return Close(); }
    /// The parser's own message quotes the input, which may hold a secret.
    static bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) {
        throw JsonError("invalid JSON at byte " + std::to_string(position));
    }

private:
    bool Put(Json value) {
        if (_open.empty())
            _result = std::move(value);
        else
            _open.back()._values.push_back(std::move(value));
        return true;
    }

    bool Open(Json container) {
        // Tested before the push, so 64 containers may be open and the 65th throws.
        if (_open.size() >= Json::MaxDepth) throw JsonError("JSON is nested too deeply");
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // Taken off the stack first, so that Put finds the parent on top and not the container
        // itself.
        Json container = std::move(_open.back());
        _open.pop_back();
        return Put(std::move(container));
    }

    std::vector<Json> _open;
    Json _result;
};

Json Json::Parse(std::string_view text) {
    JsonReader reader;
    // The returned flag can be ignored, because parse errors throw from the handler. Text after
    // the first value is such an error.
    nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
    return reader.TakeResult();
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace quendari
