#include "server/hostile_load/neighbour.hpp"

#include "base/text.hpp"
#include "net/online/wire/protocol.hpp"
#include "net/online/wire/room_records.hpp"

#include <algorithm>
#include <limits>

namespace quendari::hostile {
namespace {

constexpr std::uint32_t GameHost = 0x000101;
constexpr std::uint32_t Saver = 0x000201;
constexpr std::uint32_t FreshSigners = 0xC80001;
constexpr std::uint32_t FreshNewcomers = 0xCA0001;
constexpr std::uint32_t Players = 0x000401;
constexpr int MostAttempts = 400;

/// Faults that the client made up: the server never answered.
bool IsUnanswered(const std::string& fault) {
    return !fault.empty() && !IsBusy(fault) && fault != "WrongCredentials" && fault != "InvalidToken";
}

template <class Count>
int CountOf(const std::vector<Attempt>& attempts, Count count) {
    return static_cast<int>(std::ranges::count_if(attempts, [&](const Attempt& a) { return count(a.answer); }));
}

double Slowest(const std::vector<Attempt>& attempts) {
    double slowest = 0;
    for (const Attempt& attempt : attempts) slowest = std::max(slowest, attempt.answer.milliseconds);
    return slowest;
}

/// Infinity when one was not answered.
double SlowestAnswer(const std::vector<Attempt>& attempts) {
    return CountOf(attempts, [](const Answer& a) { return IsUnanswered(a.fault); }) > 0
               ? std::numeric_limits<double>::infinity()
               : Slowest(attempts);
}

std::vector<Attempt> Within(const std::vector<Attempt>& attempts, const Span& span) {
    std::vector<Attempt> within;
    std::ranges::copy_if(attempts, std::back_inserter(within),
                         [&](const Attempt& a) { return a.started >= span.from && a.started <= span.to; });
    return within;
}

} // namespace

bool IsBusy(const std::string& fault) {
    return fault == "TooManyRequests" || fault == "Unavailable";
}

Repeater::Repeater(std::chrono::milliseconds interval, int most, std::function<Answer(int turn)> request,
                   Clock::time_point first)
    : _request(std::move(request)),
      _thread([this, interval, most, first](const std::stop_token& stop) { Run(stop, interval, most, first); }) {}

std::vector<Attempt> Repeater::Finish() {
    _thread.request_stop();
    if (_thread.joinable()) _thread.join();
    const std::scoped_lock lock(_mutex);
    return _attempts;
}

void Repeater::Run(const std::stop_token& stop, std::chrono::milliseconds interval, int most, Clock::time_point first) {
    std::vector<std::jthread> underway;
    Clock::time_point next = first;
    for (int turn = 0; turn < most && Pause(stop, next); ++turn, next += interval)
        underway.emplace_back([this, turn] {
            Attempt attempt{Clock::now(), _request(turn)};
            const std::scoped_lock lock(_mutex);
            _attempts.push_back(std::move(attempt));
        });
}

double Neighbour::Figures::SlowestSignIn() const {
    return SlowestAnswer(signIns);
}

double Neighbour::Figures::SignIn(int percent) const {
    std::vector<double> times;
    for (const Attempt& signIn : signIns) times.push_back(signIn.answer.milliseconds);
    return Percentile(times, percent);
}

int Neighbour::Figures::SignedIn() const {
    return CountOf(signIns, [](const Answer& a) { return a.fault.empty(); });
}

int Neighbour::Figures::Busy() const {
    return CountOf(signIns, [](const Answer& a) { return IsBusy(a.fault); });
}

int Neighbour::Figures::Unanswered() const {
    return CountOf(signIns, [](const Answer& a) { return IsUnanswered(a.fault); });
}

double Neighbour::Figures::SlowestSignUp() const {
    return SlowestAnswer(signUps);
}

int Neighbour::Figures::SignedUp() const {
    return CountOf(signUps, [](const Answer& a) { return a.fault.empty(); });
}

double Neighbour::Figures::Save(int percent) const {
    std::vector<double> times;
    for (const Attempt& save : saves)
        times.push_back(save.answer.fault.empty() ? save.answer.milliseconds : std::numeric_limits<double>::infinity());
    return Percentile(times, percent);
}

int Neighbour::Figures::SavesFailed() const {
    return CountOf(saves, [](const Answer& a) { return !a.fault.empty(); });
}

double Neighbour::Figures::SlowestOpening() const {
    double slowest = 0;
    for (const auto* attempts : {&signIns, &saves, &signUps})
        for (const Attempt& attempt : *attempts)
            slowest = std::max(slowest, attempt.answer.opened < 0 ? std::numeric_limits<double>::infinity()
                                                                  : attempt.answer.opened);
    return slowest;
}

int Neighbour::Figures::Unopened() const {
    const auto unopened = [](const Answer& a) { return a.opened < 0; };
    return CountOf(signIns, unopened) + CountOf(saves, unopened) + CountOf(signUps, unopened);
}

void Neighbour::Figures::Print(const char* when) const {
    std::string faults;
    for (const auto* attempts : {&signIns, &saves, &signUps})
        for (const Attempt& attempt : *attempts)
            if (!attempt.answer.fault.empty() && !Contains(faults, attempt.answer.fault))
                faults += Cat(faults.empty() ? "; failures: " : ", ", attempt.answer.fault);
    std::printf("  (the player %s: round trip %.1f ms in the median, %.1f at the 95th percentile, %td of %zu lost; "
                "%d of %zu sign-ins signed in, %d refused as busy, %d unanswered, the slowest %.0f ms; saves %.0f ms "
                "at the 95th percentile, %d of %zu failed;%s connections opened within %.0f ms%s; %s)\n",
                when, RoundTrip(50), RoundTrip(95), Lost(), game.roundTrips.size(), SignedIn(), signIns.size(), Busy(),
                Unanswered(), SlowestSignIn(), Save(95), SavesFailed(), saves.size(),
                signUps.empty() ? ""
                                : Cat(" ", SignedUp(), " of ", signUps.size(), " new accounts made, the slowest ",
                                      static_cast<int>(std::min(SlowestSignUp(), 1e9)), " ms;")
                                      .c_str(),
                SlowestOpening(), faults.c_str(),
                game.hostEnded.empty() && game.clientEnded.empty()
                    ? "the game played on"
                    : (game.hostEnded.empty() ? game.clientEnded : game.hostEnded).c_str());
}

Neighbour::Neighbour(const Target& target, bool signsUp, Place place) : _target(target), _place(std::move(place)) {
    const Address saver = At(Saver);
    const Json account = Require(Ask(target, saver, wire::op::SignUp, Credentials(Name, Password)), "sign-up");
    _token = account["token"].AsString();
    if (account["device"].IsString()) _device = account["device"].AsString();
    const std::vector<Member> room = FillRoom(target, {At(GameHost), At(GameHost + 1)});
    auto host = Attach(target, room[0]);
    _game.emplace(std::move(host), Attach(target, room[1]), 200ms);
    _signer.emplace(1500ms, MostAttempts, [this](int turn) {
        const Address fresh = At(FreshSigners + (static_cast<std::uint32_t>(turn) << 8));
        return Ask(_target, fresh, wire::op::SignIn, Credentials(Name, Password), Patience);
    });
    _saver.emplace(1000ms, MostAttempts, [this, saver](int turn) {
        const Json record = Json::Object().Set("value", Cat("turn ", turn, std::string(1000, '.')));
        return Ask(_target, saver, wire::op::CloudSave,
                   WithToken(_token).Set("records", Json::Object().Set("profile", record)), Patience);
    });
    if (signsUp)
        _newcomer.emplace(1500ms, MostAttempts, [this](int turn) {
            const Address fresh = At(FreshNewcomers + (static_cast<std::uint32_t>(turn) << 8));
            return Ask(_target, fresh, wire::op::SignUp, Credentials(Cat("newcomer", turn), Password), Patience);
        });
}

Address Neighbour::At(std::uint32_t low24) const {
    return _place ? _place(low24) : Address::Loopback(low24);
}

std::vector<Neighbour::Figures> Neighbour::Finish(const std::vector<Span>& spans) {
    std::vector<Figures> figures;
    for (Game::Figures& game : _game->Finish(spans)) figures.push_back({std::move(game), {}, {}, {}});
    const std::vector<Attempt> signIns = _signer->Finish();
    const std::vector<Attempt> saves = _saver->Finish();
    const std::vector<Attempt> signUps = _newcomer ? _newcomer->Finish() : std::vector<Attempt>{};
    for (std::size_t index = 0; index < spans.size(); ++index) {
        figures[index].signIns = Within(signIns, spans[index]);
        figures[index].saves = Within(saves, spans[index]);
        figures[index].signUps = Within(signUps, spans[index]);
    }
    return figures;
}

GameProbe::GameProbe(const Target& target, int games, const Place& place) : _target(target) {
    for (std::uint32_t player = 0; player < static_cast<std::uint32_t>(2 * games); ++player) {
        const Address address = place ? place(Players + player) : Address::Loopback(Players + player);
        _players.push_back(
            {address, Require(Ask(target, address, wire::op::Guest, Json::Object()), "guest")["token"].AsString()});
    }
}

double GameProbe::Admit() {
    if (_next + 2 > _players.size()) throw std::logic_error("no guests left for another game");
    Member& host = _players[_next++];
    Member& client = _players[_next++];
    const Clock::time_point start = Clock::now();
    try {
        const Json room = wire::RoomOptions{.name = "probe", .version = "bench"}.ToJson();
        const Json created = Require(Ask(_target, host.address, wire::op::CreateRoom,
                                         WithToken(host.token).Set("room", room), Neighbour::Patience),
                                     "room.create");
        host.ticket = created["relay"]["ticket"].AsString();
        const Json joined =
            Require(Ask(_target, client.address, wire::op::JoinById,
                        WithToken(client.token).Set("roomId", created["room"]["id"]), Neighbour::Patience),
                    "room.joinById");
        client.ticket = joined["relay"]["ticket"].AsString();
        const auto hostLine = Attach(_target, host, {.timeout = Neighbour::Patience});
        const auto clientLine = Attach(_target, client, {.timeout = Neighbour::Patience});
        return Milliseconds(Clock::now() - start);
    } catch (const std::exception& error) {
        _failure = error.what();
        return std::numeric_limits<double>::infinity();
    }
}

} // namespace quendari::hostile
