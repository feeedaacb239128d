#include "shell/debug/tools/timeline_test_dialog.h"

#include "base/string_util.h"
#include "features/chat/timeline_rows.h"
#include "server/api/endpoints/timeline.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

class TimelineTestDialogUIScript : public GenericDialogBase<TimelineTestDialogRequest, TimelineTestDialogResponse> {
 public:
  static constexpr auto kTemplate = "timeline_test_dialog";
  static constexpr int32_t TIMELINE_GET_NUM = 3;

  void Init() override {
    OnTapOnce(_closeButton, [this] { CloseAndAnswer(); });
    OnTap(_getButton, [this] { return Fetch(); });
  }

 private:
  Observable<Unit> Fetch() {
    const TimelineGetApiResponse answer =
        co_await APIConnection::TimelineGet(param().userGardenId, _sinceUserTimelineId, TIMELINE_GET_NUM,
                                            {TimelineType::Message, TimelineType::NotificationOnChat});
    _userTimelineList.insert(_userTimelineList.end(), answer.userTimelineList.begin(), answer.userTimelineList.end());
    if (_userTimelineList.empty()) {
      _contentText.SetText("選択された庭に対応するメッセージ、\nおよび開放通知がありません");
      co_return {};
    }
    std::ranges::sort(_userTimelineList, {}, &UserTimelineInfo::id);
    _list.Show(_userTimelineList, [](TimelineScrollItem& cell, const UserTimelineInfo& entry) { Fill(cell, entry); });
    _list->ChangeScrollPositionEdge(true);
    _sinceUserTimelineId = _userTimelineList.front().id;
    co_return {};
  }

  static void Fill(TimelineScrollItem& cell, const UserTimelineInfo& entry) {
    const int64_t user = entry.fromUserId == ApplicationContext::userId() ? entry.toUserId : entry.fromUserId;
    std::string text = entry.message;
    if (text.find("{0}") != std::string::npos) {
      const auto& detail = ApplicationContext::UserData().userDetail;
      text = StringUtil::ReplaceDefinedWord(text, detail ? detail->name : "");
    }
    cell.SetDate(entry.createAt);
    cell.SetMessage(text);
    cell.SetThumbnail(user, user);
    const std::weak_ptr<TimelineScrollItem> row = std::static_pointer_cast<TimelineScrollItem>(cell.shared_from_this());
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, user)
        .Subscribe([row](const std::optional<UserDataInfo>& data) {
          if (const auto alive = row.lock(); alive && data && data->userDetail)
            alive->SetUserName(data->userDetail->name);
        });
  }

  Button _getButton{this, "getButton"};
  Button _closeButton{this, "closeButton"};
  Label _contentText{this, "contentText"};
  RecyclingList<TimelineScrollItem> _list{this, "infiniteScroll"};
  std::vector<UserTimelineInfo> _userTimelineList;
  int64_t _sinceUserTimelineId = 0;
};

}  // namespace

Observable<TimelineTestDialogResponse> TimelineTestDialogFactory::Create(TimelineTestDialogRequest request) {
  return ShowDialog<TimelineTestDialogUIScript>(std::move(request));
}

}  // namespace velmora
