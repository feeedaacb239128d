/*
 * Runs the request and present dialogs of a chat. Each of the three methods loads what its dialog
 * needs from the server, opens the dialog, and passes the timeline entries in its answer to the
 * callback that shows them, waiting for that to finish. The request box goes on from there to
 * bring the badges up to date and may then leave for another tab.
 */
#include "features/chat/chat_gifts.h"

#include <algorithm>

#include "base/lists.h"
#include "features/coax/coax_send_dialog.h"
#include "features/present/present_dialog.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "prefs/badge.h"
#include "prefs/coax.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/coax.h"
#include "server/api/endpoints/gacha.h"
#include "server/api/endpoints/present.h"

namespace velmora {
namespace {

// Where the player goes from a request: to the box to draw it, or to the avatar to wear it.
void GoToCoaxedItem(const CoaxBoxDialogResponse& answer) {
  // The caller has to make sure that userCoax is set, as both branches read through it.
  if (answer.resultType == CoaxBoxDialogResultType::MoveToGacha) {
    GardenManager::ActivateFooterTab(FooterTabType::Gacha, 0, answer.userCoax->gachaBoxId);
  } else if (answer.resultType == CoaxBoxDialogResultType::MoveToAvatar) {
    // An item that the equipment table does not have leaves the player where they are.
    if (const AvatarEquipmentMB* equipment = GetMasterOf<AvatarEquipmentMB>().Get(answer.userCoax->itemId)) {
      GardenManager::ActivateFooterTab(FooterTabType::Avatar, static_cast<int>(equipment->type), equipment->id);
    }
  }
}

}  // namespace

ChatGifts::ChatGifts(const ChatPartner& partner, ShowEntries show, std::function<void()> showCoaxBadge)
    : _partner(partner), _show(std::move(show)), _showCoaxBadge(std::move(showCoaxBadge)) {}

Observable<Unit> ChatGifts::OpenCoaxSend() {
  const auto boxes = co_await APIConnection::GachaGetGachaBoxList(false);
  const CoaxSendDialogResponse answer =
      co_await CoaxSendDialogFactory::Create({.shareUserId = _partner.userId(),
                                              .gachaBoxList = boxes.gachaBoxList,
                                              .userTaskList = _partner.request().userTaskList,
                                              .onErrorAction = ChatOnErrorAction});
  co_await _show(answer.userTimelineList);
  co_return {};
}

Observable<Unit> ChatGifts::OpenCoaxBox(CoaxBoxTabType tab) {
  const auto boxes = co_await APIConnection::GachaGetGachaBoxList(false);
  const int64_t gardenId = _partner.garden().id;
  const int64_t partnerId = _partner.userId();
  // This list is from before the dialog, so what was completed in the box is left out below by
  // means of the answer.
  const std::vector<UserCoaxInfo> coaxes = (co_await APIConnection::CoaxGet(gardenId, ChatOnErrorAction)).userCoaxList;
  const CoaxBoxDialogResponse answer = co_await CoaxBoxDialogFactory::Create({.shareUserId = partnerId,
                                                                              .initialTabType = tab,
                                                                              .userCoaxList = coaxes,
                                                                              .gachaBoxList = boxes.gachaBoxList,
                                                                              .onErrorAction = ChatOnErrorAction});
  co_await _show(answer.userTimelineList);
  // Read after the dialog has closed, so that units added to the list while it was open count as
  // seen.
  const std::vector<CoaxUnit> seen = LocalPrefsUtil::Coax::ReceivedCoaxUnitList(gardenId).Get();
  // One request neither completed nor seen keeps the badge on: of 1, 2 and 3, with 1 completed and
  // 2 seen, 3 is enough. An empty list turns it off.
  const bool isPending = std::ranges::any_of(coaxes, [&](const UserCoaxInfo& coax) {
    const bool isDone = FindBy(answer.completedUserCoaxList, &UserCoaxInfo::id, coax.id) != nullptr;
    return !isDone && std::ranges::count(seen, CoaxUtil::CreateCoaxUnit(coax)) == 0;
  });
  // The stored badge is set before the three calls below, which are given no value of their own.
  LocalPrefsUtil::Badge::CoaxReceiveButtonBadge(partnerId).Set(isPending);
  _showCoaxBadge();
  GardenManager::ActivateChatTabBadge();
  GardenManager::ActivateHomeTabBadge();
  // Comes last because it can switch to another tab, and the entries and badges have to be settled
  // before that.
  if (answer.userCoax) GoToCoaxedItem(answer);
  co_return {};
}

Observable<Unit> ChatGifts::OpenPresent() {
  const int64_t gardenId = _partner.garden().id;
  const int sentCount = (co_await APIConnection::PresentGetSendingCount(0)).count;
  // The history is asked for this garden, and supplies both the sent and the got list of the
  // dialog.
  const auto history = co_await APIConnection::PresentGetSentHistory(gardenId, ChatOnErrorAction);
  const PresentDialogResponse answer =
      co_await PresentDialogFactory::Create({.shareUserId = _partner.userId(),
                                             .targetUserGardenId = gardenId,
                                             .sentCount = sentCount,
                                             .sentUserPresentHistoryList = history.sentUserPresentHistoryList,
                                             .gotUserPresentHistoryList = history.gotUserPresentHistoryList,
                                             .onErrorAction = ChatOnErrorAction});
  co_await _show(answer.userTimelineList);
  co_return {};
}

}  // namespace velmora
