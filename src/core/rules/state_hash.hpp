#pragma once

#include <cstdint>

#include "core/rules/game.hpp"

namespace quendari::rules {

/// 32-bit FNV-1a over values, each fed as the eight bytes of a signed integer, least significant first.
class Hasher {
public:
    template <class... Values>
    void Add(Values... values) {
        (AddOne(static_cast<std::int64_t>(values)), ...);
    }
    std::uint32_t Value() const { return _hash; }

private:
    void AddOne(std::int64_t value);

    std::uint32_t _hash = 2166136261u;
};

/// Peers compare this after every action, so what goes into it, and in which order, is part of the protocol.
std::uint32_t StateHash(const Game& game);

} // namespace quendari::rules
