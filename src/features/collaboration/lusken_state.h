// Which collaboration with the partner platform runs for the player, and the device's copy of their registration.
#pragma once

#include <optional>
#include <vector>

#include "master/tables/campaign.h"
#include "records/user/event.h"

namespace velmora {

// The player's latest registration, with its quests in order.
struct LuskenCollaborationDataSet {
  std::optional<UserLuskenCollaborationInfo> userLuskenCollaboration;
  std::vector<UserLuskenCollaborationQuestInfo> userLuskenCollaborationQuestList;

  bool ExistsLuskenCollaboration() const { return userLuskenCollaboration.has_value(); }
};

namespace LuskenCollaborationUtil {

// The latest of those that run and have rewards left, or null.
const LuskenCollaborationMB* GetOpenedLuskenCollaboration(DateTime now = QenEnv::Now());
bool IsValidLuskenCollaborationLockableFieldObject();
// Only the highest quest number received counts.
bool IsCollaborationQuestAllReceived(const LuskenCollaborationMB& collaboration);
// Whether the running collaboration has yet to be announced.
bool IsStackLuskenCollaborationOpened();

LuskenCollaborationDataSet FilterLatestLuskenCollaboration(
    const std::vector<UserLuskenCollaborationInfo>& registrations,
    const std::vector<UserLuskenCollaborationQuestInfo>& quests);
void SetLatestRegisteredLuskenCollaborationPrefs(const LuskenCollaborationDataSet& latest);

}  // namespace LuskenCollaborationUtil
}  // namespace velmora
