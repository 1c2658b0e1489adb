/*
 * Plays short games between bots and checks that the saved file follows the game, survives
 * failures and goes away when the game ends. A step of a bot changes the match, and a tick of the
 * scheduler then lets the auto save write through the save store into storage held in memory.
 * Failures come from read-only storage, from storage that throws and from an allocation that fails
 * on request. The global allocation functions are replaced for the whole program to make the last
 * one possible.
 */
#include "base/json.hpp"
#include "base/storage.hpp"
#include "core/data/game_data_provider.hpp"
#include "core/match/auto_save.hpp"
#include "core/match/match.hpp"
#include "core/match/save_store.hpp"
#include "support/base/captured_log.hpp"

#include <cstdlib>
#include <gmock/gmock.h>
#include <new>
#include <system_error>

namespace {

/// When set, this thread's next allocation fails as it does when memory runs out, and clears it.
thread_local bool failNextAllocation = false;

// The exchange clears the flag as it reads it, so exactly one allocation fails and the code that
// reports the failure can allocate again. A size of 0 becomes 1 because malloc(0) may return null,
// which would look like a lack of memory.
void* Allocate(std::size_t size) noexcept {
    return std::exchange(failNextAllocation, false) ? nullptr : std::malloc(size == 0 ? 1 : size);
}

} // namespace

// Every form that the standard library pairs, so that no block is freed by a form that did not allocate it.
void* operator new(std::size_t size) {
    if (void* block = Allocate(size)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Forwarding gives arrays the same flag and the same exception.
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

namespace quendari {
namespace {

// The fixed seed makes a game repeatable, and the limit of 5 rounds makes it end, which the loops
// that play until the match is over depend on.
GameSetup TwoBots(std::string board) {
    GameSetup setup{.boardId = std::move(board), .seed = 3};
    setup.rules.roundLimit = 5;
    setup.players = {{0, "A", AvatarLook::Default(0), true}, {1, "B", AvatarLook::Default(1), true}};
    return setup;
}

// The members are destroyed in reverse order, so the auto save goes before the match, store and
// scheduler it was given, and the log outlives them all. The destructor selects the default board
// again because the match is played on another one.
struct Saving : testing::Test {
    ~Saving() override { GameDataProvider::Select(GameDataProvider::DefaultBoard); }

    void Step() { match.Brain(match.Engine().Actor()).Step(); }
    // Without a readable save, value() throws and the test fails. Use it only where some save must
    // exist.
    bool FileIsCurrent() { return Normalised(saves.ReadSave().value()) == Normalised(match.CaptureSave()); }

    CapturedLog log;
    MemoryStorage storage;
    SaveStore saves{storage, false};
    Scheduler scheduler;
    Match match{TwoBots("heritage")};
    AutoSave autoSave{match, saves, scheduler, true};
};

TEST_F(Saving, TheFileFollowsTheGameAndGoesWithIt) {
    while (!match.IsOver()) {
        // The first pass comes before any step or tick, so a save must exist as soon as the auto
        // save is made.
        ASSERT_TRUE(FileIsCurrent());
        Step();
        scheduler.Tick(0.01);
    }
    EXPECT_THAT(storage.files, testing::IsEmpty());
}

TEST_F(Saving, AFailedWriteWarnsOnceAndIsTriedAgainOnLeaving) {
    storage.readOnly = true;
    Step();
    for (int frame = 0; frame < 3; ++frame) scheduler.Tick(0.01);
    // Three frames give one warning: a failed write is not tried again on each tick.
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_FALSE(FileIsCurrent());

    storage.readOnly = false;
    // No step comes between, so Flush itself has to remember that the last write failed.
    autoSave.Flush();
    EXPECT_TRUE(FileIsCurrent());
}

TEST_F(Saving, NothingIsWrittenWhileSuspended) {
    Hold staging = autoSave.Suspend();
    Step();
    scheduler.Tick(0.01);
    // Neither the tick nor the flush may write while the hold exists.
    autoSave.Flush();
    EXPECT_FALSE(FileIsCurrent());
    staging.reset();
    // The step made during the hold is not lost: the first tick after the release writes it
    // without a new event.
    scheduler.Tick(0.01);
    EXPECT_TRUE(FileIsCurrent());
}

TEST_F(Saving, OnlyAWholeSaveThatFitsItsBoardIsOffered) {
    // The save that the fixture wrote for the heritage board. Another board is selected next, so
    // the last check can show that reading a save leaves the selection alone.
    const std::string good = storage.files.begin()->second;
    GameDataProvider::Select("myanmar");
    const auto offered = [&](std::string name, std::string text) {
        // The whole storage is replaced, so each try sees exactly one file.
        storage.files = {{std::move(name), std::move(text)}};
        return saves.ReadSave().has_value();
    };
    // A save that exists only under its temporary name still counts, as when a run ends between
    // the write and the rename.
    EXPECT_TRUE(offered("quendari-save.json.tmp", good));
    // The heritage board has a scale of 0.001 and 40 squares. A save that disagrees is refused
    // without a warning, unlike the damaged ones below.
    EXPECT_FALSE(offered("quendari-save.json", Json::Parse(good).Set("moneyScale", 1).Dump()));
    EXPECT_FALSE(offered("quendari-save.json", Json::Parse(good).Set("squareCount", 39).Dump()));
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    // An empty text, a text cut in half and 100'000 open brackets, which a parser that recurses
    // without a limit would not survive. Each gives one warning.
    for (const std::string& damaged : {std::string(), good.substr(0, good.size() / 2), std::string(100'000, '[')})
        EXPECT_FALSE(offered("quendari-save.json", damaged));
    EXPECT_EQ(log.warnings.size(), 3u);
    EXPECT_EQ(GameDataProvider::BoardId(), "myanmar");
}

TEST_F(Saving, ACaptureThatRunsOutOfMemoryIsAWarningAndTheNextEventIsWrittenAgain) {
    Step();
    // Set directly before the tick, since any allocation in between on this thread would use it
    // up.
    failNextAllocation = true;
    scheduler.Tick(0.01);
    // If the flag were still set, it would fail some later allocation outside the code under test,
    // so the test stops here.
    ASSERT_FALSE(failNextAllocation) << "the frame's first allocation is the capture's";
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("ပွဲ သိမ်း၍ မရပါ: std::bad_alloc")));
    EXPECT_FALSE(FileIsCurrent());

    Step();
    scheduler.Tick(0.01);
    EXPECT_TRUE(FileIsCurrent());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Saving, TheBotsMemoryIsRestoredWhateverItsLength) {
    GameSave save = match.CaptureSave();
    // The match has two players. A list that is too long is cut to 4 and 5, and one that is too
    // short is filled up with -1.
    save.botTradeTurn = {4, 5, 6, 7, 8, 9, 10};
    save.botOfferTurn = {2};
    const GameSave restored = Match(save).CaptureSave();
    EXPECT_THAT(restored.botTradeTurn, testing::ElementsAre(4, 5));
    EXPECT_THAT(restored.botOfferTurn, testing::ElementsAre(2, -1));
}

/// Files in memory whose changes fail, while `failing`, as the system fails rather than as a file does.
class FaultyStorage final : public Storage {
public:
    MemoryStorage memory;
    bool failing = false;

    std::optional<std::string> Read(std::string_view name) const override { return memory.Read(name); }
    void Write(std::string_view name, std::string_view bytes) override {
        Fail();
        memory.Write(name, bytes);
    }
    void Rename(std::string_view from, std::string_view to) override {
        Fail();
        memory.Rename(from, to);
    }
    void Remove(std::string_view name) override {
        Fail();
        memory.Remove(name);
    }

private:
    void Fail() const {
        if (failing) throw std::system_error(std::make_error_code(std::errc::io_error), "storage");
    }
};

TEST(SavingToFaultyStorage, AnErrorOfAnyKindIsAWarningAndTheAutoSaveGoesOn) {
    CapturedLog log;
    FaultyStorage storage;
    SaveStore saves{storage, false};
    Scheduler scheduler;
    Match match{TwoBots("myanmar")};
    AutoSave autoSave{match, saves, scheduler, true};
    const auto play = [&] {
        match.Brain(match.Engine().Actor()).Step();
        scheduler.Tick(0.01);
    };
    // Unlike the fixture's check, this one gives false when there is no save at all.
    const auto fileIsCurrent = [&] {
        const std::optional<GameSave> saved = saves.ReadSave();
        return saved && Normalised(*saved) == Normalised(match.CaptureSave());
    };

    storage.failing = true;
    play();
    EXPECT_FALSE(fileIsCurrent());
    storage.failing = false;
    play();
    EXPECT_TRUE(fileIsCurrent()) << "the next event is written by the same loop";

    // The game ends while storage fails, so the file cannot be removed and is still there. The
    // flush below has to make up for the removal, not for a write.
    storage.failing = true;
    while (!match.IsOver()) play();
    EXPECT_FALSE(storage.memory.files.empty());
    storage.failing = false;
    autoSave.Flush();
    EXPECT_THAT(storage.memory.files, testing::IsEmpty());

    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("ပွဲ သိမ်း၍ မရပါ: storage")));
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("သိမ်းထားသော ပွဲကို ဖျက်၍ မရပါ: storage")));
}

TEST(SavingToFaultyStorage, ASaveThatCannotBeCapturedIsAWarningAndLeavesTheFileAlone) {
    CapturedLog log;
    FaultyStorage storage;
    SaveStore saves{storage, false};
    const Match match{TwoBots("myanmar")};
    ASSERT_TRUE(saves.WriteSave(match.CaptureSave()));
    const auto before = storage.memory.files;

    // The save is produced inside WriteSave, so an exception from producing it ends there as a
    // warning and a false result. Comparing all files also shows that no temporary one is left
    // behind.
    EXPECT_FALSE(saves.WriteSave([]() -> GameSave { throw std::logic_error("no engine to capture"); }));
    EXPECT_EQ(storage.memory.files, before);
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("ပွဲ သိမ်း၍ မရပါ: no engine to capture")));
}

TEST(SavedAge, IsToldInItsLargestWholeUnit) {
    Loc::SetLanguage(Lang::En);
    // Whole units are cut, not rounded: 3599 seconds are 59 minutes and 180000 are 2 days. A clock
    // that has gone back, as with -500, gives "just now".
    const std::pair<int, const char*> cases[] = {{-500, "just now"},
                                                 {3599, "59 min ago"},
                                                 {4200, "1 hour ago"},
                                                 {86399, "23 hours ago"},
                                                 {180000, "2 days ago"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(SavedAgo(1000, 1000 + seconds), text);
    Loc::SetLanguage(Lang::Mm);
    EXPECT_EQ(SavedAgo(0, 120), "၂ မိနစ်က");
}

} // namespace
} // namespace quendari
