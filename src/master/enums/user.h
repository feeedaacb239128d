// The enumerations of a user's account, profile and device.
#pragma once

#include "base/describe.h"

namespace velmora {

// Gender of a user.
VELMORA_ENUM(GenderType, uint8_t, None = 0, Male = 1, Female = 2, NonBinary = 3);

// Language of the app's texts.
VELMORA_ENUM(InAppLanguage, uint8_t, None = 0, Japanese = 1, CanadianEnglish = 2, Korean = 3, TraditionalChinese = 4);

// Device platform.
VELMORA_ENUM(DeviceType, uint8_t, None = 0, IOS = 1, Android = 2, Windows = 3, Unknown = 99);

// Kind of an account suspension.
VELMORA_ENUM(BanType, uint8_t, None = 0, Cancel = 1, PeriodSpecified = 2, Indefinite = 3);

// Kind of a user penalty.
VELMORA_ENUM(PenaltyType, uint8_t, CreatingNewHeartplotWithTargetGardenId = 1);

// State of an identity-document upload for age verification.
VELMORA_ENUM(CertImageStatusType, uint8_t, Default = 0, Uploaded = 1, Checking = 2, DoneOK = 3, DoneNG = 11,
             DoneError = 12, UnknownError = 13);

// Kind of a logged suspicious activity (warnings).
VELMORA_ENUM(SuspiciousActivityType, uint8_t, FindByPlayerId = 1, FoundByPlayerId = 2, GpsPairing = 3,
             FreePresentSendAndWithdraw = 11, FreePresentReceiveAndWithdraw = 12, TutorialCompleted = 21,
             Shadowbanned = 22, GpsOutOfRangeLocationRegistered = 23, ChatRestrictionApplied = 24,
             ScammyUserDeviceSpecificSetting = 25, AccountMigration = 51);

// How a profile question is answered.
VELMORA_ENUM(ProfileInputType, int32_t, None = 0, ChoiceValue = 1, ChoiceValueList = 2, FreeInput = 3);

// How a profile answer scores in matching.
VELMORA_ENUM(ProfileScoringType, uint8_t, None = 0, Same = 1, Deference = 2, Plural = 3, Area = 4, Age = 5,
             Married = 6);

// The user's answer to the store-review prompt.
VELMORA_ENUM(ReviewActionType, uint8_t, SatisfiedReview = 1, Satisfied = 2, Dissatisfied = 3);

}  // namespace velmora
