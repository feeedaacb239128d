#include "services/core/downloads/local_files.h"

#include <chrono>
#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "platform/app.h"
#include "platform/net/http.h"

namespace velmora::LocalFiles {

std::string PersistentAssetsPath() { return Platform::ProfileFolder() + "/Assets"; }
std::string ArtPath() { return Platform::ProfileFolder() + "/Art"; }
std::string CachePath() { return Platform::ProfileFolder() + "/Cache"; }

Observable<std::string> LoadFileFromRemote(std::string fromUrl) {
  Log("fromUrl:" + fromUrl);
  HttpResponse response = co_await Http::Send({.url = fromUrl, .headers = {{"Cache-control", "no-cache"}}});
  if (!response.IsSuccess()) throw DownloadException(response.statusCode, fromUrl);
  co_return std::move(response.body);
}

void CleanDiskCache(int days) {
  if (days < 1) return;
  const auto oldest = std::filesystem::file_time_type::clock::now() - std::chrono::days(days);
  for (const std::string& name : ListFiles(CachePath())) {
    const std::string path = CachePath() + "/" + name;
    std::error_code error;
    if (std::filesystem::last_write_time(path, error) >= oldest) continue;
    Log("CleanDiskCache: " + path);
    if (!std::filesystem::remove(path, error))
      Log("Failed to delete disk cache: " + CachePath() + ", " + error.message());
  }
}

}  // namespace velmora::LocalFiles
