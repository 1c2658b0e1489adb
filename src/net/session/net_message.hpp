#pragma once

#include "core/rules/game_action.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendari {

/// The version that a "hello" and a beacon must name.
inline constexpr int NetProtocol = 2;

/// One of the four places in a lobby.
struct LobbySeat {
    /// The numbers travel on the wire.
    enum Kind : int { Off = 0, Host = 1, Open = 2, Taken = 3, Bot = 4 };

    Kind kind = Off;
    std::optional<std::string> name = {};
    std::optional<std::string> look = {};

    bool IsPerson() const { return kind == Host || kind == Taken; }
    bool Plays() const { return IsPerson() || kind == Bot; }
    bool operator==(const LobbySeat&) const = default;
};

/// The values of `NetMessage::name` in a "note".
namespace NoteKind {
inline constexpr std::string_view Ask = "ask";
inline constexpr std::string_view Answer = "answer";
inline constexpr std::string_view Cancel = "cancel";
} // namespace NoteKind

/// Every message of a session. docs/protocol.md says which members each type uses.
struct NetMessage {
    std::string t = {};
    int ver = 0;
    int seat = -1;
    int n = 0;
    std::uint32_t hash = 0;
    std::optional<std::string> name = {};
    std::optional<std::string> look = {};
    std::optional<std::string> text = {};
    std::optional<std::string> save = {};
    std::optional<std::string> game = {};
    std::optional<std::vector<int>> away = {};
    int host = -1;
    int epoch = 0;
    int timer = 0;
    std::optional<GameAction> act = {};
    std::optional<std::vector<LobbySeat>> seats = {};

    /// One JSON object without a line break.
    std::string ToJson() const;

    /// Nothing for whatever a link must not deliver: text of another shape, a missing type, a ping.
    static std::optional<NetMessage> FromJson(std::string_view json);
};

} // namespace quendari
