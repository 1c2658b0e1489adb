#include "net/online/web_socket.hpp"

#include "base/text.hpp"

#include <algorithm>

namespace quendari {

std::optional<SocketUrl> SocketUrl::Parse(std::string_view url) {
    SocketUrl parts{.secure = url.starts_with("wss://")};
    if (!parts.secure && !url.starts_with("ws://")) return std::nullopt;
    url.remove_prefix(url.find("//") + 2);
    const std::size_t slash = std::min(url.find('/'), url.size());
    parts.authority = url.substr(0, slash);
    parts.path = slash < url.size() ? url.substr(slash) : "/";

    // The colons of an IPv6 address lie inside its brackets.
    const std::size_t colon = parts.authority.find_last_of(":]");
    // For [::1]:8080 the last match is the colon before 8080, which gives that port and host ::1.
    // For [::1] alone it is the bracket, so the scheme's default port applies.
    const bool hasPort = colon != std::string::npos && parts.authority[colon] == ':';
    parts.port = hasPort ? parts.authority.substr(colon + 1) : parts.secure ? "443" : "80";
    parts.host = ReplaceAll(ReplaceAll(parts.authority.substr(0, hasPort ? colon : slash), "[", ""), "]", "");
    if (parts.host.empty() || !ParseInt(parts.port)) return std::nullopt;
    return parts;
}

} // namespace quendari
