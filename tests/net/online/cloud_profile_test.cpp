/*
 * Checks how a device's profile and the copy in its account are kept in step, with two devices and
 * a server in one simulated party. Tests earn stars locally, sign in or sync, and then compare the
 * reported changes with what each side holds. Signing in and syncing are separate steps, so a test
 * can break the line or storage between them.
 */
#include "support/base/captured_log.hpp"
#include "support/net/online_party.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Change = CloudProfile::Change;

const std::string Password = "Shwe#2024pw";

struct CloudSync : testing::Test {
    /// As the hub does, after signing in.
    std::vector<Change> Sync(OnlineDevice& device) {
        std::vector<Change> changes;
        // Listens just until this sync is over, so the list leaves out changes from earlier or
        // later ones.
        const Subscription listening =
            device.services->Cloud().Changed.Connect([&](Change change) { changes.push_back(change); });
        device.services->Cloud().CloudSyncProfile();
        party.Pass(2);
        return changes;
    }

    std::vector<Change> SignUp(OnlineDevice& device, const std::string& name) {
        EXPECT_EQ(party.Run(device.Account().SignUp(name, Password)), std::nullopt);
        return Sync(device);
    }

    std::vector<Change> LogIn(OnlineDevice& device, const std::string& name) {
        EXPECT_EQ(party.Run(device.Account().LogIn(name, Password)), std::nullopt);
        return Sync(device);
    }

    // Changes the device's own profile and saves it there; the cloud copy follows later, as
    // simulated time passes.
    static void Earn(OnlineDevice& device, std::string_view challenge, int stars) {
        device.profiles.LoadProfile().KeepBestStars(challenge, stars);
        device.profiles.SaveProfile();
    }

    static int Stars(OnlineDevice& device, std::string_view challenge) {
        return device.profiles.LoadProfile().ChallengeStars(challenge);
    }

    // Asks the server through the account, so it shows what was really uploaded; it throws if
    // nothing is stored.
    Profile InCloud(OnlineDevice& device) {
        return Profile::FromJson(party.Run(device.Account().CloudLoad("profile")).value.value());
    }

    // Declared before the party, so it catches warnings from the setup and teardown of the devices
    // too.
    CapturedLog log;
    OnlineParty party;
    OnlineDevice& phone = party.Add();
    OnlineDevice& tablet = party.Add();
};

TEST_F(CloudSync, ProgressMadeOnTwoDevicesAtOnceIsMerged) {
    Earn(phone, "a", 1);
    EXPECT_THAT(SignUp(phone, "thura"), IsEmpty());
    party.Run(tablet.Account().Guest());
    Earn(tablet, "b", 2);
    Sync(tablet);
    EXPECT_THAT(LogIn(tablet, "thura"), ElementsAre(Change::Restored)) << "a guest's records are merged";

    // Both devices now share the account. No sync is asked for after these, so each has to upload
    // by itself and merge what the other wrote.
    Earn(phone, "c", 3);
    Earn(tablet, "d", 1);
    Earn(phone, "a", 2);
    party.Pass(3);

    EXPECT_THAT(InCloud(phone).challenges, testing::UnorderedElementsAre(std::pair("a", 2), std::pair("b", 2),
                                                                         std::pair("c", 3), std::pair("d", 1)));
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(CloudSync, AnotherAccountGetsItsOwnRecordsAndTheFirstGetsItsUnsentOnesBack) {
    party.Run(phone.Account().Guest());
    Sync(phone);
    SignUp(phone, "thura");
    phone.Account().SignOut();
    // Earned while signed out, so it still belongs to the last account, "thura", and must not
    // reach "nilar".
    Earn(phone, "offline", 3);

    EXPECT_THAT(SignUp(phone, "nilar"), ElementsAre(Change::Switched));
    // A fresh profile apart from the seeded flag, so nothing of the first account has leaked in.
    EXPECT_EQ(InCloud(phone), Profile{.xpSeeded = true});
    Earn(phone, "nilars", 1);

    EXPECT_THAT(LogIn(phone, "thura"), ElementsAre(Change::Switched));
    EXPECT_THAT(InCloud(phone).challenges, ElementsAre(std::pair("offline", 3)));
    EXPECT_EQ(Stars(phone, "nilars"), 0);
}

TEST_F(CloudSync, RecordsThatCannotBeSetAsideAreNotReplaced) {
    Earn(phone, "a", 3);
    SignUp(phone, "thura");
    phone.storage.readOnly = true;
    // Switching accounts would first have to store the old records. As that fails, no change is
    // reported and the local stars stay.
    EXPECT_THAT(SignUp(phone, "nilar"), IsEmpty());
    EXPECT_EQ(Stars(phone, "a"), 3);
}

TEST_F(CloudSync, UnreadableCloudDataIsKeptBeforeItIsReplaced) {
    party.Run(phone.Account().Guest());
    party.Run(phone.Account().CloudSave("profile", "{broken"));
    Earn(phone, "a", 1);
    Sync(phone);

    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("cloud profile: bad data — ")));
    // The unreadable text is moved to a second key before the good profile takes its place.
    EXPECT_EQ(party.Run(phone.Account().CloudLoad("profile.bad")).value, "{broken");
    EXPECT_EQ(InCloud(phone).ChallengeStars("a"), 1);
}

TEST_F(CloudSync, AFailedLoadUploadsNothingAndIsTriedAgain) {
    Earn(tablet, "a", 3);
    SignUp(tablet, "thura");
    party.Run(phone.Account().LogIn("thura", Password));
    phone.Line().line = TestSockets::Line::Refused;
    Sync(phone);
    EXPECT_THAT(log.warnings, Contains(HasSubstr("cloud profile: load failed — ")));

    phone.Line().line = TestSockets::Line::Up;
    Earn(phone, "b", 1);
    party.Pass(1);
    // Although the line is up again, the new star is held back: uploading before a successful load
    // could overwrite the tablet's record.
    EXPECT_EQ(InCloud(phone).ChallengeStars("b"), 0);
    EXPECT_THAT(Sync(phone), ElementsAre(Change::Restored));
    EXPECT_EQ(Stars(phone, "a"), 3);
}

TEST_F(CloudSync, AfterADeletionTheRecordsStayAndJoinTheNextAccount) {
    Earn(phone, "a", 3);
    SignUp(phone, "thura");
    EXPECT_EQ(party.Run(phone.services->Cloud().DeleteAccount()), std::nullopt);
    // No switch is reported here, unlike after a sign-out: with their account gone, the records
    // pass to the next one.
    EXPECT_THAT(SignUp(phone, "nilar"), IsEmpty());
    EXPECT_EQ(InCloud(phone).ChallengeStars("a"), 3);
}

} // namespace
} // namespace quendari
