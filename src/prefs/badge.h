// What the red badges remember between runs.
#pragma once

#include "master/tables/shop.h"
#include "prefs/json_key.h"

namespace velmora::LocalPrefsUtil::Badge {

// The id becomes part of the stored key, so each status has a flag of its own: id 42 uses
// "badge/picturebookIconBadge_42". These strings name values that outlast a run, and changing one
// leaves the value saved under the old name unread.
constexpr FlagKey PicturebookIconBadge(int64_t userPicturebookStatusId) {
  return {{"badge/picturebookIconBadge_{}", userPicturebookStatusId}};
}
// Here one key holds the ids as a list, unlike the flag above, which has a key for each id.
inline constexpr IdListKey PicturebookReceivableSheetIdList{"badge/picturebookReceivableSheetIdList"};
inline constexpr IdListKey PicturebookCompletedUserPicturebookStatusIdList{
    "badge/picturebookCompletedUserPicturebookStatusIdList"};
constexpr FlagKey ObjeBoxIconBadge(int64_t userObjeId) { return {{"badge/objeBoxIconBadge_{}", userObjeId}}; }

// Kept apart for each partner, so having seen one chat does not alter the time stored for another.
constexpr DateKey ChatMessageLastSeenTime(int64_t shareUserId) {
  return {{"badge/chatMessageLastSeenTime_{}", shareUserId}};
}
// A single flag without an id, whichever partner it concerns.
inline constexpr FlagKey ChatTabBadge{"badge/chatTabBadge"};
// The partners whose couple offer waits for the player's answer, from its notice until the answer.
inline constexpr IdListKey CoupleOfferWaitingUserIdList{"badge/coupleOfferWaitingUserIdList"};
constexpr FlagKey CoaxReceiveButtonBadge(int64_t shareUserId) {
  return {{"badge/coaxReceiveButtonBadge_{}", shareUserId}};
}
inline constexpr IdListKey SendablePresentUserCalendarEventIdList{"badge/sendablePresentUserCalendarEventIdList"};

// Seen and updated times are stored under separate keys, here and for the news below, so writing
// one leaves the other as it was.
inline constexpr DateKey ReceivedPairOfferLastSeenTime{"badge/receivedPairOfferLastSeenTime"};
inline constexpr DateKey ReceivedPairOfferLastUpdateTime{"badge/receivedPairOfferLastUpdateTime"};
inline constexpr DateKey AnimalHistoryLastSeenTime{"badge/animalHistoryLastSeenTime"};
inline constexpr DateKey NewsLastUpdateTime{"badge/newsLastUpdateTime"};
inline constexpr DateKey NewsLastSeenTime{"badge/newsLastSeenTime"};

// The ranks as they were last shown.
inline constexpr IntKey GPRankingRank{"badge/gpRankingRank"};
// Each ranking has its own key, so the last shown rank of one is not overwritten by another's.
inline constexpr IntKey HgpRankingRank{"badge/hgpRankingRank"};
inline constexpr IntKey BattleRankingRank{"badge/battleRankingRank"};
inline constexpr FlagKey ReceivableBattleCrumbRewardExists{"badge/receivableBattleCrumbRewardExists"};

// One list for each contest: the same garden id can stand in the lists of contests 1 and 2, and a
// new contest starts from a key of its own.
constexpr IdListKey FashionContestEntriedUserGardenIdList(int64_t fashionContestId) {
  return {{"badge/fashionContestEntriedUserGardenIdList_{}", fashionContestId}};
}
constexpr IdListKey OshamasEntriedUserGardenIdList(int64_t oshamasId) {
  return {{"badge/oshamasEntriedUserGardenIdList_{}", oshamasId}};
}

// Holds whole records as JSON, where the other lists here hold ids alone, so what is saved depends
// on the fields of ShopItemPurchaseHistoryMI.
inline constexpr JsonListKey<ShopItemPurchaseHistoryMI> LimitedShopItemPurchaseHistory{
    "badge/limitedShopItemPurchaseHistory"};
inline constexpr IdListKey ReceivableAchievementPackQuestIdList{"badge/receivableAchievementPackQuestIdList"};
inline constexpr FlagKey IsMatchingFilterDialogOpenedOnce{"badge/isMatchingFilterDialogOpenedOnce"};
inline constexpr FlagKey IsRoyalTokenBoxDialogOpenedOnce{"badge/isRoyalTokenBoxDialogOpenedOnce"};

}  // namespace velmora::LocalPrefsUtil::Badge
