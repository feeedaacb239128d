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

// Where master data comes from. An error of either function becomes that of the check.
struct MasterHost {
  // The whole catalogue.
  std::function<Observable<std::string>()> fetchCatalog;
  // Puts the file of the remote path, a reference relative to the master location root, at the local path, calling
  // `onProgress` at each report of how far it has come.
  std::function<Observable<Unit>(const std::string& remotePath, const std::string& toPath,
                                 std::function<void()> onProgress)>
      downloadFile;
};

namespace MasterRecord {

// `count` grows with each report of a download's progress. Of several, `maxCount` is one less than their number.
using UpdateProgress = std::function<void(int count, int maxCount)>;

// Removes the tables that were dropped and downloads those that changed, each to its place as it comes; the catalogue
// is written last, once every download has been verified, so a check cut short is repeated by the next. A wrong
// digest also clears the assets folder.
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
