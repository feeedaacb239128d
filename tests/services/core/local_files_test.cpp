#include "services/core/downloads/local_files.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "base/files.h"
#include "prefs/system.h"
#include "records/qen_env.h"
#include "services/core/resource_manager.h"
#include "tests/services/core/device_test.h"
#include "tests/support/log_sink.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using DiskCache = DeviceTest;

// The fixture's server clock reads 2024-05-01 10:20 in the server's zone, UTC+9.
const auto kServerNow = std::chrono::sys_days(std::chrono::year(2024) / 5 / 1) + 1h + 20min;

std::string PathOf(const std::string& name) { return LocalFiles::CachePath() + "/" + name; }

TEST_F(DiskCache, OnlyFilesOlderThanTheDaysByTheServersClockAreDeleted) {
  struct Case {
    const char* name;
    std::chrono::minutes age;
    bool isKept;
  };
  const Case cases[] = {
      {"fresh.bin", 0min, true},
      {"thumbnails/two_days.bin", 48h, true},
      {"thumbnails/two_days_and_a_minute.bin", 48h + 1min, false},
      {"a/b/c/a_month.bin", 30 * 24h, false},
      // Written by a device whose clock runs ahead of the server's.
      {"ahead.bin", -10h, true},
  };
  for (const Case& file : cases) {
    WriteFileAtomically(PathOf(file.name), "cached");
    fs::last_write_time(PathOf(file.name), std::chrono::file_clock::from_sys(
                                               std::chrono::sys_time<std::chrono::nanoseconds>(kServerNow - file.age)));
  }

  LocalFiles::CleanDiskCache(0);
  for (const Case& file : cases) EXPECT_TRUE(FileExists(PathOf(file.name))) << file.name;

  LocalFiles::CleanDiskCache(2);
  for (const Case& file : cases) EXPECT_EQ(FileExists(PathOf(file.name)), file.isKept) << file.name;
}

// A deletion is logged with the file's path and the time that the file was made, which a later write leaves as it was.
TEST_F(DiskCache, ADeletionIsLoggedWithTheTimeTheFileWasMade) {
  const std::string path = PathOf("thumbnails/old.bin");
  WriteFileAtomically(path, "cached");
  // By the machine's own clock, which the file system's times follow whatever the fixture's clocks read.
  const auto sinceEpoch =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  const DateTime made = DateTime::UnixEpoch() + QenEnv::kUtcOffset + TimeSpan::FromSeconds(sinceEpoch.count());
  fs::last_write_time(
      path, std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::nanoseconds>(kServerNow - 30 * 24h)));
  const std::vector<std::string> lines = [] {
    const LoggedLines logged("CleanDiskCache: ");
    LocalFiles::CleanDiskCache(2);
    return logged.lines();
  }();
  ASSERT_EQ(lines.size(), 1u);
  const std::string prefix = "CleanDiskCache: " + path + ", ";
  ASSERT_TRUE(lines.front().starts_with(prefix)) << lines.front();
  const std::optional<DateTime> logged = DateTime::TryParse(lines.front().substr(prefix.size()));
  ASSERT_TRUE(logged) << lines.front();
  EXPECT_LT(std::abs((*logged - made).TotalMinutes()), 5) << lines.front();
  EXPECT_FALSE(FileExists(path));
}

// Whatever was there, the art and the first-download flag go; the master data's line tells of a folder deleted.
TEST_F(DiskCache, ClearingTheCachesLogsOnlyWhatItDeleted) {
  const struct {
    bool holdsMaster;
    bool holdsDiskCache;
    std::vector<std::string> lines;
  } cases[] = {
      {true, true, {"Clear Master cache: ", "Clear Asset Bandle cache: "}},
      {false, true, {"Clear Asset Bandle cache: "}},
      {false, false, {"Clear Asset Bandle cache: "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.holdsMaster << c.holdsDiskCache);
    if (c.holdsMaster) WriteFileAtomically(LocalFiles::PersistentAssetsPath() + "/master/ItemMB.json.gz", "tables");
    if (c.holdsDiskCache) WriteFileAtomically(PathOf("thumbnail.bin"), "cached");
    WriteFileAtomically(LocalFiles::ArtPath() + "/catalog.json", "{}");
    LocalPrefsUtil::System::HaveTriedFirstDownload.Set(true);
    std::vector<std::string> lines;
    {
      const ScopedLogSink sink([&](LogLevel level, std::string_view line) {
        if (line.starts_with("Clear ")) lines.emplace_back(line.substr(0, line.find(':') + 2));
        sink.PassOn(level, line);
      });
      ResourceManager::CacheClear();
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_FALSE(FolderExists(LocalFiles::PersistentAssetsPath()));
    EXPECT_FALSE(FolderExists(LocalFiles::ArtPath()));
    EXPECT_FALSE(FolderExists(LocalFiles::CachePath()));
    EXPECT_FALSE(LocalPrefsUtil::System::HaveTriedFirstDownload.Get());
  }
}

// Folders and files without their owner's write permission are given it back, at every depth, before the master data
// is deleted; what has it already keeps its other bits.
TEST_F(DiskCache, TheMasterDataIsMadeWritableBeforeItIsDeleted) {
  const std::string master = LocalFiles::PersistentAssetsPath();
  const struct {
    std::string path;
    bool isFolder;
    fs::perms perms;
  } entries[] = {
      {master + "/master/ItemMB.json.gz", false, fs::perms::owner_read},
      {master + "/master/deep/er/SeedMB.json.gz", false, fs::perms::owner_read | fs::perms::group_read},
      {master + "/master/deep/er", true, fs::perms::owner_read | fs::perms::owner_exec},
      {master + "/master", true, fs::perms::owner_read | fs::perms::owner_exec},
      {master + "/catalog/master-catalog.mct", false, fs::perms::owner_read | fs::perms::owner_write},
      {master, true, fs::perms::owner_read | fs::perms::owner_exec},
  };
  for (const auto& entry : entries) {
    if (!entry.isFolder) WriteFileAtomically(entry.path, "tables");
  }
  for (const auto& entry : entries) fs::permissions(entry.path, entry.perms);

  RemoveReadonlyAttribute(master);
  for (const auto& entry : entries) {
    EXPECT_EQ(fs::status(entry.path).permissions(), entry.perms | fs::perms::owner_write) << entry.path;
  }

  for (const auto& entry : entries) fs::permissions(entry.path, entry.perms);
  ResourceManager::CacheClear();
  EXPECT_FALSE(FolderExists(master));
}

// Sets the immutable flag of a folder, which keeps even the superuser from deleting what it holds, and clears it
// again as the scope ends.
class ImmutableFolder {
 public:
  explicit ImmutableFolder(const std::string& path) : _path(path) { _isSet = Set(true); }
  ~ImmutableFolder() {
    if (_isSet) Set(false);
  }
  bool isSet() const { return _isSet; }

 private:
  bool Set(bool isImmutable) const {
    const int descriptor = open(_path.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return false;
    int flags = 0;
    bool isDone = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    isDone = isDone && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    close(descriptor);
    return isDone;
  }

  std::string _path;
  bool _isSet = false;
};

// A file that is gone by the time it is deleted, as when another cleaning took it first, is deleted as far as anyone
// can tell: no failure is logged for it.
TEST_F(DiskCache, AFileGoneBeforeItsDeletionIsNoFailure) {
  const std::string path = PathOf("thumbnails/taken.bin");
  WriteFileAtomically(path, "cached");
  fs::last_write_time(
      path, std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::nanoseconds>(kServerNow - 30 * 24h)));
  const ScopedLogSink takesTheFileFirst([&](LogLevel, std::string_view line) {
    if (line.starts_with("CleanDiskCache: " + path)) fs::remove(path);
  });
  const LoggedLines failures("Failed to delete disk cache: ");
  LocalFiles::CleanDiskCache(2);
  EXPECT_FALSE(FileExists(path));
  EXPECT_THAT(failures.lines(), testing::IsEmpty());
}

// A disk cache that cannot be deleted is told of with its path and the system's reason, and the clearing goes on to
// the first-download flag.
TEST_F(DiskCache, ADiskCacheThatCannotBeDeletedIsLoggedAndTheClearingGoesOn) {
  WriteFileAtomically(PathOf("thumbnails/kept.bin"), "cached");
  LocalPrefsUtil::System::HaveTriedFirstDownload.Set(true);
  std::vector<std::string> lines;
  {
    const ImmutableFolder locked(LocalFiles::CachePath() + "/thumbnails");
    if (!locked.isSet()) GTEST_SKIP() << "the file system keeps no immutable flag here";
    const LoggedLines logged("Failed to delete disk cache: ");
    ResourceManager::CacheClear();
    lines = logged.lines();
  }
  const std::string reason = std::error_code(EPERM, std::generic_category()).message();
  EXPECT_THAT(lines, testing::ElementsAre("Failed to delete disk cache: " + LocalFiles::CachePath() + ", " + reason));
  EXPECT_FALSE(LocalPrefsUtil::System::HaveTriedFirstDownload.Get());
}

// The art's cache is cleared as far as it can be; what stays of it does not keep the disk cache and the first-download
// flag from being cleared after it.
TEST_F(DiskCache, AnArtCacheThatCannotBeDeletedLetsTheClearingGoOn) {
  WriteFileAtomically(LocalFiles::ArtPath() + "/bundles/kept.png", "art");
  WriteFileAtomically(PathOf("thumbnail.bin"), "cached");
  LocalPrefsUtil::System::HaveTriedFirstDownload.Set(true);
  std::vector<std::string> lines;
  {
    const ImmutableFolder locked(LocalFiles::ArtPath() + "/bundles");
    if (!locked.isSet()) GTEST_SKIP() << "the file system keeps no immutable flag here";
    const LoggedLines logged("Clear ");
    EXPECT_NO_THROW(ResourceManager::CacheClear());
    lines = logged.lines();
  }
  EXPECT_THAT(lines, testing::ElementsAre("Clear Asset Bandle cache: " + LocalFiles::ArtPath()));
  EXPECT_FALSE(FolderExists(LocalFiles::CachePath()));
  EXPECT_FALSE(LocalPrefsUtil::System::HaveTriedFirstDownload.Get());
}

}  // namespace
}  // namespace velmora
