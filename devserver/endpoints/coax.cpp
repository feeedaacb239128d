// Asking the partner of a shared garden for an avatar item of a gacha box, to be given it or to see it worn.

#include "records/endpoints/coax.h"

#include "base/json.h"
#include "devserver/core/endpoint.h"
#include "devserver/services/notifications.h"
#include "master/master_record.h"
#include "master/tables/gacha.h"
#include "rules/coax_unit.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

// Lets a player ask the partner of a shared garden for avatar equipment from an open gacha box,
// either as a present or to see it worn. SendCoax checks each wish against the box's contents and
// the requests still running, then stores the request and a timeline entry with the garden and
// notifies the partner. DeleteCoaxes lets the player who was asked remove requests again. Requests
// carry an end date, after which they no longer block a new one.
constexpr int64_t kCoaxPresentChatNotice = 72;
constexpr int64_t kCoaxWearChatNotice = 74;
constexpr double kCoaxDays = 30;

bool IsOpen(const GachaBoxMB& box) {
  const OpeningConditionMI& opening = box.openingCondition;
  // A disabled box is closed whatever its dates say. A box without a date condition is open as
  // long as it is not disabled.
  return !box.isDisabled &&
         (!opening.hasDateCondition || DateTimeUtil::IsInSession(opening.startDate, opening.endDate));
}

// Only equipment that the box can give may be asked for.
void RequireInBox(const ItemGachaBoxSetMI& wish) {
  const GachaBoxMB* box = GetMasterOf<GachaBoxMB>().Get(wish.GachaBoxId);
  if (!box || !IsOpen(*box) || box->type != GachaBoxType::Avatar || !box->isPermittedCoax)
    Refuse("GachaBox not available");
  // Both the wish and the row must be avatar equipment, since the same item id under another item
  // type would not be the same item.
  const bool isInBox = wish.item.itemType == ItemType::AvatarEquipment &&
                       std::ranges::any_of(GetMasterOf<GachaBoxContainerMB>(), [&](const GachaBoxContainerMB& row) {
                         return row.gachaBoxId == box->id && row.gachaItem.itemType == ItemType::AvatarEquipment &&
                                row.gachaItem.itemId == wish.item.itemId;
                       });
  if (!isInBox) Refuse("Item not in the GachaBox");
}

CoaxSendApiResponse SendCoax(Call& call, const CoaxSendApiRequest& request) {
  const Player player = call.player();
  const std::optional<Garden> garden = player.FindGarden(request.targetUserGardenId);
  if (!garden) Refuse("UserGarden not found");
  const std::optional<Player> partner = garden->partner();
  if (!garden->isShared() || !partner) Refuse("userGarden is not heartPlot");
  // Other values have to stop here, because the code below treats whatever is not Present as Wear.
  if (request.coaxType != CoaxType::Present && request.coaxType != CoaxType::Wear) Refuse("Invalid coaxType");
  if (request.itemGachaBoxSetList.empty()) Refuse("Nothing asked for");

  const DateTime now = QenEnv::Now();
  CoaxSendApiResponse response;
  for (const ItemGachaBoxSetMI& wish : request.itemGachaBoxSetList) {
    RequireInBox(wish);
    // The kind of request is part of the unit, so the same item can be asked for once as a present
    // and once to be worn.
    const CoaxUnit unit{wish.GachaBoxId, request.coaxType, ItemType::AvatarEquipment, wish.item.itemId};
    const bool exists = std::ranges::any_of(garden->All<UserCoaxInfo>(), [&](const UserCoaxInfo& coax) {
      // Requests addressed to the player and expired ones do not count. Those added earlier in
      // this loop do, so the same wish twice in one request is refused.
      return coax.userId == partner->id() && coax.expiredAt > now && CoaxUtil::CreateCoaxUnit(coax) == unit;
    });
    if (exists) Refuse("Already exists same coax");
    // userId is the partner who is asked and shareUserId the player who asks. DeleteCoaxes relies
    // on this order. A request sent on 1 April runs until 1 May.
    const UserCoaxInfo coax = garden->All<UserCoaxInfo>().Add({.userId = partner->id(),
                                                               .shareUserId = player.id(),
                                                               .coaxType = request.coaxType,
                                                               .gachaBoxId = wish.GachaBoxId,
                                                               .itemType = ItemType::AvatarEquipment,
                                                               .itemId = wish.item.itemId,
                                                               .expiredAt = now.AddDays(kCoaxDays)});
    const bool isPresent = request.coaxType == CoaxType::Present;
    // The entry carries the stored request as JSON in its message, next to the item id.
    const UserTimelineInfo entry =
        garden->All<UserTimelineInfo>().Add({.timelineType = TimelineType::NotificationOnChat,
                                             .timelineValue = isPresent ? kCoaxPresentChatNotice : kCoaxWearChatNotice,
                                             .timelineOptionalValue = coax.itemId,
                                             .fromUserId = player.id(),
                                             .toUserId = partner->id(),
                                             .message = ToJson(coax),
                                             .createAt = now});
    response.userTimelineList.push_back(entry);
    Notify(*partner, NotificationType::UpdateTimeline, garden->id(), ToJson(entry));
    if (isPresent) {
      Notify(*partner, NotificationNoticeEventType::CoaxPresentAvatar, player.id(), ToJson(coax));
    } else {
      Notify(*partner, NotificationNoticeEventType::CoaxWear, player.id());
    }
  }
  response.isSent = true;
  // Once is enough for the whole request, so this stands after the loop.
  TellToFetch(*partner, player);
  return response;
}

// Only the one asked may drop a request.
void DeleteCoaxes(Call& call, const CoaxDeleteApiRequest& request) {
  const Player player = call.player();
  for (const int64_t id : request.userCoaxIdList) {
    bool isFound = false;
    // An id does not tell its garden, so the player's gardens are searched until one holds it.
    for (const Garden garden : player.gardens()) {
      const UserCoaxInfo* coax = garden.All<UserCoaxInfo>().Get(id);
      // A request that the player sent names the partner as userId. It is passed over and ends in
      // the same refusal as an unknown id.
      if (!coax || coax->userId != player.id()) continue;
      garden.All<UserCoaxInfo>().Remove(id);
      isFound = true;
      break;
    }
    // An id given twice is refused the second time, as the first pass has already removed its
    // request.
    if (!isFound) Refuse("UserGarden not found");
  }
}

const Endpoints kEndpoints{SendCoax, DeleteCoaxes};

}  // namespace
}  // namespace velmora::devserver
