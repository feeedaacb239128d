// Points the master store at the content pack that the build has made, its event dates resolved from today as the
// development server resolves them from the day its database was made.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/files.h"
#include "base/format.h"
#include "master/constants/const_manager.h"
#include "master/date_offsets.h"
#include "master/master_record.h"
#include "master/tables/system.h"
#include "rules/game_calendar.h"

namespace velmora {

inline std::string ResolvedShippedMaster() {
  const std::string served = ExecutableFolder() + "/../content";
  // The hour at which a day begins is one of the served constants.
  MasterRecord::SetAssetsFolder(served + "/served");
  ConstManager::ClearCache();
  const DateTime today = DateTimeExtends::GetStartOfDay(DateTime::SystemUtcNow() + QenEnv::kUtcOffset);
  // One folder a day, shared by the test programs; each file is written whole, so that they may race.
  const std::string resolved = Format("{0}/resolved/{1}", served, today.ToString("yyyyMMdd"));
  DateOffsets::ResolveFolder(served + "/served", resolved, today);
  return resolved;
}

// Books are then read as they are asked for. `MasterRecord::SetMasterOf` afterwards replaces single tables.
inline void UseShippedMaster() {
  static const std::string folder = ResolvedShippedMaster();
  MasterRecord::SetAssetsFolder(folder);
  ConstManager::ClearCache();
}

// Gives these constants, by name, the values here in place of those they had, which stay for every other name.
inline void OverrideConstants(const std::vector<std::pair<std::string, std::string>>& values) {
  std::vector<ConstMB> constants;
  int64_t lowestId = 0;
  for (const ConstMB& held : GetMasterOf<ConstMB>()) {
    lowestId = std::min(lowestId, held.id);
    const bool isOverridden = std::ranges::any_of(values, [&](const auto& value) { return value.first == held.name; });
    if (!isOverridden) constants.push_back(held);
  }
  for (const auto& [name, value] : values) constants.push_back({.id = --lowestId, .name = name, .value = value});
  MasterRecord::SetMasterOf(std::move(constants));
  ConstManager::ClearCache();
}

}  // namespace velmora
