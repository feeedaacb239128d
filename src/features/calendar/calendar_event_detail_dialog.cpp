#include "features/calendar/calendar_event_detail_dialog.h"

#include "context/application_context.h"
#include "core/other_users.h"
#include "features/pair/partner_notice.h"
#include "prefs/stackable_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

std::string Key(int64_t userCalendarEventId) {
  return NoticeKey("CalendarEventDetailDialogUIScript", userCalendarEventId);
}

Observable<CalendarEventDetailDialogResponse> ShowShared(CalendarEventDetailDialogRequest request, bool isPartner) {
  std::optional<UserDataInfo> partner;
  if (isPartner) {
    partner = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common,
                                                                      request.userCalendarEvent.shareUserId);
  }
  if (!partner) {
    LocalPrefsUtil::StackableDialog::UserCalendarEventIdList.Remove(request.userCalendarEvent.id);
    co_return {};
  }
  const UserDetailInfo& detail = partner->userDetail.value();
  request.shareUserName = detail.name;
  request.isShareUserAgeVerified = detail.certImageStatusType == CertImageStatusType::DoneOK;
  co_return co_await CalendarEventDetailDialogFactory::Create(request);
}

}  // namespace

Observable<CalendarEventDetailDialogResponse> CalendarEventDetailDialogFactory::Create(
    CalendarEventDetailDialogRequest) {
  return ViewNotBuiltYet("CalendarEventDetailDialogUIScript");
}

Observable<CalendarEventDetailDialogResponse> CalendarEventDetailDialogFactory::Push(
    UserCalendarEventInfo userCalendarEvent) {
  const CalendarEventDetailDialogRequest request{.userCalendarEvent = userCalendarEvent, .isStackable = true};
  const int64_t partner = userCalendarEvent.shareUserId;
  const auto notice =
      partner < 1
          ? Create(request)
          : ShowShared(request, PartnerNotice::IsStillPartner(ApplicationContext::UserData().userGardenList, partner));
  return StackableDialogManager::Push(notice, NoticePriority::CalendarEventDetail, Key(userCalendarEvent.id));
}

bool CalendarEventDetailDialogFactory::IsStacked(int64_t userCalendarEventId) {
  return StackableDialogManager::IsStacked(Key(userCalendarEventId));
}

}  // namespace velmora
