#include "features/invite/invite_event_dialog.h"

#include "base/format.h"
#include "context/application_context.h"
#include "context/locale/text.h"
#include "core/links/invite_util.h"
#include "core/other_users.h"
#include "core/resource_manager.h"
#include "features/invite/invite_detail_dialog.h"
#include "features/invite/invite_event_scroll_item.h"
#include "features/invite/invite_share_dialog.h"
#include "master/master_record.h"
#include "prefs/invite.h"
#include "rules/game_calendar.h"
#include "ui/dialogs/web_view_dialog_base.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {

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
  if (LocalPrefsUtil::Invite::InviteEventId.Get() == inviteEventId) ++count;
  return count;
}

void InviteEventScrollItem::SetIcon(InviteEventType type) const {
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
    _infiniteScroll->Clear();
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
    cell.SetOnClickAction([event] { return OpenDetail(event); });
  }

  static Observable<Unit> OpenDetail(const InviteEventMB* event) {
    InviteDetailDialogRequest request;
    request.title = event->title;
    request.url = event->url.empty() ? std::string() : ResourceManager::GetWebViewUrl(event->url);
    request.inviteEvent = event;
    request.inviteCount = InviteCountOf(ApplicationContext::UserData(), event->id);
    const auto answer = co_await InviteDetailDialogFactory::Create(std::move(request));
    if (answer.result != InviteDetailDialogResultType::Invite) co_return {};
    co_await InviteShareDialogFactory::Create({.inviteEvent = event});
    co_return {};
  }

  std::vector<const InviteEventMB*> inviteEventList;
  RecyclingList<InviteEventScrollItem> _infiniteScroll{this, "infiniteScroll"};
  Button _closeButton{this, "closeButton"};
};

class InviteDetailDialogUIScript
    : public WebViewDialogUIScriptBase<InviteDetailDialogRequest, InviteDetailDialogResponse> {
 public:
  static constexpr auto kTemplate = "invite_detail_dialog";

  void Init() override {
    WebViewDialogUIScriptBase::Init();
    const int limit = param().inviteEvent ? param().inviteEvent->limitTimes : 0;
    const int left = std::max(limit - param().inviteCount, 0);
    _inviteNumText.SetText(Text("[FRACTION]", left, limit));
    // Greyed, the button still answers: the server decides what another invitation brings.
    _inviteButtonGrayoutPanel.SetActive(left < 1);
    OnTap(_inviteButton, [this] { CloseAndAnswer({.result = InviteDetailDialogResultType::Invite}); });
  }

 private:
  Label _inviteNumText{this, "inviteNumText"};
  Button _inviteButton{this, "inviteButton"};
  Widget _inviteButtonGrayoutPanel{this, "inviteButtonGrayoutPanel"};
};

class InviteShareDialogUIScript : public GenericDialogBase<InviteShareDialogRequest, InviteShareDialogResponse> {
 public:
  static constexpr auto kTemplate = "invite_share_dialog";

  void Init() override {
    const InviteEventMB* event = param().inviteEvent;
    if (event != nullptr) {
      OnTap(_copyButton, [event] { InviteUtil::CopyShareText(*event); });
      OnTap(_shareButton, [event] { InviteUtil::ShareInvitation(*event); });
    }
    OnTap(_closeButton, [this] { CloseAndAnswer({}); });
  }

 private:
  Button _copyButton{this, "copyButton"};
  Button _shareButton{this, "shareButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<InviteEventDialogResponse> InviteEventDialogFactory::Create(InviteEventDialogRequest request) {
  return ShowDialog<InviteEventDialogUIScript>(std::move(request));
}

Observable<InviteDetailDialogResponse> InviteDetailDialogFactory::Create(InviteDetailDialogRequest request) {
  return ShowDialog<InviteDetailDialogUIScript>(std::move(request));
}

Observable<InviteShareDialogResponse> InviteShareDialogFactory::Create(InviteShareDialogRequest request) {
  return ShowDialog<InviteShareDialogUIScript>(std::move(request));
}

}  // namespace velmora
