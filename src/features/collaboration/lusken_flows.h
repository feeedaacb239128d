// Registering with the partner platform, and the quests of a collaboration.
#pragma once

#include "base/observable.h"
#include "features/collaboration/lusken_state.h"

namespace velmora::LuskenCollaborationUtil {

Observable<LuskenCollaborationDataSet> GetLatestLuskenCollaborationObservable();
// The same, after the server has asked the partner for the player's progress.
Observable<LuskenCollaborationDataSet> FetchLatestLuskenCollaborationObservable(
    std::function<void()> onErrorAction = {});
// Gets the latest registration and stores it.
Observable<LuskenCollaborationDataSet> RefreshLuskenCollaborationPrefsObservable();
// Does so if it has never been done on this device.
Observable<Unit> InitLuskenCollaborationPrefsIfNeededObservable();

// By a return link that is waiting; otherwise carries a known partner id over to a new collaboration.
Observable<Unit> RegisterObservable();
Observable<Unit> RegisterObservable(int64_t luskenUserId, const LuskenCollaborationMB* collaboration);
Observable<Unit> RegisterByDeepLinkObservable();
// Once a collaboration has ended, queues the notice of the quests that were completed but not received.
Observable<Unit> AllQuestReceiveObservable();
// Asks for the quest that invites the player to register, if it is due.
void AddEventQuest();
// Once the collaboration's spot stands in the garden: notes the collaboration as open, for its notice, and asks for the
// quest above.
void OnSpotShown();

// These two emit for each response of the dialog. The first is for a player who has not registered.
Observable<Unit> OpenLuskenCollaborationDialogObservable(const LuskenCollaborationMB& collaboration);
Observable<Unit> OpenLuskenCollaborationQuestDialogObservable(const LuskenCollaborationMB& collaboration,
                                                              const UserLuskenCollaborationInfo& registration,
                                                              std::vector<UserLuskenCollaborationQuestInfo> questList);
// Opens the partner's app.
Observable<Unit> ExecuteCollaborationObservable(const LuskenCollaborationMB* collaboration);

}  // namespace velmora::LuskenCollaborationUtil
