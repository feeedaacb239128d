// Brings the master data and the art up to date. A failure is shown to the player, clears the caches and leads to the
// title; the flow then ends without a value.
#pragma once

#include <functional>

#include "base/observable.h"
#include "master/master_update.h"

namespace velmora::DownloadBroker {

struct Callbacks {
  std::function<void()> onCompletedInitMasterAction = [] {};
  std::function<void()> onCompletedInitAssetSystemAction = [] {};
};

// From the title: everything, then the first tables, then into the garden.
Observable<Unit> DownloadAndLoad(Callbacks callbacks);

// The master files of the server that the session is on.
MasterHost ServerMasterHost();

// During play: only the master files. The books in memory stay as they are.
Observable<Unit> DownloadInGame();

}  // namespace velmora::DownloadBroker
