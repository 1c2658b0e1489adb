/*
 * Runs an online account client through whole sequences of calls on simulated devices and compares
 * the exact text the player gets back. The fixture's party carries a call to its result and lets
 * time pass, while a device's line, stored files and preferences can be changed between two calls
 * to stage an outage, a restart or a copied token. Later calls build on what earlier ones left on
 * the device and the server, so their order matters. The last two tests need no fixture and check
 * profile names and socket addresses.
 */
#include "base/text.hpp"
#include "core/data/loc.hpp"
#include "net/online/online_error.hpp"
#include "support/base/captured_log.hpp"
#include "support/net/online_party.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::Optional;
using testing::StartsWith;

const std::string Password = "Shwe#2024pw";
const ErrorText NoConnection = "No connection — check your internet and try again";
// Success is the absence of a text, so it differs from an empty string; Resume's "none" is a third
// outcome, meaning it had no sign-in to resume.
const ErrorText Success;

struct OnlineAccount : testing::Test {
    // The expected texts are English, and the language is shared by the process, so the destructor
    // sets Mm for whatever test runs next.
    OnlineAccount() { Loc::SetLanguage(Lang::En); }
    ~OnlineAccount() override { Loc::SetLanguage(Lang::Mm); }

    CapturedLog log;
    OnlineParty party;
    // Tests go on using this reference after adding further devices, so Add must leave existing
    // ones where they are.
    OnlineDevice& device = party.Add();
};

TEST_F(OnlineAccount, NothingIsSentUntilThereIsSomethingToAsk) {
    party.Pass(5);
    EXPECT_EQ(party.Run(device.Account().Resume()), "none");
    EXPECT_EQ(party.Run(device.Account().LogIn("   ", Password)), "Enter your username and password");
    EXPECT_EQ(party.Run(device.Account().SignUp("ab", Password)), "Username must be 3 to 20 characters");
    EXPECT_EQ(party.Run(device.Account().CloudLoad("k")).error, "signed-out");
    EXPECT_EQ(party.Run(device.Account().DeleteAccount()), "Not signed in");
    EXPECT_EQ(device.Line().opened, 0);
}

TEST_F(OnlineAccount, AGuestKeepsTheirIdThroughARestartAndASignUp) {
    ASSERT_EQ(party.Run(device.Account().Guest()), Success);
    const std::string id = device.Account().PlayerId();
    device.Restart();
    ASSERT_EQ(party.Run(device.Account().Resume()), Success);
    EXPECT_TRUE(device.Account().IsGuest());
    ASSERT_EQ(party.Run(device.Account().SignUp("Thura", Password)), Success);
    EXPECT_EQ(device.Account().PlayerId(), id);

    // Makes the device forget which user it had while its stored files stay, so the name and the
    // non-guest status must come from the server.
    device.preferences.Remove("online.user.default");
    device.Restart();
    ASSERT_EQ(party.Run(device.Account().Guest()), Success);
    EXPECT_FALSE(device.Account().IsGuest()) << "the server knows better than the preferences";
    EXPECT_EQ(device.Account().Username(), "Thura");
    for (const auto& [name, content] : device.storage.files) EXPECT_THAT(content, Not(HasSubstr(Password))) << name;

    Online& elsewhere = party.Add().Account();
    EXPECT_EQ(party.Run(elsewhere.SignUp("thura", Password)), "That username is taken — pick another");
    EXPECT_EQ(party.Run(elsewhere.LogIn("Thura", "wrong")), "Wrong username or password");
    EXPECT_EQ(party.Run(elsewhere.LogIn(" Thura ", Password)), Success);
    EXPECT_EQ(elsewhere.PlayerId(), id);
}

TEST_F(OnlineAccount, SigningOutRevokesTheTokenAndADeadTokenMakesWayForANewGuest) {
    party.Run(device.Account().SignUp("Thura", Password));
    const auto stolen = device.storage.files;
    device.Account().SignOut();
    EXPECT_EQ(device.Account().Username(), "");
    EXPECT_EQ(party.Run(device.Account().Resume()), "none");
    // SignOut is not run to a result here, so time must pass for the revocation to reach the
    // server before the old files return.
    party.Pass(1);

    device.storage.files = stolen;
    device.Restart();
    EXPECT_EQ(party.Run(device.Account().Resume()), "Your sign-in expired — log in again");
    // The dead token is put back a second time so that Guest itself meets it: where Resume reports
    // an expired sign-in, Guest starts afresh.
    device.storage.files = stolen;
    device.Restart();
    EXPECT_EQ(party.Run(device.Account().Guest()), Success);
    EXPECT_TRUE(device.Account().IsGuest());
}

TEST_F(OnlineAccount, ADeviceSignsInToANameItHasSignedInToWhileStrangersHaveSpentItsCeiling) {
    ASSERT_EQ(party.Run(device.Account().SignUp("Thura", Password)), Success);
    device.Account().SignOut();
    ASSERT_EQ(party.Run(device.Account().SignUp("Mya", Password)), Success);
    device.Account().SignOut();
    // Ten devices with ten wrong guesses make 100 failed tries on one name; after that even the
    // right password from a new device is turned away.
    for (int address = 0; address < 10; ++address) {
        Online& stranger = party.Add().Account();
        for (int guess = 0; guess < 10; ++guess) party.Run(stranger.LogIn("Thura", "Wrong#2024pw"));
    }
    EXPECT_EQ(party.Run(party.Add().Account().LogIn("Thura", Password)), "Too many tries — wait a moment");

    device.Restart();
    EXPECT_EQ(party.Run(device.Account().LogIn(" thura ", Password)), Success);
    device.Account().SignOut();
    EXPECT_EQ(party.Run(device.Account().LogIn("THURA", Password)), Success) << "with the cookie that came last";
    for (const auto& [name, content] : device.storage.files) EXPECT_THAT(content, Not(HasSubstr(Password))) << name;
}

TEST_F(OnlineAccount, AnOutageFailsInTimeLosesNothingAndEndsByItself) {
    party.Run(device.Account().Guest());
    party.Run(device.Account().CloudSave("k", "kept"));
    const std::string id = device.Account().PlayerId();

    // Nothing answers on a dead line, so the call must end by its own time limit, checked below as
    // 10 seconds within 0.2.
    device.Line().line = TestSockets::Line::Dead;
    const double start = party.scheduler.RealClock().Now();
    EXPECT_EQ(party.Run(device.Account().DeleteAccount()), NoConnection);
    EXPECT_NEAR(party.scheduler.RealClock().Now() - start, 10, 0.2);

    device.Line().line = TestSockets::Line::Refused;
    device.Restart();
    // Failing here must not discard the stored guest, or the call after the line returns would
    // create a new id and lose the save under "k".
    EXPECT_EQ(party.Run(device.Account().Guest()), NoConnection);
    device.Line().line = TestSockets::Line::Up;
    party.Run(device.Account().Guest());
    EXPECT_EQ(device.Account().PlayerId(), id);
    party.Pass(100);
    EXPECT_EQ(party.Run(device.Account().CloudLoad("k")).value, "kept");
    EXPECT_EQ(party.Run(device.Account().CloudLoad("never")).value, std::nullopt);
}

TEST_F(OnlineAccount, SecretsGoOnlyWhereTheyBelong) {
    party.Run(device.Account().Guest());
    device.environment.Set("QUENDARI_ONLINE_URL", "ws://another");
    device.Restart();
    EXPECT_EQ(party.Run(device.Account().Resume()), "none");

    device.Line().origin.secure = false;
    // Earlier traffic is cleared so that the empty list proves the password was held back before
    // anything went out on an insecure line.
    device.Line().sent.clear();
    EXPECT_EQ(party.Run(device.Account().LogIn("Thura", Password)), "The service refused (code 56)");
    EXPECT_THAT(device.Line().sent, testing::IsEmpty());
}

TEST_F(OnlineAccount, CredentialRules) {
    for (const auto name : {"a.b", "A1-_@", "abcdefghijklmnopqrst"}) EXPECT_EQ(Online::CheckUsername(name), Success);
    for (const auto name : {"", "ab", "abcdefghijklmnopqrstu"})
        EXPECT_THAT(Online::CheckUsername(name), Optional(HasSubstr("3 to 20"))) << name;
    for (const auto name : {"a b", "abက"})
        EXPECT_THAT(Online::CheckUsername(name), Optional(HasSubstr("only"))) << name;

    // The emoji password has seven code points but eight UTF-16 units, so counting code points
    // would refuse it. In the second one the Burmese vowel sign counts as the symbol.
    for (const auto password : {"Abcde1 x", "Abcde1ကိ", "Abcd1x😀"}) EXPECT_EQ(Online::CheckPassword(password), Success);
    EXPECT_THAT(Online::CheckPassword("Abcde1!"), Optional(HasSubstr("8 to 30")));
    // Each lacks one required kind: symbol, capital, small letter, digit, and symbol again, since
    // a Burmese letter and a Burmese digit are not symbols.
    for (const auto password : {"Abcdefg1", "abcdef1!", "ABCDEF1!", "Abcdefg!", "Abcde1က၁"})
        EXPECT_THAT(Online::CheckPassword(password), Optional(HasSubstr("needs"))) << password;
}

TEST_F(OnlineAccount, FailuresBecomeThePlayersTexts) {
    const auto text = [](int code, std::string message) { return Explain(OnlineError({code, "Kind", message})); };
    EXPECT_EQ(text(53, "bad PASSWORD"), "Wrong username or password");
    EXPECT_EQ(text(53, "no"), "The service refused (code 53)");
    EXPECT_THAT(text(7, "It Already Exists"), StartsWith("That username is taken"));
    EXPECT_EQ(Explain(std::runtime_error("odd")), "Online service error (code -1) — try again shortly");
    EXPECT_EQ(log.warnings.back(), "[Quendari] online error -1: Exception: odd");

    const auto roomText = [](wire::Fault fault) { return OnlineExplain(OnlineError(wire::ServiceError::Of(fault))); };
    EXPECT_EQ(roomText(wire::Fault::RoomFull), "That room is full");
    EXPECT_EQ(roomText(wire::Fault::TooManyRequests), "Wait a moment and try again");
    EXPECT_EQ(roomText(wire::Fault::Timeout), NoConnection);
    EXPECT_THAT(roomText(wire::Fault::RoomLocked), StartsWith("Could not open or join a room (RoomLocked)"));
}

TEST(OnlineProfileName, KeepsLettersAndDigitsAndTheSelfCheckApart) {
    const auto name = [](std::string value, bool selfCheck = false) {
        return Online::ProfileName(Environment().Set("QUENDARI_ONLINE_PROFILE", std::move(value)), selfCheck);
    };
    EXPECT_EQ(name(""), "default");
    EXPECT_EQ(name("../a-1 b!ကို"), "a1bက");
    EXPECT_EQ(name(std::string(30, 'x')), std::string(24, 'x'));
    // The default replaces an empty value, not one that becomes empty by filtering.
    EXPECT_EQ(name("!"), "");
    EXPECT_NE(name("", true), "default");
    EXPECT_EQ(name("b", true), "b");
}

TEST(SocketUrl, SplitsAnAddress) {
    const auto parts = [](std::string_view url) {
        const auto parsed = SocketUrl::Parse(url);
        return parsed ? Join({parsed->host, parsed->port, parsed->path}, " ") : "none";
    };
    // Without a port the scheme decides: 443 for wss, 80 for ws. An IPv6 host loses the brackets
    // that keep its colons apart from the port's.
    EXPECT_EQ(parts("wss://play.example"), "play.example 443 /");
    EXPECT_EQ(parts("ws://[::1]:9/game/relay"), "::1 9 /game/relay");
    EXPECT_EQ(parts("ws://[::1]/"), "::1 80 /");
    for (const auto url : {"http://a", "ws://", "ws://a:b", ""}) EXPECT_EQ(parts(url), "none") << url;
}

} // namespace
} // namespace quendari
