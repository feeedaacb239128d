// Points the master store at the content pack that the build has made.
#pragma once

#include "base/files.h"
#include "master/constants/const_manager.h"
#include "master/master_record.h"

namespace velmora {

// Books are then read as they are asked for. `MasterRecord::SetMasterOf` afterwards replaces single tables.
inline void UseShippedMaster() {
  MasterRecord::SetAssetsFolder(ExecutableFolder() + "/../content/served");
  ConstManager::ClearCache();
}

}  // namespace velmora
