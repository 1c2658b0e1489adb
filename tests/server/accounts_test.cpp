/*
 * Checks accounts, sign-in, cloud records and the limits that protect them. The Services tests
 * send operations through Callers to one or more servers on a shared database, and read the error
 * kind from Refusal, which is empty on success, or the rows straight from storage. The Guessing
 * tests leave out servers and hashing and charge the throttles and the growth budget directly.
 * Time moves by hand in both, through the clock and Pass or through `now`, so each expected count
 * follows from a burst and a refill rate. Budgets carry over from one call to the next, which
 * makes the order of calls within a test part of what it checks.
 */
#include "service_fixture.hpp"

#include "server/services/accounts.hpp"
#include "server/services/device_cookies.hpp"
#include "server/services/growth.hpp"
#include "server/store/schema.hpp"

namespace quendari {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

Json Credentials(std::string_view username, std::string_view password = GoodPassword) {
    return Fields({{"username", username}, {"password", password}});
}

// A save of one key. With the default null revision the save is unconditional; with a number it
// goes through when the stored revision is that number.
Json Record(std::string_view key, std::string value, Json revision = {}) {
    return Fields({{"records", Fields({{key, Fields({{"value", std::move(value)}, {"revision", revision}})}})}});
}

// Asks for a single key and gives its value and revision, or null when the player has no such
// record.
Json Stored(const Caller& caller, std::string_view key) {
    return caller.Do(op::CloudLoad, Fields({{"keys", Json::Array().Add(key)}}))["records"][key];
}

TEST_P(Services, AGuestWhoGetsCredentialsKeepsTheirIdAndRecordsOnEveryServer) {
    const Caller guest = Guest();
    guest.Do(op::CloudSave, Record("profile", "မှတ်တမ်း"));
    EXPECT_TRUE(guest.Do(op::Resume)["guest"].AsBool());

    guest.Do(op::AddCredentials, Credentials("Aye.Aye"));
    // Credentials are added once; a second set is refused rather than replacing the first.
    EXPECT_EQ(guest.Refusal(op::AddCredentials, Credentials("other")), "AlreadyLinked");

    // Signs in on the other server with different capitals: names match without regard to case,
    // but the answer keeps the spelling first given.
    const Caller elsewhere = Stranger(second).SignIn(op::SignIn, Credentials("aYE.aye"));
    EXPECT_EQ(elsewhere.Do(op::Resume), Fields({{"player", guest.id}, {"username", "Aye.Aye"}, {"guest", false}}));
    EXPECT_EQ(Stored(elsewhere, "profile")["value"], Json("မှတ်တမ်း"));
}

TEST_P(Services, CredentialsAreCheckedAndNoSecretIsStoredInTheClear) {
    const Caller owner = Stranger().SignIn(op::SignUp, Credentials("Thura"));

    EXPECT_EQ(Stranger().Refusal(op::SignUp, Credentials("tHURA")), "NameTaken");
    EXPECT_EQ(Stranger().Refusal(op::SignUp, Credentials("ab")), "InvalidCredentialForm");
    EXPECT_EQ(Stranger().Refusal(op::SignUp, Credentials("valid", "nosymbol1A")), "InvalidCredentialForm");
    // Counted before the next line makes a guest, which is an account too. The refused sign-ups
    // must have left no row.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM accounts"), 1);
    EXPECT_EQ(Guest().Refusal(op::AddCredentials, Credentials("THURA")), "NameTaken");
    EXPECT_EQ(Stranger().Refusal(op::SignIn, Credentials("Thura", "Wrong#2024pw")), "WrongCredentials");
    // An unknown name gets the same answer as a wrong password, so the answer doesn't tell which
    // names are taken.
    EXPECT_EQ(Stranger().Refusal(op::SignIn, Credentials("nobody")), "WrongCredentials");
    EXPECT_EQ(Stranger().Refusal(op::SignIn, Credentials("", "")), "WrongCredentials") << "a guest has neither";

    const auto stored = server.Storage().Find(
        "SELECT password_hash, hash FROM accounts JOIN tokens ON player = id WHERE id = $1", {owner.id});
    // The encoded hash carries its own parameters: argon2id with 19456 KiB of memory and two
    // passes. A change of cost shows up here.
    EXPECT_THAT(stored->Text(0), StartsWith("$argon2id$v=19$m=19456,t=2,"));
    EXPECT_THAT(stored->Text(1), Not(HasSubstr(owner.token)));
}

TEST_P(Services, DeletingAnAccountLeavesNothingOfItAndFreesItsName) {
    const Caller owner = Stranger().SignIn(op::SignUp, Credentials("Thura"));
    owner.Do(op::CloudSave, Record("profile", "x"));
    const Entered room = owner.Create();
    const RelayEnd& relay = Attach(room.relay);
    // Locking the room gives the owner a seat, so that the seats counted below had a row to lose.
    owner.Do(op::LockRoom, room.ById().Set("game", "g").Set("seats", Json::Array().Add(owner.id)));

    owner.Do(op::DeleteAccount);
    Pass(5);

    // Counts can't be negative, so a sum of 0 means that all six tables are empty.
    EXPECT_EQ(
        Count(
            "SELECT (SELECT COUNT(*) FROM accounts) + (SELECT COUNT(*) FROM tokens) + (SELECT COUNT(*) FROM "
            "records) + (SELECT COUNT(*) FROM rooms) + (SELECT COUNT(*) FROM members) + (SELECT COUNT(*) FROM seats)"),
        0);
    EXPECT_TRUE(relay.connection->closed);
    EXPECT_EQ(Stranger().Refusal(op::SignUp, Credentials("Thura")), "");
}

TEST_P(Services, GuessingIsThrottledAndRecoversWithTime) {
    // Counts the attempts that got some other answer, right or wrong, before the first throttled
    // one. The cap of 100 ends the loop if no throttle steps in.
    const auto attemptsBeforeThrottle = [](auto attempt) {
        int attempts = 0;
        while (attempts < 100 && attempt() != "TooManyRequests") ++attempts;
        return attempts;
    };
    Stranger().SignIn(op::SignUp, Credentials("Thura"));
    const Caller one = Guest(), guesser = Stranger();

    EXPECT_EQ(attemptsBeforeThrottle([&] { return guesser.Refusal(op::SignIn, Credentials("thura", "guess")); }), 10);
    // Ten wrong guesses from one address use up that address's tries and not the name's, so the
    // owner gets in from elsewhere.
    EXPECT_EQ(Stranger().Refusal(op::SignIn, Credentials("Thura")), "") << "the owner is not kept out";
    EXPECT_EQ(attemptsBeforeThrottle([&] { return one.Refusal(op::Guest); }), 29);
    EXPECT_EQ(attemptsBeforeThrottle([&] { return one.Refusal(op::JoinByCode, Fields({{"code", "AAAAAA"}})); }), 10);
    // A new name for each attempt keeps the limit on a single name out of it, so the 20 is what
    // the address may try.
    int name = 0;
    EXPECT_EQ(attemptsBeforeThrottle([&] { return one.Refusal(op::SignIn, Credentials(Cat("name", ++name))); }), 20);

    Pass(30);
    EXPECT_EQ(one.Refusal(op::SignIn, Credentials("Thura")), "");
    // Both sign-ins come after one wait of 30 s. Were a right password charged like a wrong one,
    // the second would depend on a try that has not come back yet.
    EXPECT_EQ(one.Refusal(op::SignIn, Credentials("Thura")), "") << "a right password is not held against the name";
}

TEST_P(Services, ADeviceThatSignedInBeforeSignsInWithItsCookieOnceStrangersHaveSpentTheNamesCeiling) {
    const std::string made = Stranger().Do(op::SignUp, Credentials("Thura"))["device"].AsString();
    // Ten addresses with ten guesses each make the 100 tries that a name has at once. No single
    // address could spend them, as each is held to 10.
    for (int address = 0; address < 10; ++address) {
        const Caller guesser = Stranger();
        for (int guess = 0; guess < 10; ++guess) guesser.Refusal(op::SignIn, Credentials("thura", "Wrong#2024pw"));
    }
    const auto showing = [](std::string device) { return Credentials("Thura").Set("device", std::move(device)); };
    std::string altered = made;
    // Swapping to '0' or '1' is sure to change the digit and keeps it a hexadecimal one, so the
    // cookie is refused for its content and not for its form.
    altered.back() = altered.back() == '0' ? '1' : '0';

    const Caller owner = Stranger();
    // The password is right here; without a cookie this device shares the name's spent ceiling
    // with the guessers.
    EXPECT_EQ(owner.Refusal(op::SignIn, Credentials("Thura")), "TooManyRequests") << "a device never seen";
    EXPECT_EQ(owner.Refusal(op::SignIn, showing(altered)), "TooManyRequests");
    const std::string renewed = owner.Do(op::SignIn, showing(made))["device"].AsString();
    EXPECT_EQ(owner.Refusal(op::SignIn, showing(renewed)), "");
    // The first cookie still works after a newer one was issued, and it is not bound to the
    // address it was given to.
    EXPECT_EQ(Stranger().Refusal(op::SignIn, showing(made)), "") << "from any address";
}

// A cookie reads as time, account and MAC, joined by dots. The name is not in it, yet it has to be
// given again for the check, so a cookie for one name fails for another.
TEST_P(Services, EveryServerOnADatabaseTakesTheDeviceCookiesOfTheOthersOnlyForTheirNameAndTime) {
    // Two objects on the connections of two servers to one database: what one issues, the other
    // must accept.
    const server::DeviceCookies issuer(server.Storage()), other(second.Storage());
    const std::int64_t now = 1'800'000'000'000;
    const std::string cookie = issuer.Issue("thura", "0123abcdef", now);
    const auto counted = issuer.Check(cookie, "thura", now);
    ASSERT_TRUE(counted.has_value());
    EXPECT_EQ(counted->account, "0123abcdef");
    // The key that tries are counted under must not contain the MAC, which is the part that proves
    // the cookie.
    EXPECT_THAT(counted->key, Not(HasSubstr(cookie.substr(cookie.rfind('.') + 1))));
    // The last millisecond of the lifetime still counts; the row "lapsed" below is one later and
    // is refused.
    const auto later = other.Check(cookie, "thura", now + server::DeviceCookies::Lifetime - 1);
    ASSERT_TRUE(later.has_value());
    EXPECT_EQ(later->key, counted->key);
    EXPECT_TRUE(other.Check(cookie, "thura", now - server::DeviceCookies::Leeway)) << "a clock a little behind";

    // A database of its own has a key of its own, so its cookies and those above don't pass for
    // each other.
    const std::unique_ptr<server::Database> elsewhere = server::OpenSqlite(":memory:");
    server::Migrate(*elsewhere);
    const server::DeviceCookies stranger(*elsewhere);
    std::string altered = cookie;
    altered.front() = altered.front() == '1' ? '2' : '1';
    // Keeps the leading dot, so the rows below can append it straight after the time or the
    // account.
    const std::string mac = cookie.substr(cookie.rfind('.'));
    // Each row spoils one thing and leaves the rest valid. The negative time is the smallest
    // 64-bit number: subtracting it from `now` would overflow, so it must be refused before any
    // such sum is trusted.
    const struct {
        std::string_view what;
        const server::DeviceCookies& by;
        std::string cookie, name;
        std::int64_t at;
    } refused[] = {
        {"another name", other, cookie, "thurax", now},
        {"lapsed", other, cookie, "thura", now + server::DeviceCookies::Lifetime},
        {"dated ahead", other, cookie, "thura", now - server::DeviceCookies::Leeway - 1},
        {"another time", other, altered, "thura", now},
        {"another account", other, Cat(now, ".another", mac), "thura", now},
        {"with no account", other, Cat(now, mac), "thura", now},
        {"another database", stranger, cookie, "thura", now},
        {"cut short", other, cookie.substr(0, cookie.size() - 2), "thura", now},
        {"no time", other, cookie.substr(cookie.find('.')), "thura", now},
        {"before any time", other, Cat("-9223372036854775808", cookie.substr(cookie.find('.'))), "thura", now},
        {"nothing", other, "", "thura", now},
    };
    for (const auto& row : refused) EXPECT_FALSE(row.by.Check(row.cookie, row.name, row.at)) << row.what;
}

// Tries are counted by key, so a second spelling that passed with another key would give one
// cookie a fresh set of tries.
TEST_P(Services, NoOtherSpellingOfADeviceCookieIsAnotherDevice) {
    const server::DeviceCookies cookies(server.Storage());
    const std::int64_t now = 1'800'000'000'000;
    const std::string cookie = cookies.Issue("thura", "0123abcdef", now);
    const std::string key = cookies.Check(cookie, "thura", now).value().key;
    const std::size_t mac = cookie.rfind('.') + 1;
    std::string capitals = cookie, mixed = cookie;
    // Changes the MAC alone: `capitals` in all its letters, `mixed` just at even positions, so a
    // check that accepts one uniform case is not enough.
    for (std::size_t digit = mac; digit < cookie.size(); ++digit) {
        capitals[digit] = ToUpperAscii(std::string(1, cookie[digit]))[0];
        if (digit % 2 == 0) mixed[digit] = capitals[digit];
    }
    // A MAC made of decimal digits alone has no capitals, and the first spellings would then be
    // the cookie itself and prove nothing.
    ASSERT_NE(capitals, cookie);
    const std::string spellings[] = {
        capitals,
        mixed,
        Cat('0', cookie),
        Cat('+', cookie),
        Cat(' ', cookie),
        ToUpperAscii(cookie),
        Cat(cookie.substr(0, mac - 1), ".0", cookie.substr(mac)),
        Cat(now, ".00123abcdef", cookie.substr(mac - 1)),
        Cat(cookie, '0'),
    };
    for (const std::string& spelling : spellings) {
        const auto counted = cookies.Check(spelling, "thura", now);
        // Either answer will do: refused, or taken as the same device.
        EXPECT_TRUE(!counted || counted->key == key) << spelling;
    }
}

TEST_P(Services, ACookieCountsOnlyForTheAccountItWasIssuedForAndOnlyWhenItIsShortEnoughToBeOne) {
    const Caller formerOwner = Stranger().SignIn(op::SignUp, Credentials("Thura"));
    const std::string kept = formerOwner.Do(op::SignIn, Credentials("Thura"))["device"].AsString();
    formerOwner.Do(op::DeleteAccount);
    // The name is free after the deletion, so this is a new account with the same name and another
    // password.
    const std::string owners = Stranger().Do(op::SignUp, Credentials("Thura", "Owner#2025pw"))["device"].AsString();
    // Spends the name's 100 tries, after which a sign-in depends on a cookie that counts for this
    // account.
    for (int address = 0; address < 10; ++address) {
        const Caller guesser = Stranger();
        for (int guess = 0; guess < 10; ++guess) guesser.Refusal(op::SignIn, Credentials("thura", "Wrong#2024pw"));
    }
    const auto showing = [](const std::string& device) {
        return Credentials("Thura", "Owner#2025pw").Set("device", device);
    };

    EXPECT_EQ(Stranger().Refusal(op::SignIn, showing(kept)), "TooManyRequests")
        << "the last owner's cookie is a stranger's to the new one";
    // One character over the limit is turned down as malformed, a different answer from that of a
    // spent ceiling.
    EXPECT_EQ(Stranger().Refusal(op::SignIn, showing(std::string(server::DeviceCookies::MaxLength + 1, '1'))),
              "InvalidRequest");
    EXPECT_EQ(Stranger().Refusal(op::SignIn, showing(owners)), "");
}

TEST_P(Services, ASignUpWhoseAnswerFailsOnceItsAccountIsStoredStillCountsInTheHoursGrowth) {
    // Cookies cannot be dated before 1970, so each of these sign-ups fails after its account was stored.
    clock.Advance(-2e9);
    // Both servers write to one database but keep their own budgets, so `fresh` shows what an
    // untouched budget of the same size lets through.
    TestServer fresh{clock, database.Location(), "ws://fresh", 1}, failed{clock, database.Location(), "ws://failed", 1};
    for (int signUp = 0; signUp < 5; ++signUp)
        EXPECT_EQ(Stranger(failed).Refusal(op::SignUp, Credentials(Cat("name", signUp))), "Unavailable");
    // The accounts are there although each sign-up was answered with an error.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM accounts"), 5);

    // Makes guests from new strangers until one is refused. The cap of 400 keeps a missing limit
    // from running on.
    const auto guests = [&](TestServer& on) {
        int made = 0;
        while (made < 400 && Stranger(on).Refusal(op::Guest).empty()) ++made;
        return made;
    };
    const int before = guests(fresh);
    // A baseline at the cap would mean that no limit was met, and the comparison below would say
    // nothing.
    ASSERT_LT(before, 400);
    // Fewer guests fit on this server, so its five failed sign-ups were charged and not given
    // back.
    EXPECT_LT(guests(failed), before);
}

/// Only what a throttle reads, and no password to hash: minutes of guessing take a moment.
class Guessing : public testing::Test, private server::ServerClock {
protected:
    /// Whether the attempt was let through.
    bool Try(const std::string& address, bool rightPassword, const std::string& name = "thura",
             const std::string& device = {}) {
        try {
            // The try is charged before the password counts and throws when none is left; a right
            // password then gives it back. So even a right password is refused once the tries are
            // spent.
            const server::GuessThrottle::Attempt attempt = throttle.Charge(name, server::OriginOf(address), device);
            if (rightPassword) throttle.Refund(attempt);
            return true;
        } catch (const server::Refusal&) {
            return false;
        }
    }
    // The tries are wrong ones, so none is refunded and the result is what the limits let through.
    int TriesLetThrough(const std::string& address, int tries) {
        int through = 0;
        for (int attempt = 0; attempt < tries; ++attempt) through += Try(address, false);
        return through;
    }

    // The clock is a private base, so the tests, which derive from this class, can't convert
    // themselves to it and ask here instead.
    const server::ServerClock& Clock() const { return *this; }

    // Declared before the throttle, which is built on this object as its clock and may read the
    // time at once.
    server::Millis now{0};
    server::GuessThrottle throttle{*this};

private:
    // Wall and steady time are the same here, so moving `now` ages whatever is measured by either.
    server::Millis Wall() const override { return now; }
    server::Millis Steady() const override { return now; }
};

TEST_F(Guessing, EightAddressesGuessingANameForTenMinutesNeverKeepItsOwnerOutOfADeviceHeHasUsed) {
    int owner = 0;
    int guesses = 0;
    for (int second = 0; second < 600; ++second, now += 1s) {
        // Eight tries a second are far more than the name's refill, so the shared ceiling stays
        // spent for nearly the whole ten minutes.
        for (int address = 0; address < 8; ++address) guesses += Try(Cat("10.", address, ".0.1"), false);
        if (second % 30 == 0) owner += Try("10.9.9.9", true, "thura", "the owner's");
    }
    // Seconds 0, 30 and so on up to 570 make 20 sign-ins, and none of them may fail.
    EXPECT_EQ(owner, 20);
    // Each address alone would have had 10 and then one in 30 s, 240 in all.
    EXPECT_LE(guesses, 100 + 20);
    // The name has 100 tries at once and then 600 / 30 = 20 more. The lower bound shows that
    // guesses were in fact let through up to the burst.
    EXPECT_GE(guesses, 100);
}

TEST_F(Guessing, AddressesThatEachGetANameWrongTwiceShareItsCeiling) {
    int guesses = 0;
    // 8192 tries, two from each address. None of the addresses comes near its own limit of 10, so
    // the ceiling met is the name's.
    for (int address = 0; address < 4096; ++address)
        guesses += TriesLetThrough(Cat("10.", address / 256, '.', address % 256, ".1"), 2);
    EXPECT_EQ(guesses, 100);
    EXPECT_FALSE(Try("10.99.0.1", true)) << "a device never seen waits as the strangers do";
    EXPECT_TRUE(Try("10.99.0.1", true, "thura", "the owner's"));
    EXPECT_TRUE(Try("10.99.0.1", false, "other")) << "other names are not held back";
    now += 30s;
    EXPECT_EQ(TriesLetThrough("10.99.0.1", 2), 1) << "then one in 30 s, for them all";
}

TEST_F(Guessing, ADeviceThatSignedInBeforeHasAFewTriesOfItsOwnBesideTheNamesCeiling) {
    for (int address = 0; address < 10; ++address) TriesLetThrough(Cat("10.", address, ".0.1"), 10);
    EXPECT_EQ(TriesLetThrough("10.99.0.1", 10), 0) << "the name's burst is spent";

    // Four wrong tries, two right ones that are refunded and one more wrong make the five that a
    // device has; the next is refused although its password is right.
    for (int wrong = 0; wrong < 4; ++wrong) EXPECT_TRUE(Try("10.9.9.9", false, "thura", "mine"));
    EXPECT_TRUE(Try("10.9.9.9", true, "thura", "mine"));
    EXPECT_TRUE(Try("10.9.9.9", true, "thura", "mine")) << "a right password is not held against the device";
    EXPECT_TRUE(Try("10.9.9.9", false, "thura", "mine"));
    EXPECT_FALSE(Try("10.9.9.9", true, "thura", "mine")) << "its tries are spent: it waits as the strangers do";
    EXPECT_TRUE(Try("10.9.9.9", true, "thura", "another")) << "each device has tries of its own";

    now += 5min;
    EXPECT_TRUE(Try("10.9.9.9", true, "thura", "mine"));
    // 50 minutes since the burst was spent are 3000 s, and at one try in 30 s that pays back the
    // whole 100. The 10 let through are then the address's own limit.
    now += 45min;
    EXPECT_EQ(TriesLetThrough("10.1.0.1", 10), 10) << "the name's burst was paid off meanwhile";
}

// The clock stands still within this test, so nothing refills and each figure is a plain burst: 10
// for an address, 40 for an IPv6 /56 or an IPv4 /24, 80 for a /48.
TEST_F(Guessing, ANetworkOfManyAddressesIsLetThroughWhatAFewOfThemWouldBe) {
    const struct {
        std::string_view what;
        // Gives the address of the nth attempt. The last row goes round eight networks, so its 80
        // is eight times 10 and no ceiling on a larger network.
        std::function<std::string(int)> address;
        int letThrough;
    } table[] = {
        {"one address", [](int) { return "10.0.0.1"; }, 10},
        {"one IPv6 /64", [](int n) { return Cat("2001:db8:1:1::", n + 1); }, 10},
        {"the /64s of one /56", [](int n) { return Cat("2001:db8:1:", n % 64, "::1"); }, 40},
        {"the /56s of one /48", [](int n) { return Cat("2001:db8:1:", n % 64, "00::1"); }, 80},
        {"the addresses of one /24", [](int n) { return Cat("10.0.0.", n); }, 40},
        {"addresses in /24s of their own", [](int n) { return Cat("10.", n % 8, ".0.1"); }, 80},
    };
    for (const auto& row : table) {
        // A new throttle for each row, so that no row pays for the one before.
        server::Throttle limit(Clock(), 10, 1s);
        int through = 0;
        for (int attempt = 0; attempt < 200; ++attempt)
            through += limit.TryCharge(server::SharesOf(server::OriginOf(row.address(attempt))));
        EXPECT_EQ(through, row.letThrough) << row.what;
    }
}

// The counterpart of the table above with TurnsOf in place of SharesOf: here a busy /48 does not
// shut out a /56 that has not taken anything yet.
TEST_F(Guessing, TheSlash56sOfASlash48TakeItsShareOfTheHashesByTurnsEachKeepingItsOwn) {
    server::Throttle limit(Clock(), 10, 1s);
    const auto tries = [&](std::string_view address, int attempts) {
        int through = 0;
        for (int attempt = 0; attempt < attempts; ++attempt)
            through += limit.TryCharge(server::TurnsOf(server::OriginOf(address)));
        return through;
    };
    // Each /56 four addresses' worth, each of its /64s one.
    int crowd = 0;
    // Goes round sixteen /56s with eight /64s in each: attempt 17 gives 2001:db8:1:210::1, the
    // second /56 and its second /64. Each /56 is tried 100 times and may have 40.
    for (int attempt = 0; attempt < 1600; ++attempt)
        crowd += tries(Cat("2001:db8:1:", 1 + attempt % 16, Cat(attempt / 16 % 8), "0::1"), 1);
    EXPECT_EQ(crowd, 16 * 40) << "sixteen /56s of a /48 spending all they may";
    // The 640 already let through don't touch this /56, where one address gets its usual 10 of 20.
    EXPECT_EQ(tries("2001:db8:1:ff00::1", 20), 10) << "another /56 of the /48";
    int ipv4 = 0;
    // Five hosts at 10 each would make 50, so the /24 stops them at 40.
    for (int host = 1; host <= 5; ++host) ipv4 += tries(Cat("10.0.0.", host), 20);
    EXPECT_EQ(ipv4, 40) << "an IPv4 /24 is held to its share";
}

/// Charges `growth` as a request from `address` would, and says whether it was let through.
bool Grows(server::Growth& growth, std::string_view address, std::int64_t bytes) {
    // A refusal arrives as an exception; turning it into false lets the tests count and compare.
    try {
        growth.Charge(server::OriginOf(address), bytes);
        return true;
    } catch (const server::Refusal&) {
        return false;
    }
}

// Tries an account of 4096 bytes. ChargeAccount takes no address, so what stops it is the server's
// budget and not a network's share.
bool MakesAccount(server::Growth& growth) {
    try {
        growth.ChargeAccount(4096);
        return true;
    } catch (const server::Refusal&) {
        return false;
    }
}

/// The nth of many addresses, each in an IPv4 /24 of its own.
std::string OwnNetwork(int n) {
    // 300 gives 10.3.44.1. Starting at 10.2 keeps these clear of the 10.1 addresses that the tests
    // use by name, and n stays small enough for valid octets.
    return Cat("10.", 2 + n / 256, '.', n % 256, ".1");
}

TEST_F(Guessing, TheStoreGrowsByNoMoreThanTheServerAllowsInAnHourHoweverManyNetworksAddToIt) {
    // 2 MiB an hour: 512 KiB shared, 1 MiB for new accounts alone, 256 KiB for rooms and games first, 256 KiB for
    // additions of less than a KiB.
    server::Growth growth(Clock(), 2);
    EXPECT_TRUE(Grows(growth, "10.1.0.1", 256 << 10));
    // One byte more than is left in the shared part. It must be refused whole and take nothing, or
    // the count below would come out short.
    EXPECT_FALSE(Grows(growth, "10.1.0.1", (256 << 10) + 1)) << "what the shared part holds";
    int small = 0;
    // Asks for 2 MiB in pieces of 512 bytes, each from another /24, so no network's own limit
    // stops them.
    for (int save = 0; save < 4096; ++save) small += Grows(growth, OwnNetwork(save), 512);
    EXPECT_EQ(small, 512 + 512) << "the shared 256 KiB left, then the 256 KiB of small additions, never more";
    EXPECT_FALSE(Grows(growth, OwnNetwork(5000), 1)) << "nothing is owed beyond the hour";
    // Adding nothing, or shrinking, has to pass even when the budget is empty; otherwise a player
    // could not save again or make room.
    EXPECT_TRUE(Grows(growth, OwnNetwork(5000), 0)) << "a record saved at its size";
    EXPECT_TRUE(Grows(growth, OwnNetwork(5000), -1000));
    // The charge tells which part it was taken from, so this shows that the accounts' part was
    // still there and not just that the request passed.
    EXPECT_EQ(growth.ChargeAccount(4096).part, server::Part::Accounts) << "saves cannot spend the accounts' part";
    EXPECT_EQ(growth.Charge(server::OriginOf(OwnNetwork(5000)), 2000, server::Stored::Rooms).part, server::Part::Rooms)
        << "nor the rooms'";

    now += 30min;
    // Half an hour brings back half of the 512 KiB shared part, 256 KiB. The larger request goes
    // first because the next line empties that part.
    EXPECT_FALSE(Grows(growth, OwnNetwork(5001), (256 << 10) + 1));
    EXPECT_TRUE(Grows(growth, OwnNetwork(5001), 256 << 10)) << "half an hour's worth of the shared part";
    small = 0;
    // The shared part is empty again, so these draw on half of the 256 KiB for small additions:
    // 128 KiB / 512 = 256.
    for (int save = 0; save < 4096; ++save) small += Grows(growth, OwnNetwork(6000 + save), 512);
    EXPECT_EQ(small, 256) << "and of the small additions";
}

TEST_F(Guessing, ManyAccountsOfFewNetworksAddWhatThoseNetworksWouldAndNewAccountsKeepAPartOfTheirOwn) {
    // 1 MiB an hour: 256 KiB shared, 512 KiB for new accounts alone, 128 KiB for additions of less than a KiB.
    server::Growth growth(Clock(), 1);
    int accounts = 0;
    while (accounts < 1000 && MakesAccount(growth)) ++accounts;
    // 3 << 18 is 768 KiB, the 256 KiB shared and the 512 KiB for accounts together. After this
    // loop, what remains for saves is the part for small additions.
    EXPECT_EQ(accounts, (3 << 18) / (4096 + server::FirstSaveBytes)) << "each with its first save set aside";

    // Whatever the account, an address adds a KiB at once, a /24 four, in additions of less than a KiB.
    struct {
        std::string_view address;
        std::int64_t bytes;
        bool kept;
    } saves[] = {
        {"10.1.0.1", 1023, true},  {"10.1.0.1", 2, false},   {"10.1.0.2", 1024, false}, {"10.1.0.2", 600, true},
        {"10.1.0.2", 600, false},  {"10.1.0.2", 424, true},  {"10.1.0.3", 1000, true},  {"10.1.0.4", 1000, true},
        {"10.1.0.5", 1000, false}, {"10.1.1.1", 1000, true},
    };
    for (const auto& save : saves)
        EXPECT_EQ(Grows(growth, save.address, save.bytes), save.kept) << save.address << " " << save.bytes;

    // Those who took some lately leave what is left to those who took none.
    ASSERT_TRUE(Grows(growth, "10.9.0.1", 500));
    int network = 0;
    while (network < 1000 && Grows(growth, OwnNetwork(network), 1000)) ++network;
    // 500 + 500 is still below this address's KiB, so the refusal comes from how little the part
    // has left, and the next line shows that a network without earlier additions still gets some.
    EXPECT_FALSE(Grows(growth, "10.9.0.1", 500));
    EXPECT_TRUE(Grows(growth, "10.8.0.1", 500));

    EXPECT_FALSE(MakesAccount(growth));
    // The clock has stood still up to here, so five minutes of refill are what changes both
    // answers below.
    now += 5min;
    EXPECT_TRUE(Grows(growth, "10.1.0.2", 1000)) << "what an address may add comes back";
    EXPECT_TRUE(MakesAccount(growth)) << "and so does the accounts' part";
}

TEST_F(Guessing, WhoeverOpensMostRoomsLeavesTheRoomsPartToOthersFirst) {
    // 1 MiB an hour: 128 KiB for rooms and games first.
    server::Growth growth(Clock(), 1);
    // Tells whether the room was paid from the rooms' part. False doesn't mean that it was
    // refused: it may have been paid from another one.
    const auto opens = [&](std::string_view address) {
        return growth.Charge(server::OriginOf(address), 1000, server::Stored::Rooms).part == server::Part::Rooms;
    };
    int rooms = 0;
    while (rooms < 200 && opens("10.1.0.1")) ++rooms;
    // 128 KiB are 131072 bytes. After 14 rooms 117072 are left, above 8 x 14000 = 112000, so a
    // fifteenth fits; then 116072 are left, below 8 x 15000 = 120000.
    EXPECT_EQ(rooms, 15) << "while eight times what it took is left for others";
    EXPECT_TRUE(opens("10.2.0.1"));
    EXPECT_FALSE(opens("10.1.0.1")) << "then from the rest of the hour";
}

TEST_P(Services, GuestsOfOneNetworkFillingTheirRecordsStoreWhatAFewAddressesMayButKeepWhatTheyHave) {
    // Four records of the largest size in one save, with keys numbered from `first`. Stepping
    // `first` by 4 adds new records, while using the same `first` again writes over them at their
    // size.
    const auto records = [](int first) {
        Json records = Json::Object();
        for (int key = first; key < first + 4; ++key)
            records.Set(Cat("key", key), Fields({{"value", std::string(wire::MaxCloudValueBytes, 'x')}}));
        return Fields({{"records", std::move(records)}});
    };
    int saved = 0;
    std::vector<Caller> guests;
    // Each /64 in a /56 of its own, all in one /48.
    for (int network = 0; network < 12; ++network) {
        // The origin is built by hand to choose the network, so it also has to be marked secure by
        // hand.
        server::Origin origin = server::OriginOf(Cat("2001:db8:7:", network, "00::1"));
        origin.secure = true;
        const Caller& guest = guests.emplace_back(Caller{&server, std::move(origin)}.SignIn(op::Guest));
        // Four saves of four records fill a guest's sixteen. Twelve guests ask for 48 saves, and
        // some of them are refused.
        for (int first = 0; first < 16; first += 4) saved += guest.Refusal(op::CloudSave, records(first)).empty();
    }
    // 32 saves went through: the /48 as a whole is held to 8 MiB, though its /56s differ.
    EXPECT_EQ(saved, 8 * 4) << "saves of 256 KiB: 8 MiB";
    EXPECT_EQ(guests.back().Refusal(op::CloudSave, Record("key0", std::string(32 << 10, 'x'))), "TooManyRequests");
    // Replacing records by others of the same size adds nothing, so it works even for a network
    // that has spent its allowance.
    EXPECT_EQ(guests.front().Refusal(op::CloudSave, records(0)), "") << "records saved again at their size";
    EXPECT_EQ(guests.front().Refusal(op::CloudSave, Record("key0", "smaller")), "");
    EXPECT_EQ(Guest().Refusal(op::CloudSave, records(0)), "") << "from another network";
}

TEST_P(Services, StrangersWhoSpendTheHoursGrowthKeepNoPlayerWithAnAccountFromSaving) {
    TestServer limited{clock, database.Location(), "ws://limited", 1};
    // The player, the newcomer and the named account are made before the strangers come, since
    // later sign-ups are refused. The newcomer has not saved anything yet, which matters further
    // down.
    const Caller player = Guest(limited);
    player.Do(op::CloudSave, Record("profile", "v9"));
    const Caller newcomer = Guest(limited);
    Stranger(limited).SignIn(op::SignUp, Credentials("Thura"));

    // Each stranger in a /24 of its own, filling a new guest's records.
    Json full = Json::Object();
    for (int key = 0; key < 3; ++key) full.Set(Cat("key", key), Fields({{"value", std::string(64 << 10, 'x')}}));
    std::vector<Caller> strangers;
    std::string refusal;
    while (refusal.empty() && strangers.size() < 400) {
        Caller& stranger = strangers.emplace_back(Stranger(limited));
        // Answer gives the whole reply, needed here for both the error kind and the token; a
        // missing one becomes an empty string.
        const Json made = stranger.Answer(op::Guest, Json::Object());
        refusal = made["error"]["kind"].IsString() ? made["error"]["kind"].AsString() : "";
        stranger.token = made["result"]["token"].IsString() ? made["result"]["token"].AsString() : "";
        // What the save answers doesn't matter: the strangers go on until a new account is
        // refused.
        if (refusal.empty()) stranger.Refusal(op::CloudSave, Fields({{"records", full}}));
    }
    EXPECT_EQ(refusal, "TooManyRequests") << "new accounts count in the hour's growth";
    // Reaching 400 would mean that the budget was not spent, and the rest of the test rests on its
    // being spent.
    ASSERT_LT(strangers.size(), 400);
    // What is left goes to saves of a KiB, then of a few bytes, and then to what two other strangers' networks may
    // still add of their own.
    for (const std::size_t bytes : {1 << 10, 16})
        for (int key = 0; key < 64; ++key)
            if (!strangers[1].Refusal(op::CloudSave, Record(Cat("fill", bytes, key), std::string(bytes, 'x'))).empty())
                break;
    for (const Caller& stranger : {strangers[2], strangers[3]})
        EXPECT_EQ(stranger.Refusal(op::CloudSave, Record("small", std::string(700, 'x'))), "");

    // The player's record grows by a byte at most, and a save that small must still get through
    // when the hour's growth is gone.
    EXPECT_EQ(player.Refusal(op::CloudSave, Record("profile", "v10")), "");
    EXPECT_EQ(player.Refusal(op::CloudSave, Record("profile", "v11")), "");
    EXPECT_EQ(Stored(player, "profile")["value"], Json("v11"));
    // 4 KiB is more than a small addition; it passes because room for the first save was set aside
    // when the account was made.
    EXPECT_EQ(newcomer.Refusal(op::CloudSave, Record("profile", std::string(4 << 10, 'n'))), "")
        << "a new account's first save";
    const Caller& stranger = strangers.front();
    // This stranger has saved before, so no first save is set aside for it. 2 KiB is too much for
    // the small additions, while the 600 bytes after it still fit.
    EXPECT_EQ(stranger.Refusal(op::CloudSave, Record("more", std::string(2 << 10, 'x'))), "TooManyRequests");
    EXPECT_EQ(stranger.Refusal(op::CloudSave, Record("more", std::string(600, 'x'))), "");
    EXPECT_EQ(stranger.Refusal(op::CloudSave, Record("more", std::string(1200, 'x'))), "TooManyRequests")
        << "a player's own allowance is small";
    const Caller signer = Stranger(limited);
    int signIns = 0;
    while (signIns < 8 && signer.Refusal(op::SignIn, Credentials("thura")).empty()) ++signIns;
    // The password is right, so the throttle on guesses is not what stops the fourth sign-in. The
    // tokens are stored, and this network's small allowance is used up by them.
    EXPECT_EQ(signIns, 3) << "each new token counts";
    EXPECT_EQ(Stranger(limited).Refusal(op::SignIn, Credentials("thura")), "") << "from another network";
}

TEST_P(Services, AGuestWhoseTokensCanNoLongerSignInIsRemovedWithItsRecordsABatchAtATime) {
    constexpr double Day = 24 * 3600;
    secondAlive = false;
    const Caller lapsed = Guest(), kept = Guest(), signedOut = Guest();
    const Caller named = Stranger().SignIn(op::SignUp, Credentials("Thura"));
    for (const Caller* guest : {&lapsed, &kept, &signedOut}) guest->Do(op::CloudSave, Record("profile", "x"));
    signedOut.Do(op::SignOut);
    // Those left are `lapsed`, `kept` and `named`; a guest who signs out goes at once, as nothing
    // could sign in to that account again.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM accounts"), 3) << "a guest who signed out";
    // Together with `lapsed` and the token of `named`, these make two tokens more than one batch
    // can remove.
    for (int guest = 0; guest < server::Accounts::LapsedBatch; ++guest) Guest();

    clock.Advance(100 * Day);
    // Using the token starts its 180 days again, so at day 180 it is 80 days old while the others
    // have run out.
    kept.Do(op::Resume);
    clock.Advance(80 * Day);
    Pass(1);
    server.Settle();
    // There were LapsedBatch + 3 tokens, and one batch leaves 3. The next pass takes the two
    // lapsed ones that remain, and the token of `kept` is the last.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tokens"), 3) << "a batch";
    Pass(5);
    server.Settle();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tokens"), 1);
    // `kept` and the named account, which lost its token but can still sign in with its password.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM accounts"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM records"), 1);
    EXPECT_EQ(kept.Refusal(op::Resume), "");
    EXPECT_EQ(Stranger().Refusal(op::SignIn, Credentials("thura")), "") << "an account with a password stays";
}

TEST_P(Services, ASignInOverItsLimitIsRefusedBeforeItIsQueuedForHashing) {
    Stranger().SignIn(op::SignUp, Credentials("Thura"));
    const Caller guesser = Stranger();
    for (int guess = 0; guess < 10; ++guess) guesser.Refusal(op::SignIn, Credentials("thura", "Wrong#2024pw"));

    const auto connection = server.OpenServices(guesser.origin);
    // Hands the request over without waiting for an answer, so the steps it causes can be watched
    // one at a time.
    connection->endpoint->Receive(Credentials("thura", "Wrong#2024pw").Set("id", 1).Set("op", op::SignIn).Dump());
    std::vector<std::string> steps;
    // Notes the name of the waiting step before running it, as running it takes it off the queue.
    // A sign-in that was let through would add steps of its own.
    for (; !server.Waiting().empty(); server.Step()) steps.push_back(server.Waiting().front());
    EXPECT_THAT(steps, testing::ElementsAre("chores"));
    // Index 1, as the connection's first message comes before any answer; the test on answering in
    // order likewise finds four messages for three requests.
    EXPECT_EQ(Json::Parse(connection->unread.at(1))["error"]["kind"], Json("TooManyRequests"));
}

TEST_P(Services, ATokenUnusedFor180DaysNoLongerSignsInAndItsUseIsWrittenOnceADay) {
    constexpr double Day = 24 * 3600;
    const Caller kept = Guest(), nearly = Guest(), forgotten = Guest();
    const auto used = [&](const Caller& caller) {
        return server.Storage().Find("SELECT used FROM tokens WHERE player = $1", {caller.id})->Number(0);
    };
    const std::int64_t issued = used(kept);

    // One second short of a day: the use is not written again, which spares a write on each
    // request.
    clock.Advance(Day - 1);
    kept.Do(op::Resume);
    EXPECT_EQ(used(kept), issued);
    clock.Advance(100 * Day);
    kept.Do(op::Resume);
    EXPECT_EQ(used(kept), server.Wall().count());
    // With the day less a second and the 100 days before, this makes 180 days less one second
    // since the tokens were issued.
    clock.Advance(79 * Day);
    // The last second in which this token is good. Loading records counts as a use just as Resume
    // does.
    nearly.Do(op::CloudLoad);
    clock.Advance(1);

    // The limit itself is already too late: at exactly 180 days the token is refused.
    EXPECT_EQ(forgotten.Refusal(op::Resume), "InvalidToken");
    EXPECT_EQ(forgotten.Refusal(op::CloudLoad), "InvalidToken");
    EXPECT_EQ(nearly.Refusal(op::Resume), "");
    EXPECT_EQ(kept.Refusal(op::Resume), "");
}

TEST_P(Services, ATokenOfAnOlderDatabaseCountsAsUsedWhenTheDatabaseWasMigratedAndAGuestWithoutOneGoes) {
    constexpr double Day = 24 * 3600;
    const Caller player = Guest();
    // As it was before tokens recorded their use, with a guest who signed out and so can never sign in again.
    server.Storage().Run("DROP TABLE shunned");
    server.Storage().Run("DROP TABLE strikes");
    server.Storage().Run("ALTER TABLE members DROP COLUMN attached");
    server.Storage().Run("ALTER TABLE members DROP COLUMN address");
    server.Storage().Run("ALTER TABLE members DROP COLUMN network");
    server.Storage().Run("ALTER TABLE rooms DROP COLUMN host_network");
    server.Storage().Run("ALTER TABLE rooms DROP COLUMN host_address");
    server.Storage().Run("ALTER TABLE rooms DROP COLUMN changed");
    server.Storage().Run("DROP TABLE sent_away");
    server.Storage().Run("ALTER TABLE members DROP COLUMN offered");
    // The index goes before the column, as SQLite refuses to drop a column that an index still
    // uses.
    server.Storage().Run("DROP INDEX tokens_by_use");
    server.Storage().Run("ALTER TABLE tokens DROP COLUMN used");
    server.Storage().Run("DROP TABLE server_keys");
    // Forgetting these versions makes Migrate run them again on the tables stripped above.
    server.Storage().Run("DELETE FROM migrations WHERE version >= 3");
    // An account with neither a token nor credentials, so there is no way into it.
    server.Storage().Run("INSERT INTO accounts (id) VALUES ('unreachable')");

    clock.Advance(100 * Day);
    server::Migrate(server.Storage(), server.Wall());
    // The player stays and the account that can't be reached is removed by the migration.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM accounts"), 1);
    // 280 days less a second since the token was issued, but less than 180 since the migration,
    // which is the date that counts.
    clock.Advance(180 * Day - 1);
    EXPECT_EQ(player.Refusal(op::Resume), "");
    // The Resume above was written as a new use, and these 180 days run from there.
    clock.Advance(180 * Day);
    EXPECT_EQ(player.Refusal(op::Resume), "InvalidToken");
}

TEST_P(Services, CloudWritesNeedTheRevisionTheyNameAndAreAllOrNothing) {
    const Caller player = Guest();
    EXPECT_TRUE(Stored(player, "a").IsNull());
    // Revision 0 says that the record must not exist yet; the first save makes it 1, so the same
    // request fails the next time.
    EXPECT_EQ(player.Do(op::CloudSave, Record("a", "one", 0))["revisions"]["a"], Json(1));
    EXPECT_EQ(player.Refusal(op::CloudSave, Record("a", "late", 0)), "StaleRevision");
    player.Do(op::CloudSave, Record("a", "two", 1));
    // No revision is named, so this overwrites whatever is there and moves the record from 2 to 3.
    // An empty value is still a record.
    player.Do(op::CloudSave, Record("a", ""));

    Json both = Record("b", "new");
    // The save of `b` is fine by itself, but `a` names revision 2 while 3 is stored. The refusal
    // has to undo both, which the two checks below show.
    both.Find("records")->Set("a", Fields({{"value", "stale"}, {"revision", 2}}));
    EXPECT_EQ(player.Refusal(op::CloudSave, both), "StaleRevision");
    EXPECT_EQ(Stored(player, "a"), Fields({{"value", ""}, {"revision", 3}}));
    EXPECT_TRUE(Stored(player, "b").IsNull());
}

TEST_P(Services, APlayerHasSixteenRecordsOf64KiB) {
    const Caller player = Guest();
    for (int key = 0; key < 16; ++key) player.Do(op::CloudSave, Record(Cat("key", key), "x"));

    EXPECT_EQ(player.Refusal(op::CloudSave, Record("key16", "x")), "QuotaExceeded");
    // Writing over an existing key is allowed with sixteen records stored, since it adds none.
    // 65536 bytes is the largest value, and one more is refused.
    EXPECT_EQ(player.Refusal(op::CloudSave, Record("key0", std::string(65536, 'x'))), "");
    EXPECT_EQ(player.Refusal(op::CloudSave, Record("key0", std::string(65537, 'x'))), "QuotaExceeded");
}

TEST_P(Services, ADatabaseOfANewerServerIsRefused) {
    // Pretends that a later server has changed this database. Migrate must throw instead of
    // working on a schema it doesn't know.
    server.Storage().Run("INSERT INTO migrations (version) VALUES (99)");
    EXPECT_THROW(server::Migrate(server.Storage()), server::DatabaseError);
}

TEST_P(Services, RequestsAreAnsweredInOrderAndAFloodOrAnIdleConnectionIsClosed) {
    const auto orderly = server.OpenServices({"a", true});
    for (const int id : {1, 2, 3}) orderly->endpoint->Receive(Fields({{"id", id}}).Dump());
    const auto flood = server.OpenServices({"b", true});
    // The flood arrives before the server has had a chance to answer, so the requests pile up on
    // the connection.
    for (int request = 0; request < 100; ++request) flood->endpoint->Receive("{}");
    server.Settle();

    // Asserted, because the loop below indexes four messages: one that comes first and the three
    // answers in the order asked.
    ASSERT_EQ(orderly->unread.size(), 4u);
    for (const int id : {0, 1, 2, 3}) EXPECT_EQ(Json::Parse(orderly->unread[id])["id"].AsInt(), id);
    EXPECT_TRUE(flood->closed);
    // 55 s without a request are still allowed; 60 s close the connection, even one that has
    // behaved.
    Pass(55);
    EXPECT_FALSE(orderly->closed);
    Pass(5);
    EXPECT_TRUE(orderly->closed);
}

TEST(PostgresOutage, RequestsFailAsUnavailableAndTheServerRecoversByItself) {
    // Builds its own clock, database and server rather than using the fixture, since it has to
    // stop and start the database under them.
    CapturedLog log;
    ManualClock clock;
    TestDatabase database(DatabaseKind::Postgres);
    TestServer server(clock, database.Location());
    const Caller player = Caller{&server, {"a", true}}.SignIn(op::Guest);

    database.StopPostgres();
    EXPECT_EQ(player.Refusal(op::CloudSave, Record("a", "x")), "Unavailable");
    database.StartPostgres();
    // The same caller and server as before the outage: neither a restart nor a new sign-in is
    // needed.
    EXPECT_EQ(player.Refusal(op::CloudSave, Record("a", "x")), "");
}

} // namespace
} // namespace quendari
