/*
 * Holds the open chat's request, a copy of the shared garden and two age flags, and answers from
 * them what the chat may show. Open stores the request first, because the garden lookup takes the
 * partner's id from it. The garden and the flags are snapshots, so a change in the user data
 * reaches them only through the matching reload.
 */
#include "features/chat/chat_partner.h"

#include <algorithm>

#include "features/account/age_verification_util.h"
#include "features/matching/offer_flows.h"
#include "prefs/develop.h"
#include "rules/heartplot.h"
#include "server/context/application_context.h"

namespace velmora {

void ChatOnErrorAction() { MatchingUtil::OnErrorAction(); }

void ChatPartner::Open(const ChatUIRequest& request) {
  _request = request;
  ReloadGarden();
  ReloadAgeVerification();
}

const UserDataInfo& ChatPartner::UserData() { return ApplicationContext::UserData(); }
UserDetailInfo ChatPartner::UserDetail() { return UserData().userDetail.value_or(UserDetailInfo{}); }

void ChatPartner::ReloadGarden() {
  // When no shared garden is found, the copy held before stays as it is.
  if (const UserGardenInfo* garden = GardenUtil::FindGardenSharedWith(UserData(), userId())) _garden = *garden;
}

bool ChatPartner::IsCleared(int64_t taskId) const {
  return std::ranges::any_of(_request.userTaskList, [=](const UserTaskInfo& task) {
    // A task missing from the list counts as not done, as does one whose completeTime is still the
    // epoch.
    return task.taskId == taskId && task.completeTime > QenEnv::Epoch();
  });
}

void ChatPartner::ReloadAgeVerification() {
  _isNeededAgeVerification = AgeVerificationUtil::IsNeeded();
  _isAgeVerified = UserDetail().certImageStatusType == CertImageStatusType::DoneOK;
}

bool ChatPartner::IsAgePromptDue() const {
  return _isNeededAgeVerification && (!_isAgeVerified || !_request.isShareUserAgeVerified) &&
         !LocalPrefsUtil::Develop::AgeVerified.Get() && !_garden.isFurufuru;
}

bool ChatPartner::IsPairAgeChecked() const {
  // The exact negation of IsAgePromptDue, so a condition changed in one has to change in the
  // other. With verification needed, the player verified, the partner not, and neither exemption
  // set, the prompt is due and this is false.
  return !_isNeededAgeVerification || (_isAgeVerified && _request.isShareUserAgeVerified) ||
         LocalPrefsUtil::Develop::AgeVerified.Get() || _garden.isFurufuru;
}

}  // namespace velmora
