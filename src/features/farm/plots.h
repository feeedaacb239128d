// The plots that an action on one of them may extend to.
#pragma once

#include "base/lists.h"
#include "server/context/application_context.h"

namespace velmora::FarmUtil {

// As they are now: the tapped plot alone or, with `isAll`, every plot of its garden.
inline std::vector<UserFarmInfo> PlotsInScope(const UserFarmInfo& tapped, bool isAll) {
  return Filter<UserFarmInfo>(ApplicationContext::UserData().userFarmList, [&](const UserFarmInfo& plot) {
    return isAll ? plot.userGardenId == tapped.userGardenId : plot.id == tapped.id;
  });
}

}  // namespace velmora::FarmUtil
