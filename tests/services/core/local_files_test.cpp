#include "services/core/downloads/local_files.h"

#include <chrono>
#include <filesystem>

#include "base/files.h"
#include "tests/services/core/device_test.h"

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

}  // namespace
}  // namespace velmora
