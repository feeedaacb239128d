// Local state of the partner collaboration.
#pragma once

#include "prefs/keys.h"

namespace velmora::LocalPrefsUtil::Lusken {

inline constexpr TextKey ReceivedDeepLink{"lusken/receivedDeepLink"};
inline constexpr LongKey LatestEndAllReceivedCollaborationId{"lusken/latestEndAllReceivedCollaborationId"};

// The latest registration. Its user id is 0 until the server was asked, and -1 when there is none.
inline constexpr LongKey LatestRegisteredLuskenUserId{"lusken/latestRegisteredLuskenUserId"};
inline constexpr LongKey LatestRegisteredLuskenCollaborationId{"lusken/latestRegisteredCollaborationId"};
inline constexpr DateKey ExpireDateTime{"lusken/expireDate"};
inline constexpr IdListKey ReceivedCollaborationQuestIdList{"lusken/receivedCollaborationQuestIdList", Removes::Every};

}  // namespace velmora::LocalPrefsUtil::Lusken
