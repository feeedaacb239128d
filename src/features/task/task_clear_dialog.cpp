/*
 * Shows which tasks were cleared in a garden shared with a partner, either directly through Create
 * or queued through Push. Create lists the ids given in the request, whereas Push goes through
 * ShowIfDue, which replaces them with the ids stored for that partner and may end without a
 * dialog. Queued notices are keyed by partner, so IsStacked can ask about one partner at a time.
 */
#include "features/task/task_clear_dialog.h"

#include "features/pair/partner_notice.h"
#include "features/task/task_scroll_item.h"
#include "master/master_record.h"
#include "master/tables/task.h"
#include "prefs/stackable_dialog.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/user_gardens.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

class TaskClearDialogUIScript : public GenericDialogBase<TaskClearDialogRequest, TaskClearDialogResponse> {
 public:
  static constexpr auto kTemplate = "task_clear_dialog";

  void Init() override {
    // The response hands back the listed ids, so the caller learns which tasks were shown.
    CloseOnTap(_okButton, {param().taskIdList});
    _list->widget().Set("rowCount", static_cast<int>(param().taskIdList.size()));
    _list.Show(param().taskIdList, [](TaskScrollItem& cell, int64_t taskId) {
      // An id without a master row still counts towards rowCount, but its cell is not given a
      // task.
      if (const TaskMB* task = GetMasterOf<TaskMB>().Get(taskId)) cell.SetTask(*task);
    });
    _thumbnail->SetThumbnail(param().shareUserId, {.isShowLoadingView = true});
    _thumbnail->SetFrameImage(param().shareUserId);
    // The text needs the partner's name, so it is written when NameOf delivers one.
    UserGardens::NameOf(param().shareUserId)
        .Subscribe([this](const std::string& name) { _contentText.SetText(Text("[TASK_CLEAR_DIALOG_CONTENT]", name)); })
        .AddTo(bindings());
  }

 private:
  Child<ThumbnailIconButton> _thumbnail{this, "thumbnail"};
  Label _contentText{this, "contentText"};
  RecyclingList<TaskScrollItem> _list{this, "list"};
  Button _okButton{this, "okButton"};
};

// Push and IsStacked must build the same key, or a queued notice would not be found.
std::string Key(int64_t shareUserId) { return NoticeKey("TaskClearDialogUIScript", shareUserId); }

Observable<TaskClearDialogResponse> ShowIfDue(TaskClearDialogRequest request) {
  const int64_t partner = request.shareUserId;
  request.taskIdList = LocalPrefsUtil::StackableDialog::ClearedTaskIdList(partner).Get();
  // No stored ids or a withdrawn partner ends this with an empty response, as does a partner who
  // no longer shares a garden with the player.
  if (request.taskIdList.empty() || PartnerNotice::HasWithdrawn(partner)) co_return {};
  if (!PartnerNotice::SharesGarden(ApplicationContext::UserData().userGardenList, partner)) co_return {};
  co_return co_await TaskClearDialogFactory::Create(request);
}

}  // namespace

Observable<TaskClearDialogResponse> TaskClearDialogFactory::Create(TaskClearDialogRequest request) {
  return ShowDialog<TaskClearDialogUIScript>(std::move(request), {.displayingOnDialog = false});
}

Observable<TaskClearDialogResponse> TaskClearDialogFactory::Push(TaskClearDialogRequest request) {
  return StackableDialogManager::Push(ShowIfDue(request), NoticePriority::TaskClear, Key(request.shareUserId));
}

bool TaskClearDialogFactory::IsStacked(int64_t shareUserId) {
  return StackableDialogManager::IsStacked(Key(shareUserId));
}

}  // namespace velmora
