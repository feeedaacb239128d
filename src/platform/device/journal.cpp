/*
 * Keeps one text file per service, with one JSON entry to a line, so that Write can append without
 * reading what is there. Write first moves a full file aside; Read returns the entries of the
 * current file in the order they were written.
 */
#include "platform/device/journal.h"

#include <filesystem>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/strings.h"
#include "platform/app.h"

namespace velmora::Journal {
namespace {

// A journal that has grown to this size starts afresh, with its predecessor kept beside it.
constexpr uintmax_t kMaxBytes = 1 << 20;

std::string PathOf(const std::string& profileFolder, std::string_view service) {
  return Format("{0}/device/{1}.jsonl", profileFolder, service);
}

void RotateWhenFull(const std::string& path) {
  // For a missing file the size comes back as the largest uintmax_t, which passes the comparison,
  // so only the check of the error keeps the rename from running.
  std::error_code error;
  if (std::filesystem::file_size(path, error) >= kMaxBytes && !error)
    std::filesystem::rename(path, path + ".old", error);
}

}  // namespace

void Write(std::string_view service, const Entry& entry) {
  try {
    const std::string path = PathOf(Platform::ProfileFolder(), service);
    RotateWhenFull(path);
    AppendToFile(path, ToJson(entry) + "\n");
  } catch (const FileError& error) {
    LogWarning(error.what());
  }
}

std::vector<Entry> Read(std::string_view service) { return Read(Platform::ProfileFolder(), service); }

std::vector<Entry> Read(const std::string& profileFolder, std::string_view service) {
  std::vector<Entry> entries;
  for (const std::string& line : SplitNonEmpty(TryReadFile(PathOf(profileFolder, service)).value_or(""), "\n")) {
    // A line that does not parse is passed over, and the rest still count.
    if (auto entry = TryFromJson<Entry>(line)) entries.push_back(std::move(*entry));
  }
  return entries;
}

}  // namespace velmora::Journal
