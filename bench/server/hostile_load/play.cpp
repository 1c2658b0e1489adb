#include "server/hostile_load/play.hpp"

#include "base/text.hpp"
#include "net/online/wire/protocol.hpp"
#include "net/online/wire/room_records.hpp"
#include "support/server/raw_socket.hpp"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>
#include <poll.h>

namespace quendari::hostile {

using wire::FrameKind;
using wire::RelayFrame;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

bool Pause(const std::stop_token& stop, Clock::time_point until) {
    std::mutex mutex;
    std::condition_variable_any never;
    std::unique_lock lock(mutex);
    never.wait_until(lock, stop, until, [] { return false; });
    return !stop.stop_requested();
}

double Percentile(std::vector<double> values, int percent) {
    if (values.empty()) return std::numeric_limits<double>::infinity();
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, values.size() * static_cast<std::size_t>(percent) / 100)];
}

double ResidentMegabytes(const ChildProcess& process) {
    return process.ResidentKiB().value_or(0) * 1024 / 1e6;
}

std::string ReasonName(std::string_view body) {
    constexpr std::string_view Names[] = {"closed",   "silent",    "too slow", "kicked",
                                          "replaced", "host gone", "refused",  "malformed"};
    const auto reason = body.empty() ? std::size(Names) : static_cast<std::uint8_t>(body[0]);
    return reason < std::size(Names) ? std::string(Names[reason]) : "an unknown reason";
}

// ---- Requests ---------------------------------------------------------------------------------------------------

std::string RequestFrame(std::string_view operation, Json request) {
    return RawSocket::Frame(RawSocket::Text, request.Set("id", 1).Set("op", operation).Dump());
}

std::unique_ptr<Line> Greeted(const Target& target, const Address& from, LineBounds bounds, std::string_view headers) {
    auto line = std::make_unique<Line>(target, from, bounds);
    line->Upgrade(wire::ServicesPath, {}, headers);
    if (line->Read() == "end") throw std::runtime_error("no greeting");
    return line;
}

Answer Ask(const Target& target, const Address& from, std::string_view operation, Json request,
           std::chrono::milliseconds timeout, std::string_view headers) {
    const Clock::time_point start = Clock::now();
    Answer answer;
    try {
        const std::unique_ptr<Line> line = Greeted(target, from, {.timeout = timeout}, headers);
        answer.opened = Milliseconds(Clock::now() - start);
        line->Write(RequestFrame(operation, std::move(request)));
        const std::string text = line->Read();
        if (text == "end") throw std::runtime_error("no answer");
        const Json parsed = Json::Parse(text);
        if (parsed.Has("error"))
            answer.fault = parsed["error"]["kind"].AsString("error");
        else
            answer.result = parsed["result"];
    } catch (const std::exception& error) {
        // Not whatever the server said instead.
        const std::string what = error.what();
        answer.fault = what.substr(0, std::min(what.find_first_of("\r\n"), what.find(": ")));
    }
    answer.milliseconds = Milliseconds(Clock::now() - start);
    return answer;
}

void SaveOver(const std::stop_token& stop, const Target& target, const Address& from,
              std::span<const std::string> saves, int ahead, std::atomic<int>& stored, std::atomic<int>& failed) {
    constexpr int MostSaves = 100'000;
    std::unique_ptr<Line> line;
    std::size_t next = 0;
    for (int attempt = 0; attempt < MostSaves && !stop.stop_requested(); ++attempt) {
        try {
            if (!line) {
                line = Greeted(target, from, {.timeout = 10s});
                for (int early = 0; early < ahead; ++early) line->Write(saves[next++ % saves.size()]);
            }
            line->Write(saves[next++ % saves.size()]);
            const std::string answer = line->Read();
            if (answer == "end") throw std::runtime_error("no answer");
            ++(Json::Parse(answer).Has("error") ? failed : stored);
        } catch (const std::exception&) {
            ++failed;
            line.reset();
            Pause(stop, Clock::now() + 50ms);
        }
    }
}

Json Require(const Answer& answer, std::string_view what) {
    if (!answer.fault.empty()) throw std::runtime_error(Cat(what, ": ", answer.fault));
    return answer.result;
}

Json Credentials(std::string_view username, std::string_view password) {
    return Json::Object().Set("username", username).Set("password", password);
}

Json WithToken(const std::string& token) {
    return Json::Object().Set("token", token);
}

std::vector<Member> FillRoom(const Target& target, const std::vector<Address>& addresses,
                             std::chrono::milliseconds timeout) {
    std::vector<Member> room;
    for (const Address& address : addresses) {
        const std::string token =
            Require(Ask(target, address, wire::op::Guest, Json::Object(), timeout), "guest")["token"].AsString();
        const Json entered =
            room.empty()
                ? Require(
                      Ask(target, address, wire::op::CreateRoom,
                          WithToken(token).Set("room", wire::RoomOptions{.name = "bench", .version = "bench"}.ToJson()),
                          timeout),
                      "room.create")
                : Require(
                      Ask(target, address, wire::op::JoinById, WithToken(token).Set("roomId", room[0].roomId), timeout),
                      "room.joinById");
        room.push_back({address, token, entered["room"]["id"].AsString(), entered["relay"]["ticket"].AsString()});
    }
    return room;
}

std::string RelayBytes(const RelayFrame& frame) {
    return RawSocket::Frame(RawSocket::Binary, frame.Bytes());
}

std::unique_ptr<Line> Attach(const Target& target, const Member& member, LineBounds bounds) {
    auto line = std::make_unique<Line>(target, member.address, bounds);
    line->Upgrade(wire::RelayPath, RelayBytes({FrameKind::Attach, 0, member.ticket}));
    for (std::string message = line->Read(); message != "end"; message = line->Read()) {
        const auto frame = RelayFrame::Parse(message);
        if (frame && frame->kind == FrameKind::Ready) return line;
        if (frame && frame->kind == FrameKind::Ended) break;
    }
    throw std::runtime_error("the relay did not admit a member");
}

// ---- A game -------------------------------------------------------------------------------------------------------

std::ptrdiff_t Game::Figures::Lost() const {
    return std::ranges::count(roundTrips, std::numeric_limits<double>::infinity());
}

Game::Game(std::unique_ptr<Line> host, std::unique_ptr<Line> client, Clock::duration interval,
           double hostBytesPerSecond)
    : _host(std::move(host)), _client(std::move(client)), _interval(interval), _hostRate(hostBytesPerSecond),
      _thread([this](const std::stop_token& stop) { Play(stop); }) {}

Game::Figures Game::Finish(Clock::time_point from, Clock::time_point to) {
    return Finish(std::vector{Span{from, to}})[0];
}

std::vector<Game::Figures> Game::Finish(const std::vector<Span>& spans) {
    Clock::time_point last = spans.front().to;
    for (const Span& span : spans) last = std::max(last, span.to);
    std::this_thread::sleep_until(last + Grace);
    _thread.request_stop();
    _thread.join();
    std::vector<Figures> all;
    for (const Span& span : spans) {
        Figures& figures = all.emplace_back(Figures{{}, {}, _hostEnded, _clientEnded});
        for (const Trip& trip : _trips) {
            if (trip.sent < span.from || trip.sent > span.to) continue;
            figures.roundTrips.push_back(trip.returned ? Milliseconds(*trip.returned - trip.sent)
                                                       : std::numeric_limits<double>::infinity());
            if (trip.returned) figures.returns.push_back(*trip.returned);
        }
    }
    return all;
}

void Game::Play(const std::stop_token& stop) {
    Clock::time_point nextTrip = Clock::now();
    Clock::time_point lastFill = nextTrip;
    double allowance = 0;
    while (!stop.stop_requested() && (_hostEnded.empty() || _clientEnded.empty())) {
        const Clock::time_point now = Clock::now();
        if (now >= nextTrip && _clientEnded.empty()) {
            SendTrip(now);
            nextTrip += _interval;
        }
        if (_hostRate > 0)
            allowance = std::min(allowance + _hostRate * std::chrono::duration<double>(now - lastFill).count(),
                                 static_cast<double>(MostHeld));
        lastFill = now;
        Receive(allowance);
    }
}

/// Waits a little for what comes, the host taking no more than `allowance` unless it reads at any rate.
void Game::Receive(double& allowance) {
    const bool hostMayRead = _hostEnded.empty() && (_hostRate == 0 || allowance >= 1);
    std::array sockets{pollfd{_host->Descriptor(), static_cast<short>(hostMayRead ? POLLIN : 0), 0},
                       pollfd{_client->Descriptor(), static_cast<short>(_clientEnded.empty() ? POLLIN : 0), 0}};
    poll(sockets.data(), sockets.size(), _host->Buffered() || _client->Buffered() ? 0 : 2);
    if (sockets[0].revents != 0 || (hostMayRead && _host->Buffered())) {
        const std::size_t most = _hostRate > 0 ? static_cast<std::size_t>(allowance) : MostHeld;
        const auto read = _host->FillReady(std::max<std::size_t>(most, 1));
        if (!read) _hostEnded = "the host's connection was closed";
        allowance -= static_cast<double>(read.value_or(0));
    }
    if ((sockets[1].revents != 0 || (_clientEnded.empty() && _client->Buffered())) && !_client->FillReady(MostHeld))
        _clientEnded = "the client's connection was closed";
    while (const auto message = _host->Take()) HostReceives(*message);
    while (const auto message = _client->Take()) ClientReceives(*message);
}

void Game::SendTrip(Clock::time_point now) {
    std::string body(1 + sizeof(std::uint64_t), '\1');
    const std::uint64_t index = _trips.size();
    std::memcpy(body.data() + 1, &index, sizeof index);
    _trips.push_back({now, std::nullopt});
    _client->Write(RelayBytes({FrameKind::Packet, 0, body}));
}

void Game::HostReceives(const std::string& message) {
    const auto frame = RelayFrame::Parse(message);
    if (!frame) return;
    if (frame->kind == FrameKind::Joined && _clientPeer == 0) _clientPeer = frame->peer;
    if (frame->kind == FrameKind::Packet && frame->peer == _clientPeer) _host->Write(RelayBytes(*frame));
    if (frame->kind == FrameKind::Heartbeat) _host->Write(RelayBytes(*frame));
    if (frame->kind == FrameKind::Ended) _hostEnded = "the host was told: " + ReasonName(frame->body);
}

void Game::ClientReceives(const std::string& message) {
    const auto frame = RelayFrame::Parse(message);
    if (!frame) return;
    if (frame->kind == FrameKind::Packet && frame->body.size() == 1 + sizeof(std::uint64_t)) {
        std::uint64_t index = 0;
        std::memcpy(&index, frame->body.data() + 1, sizeof index);
        if (index < _trips.size() && !_trips[index].returned) _trips[index].returned = Clock::now();
    }
    if (frame->kind == FrameKind::Heartbeat) _client->Write(RelayBytes(*frame));
    if (frame->kind == FrameKind::Ended) _clientEnded = "the client was told: " + ReasonName(frame->body);
}

} // namespace quendari::hostile
