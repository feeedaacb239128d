// Where downloads are kept in the player's profile, and how they are fetched.
#pragma once

#include <stdexcept>
#include <string>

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

// The whole body. Fails with DownloadException.
Observable<std::string> LoadFileFromRemote(std::string fromUrl);

// Deletes the cached files that were last written more than `days` ago; nothing when that is below 1.
void CleanDiskCache(int days);

}  // namespace LocalFiles
}  // namespace velmora
