/*
 * Lists the invitation events running now and leads from a tapped row to its detail page and on to
 * the share dialog. The rows point straight into the master table, and those pointers are passed
 * along through the requests. The invitation count is worked out when a row is tapped, so the
 * detail page gets the figure of that moment. The drawing methods of the list's cell are defined
 * here too.
 */
#include "features/invite/invite_event_dialog.h"

#include "base/format.h"
#include "features/invite/invite_detail_dialog.h"
#include "features/invite/invite_event_scroll_item.h"
#include "features/invite/invite_share_dialog.h"
#include "master/master_record.h"
#include "prefs/invite.h"
#include "rules/game_calendar.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/resource_manager.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {

// The start is included and the end is not, so an event ending at 12:00 is already gone at 12:00
// sharp. The pointers returned belong to the master table.
std::vector<const InviteEventMB*> RunningInviteEvents(DateTime now) {
  std::vector<const InviteEventMB*> events;
  for (const InviteEventMB& row : GetMasterOf<InviteEventMB>()) {
    if (row.startDate <= now && now < row.endDate) events.push_back(&row);
  }
  return events;
}

int InviteCountOf(const UserDataInfo& data, int64_t inviteEventId) {
  const auto& invites = data.userInviteList;
  int count = static_cast<int>(std::ranges::count(invites, inviteEventId, &UserInviteInfo::inviteEventId));
  // An event id held in the local preferences adds one to the recorded invitations: two records
  // plus a matching preference give 3, while a preference for another event leaves 2.
  if (LocalPrefsUtil::Invite::InviteEventId.Get() == inviteEventId) ++count;
  return count;
}

void InviteEventScrollItem::SetIcon(InviteEventType type) const {
  // The enum's number is part of the picture's path, so value 2 loads IconImage/Invite/2.
  // Renumbering the types would change which pictures are shown.
  _iconImage.SetPicture(Format("IconImage/Invite/{0}", static_cast<int>(type)));
}

void InviteEventScrollItem::SetHoldingPeriodText(DateTime endDate) const {
  _holdingPeriodText.SetText(Text("[UNTIL]", endDate.ToString("M/d H:mm:ss")));
}

namespace {

constexpr auto kTag = "InviteEventDialog";

class InviteEventDialogUIScript : public GenericDialogBase<InviteEventDialogRequest, InviteEventDialogResponse> {
 public:
  static constexpr auto kTemplate = "invite_event_dialog";

  void Init() override {
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({}); });
    RefreshPanel();
    SpotPopupController::DisplaySpotPopupObservable(kTag).Subscribe();
  }

 private:
  void RefreshPanel() {
    // Cleared first, because with no running event the method returns before Show and old rows
    // would otherwise remain.
    _infiniteScroll->Clear();
    // Kept as a member, since the row callback reads it by index long after this method has
    // returned.
    inviteEventList = RunningInviteEvents(QenEnv::Now());
    if (inviteEventList.empty()) return;
    _infiniteScroll.Show(static_cast<int>(inviteEventList.size()),
                         [this](InviteEventScrollItem& cell, int index) { OnUpdateItem(index, cell); });
  }

  void OnUpdateItem(int index, InviteEventScrollItem& cell) const {
    if (index < 0 || index >= std::ssize(inviteEventList)) return;
    const InviteEventMB* event = inviteEventList[index];
    cell.SetName(event->title);
    cell.SetIcon(event->type);
    cell.SetDescription(event->description);
    cell.SetHoldingPeriodText(event->endDate);
    // Captures the event and not the index or the cell, as a cell can be given to another event
    // later.
    cell.SetOnClickAction([event] { return OpenDetail(event); });
  }

  // Static, so nothing of this dialog is touched after the waits; the event pointer is all it
  // needs.
  static Observable<Unit> OpenDetail(const InviteEventMB* event) {
    InviteDetailDialogRequest request;
    request.title = event->title;
    // An event without a page keeps an empty address, so no address is built from an empty path.
    request.url = event->url.empty() ? std::string() : ResourceManager::GetWebViewUrl(event->url);
    request.inviteEvent = event;
    request.inviteCount = InviteCountOf(ApplicationContext::UserData(), event->id);
    const auto answer = co_await InviteDetailDialogFactory::Create(std::move(request));
    // Closing the detail page ends the flow here; only Invite goes on to the share dialog.
    if (answer.result != InviteDetailDialogResultType::Invite) co_return {};
    co_await InviteShareDialogFactory::Create({.inviteEvent = event});
    co_return {};
  }

  std::vector<const InviteEventMB*> inviteEventList;
  RecyclingList<InviteEventScrollItem> _infiniteScroll{this, "infiniteScroll"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<InviteEventDialogResponse> InviteEventDialogFactory::Create(InviteEventDialogRequest request) {
  return ShowDialog<InviteEventDialogUIScript>(std::move(request));
}

}  // namespace velmora
