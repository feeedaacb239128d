// The tuning constants of the timeline, the chat, the calendar and notifications.
#pragma once

#include "master/constants/const_manager.h"

namespace velmora {

namespace ConstTimeline {
// Equal to the maximum below, so with these numbers the default already sits at the limit; raising
// it alone would put it above.
inline constexpr Constant<int> DefaultGetCount{"TimelineDefaultGetCount", 100};
inline constexpr Constant<int> MaxGetCount{"TimelineMaxGetCount", 100};
// Milliseconds.
inline constexpr Constant<int> ActionStackTime{"TimelineActionStackTime", 10000};
inline constexpr Constant<int> CountPerQuery{"TimelineCountPerQuery", 100};
// Works together with the count per query: 3 queries of 100 come to 300 entries for one type.
inline constexpr Constant<int> MaxQueryCountPerType{"TimelineMaxQueryCountPerType", 3};
inline constexpr Constant<int> OutputLogPercent{"TimelineOutputLogPercent", 0};
inline constexpr StringConstant OrderByCreateAtUserIds{"TimelineOrderByCreateAtUserIds", ""};
// The lower end of a range of user ids, with its upper end in the next constant.
inline constexpr Constant<int> UseRawSqlMinUserId{"TimelineUseRawSqlMinUserId", 0};
inline constexpr Constant<int> UseRawSqlMaxUserId{"TimelineUseRawSqlMaxUserId", 0};
inline constexpr StringConstant RestrictVersionIOS{"TimelineRestrictVersionIOS", "0.0.0.0"};
// The text tells players that sending and receiving messages is suspended because of a
// malfunction, and apologises.
inline constexpr StringConstant RestrictMessageIOS{
    "TimelineRestrictMessageIOS",
    "現在、不具合によりメッセージ等の送受信を停止しております。お客様にはご迷惑をおかけし大変申し訳ございません。"};
// Version and message are kept apart from the iOS pair, so that each platform can have its own
// values; the message text is the same for both here.
inline constexpr StringConstant RestrictVersionAndroid{"TimelineRestrictVersionAndroid", "0.0.0.0"};
inline constexpr StringConstant RestrictMessageAndroid{
    "TimelineRestrictMessageAndroid",
    "現在、不具合によりメッセージ等の送受信を停止しております。お客様にはご迷惑をおかけし大変申し訳ございません。"};
// The key has no "Timeline" in front, unlike its neighbours, so it cannot be derived from the
// namespace.
inline constexpr Constant<int> MessageReadCheckTicketExpirationDays{"MessageReadCheckTicketExpirationDays", 31};
}  // namespace ConstTimeline

namespace ConstChat {
// The keys in this namespace carry no "Chat" prefix, so each must be unique by itself among all
// constants.
inline constexpr Constant<int> MessageSmallFontSize{"MessageSmallFontSize", 30};
inline constexpr Constant<int> MessageMediumFontSize{"MessageMediumFontSize", 36};
inline constexpr Constant<int> MessageLargeFontSize{"MessageLargeFontSize", 42};
// The lengths shrink as the font grows, which keeps a full line about equally wide: 30 x 24 and 36
// x 20 both give 720, and 42 x 16 gives 672. Changing a font size therefore calls for a new length
// too.
inline constexpr Constant<int> MessageInlineMaxTextLengthForSmallFont{"MessageInlineMaxTextLengthForSmallFont", 24};
inline constexpr Constant<int> MessageInlineMaxTextLengthForMediumFont{"MessageInlineMaxTextLengthForMediumFont", 20};
inline constexpr Constant<int> MessageInlineMaxTextLengthForLargeFont{"MessageInlineMaxTextLengthForLargeFont", 16};
// One coefficient for each font size, rising slightly with the size: 1.39, 1.4, 1.41. The sets
// with a suffix below hold separate values for the same three sizes.
inline constexpr Constant<float> CellViewSizeCoefficientForSmallFont{"CellViewSizeCoefficientForSmallFont", 1.39f};
inline constexpr Constant<float> CellViewSizeCoefficientForMediumFont{"CellViewSizeCoefficientForMediumFont", 1.4f};
inline constexpr Constant<float> CellViewSizeCoefficientForLargeFont{"CellViewSizeCoefficientForLargeFont", 1.41f};
// Lower than the set without suffix at every size, for example 1.25 against 1.39 for the small
// font.
inline constexpr Constant<float> CellViewSizeCoefficientForSmallFontKOKR{"CellViewSizeCoefficientForSmallFontKOKR",
                                                                         1.25f};
inline constexpr Constant<float> CellViewSizeCoefficientForMediumFontKOKR{"CellViewSizeCoefficientForMediumFontKOKR",
                                                                          1.265f};
inline constexpr Constant<float> CellViewSizeCoefficientForLargeFontKOKR{"CellViewSizeCoefficientForLargeFontKOKR",
                                                                         1.28f};
// The lowest of the three sets at every size: 1.15 for the small font, against 1.25 and 1.39.
inline constexpr Constant<float> CellViewSizeCoefficientForSmallFontZHTW{"CellViewSizeCoefficientForSmallFontZHTW",
                                                                         1.15f};
inline constexpr Constant<float> CellViewSizeCoefficientForMediumFontZHTW{"CellViewSizeCoefficientForMediumFontZHTW",
                                                                          1.22f};
inline constexpr Constant<float> CellViewSizeCoefficientForLargeFontZHTW{"CellViewSizeCoefficientForLargeFontZHTW",
                                                                         1.26f};
// A negative whole number, while the spacing for system messages is a fraction of 0.7; the two are
// on different scales and cannot stand in for each other.
inline constexpr Constant<int> MessageLineSpacing{"MessageLineSpacing", -60};
inline constexpr Constant<float> SystemMessageLineSpacing{"SystemMessageLineSpacing", 0.7f};
}  // namespace ConstChat

namespace ConstChatRestriction {
inline constexpr StringConstant RegularExpression{"ChatRestrictionRegularExpression", ""};
inline constexpr Constant<int> ExpirationSeconds{"ChatRestrictionExpirationSeconds", 0};
inline constexpr Constant<int> MaxChatCount{"ChatRestrictionMaxChatCount", 0};
inline constexpr Constant<int> TargetGender{"ChatRestrictionTargetGender", 0};
inline constexpr StringConstant RewardItemList{"ChatRestrictionRewardItemList", ""};
inline constexpr StringConstant RewardItemDisplayMessage{"ChatRestrictionRewardItemDisplayMessage", ""};
inline constexpr Constant<int> EnableEffects{"ChatRestrictionEnableEffects", 0};
inline constexpr Constant<int64_t> ApplyConditionId{"ChatRestrictionApplyConditionId", 0};
inline constexpr Constant<int> IsEnabledIgnoringWhenCounterChat{"ChatRestrictionIsEnabledIgnoringWhenCounterChat", 0};
// Decimal user ids separated by commas without any other mark, such as "12,40";
// IsApplyPermanentlyUserId splits and parses it.
inline constexpr StringConstant ApplyPermanentlyUserIdList{"ChatRestrictionApplyPermanentlyUserIdList", ""};

// False for any id below 1, whatever the list holds.
bool IsApplyPermanentlyUserId(int64_t userId);
}  // namespace ConstChatRestriction

namespace ConstCalendarEvent {
inline constexpr Constant<int64_t, int> RegisterBirthdayId{"CalendarEventRegisterBirthdayId", 0};
inline constexpr Constant<int> MasterEventAddCount{"CalendarEventMasterEventAddCount", 0};
// Says that {intervalText} is left until {title}. The names in braces are placeholders, so a
// translation or rewording has to keep them letter for letter.
inline constexpr StringConstant LocalPushNotificationMessageIndividual{
    "CalendarEventLocalPushNotificationMessageIndividual", "{title}まであと{intervalText}です"};
// The form for a shared event: it has {shareUserName} as a third placeholder, naming the person
// with whom the event is shared.
inline constexpr StringConstant LocalPushNotificationMessageShare{
    "CalendarEventLocalPushNotificationMessageShare", "{shareUserName}との{title}まであと{intervalText}です"};
inline constexpr Constant<int64_t> CoupleCalendarEventId{"CalendarEventCoupleCalendarEventId", 5};
inline constexpr Constant<int> IsUseMasterEventDetail{"CalendarEventIsUseMasterEventDetail", 0};
}  // namespace ConstCalendarEvent

namespace ConstPushNotification {
// The night period, in seconds after midnight.
inline constexpr Constant<int> MidnightNoticeStartTime{"PushNotificationMidnightNoticeStartTime", 0};
// 25199 is 6 x 3600 + 59 x 60 + 59, that is 06:59:59, the last second before seven o'clock. With
// the start at 0 the period runs from midnight and does not cross it.
inline constexpr Constant<int> MidnightNoticeEndTime{"PushNotificationMidnightNoticeEndTime", 25199};
inline constexpr Constant<int> PersonalDeliveryAcceptableDelayPeriod{
    "PushNotificationPersonalDeliveryAcceptableDelayPeriod", 600};
// The lower end of a range of user ids; the next constant holds the upper end.
inline constexpr Constant<int> PersonalDeliveryMinUserId{"PushNotificationPersonalDeliveryMinUserId", 0};
inline constexpr Constant<int> PersonalDeliveryMaxUserId{"PushNotificationPersonalDeliveryMaxUserId", 0};
}  // namespace ConstPushNotification

namespace ConstLocalPushNotification {
inline constexpr Constant<int64_t> IsEnabledNearLimited{"LocalPushNotificationIsEnabledNearLimited", 0};
// In hours: 72 make three days. The gacha revival notice has its own interval below, equal for now
// but set independently.
inline constexpr Constant<int64_t> IntervalHour{"LocalPushNotificationIntervalHour", 72};
inline constexpr Constant<int64_t> IntervalHourGachaRevival{"LocalPushNotificationIntervalHourGachaRevival", 72};
}  // namespace ConstLocalPushNotification

namespace ConstMQ {
// Milliseconds.
inline constexpr Constant<int> StackTime{"MQStackTime", 1000};
}  // namespace ConstMQ

}  // namespace velmora
