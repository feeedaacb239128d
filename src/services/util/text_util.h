// Game values as the screens word them, in the in-app language. What has no master row gives an empty text.
#pragma once

#include <string>
#include <vector>

#include "base/observable.h"
#include "master/enums/pair.h"
#include "master/enums/progress.h"
#include "master/enums/shop.h"
#include "platform/geometry.h"
#include "records/user/account.h"
#include "records/user/avatar.h"
#include "records/user/item.h"
#include "rules/item_kinds.h"

namespace velmora {

namespace TextUtil {

// Items.

using velmora::NameAndDescription;

NameAndDescription GetItemNameAndDescription(ItemType itemType, int64_t itemId);
NameAndDescription GetItemNameAndDescription(const ItemMI& item);
NameAndDescription GetItemNameAndDescription(const UserItemInfo& userItem);
std::string GetItemName(ItemType itemType, int64_t itemId);
std::string GetItemName(const ItemMI& item);
std::string GetItemName(const UserItemInfo& userItem);
std::string GetLimitTimes(ShopItemLimitType limitType, int limitTimes);
std::string GetDeckTagName(const UserAvatarDeckInfo& deck);
// Rich text in which every yen sign has that size.
std::string ReplaceYenMarkSize(std::string_view text, int size);
// Transparent black when the text is no colour.
Color GetColorFromHex(std::string_view hex);

// Profiles.

// "Male" or "Female", as picture addresses have it.
std::string GetOppositeGender(GenderType gender);
std::string GetAgeText(DateTime birthday, bool enableAgeUnpublishingMode, bool isAgeRange);
// The residence in the Japanese edition; abroad, the distance from the player.
std::string GetLocationText(const UserDetailInfo& userDetail, bool enableDistanceUnpublishingMode);
// "(age/location/gender)".
std::string GetProfileText(const UserDetailInfo& userDetail, const UserOptionSettingsInfo& options, bool isAgeRange,
                           bool isHideLocation);
std::string GetAgeVerificationNGReason(int ngReason);
std::string GetMatchingFilterAnswerText(const std::vector<std::string>& choicesList,
                                        const std::vector<int32_t>& targetIndexList);
// Joined with commas and cut to `maxTextCount` UTF-16 units, unless that is 0.
std::string GetJoinedText(const std::vector<std::string>& textList, int maxTextCount);

// Another player's name as shown: the server names a deleted account by a word of its own, shown in the player's
// language.
std::string ShownUserName(std::string_view name);

// The placeholders "{userName}" and "{shareUserName}".

// In a quest that one side must do, "{userName}" is that side.
std::string ReplaceQuestName(std::string_view message, std::string userName, std::string shareUserName, bool isParent,
                             DoingPersonType doingPersonType);
Observable<std::string> ReplaceQuestNameObservable(std::string message, int64_t userId, int64_t shareUserId,
                                                   QuestCategory category, DoingPersonType doingPersonType);
// "{shareUserName}" stays unless that user is a partner.
Observable<std::string> ReplaceNameObservable(std::string message, int64_t shareUserId);

// Times.

// Monday is 1.
std::string GetDayOfTheWeek(int64_t value);
// January is 1: "Jan" in English, "1月" in Japanese.
std::string GetShortMonthName(int month);
// In whole days, rounded up.
std::string GetPushNotificationIntervalText(IntervalType intervalType, int intervalValue);
// The time within 24 hours, "yesterday" within 48, then the day.
std::string GetTimelineDate(DateTime date);
// The same for a time of the server as the edition shows it: aged by the server clock, and read in the device's zone
// outside the Japanese edition.
std::string GetLocalTimelineDate(DateTime serverDate);
std::string GetRemindTimeText(DateTime endTime, bool showZeroSecond);
std::string ReplaceElapsedMonthsText(std::string_view originText, std::string_view monthsText);

}  // namespace TextUtil

namespace ItemUtil {

// Days, hours, minutes and seconds, without those that are zero.
std::string GetDurationText(int seconds, bool showZeroSecond);
// How often a crop wants water; 0 is never.
std::string GetWaterDurationText(int seconds);
// Where a copy came from. Only partners are named, unless `isGetAllUser`.
Observable<std::string> GetOwnerInfoTextObservable(int64_t ownerUserId, std::vector<int64_t> shareUserIdList,
                                                   bool isGetAllUser);

}  // namespace ItemUtil

}  // namespace velmora
