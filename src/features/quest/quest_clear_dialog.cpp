#include "features/quest/quest_clear_dialog.h"

#include "context/application_context.h"
#include "features/pair/partner_notice.h"
#include "prefs/stackable_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

std::string Key(int64_t shareUserId) { return NoticeKey("QuestClearDialogUIScript", shareUserId); }

Observable<QuestClearDialogResponse> ShowIfDue(QuestClearDialogRequest request) {
  const int64_t partner = request.shareUserId;
  request.questIdList = LocalPrefsUtil::StackableDialog::ClearedQuestIdList(partner).Get();
  if (request.questIdList.empty() || PartnerNotice::HasWithdrawn(partner)) co_return {};
  if (!PartnerNotice::SharesGarden(ApplicationContext::UserData().userGardenList, partner)) co_return {};
  co_return co_await QuestClearDialogFactory::Create(request);
}

}  // namespace

Observable<QuestClearDialogResponse> QuestClearDialogFactory::Create(QuestClearDialogRequest) {
  return ViewNotBuiltYet("QuestClearDialogUIScript", DialogOptions{.displayingOnDialog = false});
}

Observable<QuestClearDialogResponse> QuestClearDialogFactory::Push(QuestClearDialogRequest request) {
  return StackableDialogManager::Push(ShowIfDue(request), NoticePriority::QuestClear, Key(request.shareUserId));
}

bool QuestClearDialogFactory::IsStacked(int64_t shareUserId) {
  return StackableDialogManager::IsStacked(Key(shareUserId));
}

}  // namespace velmora
