/*
 * Fetches files over HTTP, either whole into memory or streamed to disk, and keeps the dates of
 * local files on the server's clock. Download writes to a side file and renames it at the end, so
 * its target path never holds half a body. The date functions share one pair of conversions
 * between file time and server time, and CleanDiskCache relies on them to compare a file's age
 * with QenEnv::Now().
 */
#include "services/core/downloads/local_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "platform/app.h"
#include "platform/net/http.h"
#include "records/qen_env.h"
#include "server/api/hooks.h"
#include "server/context/locale/text.h"
#include "services/core/core_hooks.h"
#include "services/core/scenes/scene_loader.h"

namespace velmora::LocalFiles {

std::string PersistentAssetsPath() { return Platform::ProfileFolder() + "/Assets"; }
std::string ArtPath() { return Platform::ProfileFolder() + "/Art"; }
std::string CachePath() { return Platform::ProfileFolder() + "/Cache"; }

// Unlike Download, a failure here shows the player nothing; the caller has to handle the
// exception.
Observable<std::string> LoadFileFromRemote(std::string fromUrl) {
  Log("fromUrl:" + fromUrl);
  HttpResponse response = co_await Http::Send({.url = fromUrl, .headers = {{"Cache-control", "no-cache"}}});
  if (!response.IsSuccess()) throw DownloadException(response.statusCode, fromUrl, kFailedToDownloadThusUnableToLoad);
  co_return std::move(response.body);
}

namespace {

// Over the loading view, if one is shown. Either answer starts the game again at the title.
Observable<Unit> TellThatTheDownloadFailed() {
  // Lives in the coroutine's frame, so the lift lasts until the player has answered and the scene
  // change has been asked for.
  const Hold lift = CoreHooks().liftOverlays();
  co_await ApiHooks().ask({.title = Text("[DATA_DOWNLOAD_FAILED]"), .content = Text("[RESTART_THE_APPLICATION]")});
  SceneLoader::ChangeScene(SceneType::Title);
  co_return {};
}

}  // namespace

Observable<std::string> Download(std::string uri, std::string toPath, DownloadProgress progress) {
  CreateFolders(std::filesystem::path(toPath).parent_path());
  RemovePath(toPath);
  const std::string backupPath = toPath + ".bak";
  // Fragments are appended, so a leftover from an earlier run would end up in front of the new
  // body.
  RemovePath(backupPath);
  HttpRequest request{
      .url = uri,
      .headers = {{"Cache-control", "no-cache"}},
      .onFragment = [backupPath](std::string_view fragment) { AppendToFile(backupPath, fragment); },
      .onProgress =
          [progress = std::move(progress)](int64_t received, int64_t total) {
            // 512 of 2048 bytes gives 0.25. A total of 0 gives 0 instead of a division by zero.
            if (progress) progress(total == 0 ? 0 : static_cast<double>(received) / static_cast<double>(total));
          },
  };
  HttpResponse response;
  try {
    // A FileError can come from the append in onFragment; it is passed on without the restart
    // question.
    response = co_await Http::Send(std::move(request));
  } catch (const FileError&) {
    RemovePath(backupPath);
    throw;
  }
  // Only a whole answer of 200 completes: a 206 or a 304 that streamed fragments fails too.
  if (response.state != HttpRequestState::Finished || response.statusCode != 200) {
    // Not awaited: the caller gets the exception while the question is still open.
    TellThatTheDownloadFailed().Subscribe();
    throw DownloadException(response.statusCode, uri, kFailedToDownload);
  }
  // What came after the last fragment, if anything did.
  if (!response.body.empty()) AppendToFile(backupPath, response.body);
  // An empty body may have caused no write at all, and the rename needs a file to move.
  if (!FileExists(backupPath)) AppendToFile(backupPath, "");
  // Both names are in one folder, so this is a move within one file system that copies no data.
  std::filesystem::rename(backupPath, toPath);
  co_return toPath;
}

namespace {

namespace fs = std::filesystem;
using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;

// The server's clock is a wall time of its own zone (QenEnv), and the file system's an instant.
DateTime ServerTimeOf(fs::file_time_type written) {
  // Counts the instant in ticks since the Unix epoch, then adds the zone's offset. If the offset
  // were 2 hours, a file written at 00:00 UTC would read as 02:00.
  const auto sinceEpoch =
      std::chrono::duration_cast<Ticks>(std::chrono::file_clock::to_sys(written).time_since_epoch());
  return DateTime::UnixEpoch() + QenEnv::kUtcOffset + TimeSpan(sinceEpoch.count());
}

// The inverse of ServerTimeOf: the offset is subtracted here because it was added there, and the
// two must change together.
fs::file_time_type FileTimeOf(DateTime serverTime) {
  const TimeSpan sinceEpoch = serverTime - QenEnv::kUtcOffset - DateTime::UnixEpoch();
  return std::chrono::file_clock::from_sys(std::chrono::sys_time<Ticks>(Ticks(sinceEpoch.Ticks())));
}

}  // namespace

std::optional<DateTime> LastWriteTime(const std::string& path) {
  std::error_code error;
  // With an error code, a missing file gives nothing instead of throwing.
  const fs::file_time_type written = fs::last_write_time(path, error);
  if (error) return std::nullopt;
  return ServerTimeOf(written);
}

bool SetLastWriteTime(const std::string& path, DateTime time) {
  std::error_code error;
  fs::last_write_time(path, FileTimeOf(time), error);
  return !error;
}

std::optional<DateTime> CreationTime(const std::string& path) {
  struct statx status{};
  // The call can succeed without a creation time, so the returned mask is checked too.
  if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &status) != 0 || !(status.stx_mask & STATX_BTIME))
    return LastWriteTime(path);
  // A tick is 100 nanoseconds: 1.5 seconds is one second's ticks plus 500,000,000 / 100 =
  // 5,000,000.
  const TimeSpan sinceEpoch(status.stx_btime.tv_sec * kTicksPerSecond + status.stx_btime.tv_nsec / 100);
  return DateTime::UnixEpoch() + QenEnv::kUtcOffset + sinceEpoch;
}

void CleanDiskCache(int days) {
  if (days < 1) return;
  const DateTime now = QenEnv::Now();
  for (const std::string& name : ListFiles(CachePath())) {
    const std::string path = CachePath() + "/" + name;
    const std::optional<DateTime> written = LastWriteTime(path);
    // A file whose date cannot be read is kept. With 7 days, one written exactly 7 days ago stays
    // and an older one goes.
    if (!written || (now - *written).TotalDays() <= days) continue;
    // Logged before the deletion, while the creation time can still be read from the file.
    Log(Format("CleanDiskCache: {0}, {1}", path, CreationTime(path).value_or(*written)));
    std::error_code error;
    // A file already gone counts as deleted; only a deletion refused is a failure.
    if (!fs::remove(path, error) && error) {
      Log("Failed to delete disk cache: " + CachePath() + ", " + error.message());
    }
  }
}

}  // namespace velmora::LocalFiles
