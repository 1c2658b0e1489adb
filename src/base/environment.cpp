/*
 * Copies the process's variables into a map of its own, so later changes to either do not reach
 * the other.
 */
#include "base/environment.hpp"

#include "base/text.hpp"

#include <unistd.h>

namespace quendari {

Environment Environment::FromProcess() {
    Environment environment;
    // The list ends with a null pointer, and may itself be null.
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string variable = *entry;
        // Only the first equals sign splits: A=b=c gives A the value b=c.
        const std::size_t equals = variable.find('=');
        if (equals != std::string::npos) environment.Set(variable.substr(0, equals), variable.substr(equals + 1));
    }
    return environment;
}

std::string Environment::Get(std::string_view name) const {
    const auto variable = _variables.find(name);
    return variable == _variables.end() ? std::string() : variable->second;
}

std::optional<int> Environment::GetInt(std::string_view name) const {
    return ParseInt(Get(name));
}

Environment& Environment::Set(std::string name, std::string value) {
    _variables[std::move(name)] = std::move(value);
    return *this;
}

} // namespace quendari
