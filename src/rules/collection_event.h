// Which collection event runs in a garden.
#pragma once

#include "master/tables/event.h"
#include "records/qen_env.h"
#include "records/user/user_data.h"

namespace velmora::CollectionEventUtil {

// Null between events, and in a garden that is not the user's. With validation, an event for pairs or couples runs only
// in their gardens.
const CollectionEventMB* GetOpenedCollectionEvent(const UserDataInfo& data, int64_t userGardenId,
                                                  bool isValidationSubType, DateTime now = QenEnv::Now());
bool GetIsCompletedOpenTask(const UserDataInfo& data);

}  // namespace velmora::CollectionEventUtil
