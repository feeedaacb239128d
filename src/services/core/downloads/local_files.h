// Where downloads are kept in the player's profile, and how they are fetched.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "base/date_time.h"
#include "base/observable.h"

namespace velmora {

// What it says is one of the two messages below; the address is a member of its own.
struct DownloadException : std::runtime_error {
  DownloadException(int statusCode, std::string uri, const char* message)
      : runtime_error(message), httpStatusCode(statusCode), uri(std::move(uri)) {}

  int httpStatusCode;  // 0 without an answer.
  std::string uri;
};

// A file streamed to its place failed, which the player has been told.
inline constexpr char kFailedToDownload[] = "FailedToDownload";
// A body fetched whole failed.
inline constexpr char kFailedToDownloadThusUnableToLoad[] = "FailedToDownloadThusUnableToLoad";

namespace LocalFiles {

// The master tables and their catalogue.
std::string PersistentAssetsPath();
std::string ArtPath();
std::string CachePath();

// The whole body. Fails with DownloadException.
Observable<std::string> LoadFileFromRemote(std::string fromUrl);

// Gives how much of the body has come, from 0 to 1; 0 while the whole is not known.
using DownloadProgress = std::function<void(double share)>;

// Streams the body to `toPath` + ".bak", which replaces `toPath` once a 200 answer has come whole; the file that was
// at `toPath` is deleted first. Any other end shows the player that the download failed, and leads to the title on
// the answer, and fails with DownloadException; a write that fails deletes the ".bak" file and fails with its error.
// Emits `toPath`.
Observable<std::string> Download(std::string uri, std::string toPath, DownloadProgress progress = {});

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
