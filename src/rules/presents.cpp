/*
 * Picks entries out of the player's present box and returns their ids in the order of the box.
 * Both public functions hand a test to one shared walk, which skips deleted entries before the
 * test is asked, so neither test looks at isDeleted itself.
 */
#include "rules/presents.h"

#include "master/enums/item_extends.h"

namespace velmora::PresentUtil {

namespace {

template <class Match>
std::vector<int64_t> WaitingIds(const UserDataInfo& data, Match match) {
  std::vector<int64_t> ids;
  for (const UserPresentBoxInfo& present : data.userPresentBoxList) {
    if (present.isDeleted == 0 && match(present)) ids.push_back(present.id);
  }
  return ids;
}

bool IsGift(ReceiveType type) {
  using enum ReceiveType;
  return type == Present || type == PurchasePresent || type == GPRankingPresent || type == PairWithdrawPresent ||
         type == BattleRankingPresent;
}

}  // namespace

std::vector<int64_t> GetSharedHeartIdList(const UserDataInfo& data) {
  return WaitingIds(data, [](const UserPresentBoxInfo& present) {
    return present.receiveType == ReceiveType::Share && present.itemType == ItemType::Property &&
           PropertyTypeExtends::IsHeart(static_cast<PropertyType>(present.itemId));
  });
}

std::vector<int64_t> GetUnreceivedPresentIdList(const UserDataInfo& data, int64_t shareUserId) {
  return WaitingIds(data, [shareUserId](const UserPresentBoxInfo& present) {
    // An ownerUserId of 0 passes whichever partner is asked for, so gifts without an owner are
    // returned along with the partner's own.
    return (present.ownerUserId == 0 || present.ownerUserId == shareUserId) && IsGift(present.receiveType) &&
           present.itemType != ItemType::GachaTicket;
  });
}

}  // namespace velmora::PresentUtil
