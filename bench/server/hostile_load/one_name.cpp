#include "server/hostile_load/one_name.hpp"

#include "base/text.hpp"
#include "net/online/wire/protocol.hpp"
#include "report.hpp"
#include "server/hostile_load/stage.hpp"
#include "server/hostile_load/swarm.hpp"

namespace quendari::hostile {
namespace {

constexpr int Networks = 4096;
/// Each address's wrong passwords: fewer than would mark it as guessing the name.
constexpr int GuessesEach = 2;
/// The device that signed up, at home beside the player's saves.
constexpr std::uint32_t OwnersDevice = 0x000203;
constexpr auto SignInInterval = 1500ms;
constexpr int MostSignIns = 100;

struct SignIns {
    int tried = 0;
    int refused = 0;

    void Add(const Attempt& attempt) {
        ++tried;
        refused += !attempt.answer.fault.empty();
    }
};

SignIns Count(const std::vector<Attempt>& attempts, const Span& span) {
    SignIns counted;
    for (const Attempt& attempt : attempts)
        if (attempt.started >= span.from && attempt.started <= span.to) counted.Add(attempt);
    return counted;
}

} // namespace

void GuessingOneName(const ServerLaunch& launch) {
    Stage stage(launch, {});
    const std::string device = stage.neighbour->Device();
    Repeater owner(SignInInterval, MostSignIns, [&](int) {
        Json request = Credentials(Neighbour::Name, Neighbour::Password);
        if (!device.empty()) request.Set("device", device);
        return Ask(stage.target, Address::Loopback(OwnersDevice), wire::op::SignIn, std::move(request),
                   Neighbour::Patience);
    });
    Span before;
    std::this_thread::sleep_for(QuietTime);
    before.End();

    Span span;
    std::atomic<int> checked = 0, refused = 0, other = 0;
    {
        // Each connection is one address's: it sends its guesses one after another, then hangs up.
        std::vector<int> sent(Networks, 0);
        Swarm guessers(stage.target, SpreadOverNetworks(Networks), 16,
                       {.path = wire::ServicesPath,
                        .reply = [&](std::size_t index, std::string_view message) -> std::optional<std::string> {
                            if (message.empty()) return std::string();
                            if (sent[index] > 0)
                                ++(Contains(message, "WrongCredentials")  ? checked
                                   : Contains(message, "TooManyRequests") ? refused
                                                                          : other);
                            if (sent[index] == GuessesEach) return std::nullopt;
                            ++sent[index];
                            return RequestFrame(wire::op::SignIn, Credentials(Neighbour::Name, Cat("Wrong#guess", index,
                                                                                                   'x', sent[index])));
                        },
                        .reopens = false});
        std::this_thread::sleep_for(AttackTime);
        span.End();
        std::printf(
            "  (the guessers: %d connections opened, %d failed to open; %d wrong passwords checked, %d refused, "
            "%d answered otherwise)\n",
            guessers.Counts().opened.load(), guessers.Counts().unopened.load(), checked.load(), refused.load(),
            other.load());
    }
    const std::vector<Attempt> signIns = owner.Finish();
    const SignIns ownerBefore = Count(signIns, before), ownerDuring = Count(signIns, span);
    const auto [without, with] = stage.Finish(span);

    bench::Report("hostile, one name: its wrong passwords checked", checked, 110, "passwords", 0);
    bench::Report("hostile, one name: the owner's saves failed", with.SavesFailed(), 0, "saves", without.SavesFailed());
    bench::Report("hostile, one name: sign-ins from the device that signed up refused", ownerDuring.refused, 0,
                  "sign-ins", ownerBefore.refused);
    bench::Inform("hostile, one name: sign-ins from new devices signed in", with.SignedIn(), "sign-ins",
                  Cat("of ", with.signIns.size(), " (", without.SignedIn(), " of ", without.signIns.size(),
                      " without the attack); a device never seen waits while the name is at its ceiling")
                      .c_str());
    std::printf("  (the owner's device: %d sign-ins under the attack, %d before it)\n", ownerDuring.tried,
                ownerBefore.tried);
    PrintBoth({without, with});
}

} // namespace quendari::hostile
