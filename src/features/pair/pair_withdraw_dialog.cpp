#include "features/pair/pair_withdraw_dialog.h"

#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

std::string Key(int64_t shareUserId) { return NoticeKey("PairWithdrawDialogUIScript", shareUserId); }

}  // namespace

Observable<PairWithdrawDialogResponse> PairWithdrawDialogFactory::Create(PairWithdrawDialogRequest) {
  return ViewNotBuiltYet("PairWithdrawDialogUIScript");
}

Observable<PairWithdrawDialogResponse> PairWithdrawDialogFactory::Push(PairWithdrawDialogRequest request) {
  return StackableDialogManager::Push(Create(request), NoticePriority::PairWithdraw, Key(request.shareUserId));
}

bool PairWithdrawDialogFactory::IsStacked(int64_t shareUserId) {
  return StackableDialogManager::IsStacked(Key(shareUserId));
}

}  // namespace velmora
