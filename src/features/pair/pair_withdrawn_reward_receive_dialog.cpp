#include "features/pair/pair_withdrawn_reward_receive_dialog.h"

#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

std::string Key(int64_t shareUserId) { return NoticeKey("PairWithdrawnRewardReceiveDialogUIScript", shareUserId); }

}  // namespace

Observable<PairWithdrawnRewardReceiveDialogResponse> PairWithdrawnRewardReceiveDialogFactory::Create(
    PairWithdrawnRewardReceiveDialogRequest) {
  return ViewNotBuiltYet("PairWithdrawnRewardReceiveDialogUIScript");
}

Observable<PairWithdrawnRewardReceiveDialogResponse> PairWithdrawnRewardReceiveDialogFactory::Push(
    PairWithdrawnRewardReceiveDialogRequest request) {
  return StackableDialogManager::Push(Create(request), NoticePriority::PairWithdrawnRewardReceive,
                                      Key(request.shareUserId));
}

bool PairWithdrawnRewardReceiveDialogFactory::IsStacked(int64_t shareUserId) {
  return StackableDialogManager::IsStacked(Key(shareUserId));
}

}  // namespace velmora
