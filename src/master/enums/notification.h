// The enumerations of what the server and the partner's device send unasked.
#pragma once

#include "base/describe.h"

namespace velmora {

// Kind of a server notification carried by every response.
VELMORA_ENUM(NotificationType, uint8_t, UpdateApplication = 1, UpdateMasterData = 2, RestartApplication = 3,
             UpdateUserData = 4, UpdateTimeline = 5, UpdateBadge = 6, UpdateLocalPrefs = 7, GetUserDataInfo = 8,
             NoticeEvent = 127);

// Event carried by a notice-event server notification.
VELMORA_ENUM(NotificationNoticeEventType, uint8_t, TaskCompleted = 1, QuestReceived = 2, PairOffered = 11,
             PairAccepted = 12, PairDenied = 13, PairWithdrawn = 14, CoupleOffered = 21, CoupleAccepted = 22,
             CoupleDenied = 23, CoupleWithdrawn = 24, CoupleRewardReceived = 25, ProfileOpened = 31,
             PrivateQuestionOpened = 32, NameChanged = 33, PresentReceived = 41, AnimalAppeared = 42,
             GPRankingPresentReceived = 43, GPRankingPresentCompleted = 44, PairWithdrawRewardReceived = 45,
             NewsOpened = 46, MatchedWithShadowbannedUser = 47, FashionContestAward = 48,
             MatchedWithChatRestrictionAppliedUser = 49, ChatRestrictionCanceled = 50, AgeVerificationFinished = 51,
             ShadowBannedFromChatRestriction = 52, ShadowBannedFromAIJudge = 53, ShadowBannedFromAdmin = 54,
             ShadowBanCanceled = 55, BuddyOffered = 61, BuddyAccepted = 62, BuddyDenied = 63,
             OfferWallRewardReceived = 64, CoaxPresentAvatarDialog = 71, CoaxPresentAvatar = 72,
             CoaxPresentAvatarCompleted = 73, CoaxWear = 74, CoaxWearCompleted = 75, InviteCompleted = 81,
             SuspiciousActivityWarning = 91, CalendarEventThatDay = 101, AnimalUpdatePrediction = 111,
             BattleRankingPresentReceived = 121, BattleRankingPresentCompleted = 122);

// Operation of a local-preference update sent by the server.
VELMORA_ENUM(LocalPrefsUpdateCommandType, uint8_t, None = 0, SetInt = 1, SetFloat = 2, SetString = 3, AddJson = 4,
             UpdateJson = 5);

// Kind of an announcement.
VELMORA_ENUM(AnnouncementType, uint8_t, None = 0, Support = 1, Event = 2, Bug = 3, OtherNotification = 4);

// Push and local notification categories with their user settings.
VELMORA_ENUM(PushNotificationType, uint8_t, None = 0, ImportantNotice = 1, InformationNotice = 2, IntervalNotice = 3,
             BetweenUsersNotice = 11, BetweenUnknownUsersNotice = 12, BetweenUsersSystemNotice = 13,
             FarmHarvestNotice = 21, MinePickNotice = 22, AnimalCaptureNotice = 23, PairOfferNotice = 24,
             TimelineSendNotice = 25, PresentSendNotice = 26, MidnightNotice = 31, AnimalHighRarityAppearedNotice = 32,
             AnimalUnknownAppearedNotice = 33, SingleOshamasBoostEffectExpiredNotice = 34,
             PairCoupleOshamasBoostEffectExpiredNotice = 35);

// Kind of a push message.
VELMORA_ENUM(PushNotificationActionType, uint8_t, None = 0, PairOffered = 1, PairAccepted = 2, CoupleOffered = 3,
             CoupleAccepted = 4, BuddyOffered = 5, BuddyAccepted = 6, PresentReceived = 7, MessageReceived = 8,
             AnimalHighRarityAppeared = 9, AnimalUnknownAppeared = 10, SingleOshamasBoostEffectExpired = 11,
             PairCoupleOshamasBoostEffectExpired = 12);

// Kind of a personally delivered push message.
VELMORA_ENUM(PushNotificationPersonalDeliveryMessageType, int32_t, None = 0, AnimalHighRarityAppeared = 1,
             AnimalUnknownAppeared = 2);

// Kind of a real-time message between the partners' devices.
VELMORA_ENUM(MQMessageType, uint8_t, None = 0, Chat = 1, Timeline = 2, AvatarMove = 3, AvatarAction = 4,
             PairConnected = 5, PairDisconnected = 6, PairAppeared = 7, AvatarWarp = 8, UpdateUserData = 9,
             AvatarUpdate = 10, Stamp = 11, AvatarActionChain = 12, PairApprovedCertAge = 13, UpdateReadFlag = 14,
             MessageSet = 255);

// Scope of a user-data refresh requested by a real-time message.
VELMORA_ENUM(MQMessageUpdateUserDataType, uint8_t, All = 0, CurrentGarden = 1);

}  // namespace velmora
