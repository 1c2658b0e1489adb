#pragma once

#include <cstddef>
#include <string_view>

/// What the game and quendari-server agree on. docs/protocol.md describes it in full.
namespace quendari::wire {

inline constexpr std::string_view ServicesPath = "/services";
inline constexpr std::string_view RelayPath = "/relay";

/// Room for one cloud record of the largest size, even with every byte escaped.
inline constexpr std::size_t MaxRequestBytes = std::size_t{400} << 10;
inline constexpr std::size_t MaxCloudKeys = 16;
inline constexpr std::size_t MaxCloudValueBytes = std::size_t{64} << 10;
inline constexpr int MaxRoomPlayers = 4;

/// Either end gives a relay connection up after hearing nothing for this long.
inline constexpr int SilenceSeconds = 15;
/// How long a member of a running game keeps their place after losing the relay.
inline constexpr int RejoinSeconds = 120;

/// The room properties. The first two can be filtered on; the third is written by the server.
inline constexpr std::string_view VersionProperty = "v";
inline constexpr std::string_view SuccessorProperty = "g";
inline constexpr std::string_view NetworkProperty = "_session_network";

namespace op {
inline constexpr std::string_view Guest = "account.guest";
inline constexpr std::string_view Resume = "account.resume";
inline constexpr std::string_view SignUp = "account.signUp";
inline constexpr std::string_view SignIn = "account.signIn";
inline constexpr std::string_view AddCredentials = "account.addCredentials";
inline constexpr std::string_view SignOut = "account.signOut";
inline constexpr std::string_view DeleteAccount = "account.delete";
inline constexpr std::string_view CloudLoad = "cloud.load";
inline constexpr std::string_view CloudSave = "cloud.save";
inline constexpr std::string_view CreateRoom = "room.create";
inline constexpr std::string_view QuickJoin = "room.quickJoin";
inline constexpr std::string_view JoinByCode = "room.joinByCode";
inline constexpr std::string_view JoinById = "room.joinById";
inline constexpr std::string_view QueryRooms = "room.query";
inline constexpr std::string_view RefreshRoom = "room.refresh";
inline constexpr std::string_view LockRoom = "room.lock";
inline constexpr std::string_view SavePlayer = "room.savePlayer";
inline constexpr std::string_view LeaveRoom = "room.leave";
inline constexpr std::string_view JoinRelay = "relay.join";
} // namespace op

} // namespace quendari::wire
