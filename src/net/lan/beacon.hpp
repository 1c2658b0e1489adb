#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendari {

/// What a host broadcasts once a second.
struct BeaconInfo {
    static constexpr std::string_view App = "quendari";

    std::string name;
    int port = 0;
    /// Seated so far, the host included.
    int players = 0;
    int open = 0;

    std::string ToJson() const;
    /// Nothing for a datagram of another program or another protocol version.
    static std::optional<BeaconInfo> FromJson(std::string_view json);
};

struct FoundHost : BeaconInfo {
    /// Where the beacon came from.
    std::string address;
    double seen = 0;
};

/// The hosts heard lately. Times are seconds on any one clock.
class HeardHosts {
public:
    static constexpr double ForgetAfter = 4;

    void Hear(const std::string& address, std::string_view datagram, double now);
    /// Those with an open seat, in the order of their address texts.
    std::vector<FoundHost> Open(double now) const;

private:
    std::map<std::string, FoundHost> _found;
};

} // namespace quendari
