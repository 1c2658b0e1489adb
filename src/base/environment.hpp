#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quendari {

/// Environment variables, as a value that a test can fill in.
class Environment {
public:
    static Environment FromProcess();

    bool Has(std::string_view name) const { return _variables.find(name) != _variables.end(); }
    /// Empty when the variable is not set.
    std::string Get(std::string_view name) const;
    /// None when the variable is not set or is not a whole number.
    std::optional<int> GetInt(std::string_view name) const;
    /// Whether the variable is exactly "1".
    bool IsOn(std::string_view name) const { return Get(name) == "1"; }

    Environment& Set(std::string name, std::string value);

private:
    std::map<std::string, std::string, std::less<>> _variables;
};

} // namespace quendari
