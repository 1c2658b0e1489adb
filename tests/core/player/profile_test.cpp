/*
 * Checks how a player's profile is read, repaired, saved and merged, with in-memory storage in
 * place of a disk. The store tests plant text under the file's name or a side name, load it,
 * change the returned profile in place, save, and compare what is stored. Loading also sets the
 * global dice and mat. The last tests use plain profiles without a store.
 */
#include "base/environment.hpp"
#include "base/storage.hpp"
#include "core/player/cosmetics.hpp"
#include "core/player/profile_store.hpp"
#include "core/player/progression.hpp"
#include "support/base/captured_log.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

const std::string File = "quendari-profile.json";

struct ProfileFile : testing::Test {
    ProfileFile() {
        store.saved.Listen([this] { ++uploads; });
    }
    // Cosmetics are global and outlive the fixture, so an empty profile is applied to keep one
    // test's dice out of the next.
    ~ProfileFile() override { Progression::ApplyCosmetics({}, environment); }

    MemoryStorage storage;
    Environment environment;
    CapturedLog log;
    ProfileStore store{storage, environment};
    int uploads = 0;
};

TEST_F(ProfileFile, ANewPlayersFileHasItsFixedForm) {
    store.LoadProfile();
    store.SaveProfile();
    EXPECT_EQ(storage.files[File],
              R"({"games":0,"wins":0,"bestWorth":0,"totalRent":0,"biggestRent":0,"jailVisits":0,"housesBuilt":0,)"
              R"("unlocked":[],"xp":0,"xpSeeded":true,"dice":"ivory","mat":"lacquer","challenges":{}})");
    EXPECT_EQ(uploads, 1);
}

TEST_F(ProfileFile, AnOldProfileIsRecoveredFromACutShortWriteAndPaidOnce) {
    storage.files[File + ".tmp"] =
        R"({"games":5,"wins":2,"unlocked":["a","b","c"],"challenges":null,"extra":1,"dice":"jade","mat":"gilded"})";
    // The file has no experience, so it is worked out from the counts: 5 games at 70, 2 wins at 60
    // and 3 achievements at 30 make 350 + 120 + 90 = 560.
    EXPECT_EQ(store.LoadProfile().xp, 560);
    EXPECT_EQ(Cosmetics::Dice.id, "jade");
    EXPECT_EQ(Cosmetics::Mat.id, "lacquer") << "not unlocked yet";

    // The zero must survive a fresh load: the saved file marks experience as seeded, and without
    // that mark the 560 would be paid again.
    store.LoadProfile().xp = 0;
    store.SaveProfile();
    const Profile again = ProfileStore(storage, environment).LoadProfile();
    EXPECT_EQ(again.xp, 0);
    EXPECT_EQ(again.mat, "gilded");
}

TEST_F(ProfileFile, ADamagedFileIsKeptAndNothingIsUploadedBeforeTheNextMerge) {
    // With this name taken, the damaged file has to go to .bad2.
    storage.files[File + ".bad"] = "from an earlier accident";
    storage.files[File] = R"({"games":"many"})";
    store.LoadProfile().games = 1;
    store.SaveProfile();
    EXPECT_THAT(log.warnings, SizeIs(1));
    EXPECT_EQ(storage.files[File + ".bad"], "from an earlier accident");
    EXPECT_EQ(storage.files[File + ".bad2"], R"({"games":"many"})");
    EXPECT_EQ(Profile::FromJson(storage.files[File]).games, 1);
    // The save reached local storage, but the signal stays silent until Replace has brought in a
    // merged profile.
    EXPECT_EQ(uploads, 0);

    store.Replace(MergeProfiles(store.LoadProfile(), {.games = 30}));
    store.SaveProfile();
    EXPECT_EQ(uploads, 1);
}

TEST_F(ProfileFile, ADamagedFileThatCannotBeMovedIsNotOverwritten) {
    storage.files[File] = "[1,2";
    storage.readOnly = true;
    store.LoadProfile();
    store.SaveProfile();
    EXPECT_EQ(storage.files[File], "[1,2");

    storage.readOnly = false;
    store.SaveProfile();
    EXPECT_EQ(storage.files[File + ".bad"], "[1,2");
}

TEST_F(ProfileFile, TheSelfCheckLeavesThePlayersFileAlone) {
    environment.Set("QUENDARI_SMOKE", "1").Set("QUENDARI_DICE", "black");
    storage.files[File] = R"({"games":7})";
    EXPECT_EQ(store.LoadProfile().games, 0);
    EXPECT_EQ(Cosmetics::Dice.id, "black");
    store.SaveProfile();
    EXPECT_EQ(storage.files[File], R"({"games":7})");
    // The destructor applies cosmetics from this environment, so the dice override has to be gone
    // by then.
    environment = {};
}

TEST(Profile, NumbersOutOfRangeStopAtTheLimit) {
    Profile profile =
        Profile::FromJson(R"({"games":99999999999,"wins":-4,"xp":1e40,"challenges":{"collector":2147483647}})");
    EXPECT_EQ(profile.games, INT32_MAX);
    EXPECT_EQ(profile.wins, 0);
    EXPECT_EQ(Progression::TotalStars(profile), 3);
    // Experience already stands at the 64-bit maximum, so the award must saturate where plain
    // addition would overflow.
    EXPECT_EQ(Progression::AwardXp(profile, {.won = true}).xpAfter, INT64_MAX);

    Profile old{.games = INT32_MAX};
    Progression::SeedXp(old);
    EXPECT_EQ(old.xp, 70LL * INT32_MAX);
}

TEST(Profile, MergingKeepsTheBestOfBothSides) {
    const Profile local{
        .games = 12, .unlocked = {"veteran"}, .xp = 10, .mat = "jade", .challenges = {{"a", 1}, {"b", 3}}};
    const Profile cloud{.games = 9,
                        .unlocked = {"unknown", "first_win"},
                        .xp = 900,
                        .dice = "teak",
                        .mat = "red",
                        .challenges = {{"c", 1}, {"a", 2}}};
    const Profile merged = MergeProfiles(local, cloud);
    EXPECT_EQ(merged.games, 12);
    EXPECT_EQ(merged.xp, 900);
    EXPECT_EQ(merged.dice, "teak");
    EXPECT_EQ(merged.mat, "jade");
    // The unlocked lists are joined, the unrecognised id is dropped, and the order is neither
    // side's own.
    EXPECT_THAT(merged.unlocked, ElementsAre("first_win", "veteran"));
    EXPECT_THAT(merged.challenges, ElementsAre(Pair("a", 2), Pair("b", 3), Pair("c", 1)));
    EXPECT_EQ(Profile::FromJson(merged.ToJson()), merged);
}

TEST(Profile, TheWinRateRoundsHalvesToEven) {
    // 1 of 8 is 12.5 and goes down to 12, while 3 of 8 is 37.5 and goes up to 38. No games gives 0
    // instead of a division by zero.
    EXPECT_EQ((Profile{.games = 8, .wins = 1}.WinRate()), 12);
    EXPECT_EQ((Profile{.games = 8, .wins = 3}.WinRate()), 38);
    EXPECT_EQ(Profile().WinRate(), 0);
}

} // namespace
} // namespace quendari
