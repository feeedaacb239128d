/*
 * Builds the notice about the joined group and offers two ways to it: Create wraps the dialog
 * itself, while Push hands that to the stack of queued dialogs under a fixed key and priority. The
 * request has no fields of its own, so Init finds the running event in the master rows when the
 * dialog opens.
 */
#include "features/rush_event/rush_event_entered_dialog.h"

#include "master/master_record.h"
#include "master/tables/event.h"
#include "rules/game_calendar.h"
#include "services/util/text_util.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

// Push files the notice under this key and IsStacked looks it up, so both must use the same one.
constexpr auto kNoticeKey = "RushEventEnteredDialogUIScript";

class RushEventEnteredDialogUIScript
    : public GenericDialogBase<RushEventEnteredDialogRequest, RushEventEnteredDialogResponse> {
 public:
  static constexpr auto kTemplate = "rush_event_entered_dialog";

  void Init() override {
    CloseOnTap(_closeButton);

    // The event may have ended while the notice waited.
    const RushEventMB* event = GetMasterOf<RushEventMB>().Find(
        [](const RushEventMB& row) { return DateTimeUtil::IsInSession(row.startDate, row.endDate); });
    // With no event in session the panel is hidden and its labels stay unset, but the close button
    // is already bound by then.
    _rulesPanel.SetActive(event != nullptr);
    if (!event) return;
    // groupRankingEndSeconds is a length of time, so it is added to the present: 3600 gives a
    // moment one hour after Init runs.
    _limitedTimesText.SetText(
        TextUtil::GetRemindTimeText(QenEnv::Now() + TimeSpan::FromSeconds(event->groupRankingEndSeconds), false));
    _userNumText.SetText(Text("[USER_NUM]", event->groupMaxCapacity));
  }

 private:
  Widget _rulesPanel{this, "rulesPanel"};
  Label _limitedTimesText{this, "limitedTimesText"};
  Label _userNumText{this, "userNumText"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<RushEventEnteredDialogResponse> RushEventEnteredDialogFactory::Create(
    RushEventEnteredDialogRequest request) {
  return ShowDialog<RushEventEnteredDialogUIScript>(std::move(request));
}

Observable<RushEventEnteredDialogResponse> RushEventEnteredDialogFactory::Push(RushEventEnteredDialogRequest request) {
  return StackableDialogManager::Push(Create(std::move(request)), NoticePriority::RushEventEntered, kNoticeKey);
}

bool RushEventEnteredDialogFactory::IsStacked() { return StackableDialogManager::IsStacked(kNoticeKey); }

}  // namespace velmora
