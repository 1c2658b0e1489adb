#pragma once

#include "net/online/wire/fault.hpp"

namespace quendari::server {

/// Thrown by a service to answer a request with a fault. It unwinds, and so rolls back, the open transaction.
struct Refusal {
    wire::Fault fault;
};

inline void Require(bool condition, wire::Fault otherwise) {
    if (!condition) throw Refusal{otherwise};
}

} // namespace quendari::server
