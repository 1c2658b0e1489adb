#pragma once

#include "server/hostile_load/play.hpp"

#include <functional>
#include <mutex>
#include <optional>

namespace quendari::hostile {

/// Where the player's address written as 127.x.y.z, from its low 24 bits, lies instead: one player may play from
/// another network, each of its addresses mapped to one address there. Empty: where it is written.
using Place = std::function<Address(std::uint32_t low24)>;

/// One request of the player's.
struct Attempt {
    Clock::time_point started;
    Answer answer;
};

/// Requests at a steady pace from `first` on, each over a connection and on a thread of its own, so that one left
/// waiting holds up none of the next. Request `turn` is the request's number.
class Repeater {
public:
    Repeater(std::chrono::milliseconds interval, int most, std::function<Answer(int turn)> request,
             Clock::time_point first = Clock::now());

    /// Stops once the requests under way have ended, and gives every attempt.
    std::vector<Attempt> Finish();

private:
    void Run(const std::stop_token& stop, std::chrono::milliseconds interval, int most, Clock::time_point first);

    const std::function<Answer(int)> _request;
    std::mutex _mutex;
    std::vector<Attempt> _attempts;
    std::jthread _thread;
};

/// The player of a stranger's attack: a relay game of two with a round trip every 0.2 s, a sign-in to a real account
/// from an address of a /24 that none has used before every 1.5 s, and a cloud save every second; if asked, a new
/// account every 1.5 s too, each from a /24 of its own. Each request goes over a connection of its own, as the game
/// makes them; the addresses are 127.0.1.x, 127.0.2.1, 127.200.n.1 and 127.202.n.1, far from any attacker's, unless
/// `place` puts them elsewhere.
class Neighbour {
public:
    struct Figures {
        Game::Figures game;
        std::vector<Attempt> signIns, saves, signUps;

        double RoundTrip(int percent) const { return Percentile(game.roundTrips, percent); }
        std::ptrdiff_t Lost() const { return game.Lost(); }
        /// Infinity when one was not answered.
        double SlowestSignIn() const;
        /// Of the time each took to be answered, whatever the answer.
        double SignIn(int percent) const;
        int SignedIn() const;
        int NotSignedIn() const { return static_cast<int>(signIns.size()) - SignedIn(); }
        /// Answered with a refusal that tells the player to try later.
        int Busy() const;
        /// Not answered at all in the player's time.
        int Unanswered() const;
        /// Infinity when one was not answered.
        double SlowestSignUp() const;
        int SignedUp() const;
        double Save(int percent) const;
        int SavesFailed() const;
        /// Of every connection the player opened for a request, from the connect to the server's greeting.
        double SlowestOpening() const;
        int Unopened() const;
        void Print(const char* when) const;
    };

    static constexpr std::string_view Name = "neighbour";
    static constexpr std::string_view Password = "Neighbour#pass1";
    /// What the player waits for an answer: beyond the protocol's 10 s, so that a late answer still shows.
    static constexpr auto Patience = 15s;

    explicit Neighbour(const Target& target, bool signsUp = false, Place place = {});

    const std::string& Token() const { return _token; }
    /// The cookie that the device which signed up was given for the name; empty from a server that gives none.
    const std::string& Device() const { return _device; }
    /// Stops playing once the requests under way have ended, and gives the figures of each span.
    std::vector<Figures> Finish(const std::vector<Span>& spans);

private:
    Address At(std::uint32_t low24) const;

    Target _target;
    Place _place;
    std::string _token;
    std::string _device;
    std::optional<Game> _game;
    std::optional<Repeater> _signer, _saver, _newcomer;
};

/// Whether a fault is one the server gave to say that it is too busy now.
bool IsBusy(const std::string& fault);

/// New relay games of two, between players who have their tokens already.
class GameProbe {
public:
    /// Makes the guests of `games` games, from 127.0.4.x or where `place` puts those.
    GameProbe(const Target& target, int games, const Place& place = {});
    /// How long the next game takes from asking for its room to both players being attached; infinity if it fails.
    double Admit();
    /// Why the last game that failed did, if one has.
    const std::string& Failure() const { return _failure; }

private:
    Target _target;
    std::vector<Member> _players;
    std::size_t _next = 0;
    std::string _failure;
};

} // namespace quendari::hostile
