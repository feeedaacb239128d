// Notices that still have to be shown. They are kept here so that one that arrives just before the app is closed is
// shown at the next start.
#pragma once

#include "master/item.h"
#include "prefs/couple_offer_effect_type.h"
#include "prefs/json_key.h"
#include "records/user/system.h"

namespace velmora::LocalPrefsUtil::StackableDialog {

// Get returns an empty record when nothing is stored and a stored record as it is. A bare number
// is turned into one: the text "2" is valid JSON but no record, so it comes back as an
// AgeVerificationFinished notice whose notificationValue is 2. JSON that is neither a record nor a
// number gives the same notice with value 0.
class AgeVerificationResultKey : public JsonKey<UserNotificationInfo> {
 public:
  using JsonKey::JsonKey;

  // Also reads the older stored form, the bare number of the check status.
  UserNotificationInfo Get() const;
};

// The same bonus can wait here for several days at once, since an entry is told apart by its id
// together with its receivedDay.
inline constexpr JsonListKey<DailyLoginBonusInfo> DailyLoginBonus{"stackableDialog/dailyLoginBonus"};
inline constexpr JsonListKey<SpecialLoginBonusInfo> SpecialLoginBonus{"stackableDialog/specialLoginBonus"};
// Matches on dailyLoginBonusId and receivedDay and ignores the other fields. With bonus 7 stored
// for days 1 and 2, removing day 1 leaves day 2 waiting.
void RemoveDailyLoginBonus(const DailyLoginBonusInfo& bonus);
// Matches like RemoveDailyLoginBonus but on specialLoginBonusId and in its own list, so a daily
// bonus with the same number stays.
void RemoveSpecialLoginBonus(const SpecialLoginBonusInfo& bonus);

// Offers and their answers, as lists of user ids.
inline constexpr IdListKey PairOfferedIdList{"stackableDialog/pairOffered", Removes::Every};
inline constexpr IdListKey PairAcceptedIdList{"stackableDialog/pairAccepted", Removes::Every};
// Offer, acceptance and denial have a list each, so taking an id out of one leaves the other two
// as they were.
inline constexpr IdListKey CoupleOfferedIdList{"stackableDialog/coupleOffered", Removes::Every};
inline constexpr IdListKey CoupleAcceptedIdList{"stackableDialog/coupleAccepted", Removes::Every};
inline constexpr IdListKey CoupleDeniedIdList{"stackableDialog/coupleDenied", Removes::Every};
inline constexpr IdListKey BuddyOfferedIdList{"stackableDialog/buddyOffered", Removes::Every};
inline constexpr IdListKey BuddyAcceptedIdList{"stackableDialog/buddyAccepted", Removes::Every};
inline constexpr IdListKey BuddyDeniedIdList{"stackableDialog/buddyDenied", Removes::Every};
// One flag for each pair of partner and effect type, so two effects for the same partner are
// tracked apart.
constexpr FlagKey CoupleOfferEffectIsStacking(int64_t shareUserId, CoupleOfferEffectType type) {
  // The inner braces fill the pattern to form the name, the outer ones build the key from it. The
  // arguments go in by position: the partner's id first, then the type.
  return {{"stackableDialog/IsCoupleOfferEffectStacking_{}_{}", shareUserId, type}};
}
// A number and not a list: a later level for the same partner replaces the earlier one.
constexpr IntKey CoupleRewardReceivedEmblemLevel(int64_t shareUserId) {
  return {{"stackableDialog/coupleRewardReceived_{}", shareUserId}};
}

// Partners who left or were removed.
inline constexpr IdListKey PairWithdrawnIdList{"stackableDialog/pairWithdrawn", Removes::Every};
// Stored apart from ShadowbanIdList, so an id has to be removed from the list it was added to.
inline constexpr IdListKey ShadowbanFromChatRestrictionIdList{"stackableDialog/shadowbanFromChatRestriction",
                                                              Removes::Every};
inline constexpr IdListKey ShadowbanIdList{"stackableDialog/shadowban", Removes::Every};
// This pattern has no underscore before the id: partner 42 gives
// "stackableDialog/pairWithdrawnMessage42". Adding one would change the name, and messages already
// stored would no longer be found.
constexpr TextKey PairWithdrawnMessage(int64_t shareUserId) {
  return {{"stackableDialog/pairWithdrawnMessage{}", shareUserId}};
}
constexpr DateKey PairWithdrawnNotificationCreateDateTime(int64_t shareUserId) {
  return {{"stackableDialog/pairWithdrawnNotificationCreateDateTime_{}", shareUserId}};
}
// Takes the default removal of IdListKey, unlike the withdrawal lists above, which pass
// Removes::Every.
inline constexpr IdListKey PairWithdrawnRewardUserIdList{"stackableDialog/pairWithdrawnRewardUserIdList"};
// Each partner has a separate item list: the rewards for user 42 are under
// "stackableDialog/pairWithdrawnRewardItemList_42".
constexpr JsonListKey<ItemMI> PairWithdrawnRewardItemList(int64_t shareUserId) {
  return {{"stackableDialog/pairWithdrawnRewardItemList_{}", shareUserId}};
}
// The date of the reward notice, held apart from that of the withdrawal notice, so one can be set
// without moving the other.
constexpr DateKey PairWithdrawnRewardNotificationCreateDateTime(int64_t shareUserId) {
  return {{"stackableDialog/pairWithdrawnRewardNotificationCreateDateTime_{}", shareUserId}};
}

// What happened in the garden shared with a partner.
constexpr IdListKey ProfileOpenedIdList(int64_t shareUserId) {
  return {{"stackableDialog/profileOpened_{}", shareUserId}};
}
// Separate from PrivateQuestionOpenedIdList, so a question and its opening can wait as two notices
// for the same partner.
constexpr IdListKey PrivateQuestionIdList(int64_t shareUserId) {
  return {{"stackableDialog/privateQuestion_{}", shareUserId}};
}
constexpr IdListKey PrivateQuestionOpenedIdList(int64_t shareUserId) {
  return {{"stackableDialog/privateQuestionOpened_{}", shareUserId}};
}
constexpr IdListKey ClearedTaskIdList(int64_t shareUserId) { return {{"stackableDialog/taskCleared_{}", shareUserId}}; }
constexpr IdListKey ClearedQuestIdList(int64_t shareUserId) {
  return {{"stackableDialog/questCleared_{}", shareUserId}};
}
// One list for all partners, while the earlier name is kept under a key of its own for each user.
// A notice that needs both has to read this list and UserNameChangedBeforeName.
inline constexpr IdListKey UserNameChangedUserIdList{"stackableDialog/userNameChangedUserIdList"};
constexpr TextKey UserNameChangedBeforeName(int64_t shareUserId) {
  return {{"stackableDialog/userNameChangedBeforeName_{}", shareUserId}};
}
inline constexpr IdListKey UserCalendarEventIdList{"stackableDialog/userCalendarEventIdList"};

// Presents and rewards.
inline constexpr IdListKey PresentReceivedIdList{"stackableDialog/presentReceived"};
constexpr IdListKey CoaxPresentReceivedUserCoaxIdList(int64_t shareUserId) {
  return {{"stackableDialog/coaxPresentReceivedIdList_{}", shareUserId}};
}
// The stored name begins with "gpRanking", unlike the constant. Renaming the constant is harmless,
// but changing the text loses the ids already stored.
inline constexpr IdListKey RankingPresentReceivedIdList{"stackableDialog/gpRankingPresentReceived"};
inline constexpr IdListKey RankingPresentCompletedIdList{"stackableDialog/gpRankingPresentCompleted"};
inline constexpr JsonListKey<ItemMI> OfferWallRewardItemList{"stackableDialog/offerWallRewardItemList"};
inline constexpr IdListKey InviteCompletedUserIdList{"stackableDialog/inviteCompletedUserIdList"};

// Word from the service.
inline constexpr AgeVerificationResultKey AgeVerificationResult{"stackableDialog/AgeVerificationResult"};
inline constexpr TextListKey NewsOpenedUrlList{"stackableDialog/newsOpened"};
inline constexpr FlagKey NeedRestart{"stackableDialog/needRestart"};
inline constexpr IdListKey PopupQuestionnaireIdList{"stackableDialog/popupQuestionnaire"};
// The types are kept as plain numbers in an id list.
inline constexpr IdListKey SuspiciousActivityTypeList{"stackableDialog/suspiciousActivityTypeList"};

// Events.
inline constexpr FlagKey LuskenCollaborationSuccess{"stackableDialog/luskenCollaborationSuccess"};
inline constexpr IdListKey ClearedUserLuskenCollaborationQuestIdList{
    "stackableDialog/clearedUserLuskenCollaborationQuestIdList"};
// Holds a single id, so a second write replaces the first; the id from before has its own key
// below.
inline constexpr LongKey OpenedLuskenCollaborationId{"stackableDialog/openedLuskenCollaborationId"};
inline constexpr LongKey BeforeOpenedLuskenCollaborationId{"stackableDialog/beforeOpenedLuskenCollaborationId"};
// Holds one group id, as does RushEventResult, so entry and result can wait together but two
// entries cannot.
inline constexpr LongKey RushEventEntry{"stackableDialog/rushEventEntryGroupId"};
inline constexpr LongKey RushEventResult{"stackableDialog/rushEventResultGroupId"};

}  // namespace velmora::LocalPrefsUtil::StackableDialog
