#include "features/matching/transition_to_matching_dialog.h"

#include "context/application_context.h"
#include "features/pair/pairing_dialog.h"
#include "master/constants/matching.h"
#include "master/constants/user.h"
#include "rules/heartplot.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

std::string Key(TransitionToMatchingType type) { return NoticeKey("TransitionToMatchingDialogUIScript", type); }

int SlotLimit(const UserDetailInfo& detail) {
  const bool hasVipSlot =
      detail.gender != GenderType::Female && detail.vipLevel >= ConstVip::RequiredLevelToOpenAdditionalHeartplot();
  return ConstUser::MaxHeartplotNum(detail.gender) + (hasVipSlot ? 1 : 0);
}

bool CanTakePartner(const UserDataInfo& data) {
  if (GardenUtil::FindCoupleGarden(data) || data.userOptionSettings.value().enableExclusiveMode) return false;
  const DateTime now = QenEnv::Now();
  const auto penalties = std::ranges::count_if(GardenUtil::GetPenalizedHeartplotList(data, now),
                                               [now](const UserPenaltyInfo& penalty) { return penalty.since < now; });
  return penalties + std::ssize(GardenUtil::GetPairGardenList(data)) < SlotLimit(data.userDetail.value());
}

Observable<TransitionToMatchingDialogResponse> ShowIf(bool isDue, TransitionToMatchingDialogRequest request) {
  if (!isDue) co_return {CommonDialogResultType::No};

  // OK leads away, so it is not offered while weightier news waits.
  request.isShowOKButton = request.type == TransitionToMatchingType::GetMatchingCard
                               ? !TransitionToMatchingDialogFactory::IsStacked(TransitionToMatchingType::GetOffer)
                               : !PairingDialogFactory::IsStacked();
  co_return co_await TransitionToMatchingDialogFactory::Create(request);
}

}  // namespace

Observable<TransitionToMatchingDialogResponse> TransitionToMatchingDialogFactory::Create(
    TransitionToMatchingDialogRequest) {
  return ViewNotBuiltYet("TransitionToMatchingDialogUIScript");
}

Observable<TransitionToMatchingDialogResponse> TransitionToMatchingDialogFactory::Push(
    TransitionToMatchingDialogRequest request) {
  const NoticePriority priority = request.type == TransitionToMatchingType::GetMatchingCard
                                      ? NoticePriority::TransitionToMatchingWithCard
                                      : NoticePriority::TransitionToMatching;
  return StackableDialogManager::Push(ShowIf(CanTakePartner(ApplicationContext::UserData()), request), priority,
                                      Key(request.type));
}

bool TransitionToMatchingDialogFactory::IsStacked(TransitionToMatchingType type) {
  return StackableDialogManager::IsStacked(Key(type));
}

}  // namespace velmora
