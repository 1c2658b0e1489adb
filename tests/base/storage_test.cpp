/*
 * Checks that saved data survives failed writes, cut-off writes and damaged content. Files are
 * tried in a real temporary folder, where a write goes through a .tmp file that recovery can fall
 * back on; preferences are tried in memory.
 */
#include "base/preferences.hpp"
#include "base/storage.hpp"
#include "support/base/captured_log.hpp"
#include "support/base/temporary_folder.hpp"

#include <gtest/gtest.h>

namespace quendari {
namespace {

TEST(StoredFiles, AFailedWriteKeepsTheOldFileAndACutOneIsRecovered) {
    const TemporaryFolder folder;
    FolderStorage storage(folder.Path() + "new/folder");
    storage.Write("save", "old");
    // This makes save.tmp a folder, so the next write cannot create its temporary file and fails
    // before it touches the old one.
    Files::Write(folder.Path() + "new/folder/save.tmp/in-the-way", "");
    EXPECT_THROW(storage.Write("save", "new"), FileError);
    EXPECT_EQ(storage.ReadOrRecover("save"), "old");

    storage.Write("profile.tmp", "cut short");
    EXPECT_EQ(storage.ReadOrRecover("profile"), "cut short");
    storage.Erase("profile");
    EXPECT_FALSE(storage.ReadOrRecover("profile"));
    // The path leads back to the existing save, so it is the name that is refused, not a file that
    // is missing.
    EXPECT_THROW(storage.Read("../folder/save"), FileError);
}

TEST(SavedPreferences, LastWithoutAFlush) {
    MemoryStorage storage;
    Preferences(storage).SetInt("speed", 2);
    Preferences(storage).SetString("name", "မြ");
    const Preferences preferences(storage);
    EXPECT_EQ(preferences.GetInt("speed"), 2);
    EXPECT_EQ(preferences.GetString("name"), "မြ");
    EXPECT_EQ(preferences.GetInt("name", 7), 7);
}

TEST(SavedPreferences, ADamagedFileOrAFullDiskGivesOneWarningEach) {
    const CapturedLog log;
    MemoryStorage storage;
    storage.Write(Preferences::FileName, "{\"speed\":");
    storage.readOnly = true;
    Preferences preferences(storage);
    EXPECT_EQ(preferences.GetInt("speed", 1), 1);
    preferences.SetInt("speed", 2);
    // A second failed write adds no warning, and the 0 kept in memory must win over the default of
    // 1.
    preferences.SetInt("speed", 0);
    EXPECT_EQ(preferences.GetInt("speed", 1), 0);
    EXPECT_EQ(log.warnings.size(), 2u);
}

} // namespace
} // namespace quendari
