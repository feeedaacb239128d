// The enumerations of matching and the life of a pair.
#pragma once

#include "base/describe.h"

namespace velmora {

// Kind of a pair.
VELMORA_ENUM(PairType, uint8_t, Pair = 1, Couple = 2);

// A user's judgement of a suggested partner.
VELMORA_ENUM(JudgeType, uint8_t, Offer = 1, Ignore = 2);

// The matching screens.
VELMORA_ENUM(MatchingDialogType, uint8_t, MatchingDialog = 1, FashionContest = 2, GPRanking = 3, IdSearch = 4,
             ConditionMatch = 5);

// Kind of a condition-match rule of matching.
VELMORA_ENUM(ConditionMatchType, uint8_t, None = 0, HasAgeCertification = 1, IsNewcomer = 2, HasNoHeartplot = 3,
             IsGPRanker = 4, HasGPGreaterThan = 5, HasVipGreaterThan = 6, HasEmblem = 7, HasBlankGarden = 8);

// Kind of a timeline entry.
VELMORA_ENUM(TimelineType, uint8_t, Message = 1, AvatarAction = 2, ApiAction = 3, Notification = 4,
             NotificationOnChat = 5, Stamp = 6);

// System fixed messages of the chat about age verification.
VELMORA_ENUM(FixedMessageType, uint8_t, None = 0, RequestAgeVerification = 1, PerformAgeVerification = 2,
             PerformingAgeVerification = 3);

// What a coax request asks the partner for: a present, or to wear an item.
VELMORA_ENUM(CoaxType, uint8_t, None = 0, Present = 1, Wear = 2);

// Unit of a calendar interval.
VELMORA_ENUM(IntervalType, uint8_t, None = 0, Years = 1, Months = 2, Days = 3, Hours = 4, Minutes = 5, Seconds = 6);

// Reference date of a calendar event.
VELMORA_ENUM(ReferenceDateType, uint8_t, None = 0, UserRegister = 1, Pairing = 2, Coupling = 3);

}  // namespace velmora
