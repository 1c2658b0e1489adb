#include "server/hostile_load/one_cookie.hpp"

#include "base/text.hpp"
#include "net/online/wire/protocol.hpp"
#include "report.hpp"
#include "server/hostile_load/stage.hpp"
#include "server/hostile_load/swarm.hpp"

#include <cmath>
#include <mutex>

namespace quendari::hostile {
namespace {

constexpr auto GuessTime = 30s;
constexpr int Workers = 16;
/// Each phase's addresses, each in a /24 of its own, nearly all that 127.0.0.0/8 holds beside the honest players'.
constexpr int Networks = 32'000;
/// One guess in this many shows the cookie as it was issued, which is worth the device's own tries.
constexpr std::uint64_t AsIssuedEvery = 64;
/// Each address's wrong passwords: fewer than would mark it as guessing the name, and enough that the workers keep
/// guessing for most of the 30 s.
constexpr int GuessesEach = 8;
/// The most passwords checked for a name in 30 s: its ceiling of 100 and one more, a device's 5 and a few to spare.
constexpr double MostChecked = 110;
/// The device that signed up, at home beside the player's saves, and the others of this run, far from the workers.
constexpr std::uint32_t OwnersDevice = 0x000203;
constexpr std::uint32_t LeftDevice = 0x000204;
constexpr std::uint32_t TwinsDevice = 0x000205;
constexpr std::uint32_t FormerOwner = 0x000206;
constexpr std::string_view Twin = "twinname";
constexpr std::string_view FormerPassword = "Former#owner1";
/// As often as one address may have passwords checked for ever.
constexpr auto SignInInterval = 3s;
constexpr int MostSignIns = 100;

struct Guesses {
    std::atomic<int> checked = 0, refused = 0, other = 0;
};

/// `cookie` with the letters of its MAC's digits in capitals where the bits of `spelling` are set, or as it is every
/// so often.
std::string Respelled(std::string cookie, std::uint64_t spelling) {
    if (spelling % AsIssuedEvery == 0) return cookie;
    for (std::size_t digit = cookie.rfind('.') + 1; digit < cookie.size(); ++digit) {
        if (cookie[digit] < 'a' || cookie[digit] > 'f') continue;
        if ((spelling & 1) != 0) cookie[digit] = static_cast<char>(cookie[digit] - 'a' + 'A');
        spelling >>= 1;
    }
    return cookie;
}

/// Wrong passwords for `name` from `from` for 30 s, with `cookie` unless it is empty, written anew each time.
void Guess(const Target& target, std::vector<Address> from, std::string_view name, const std::string& cookie,
           Guesses& guesses) {
    std::vector<int> sent(from.size(), 0);
    std::atomic<std::uint64_t> spellings = 0;
    Swarm workers(target, std::move(from), Workers,
                  {.path = wire::ServicesPath,
                   .reply = [&](std::size_t index, std::string_view message) -> std::optional<std::string> {
                       if (message.empty()) return std::string();
                       if (sent[index] > 0)
                           ++(Contains(message, "WrongCredentials")  ? guesses.checked
                              : Contains(message, "TooManyRequests") ? guesses.refused
                                                                     : guesses.other);
                       if (sent[index] == GuessesEach) return std::nullopt;
                       ++sent[index];
                       Json guess = Credentials(name, Cat("Wrong#guess", index, 'x', sent[index]));
                       if (!cookie.empty()) guess.Set("device", Respelled(cookie, spellings++));
                       return RequestFrame(wire::op::SignIn, std::move(guess));
                   },
                   .reopens = false,
                   .mostOpen = Workers});
    const Span span;
    double spent = -1;
    for (const auto until = span.from + GuessTime; Clock::now() < until; std::this_thread::sleep_for(100ms))
        if (spent < 0 && workers.Counts().hungUp.load() == static_cast<int>(sent.size()))
            spent = Milliseconds(Clock::now() - span.from) / 1000;
    const Tally& tally = workers.Stop();
    std::printf("  (%s: %d connections opened, %d failed to open, %s; %d wrong passwords checked, %d refused, %d "
                "answered otherwise)\n",
                cookie.empty() ? "plain guesses" : "guesses with the cookie", tally.opened.load(),
                tally.unopened.load(),
                spent < 0 ? "still guessing at the end" : Cat("all done after ", std::lround(spent), " s").c_str(),
                guesses.checked.load(), guesses.refused.load(), guesses.other.load());
}

std::string CookieOf(const Answer& answer, std::string_view what) {
    const Json result = Require(answer, what);
    if (!result["device"].IsString()) throw std::runtime_error(Cat(what, ": no device cookie"));
    return result["device"].AsString();
}

/// The owner's device signing in again and again, keeping the cookie each sign-in gives as the game does.
class OwnersSignIns {
public:
    OwnersSignIns(const Target& target, std::string cookie)
        : _cookie(std::move(cookie)), _signer(SignInInterval, MostSignIns, [this, target](int) {
              Json request = Credentials(Neighbour::Name, Neighbour::Password).Set("device", Cookie());
              Answer answer = Ask(target, Address::Loopback(OwnersDevice), wire::op::SignIn, std::move(request),
                                  Neighbour::Patience);
              if (answer.fault.empty() && answer.result["device"].IsString()) {
                  const std::scoped_lock lock(_mutex);
                  _cookie = answer.result["device"].AsString();
              }
              return answer;
          }) {}

    std::string Cookie() {
        const std::scoped_lock lock(_mutex);
        return _cookie;
    }
    std::vector<Attempt> Finish() { return _signer.Finish(); }

private:
    std::mutex _mutex;
    std::string _cookie;
    Repeater _signer;
};

int Refused(const std::vector<Attempt>& attempts, const Span& span, Faults* faults = nullptr) {
    int refused = 0;
    for (const Attempt& attempt : attempts) {
        if (attempt.started < span.from || attempt.started > span.to || attempt.answer.fault.empty()) continue;
        ++refused;
        if (faults) faults->Add(attempt.answer.fault);
    }
    return refused;
}

} // namespace

void GuessingWithCookie(const ServerLaunch& launch, KeptCookie kept) {
    Stage stage(launch, {.player = false});
    const Target& target = stage.target;
    std::string cookie;
    if (kept == KeptCookie::Former) {
        const Address former = Address::Loopback(FormerOwner);
        const Json made = Require(Ask(target, former, wire::op::SignUp, Credentials(Neighbour::Name, FormerPassword)),
                                  "the former owner's sign-up");
        cookie = CookieOf(Ask(target, former, wire::op::SignIn, Credentials(Neighbour::Name, FormerPassword)),
                          "the former owner's sign-in");
        Require(Ask(target, former, wire::op::DeleteAccount, WithToken(made["token"].AsString())),
                "the former owner's deletion");
    }
    stage.neighbour.emplace(target);
    Require(Ask(target, Address::Loopback(TwinsDevice), wire::op::SignUp, Credentials(Twin, Neighbour::Password)),
            "the twin's sign-up");
    if (kept == KeptCookie::Left)
        cookie = CookieOf(Ask(target, Address::Loopback(LeftDevice), wire::op::SignIn,
                              Credentials(Neighbour::Name, Neighbour::Password)),
                          "the sign-in on the device left behind");
    OwnersSignIns owner(target, stage.neighbour->Device());
    stage.quiet = Span{};
    std::this_thread::sleep_for(QuietTime);
    stage.quiet.End();

    // The same workers guess another name plainly first, so that neither run spends the other's ceiling.
    std::vector<Address> networks = SpreadOverNetworks(2 * Networks);
    Guesses plain, shown;
    Guess(target, {networks.begin(), networks.begin() + Networks}, Twin, "", plain);
    if (kept == KeptCookie::Taken) cookie = owner.Cookie();
    Span span;
    Guess(target, {networks.begin() + Networks, networks.end()}, Neighbour::Name, cookie, shown);
    span.End();
    const std::vector<Attempt> signIns = owner.Finish();
    const auto [without, with] = stage.Finish(span);

    const char* const label = kept == KeptCookie::Left     ? "a cookie left behind"
                              : kept == KeptCookie::Former ? "the former owner's cookie"
                                                           : "the owner's own cookie";
    bench::Report(Cat("hostile, ", label, ", respelled: wrong passwords checked").c_str(), shown.checked, MostChecked,
                  "passwords", plain.checked);
    Faults faults;
    const int ownerRefused = Refused(signIns, span, &faults);
    std::printf("  (the owner's device: %d sign-ins under the attack; refused: %s)\n",
                static_cast<int>(std::ranges::count_if(signIns,
                                                       [&](const Attempt& attempt) {
                                                           return attempt.started >= span.from &&
                                                                  attempt.started <= span.to;
                                                       })),
                faults.Kinds().c_str());
    const std::string refusedLabel = Cat("hostile, ", label, ": sign-ins from the owner's device refused");
    if (kept == KeptCookie::Taken)
        bench::Inform(refusedLabel.c_str(), ownerRefused, "sign-ins",
                      Cat("(", Refused(signIns, stage.quiet),
                          " without the attack); a taken cookie may spend the "
                          "device's own tries, and the device then waits while the name is at its ceiling")
                          .c_str());
    else
        bench::Report(refusedLabel.c_str(), ownerRefused, 0, "sign-ins", Refused(signIns, stage.quiet));
    bench::Report(Cat("hostile, ", label, ": the owner's saves failed").c_str(), with.SavesFailed(), 0, "saves",
                  without.SavesFailed());
    bench::Inform(Cat("hostile, ", label, ": sign-ins from new devices signed in").c_str(), with.SignedIn(), "sign-ins",
                  Cat("of ", with.signIns.size(), " (", without.SignedIn(), " of ", without.signIns.size(),
                      " without the attack); a device never seen waits while the name is at its ceiling")
                      .c_str());
    PrintBoth({without, with});
}

} // namespace quendari::hostile
