// Feeds a host and a client whatever a hostile other end could send, in a lobby and in a running game.
//
// The input is cut into lines. The first byte of a line says who sends it and the rest is the message, in which "#"
// stands for the number of the next action, "@" for the game's id and "$" for its save.

#include "base/json.hpp"
#include "base/text.hpp"
#include "net/lan/beacon.hpp"
#include "net/lan/line_reader.hpp"
#include "support/net/net_party.hpp"

#include <cstdlib>

namespace quendari {
namespace {

enum Step { FromClient, FromStranger, FromHost, StartGame, PlayOn, Rejoin, Promote, StepCount };

/// Device 1 is hostile to the host. Device 2 is honest, except that it can be sent anything in the host's name.
constexpr int Hostile = 1;
constexpr int Target = 2;

std::string Fill(std::string_view pattern, NetDevice& host) {
    if (!host.engine) return std::string(pattern);
    std::string text = ReplaceAll(pattern, "#", Cat(host.engine->ActionCount() + 1));
    text = ReplaceAll(text, "@", host.session->GameId());
    if (const std::size_t at = text.find('$'); at != text.npos)
        text.replace(at, 1, Json(host.engine->CaptureSave().ToJson()).Dump());
    return text;
}

void Run(NetParty& party, MemoryLink& stranger, std::string_view line) {
    const std::string text = Fill(line.substr(1), party[0]);
    switch (static_cast<unsigned char>(line[0]) % 16 % StepCount) {
    case FromClient: party.links[Hostile]->SendText(HostPeer, text); break;
    case FromStranger: stranger.SendText(HostPeer, text); break;
    case FromHost: party.links[0]->SendText(Target, text); break;
    case StartGame:
        if (!party[0].engine) party[0].Start(1, HouseRules::Standard());
        break;
    case PlayOn:
        for (NetDevice& device : party.devices) device.Play();
        break;
    case Rejoin:
        party[Hostile].session->DebugDrop();
        party.Reconnect(Hostile);
        break;
    case Promote:
        if (!party[Target].session->IsHost() && party[Target].session->Suspended())
            party[Target].session->Resume(party.network.Host(NetParty::AddressOf(Target)));
        break;
    }
    BeaconInfo::FromJson(text);
    party.Frame();
}

void Fuzz(std::string_view input) {
    std::vector<std::string> lines;
    LineReader().Feed(input, lines);
    NetParty party;
    party.Join();
    party.Join().session->Recover = NetSession::Recovery::Migrate;
    party[0].session->CycleSeat(3);
    const auto stranger = party.network.Join(NetParty::AddressOf(0), "10.6.6.6");
    for (const std::string& line : lines) Run(party, *stranger, line);
    party.Settle();
    if (party[0].session->Closed()) std::abort();
}

} // namespace
} // namespace quendari

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quendari::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
