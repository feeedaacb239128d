// The notices that do more than forget their record once answered, for notice_queue.cpp.
#pragma once

#include <string>

#include "base/observable.h"

namespace velmora::VelmoraStackableDialogManager {

// Runs `chain` unless one with that key is under way. The queue's own check would not do: a chain's record is still
// stored, and any answer may restack, during the requests before and after its dialog.
void StartOnce(std::string key, Observable<Unit> chain);

// Each queues what is stored of its kinds.
void StackPairOfferDialog();
void StackPairingDialogs();
void StackPairWithdrawnDialogs();
void StackShadowbanDialogs();
void StackCoupleDialogs();
void StackBuddyDialogs();
void StackCoupleRewardReceivedDialog(int64_t shareUserId);

void StackTaskClearDialog(int64_t shareUserId);
void StackQuestClearDialog(int64_t shareUserId);
void StackPrivateQuestionDialogs(int64_t shareUserId, int64_t userGardenId);
void StackPopupQuestionnaireDialogs();
void StackInviteCompletedDialogs();
void StackAgeVerificationResultDialog();
void StackLuskenCollaborationSuccessDialog();
void StackLuskenCollaborationRewardDialog();
void StackCollectionEventRankingRewardDialog();
void StackOshamasRankingRewardDialog();

}  // namespace velmora::VelmoraStackableDialogManager
