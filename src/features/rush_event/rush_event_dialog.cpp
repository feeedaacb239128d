#include "features/rush_event/rush_event_dialog.h"

#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

constexpr auto kNoticeKey = "RushEventDialogUIScript";

}  // namespace

Observable<RushEventDialogResponse> RushEventDialogFactory::Create(RushEventDialogRequest) {
  return ViewNotBuiltYet("RushEventDialogUIScript");
}

Observable<Unit> RushEventDialogFactory::PushResult([[maybe_unused]] int64_t groupId) {
  const Observable<Unit> flow = ViewNotBuiltYet("RushEventUtil::OpenDialogObservable(groupId, false)");
  return StackableDialogManager::Push(flow, NoticePriority::RushEventResult, kNoticeKey);
}

bool RushEventDialogFactory::IsStacked() { return StackableDialogManager::IsStacked(kNoticeKey); }

}  // namespace velmora
