/*
 * Tests a store of typed values kept in one file, and a key store that protects text with what its
 * own file holds. The settings tests write through one store and read through a second one on the
 * same path, so what they compare has been through the file. They cover closing, saving unasked, a
 * kill in the middle of saving, and files that cannot be read.
 */
#include "platform/device/settings_store.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "base/files.h"
#include "base/log.h"
#include "platform/device/key_store.h"
#include "tests/support/log_sink.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

struct SettingsStoreTest : testing::Test {
  TemporaryFolder folder;
  std::string file = folder.path() + "/preferences.json";
};

TEST_F(SettingsStoreTest, KeepsValuesAndTheirKindsAcrossARestart) {
  const SettingsStore::Entries values{{"int", -7}, {"float", 0.6f}, {"whole", 1.0f}, {"text", "庭\n\"5\""}};
  {
    // Nothing calls Save here: closing the store at the end of the block has to write the values.
    SettingsStore store(file);
    for (const auto& [key, value] : values) store.Set(key, value);
    store.Set("gone", 1);
    store.DeleteKey("gone");
  }
  const SettingsStore store(file);
  EXPECT_EQ(store.All(), values);
  // A value of another kind counts as absent, so the default comes back.
  EXPECT_EQ(store.GetInt("text", 3), 3);
}

TEST_F(SettingsStoreTest, AMalformedTextCostsNoOtherValue) {
  {
    SettingsStore store(file);
    // The text ends after two bytes of a three-byte UTF-8 character, so it is not valid UTF-8.
    store.Set("draft", "cut \xE5\xBA");
    store.Set("id", 5);
  }
  EXPECT_EQ(SettingsStore(file).GetInt("id"), 5);
}

TEST_F(SettingsStoreTest, SavesOnItsOwn) {
  SettingsStore store(file);
  store.Set("a", 1);
  // The store stays open, so its closing cannot be what writes the file. The wait is at most 1000
  // × 10 ms, ten seconds.
  for (int tries = 0; tries < 1000 && !FileExists(file); ++tries) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(SettingsStore(file).GetInt("a"), 1);
}

TEST_F(SettingsStoreTest, AProcessKilledWhileSavingLeavesWholeContents) {
  const auto save = [](SettingsStore& store, int round) {
    store.Set("first", round);
    // The letter changes with the round, 27 giving 'b', so a long text left from the round before
    // is noticed.
    store.Set("long", std::string(100'000, static_cast<char>('a' + round % 26)));
    store.Set("last", round);
  };
  {
    // Round 0 is on disk before the first fork, so a child killed before it has saved still leaves
    // contents to check.
    SettingsStore store(file);
    save(store, 0);
  }
  for (int kill = 1; kill <= 15; ++kill) {
    const pid_t child = fork();
    if (child == 0) {
      SettingsStore store(file);
      for (int round = 1;; ++round) {
        save(store, round);
        store.Save();
      }
    }
    std::this_thread::sleep_for(3ms * kill);
    ::kill(child, SIGKILL);
    // The child must be gone before the file is opened here, or it could still be writing.
    waitpid(child, nullptr, 0);

    const SettingsStore store(file);
    // The defaults differ, so a file that lacks both keys fails instead of comparing equal.
    const int round = store.GetInt("first", -1);
    ASSERT_EQ(store.GetInt("last", -2), round);
    ASSERT_TRUE(store.GetString("long") == std::string(100'000, static_cast<char>('a' + round % 26)));
  }
}

TEST_F(SettingsStoreTest, SetsEachDamagedFileAsideAndSaysSo) {
  int errors = 0;
  {
    const ScopedLogSink counting([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    for (const char* damage : {R"({"ints": {"a")", ""}) {
      WriteFileAtomically(file, damage);
      SettingsStore store(file);
      EXPECT_TRUE(store.All().empty());
      store.Set("a", 1);
    }
  }
  EXPECT_EQ(errors, 2);
  EXPECT_EQ(ReadFile(file + ".damaged"), R"({"ints": {"a")");
  // The second damaged file gets a number, so the first one set aside is not overwritten.
  EXPECT_EQ(ReadFile(file + ".damaged2"), "");
}

TEST(KeyStore, RevealsOnlyWhatItProtectedUnaltered) {
  const TemporaryFolder folder;
  const KeyStore mine(folder.path() + "/mine");
  const KeyStore theirs(folder.path() + "/theirs");
  theirs.Protect("");
  std::string text = mine.Protect("secret");

  EXPECT_EQ(mine.Reveal(text), "secret");
  EXPECT_EQ(theirs.Reveal(text), std::nullopt);
  // The replacement has to differ from what stands there: 'B' for an 'A', otherwise 'A'.
  text[50] = text[50] == 'A' ? 'B' : 'A';
  EXPECT_EQ(mine.Reveal(text), std::nullopt);

  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(folder.path() + "/mine").permissions(), perms::owner_read | perms::owner_write);
}

}  // namespace
}  // namespace velmora
