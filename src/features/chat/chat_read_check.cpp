/*
 * Runs both directions of the read check, each governed by its own expiry time in the shared
 * garden. ReportRead goes out only while the partner's ticket runs, and tells the server before it
 * tells the partner. OnClickTicket opens a dialog on the player's own ticket, and a yes leads to
 * UseTicket, which hands the resulting expiry back to that dialog.
 */
#include "features/chat/chat_read_check.h"

#include "features/matching/matching_availability.h"
#include "master/constants/chat.h"
#include "rules/item.h"
#include "scene/garden_mq_publisher.h"
#include "server/api/endpoints/timeline.h"
#include "server/context/application_context.h"
#include "ui/dialogs/item_detail_dialog.h"

namespace velmora {

Observable<Unit> ChatReadCheck::ReportRead() {
  if (!_partner.IsShareReadCheckRunning()) co_return {};
  const int64_t partnerId = _partner.userId();
  co_await APIConnection::TimelineSetReadFlag(partnerId);
  // Sent only once the server call has completed, so the partner does not hear of a read that is
  // still being stored.
  GardenMQPublisher::SendMessage(
      partnerId,
      {.userId = ApplicationContext::userId(), .type = MQMessageType::UpdateReadFlag, .createAt = QenEnv::Now()});
  co_return {};
}

Observable<Unit> ChatReadCheck::OnClickTicket(Lifetime& bindings) {
  ItemDetailConfirmDialogRequest request;
  request.itemType = ItemType::Property;
  request.itemId = static_cast<int64_t>(PropertyType::MessageReadCheckTicket);
  request.isRepeatable = true;
  request.isShowLimitTimePanel = true;
  request.limitTime = _partner.garden().messageReadCheckExpirationTime;
  // The constant is in days and is turned into hours here: 3 days would give 72.
  request.maxValue = static_cast<float>(ConstTimeline::MessageReadCheckTicketExpirationDays() * 24);
  ItemDetailConfirmDialogFactory::Create(request)
      .Subscribe([this](const ItemDetailConfirmDialogResponse& response) {
        if (response.IsYes()) UseTicket(response.refreshAction).Subscribe();
      })
      .AddTo(bindings);
  // Returns without waiting for the dialog's answer, which arrives through the subscription above.
  return Observable<Unit>::Return();
}

Observable<Unit> ChatReadCheck::UseTicket(std::function<void(DateTime)> refreshAction) {
  if (ItemUtil::HasProperty(ChatPartner::UserData(), PropertyType::MessageReadCheckTicket)) {
    co_await APIConnection::TimelineUseMessageReadCheckTicket(_partner.garden().id);
    // The garden held by the partner object is a copy, so it has to be read again before the new
    // expiry can be passed on below.
    _partner.ReloadGarden();
  } else {
    co_await MatchingUtil::OpenShopDialogObservable(PropertyType::MessageReadCheckTicket, false);
  }
  if (refreshAction) refreshAction(_partner.garden().messageReadCheckExpirationTime);
  co_return {};
}

}  // namespace velmora
