// Where downloads are kept in the player's profile, and how they are fetched.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "base/date_time.h"
#include "base/observable.h"

namespace velmora {

struct DownloadException : std::runtime_error {
  DownloadException(int statusCode, std::string uri)
      : runtime_error("FailedToDownloadThusUnableToLoad: " + uri), httpStatusCode(statusCode), uri(std::move(uri)) {}

  int httpStatusCode;  // 0 without an answer.
  std::string uri;
};

namespace LocalFiles {

// The master tables and their catalogue.
std::string PersistentAssetsPath();
std::string ArtPath();
std::string CachePath();

// The whole body. Fails with DownloadException. `onProgress`, when given, is called at each progress report of the
// transfer, whatever it reports.
Observable<std::string> LoadFileFromRemote(std::string fromUrl, std::function<void()> onProgress = {});

// When a file was last written, on the server's clock, by which the game counts the age of what it keeps; nothing
// when that cannot be read.
std::optional<DateTime> LastWriteTime(const std::string& path);
// Dates the file to that time of the server's clock. False when it cannot.
bool SetLastWriteTime(const std::string& path, DateTime time);
// When the file was made, on the server's clock; its last write where the file system keeps no such time.
std::optional<DateTime> CreationTime(const std::string& path);

// Deletes the cached files, in every folder of the cache, that were last written more than `days` ago by the server's
// clock; nothing when that is below 1. Each deletion is logged with the file's creation time.
void CleanDiskCache(int days);

}  // namespace LocalFiles
}  // namespace velmora
