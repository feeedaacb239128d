// Keeps the master files on the device in step with the server, and loads books ahead of their use.
//
// All of it works in `MasterRecord::AssetsFolder()` and answers on the main thread.
#pragma once

#include <functional>
#include <string>

#include "base/observable.h"
#include "master/master_record.h"

namespace velmora {

// The catalogue has sent a file that is not a master table.
struct MasterRecordFileInfoNotFoundException : MasterDataError {
  using MasterDataError::MasterDataError;
};

// Where master data comes from. Each function gives a whole body; its error becomes that of the check.
struct MasterHost {
  std::function<Observable<std::string>()> fetchCatalog;
  // The path is a reference relative to the master location root. The download calls `onProgress` at each report of
  // its progress.
  std::function<Observable<std::string>(const std::string& remotePath, std::function<void()> onProgress)> fetchFile;
};

namespace MasterRecord {

// `count` grows with each progress report of any download, and so may pass `maxCount`, which is one less than the
// number of downloads when there are several.
using UpdateProgress = std::function<void(int count, int maxCount)>;

// Removes the tables that were dropped, then fetches those that changed. No download is written before every one has
// been verified, and the catalogue last. A wrong digest also clears the assets folder.
Observable<Unit> PrepareAndUpdateLocalAssets(MasterHost host, UpdateProgress onUpdateProgress = {});

// Deletes the assets folder, so that the next check downloads everything.
void ClearCache();

// Each batch loads on a thread of its own: first what the garden needs to start, then most of the rest.
Observable<Unit> LoadMasterDataFirst();
Observable<Unit> LoadMasterDataSecond();
Observable<Unit> LoadAllMasterData();

// Parses the stored files of both batches on a thread of its own, without loading any, so that the loads of the
// start find their books made while it waits for the server. Files that change meanwhile are parsed again by their
// loads.
void ReadAheadStoredBatches();

}  // namespace MasterRecord
}  // namespace velmora
