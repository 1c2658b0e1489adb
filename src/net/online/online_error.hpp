#pragma once

#include "net/online/wire/fault.hpp"

#include <stdexcept>

namespace quendari {

/// A request that the server refused or never answered.
class OnlineError : public std::runtime_error {
public:
    explicit OnlineError(wire::ServiceError error) : std::runtime_error(error.message), _error(std::move(error)) {}

    bool Is(wire::Fault fault) const { return _error.Is(fault); }
    int Code() const { return _error.code; }
    const std::string& Kind() const { return _error.kind; }

private:
    wire::ServiceError _error;
};

/// Logs a failure of any online service and gives its text for the player, in the current language.
std::string Explain(const std::exception& failure);
/// The same for a failure to open or join a room.
std::string OnlineExplain(const std::exception& failure);

} // namespace quendari
