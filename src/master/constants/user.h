// The tuning constants of users, profiles, accounts and restrictions.
#pragma once

#include "base/date_time.h"
#include "master/constants/const_manager.h"
#include "master/enums/user.h"
#include "master/tables/nature.h"

namespace velmora {

// Declared without its members, which is enough for the reference parameter below and keeps the
// avatar table out of this header. Code that reads the fields must include that table itself.
struct AvatarEquipmentMB;

namespace ConstUser {
// The three caps leave room in a 32-bit int for one full amount on top of another: 999999999 +
// 999999999 = 1999999998, below 2147483647. A third full amount would overflow, so cap after each
// addition or add in 64 bits.
inline constexpr Constant<int> MaxItemNum{"UserMaxItemNum", 999999999};
inline constexpr Constant<int> MaxCoinNum{"UserMaxCoinNum", 999999999};
inline constexpr Constant<int> MaxPropertyNum{"UserMaxPropertyNum", 999999999};
inline constexpr Constant<int> InitialNatureSetBig{"UserInitialNatureSetBig", 300};
inline constexpr Constant<int> InitialNatureSetFresh{"UserInitialNatureSetFresh", 300};
inline constexpr Constant<int> InitialNatureSetTaste{"UserInitialNatureSetTaste", 300};
// Luck starts at 100 while the other four natures start at 300, so mixing up the order in
// InitialNatureSet would change the result.
inline constexpr Constant<int> InitialNatureSetLuck{"UserInitialNatureSetLuck", 100};
inline constexpr Constant<int> InitialNatureSetHarvest{"UserInitialNatureSetHarvest", 300};
// As factors, these weigh a material 4 times as much as a crop (200 / 50) and an animal 15 times
// as much (750 / 50).
inline constexpr Constant<int> KnowledgeCropMultiplicationValue{"UserKnowledgeCropMultiplicationValue", 50};
inline constexpr Constant<int> KnowledgeMaterialMultiplicationValue{"UserKnowledgeMaterialMultiplicationValue", 200};
inline constexpr Constant<int> KnowledgeAnimalMultiplicationValue{"UserKnowledgeAnimalMultiplicationValue", 750};
inline constexpr Constant<int> KnowledgeAvatarEquipmentMultiplicationValueOfGrade1{
    "UserKnowledgeAvatarEquipmentMultiplicationValueOfGrade1", 1};
inline constexpr Constant<int> KnowledgeAvatarEquipmentMultiplicationValueOfGrade2{
    "UserKnowledgeAvatarEquipmentMultiplicationValueOfGrade2", 5};
inline constexpr Constant<int> KnowledgeAvatarEquipmentMultiplicationValueOfGrade3{
    "UserKnowledgeAvatarEquipmentMultiplicationValueOfGrade3", 10};
// Ten times the value of other grade 3 equipment. Grades 1 and 2 have no such split, so
// backgrounds there use the common value.
inline constexpr Constant<int> KnowledgeAvatarEquipmentMultiplicationValueOfGrade3BackGround{
    "UserKnowledgeAvatarEquipmentMultiplicationValueOfGrade3BackGround", 100};
inline constexpr Constant<int> TaskProgressMultiplicationValue{"UserTaskProgressMultiplicationValue", 15};
// Twice the plain TaskProgressMultiplicationValue. It is a number of its own, so a change to 15
// does not move this 30.
inline constexpr Constant<int> TaskProgressMultiplicationValueLove{"UserTaskProgressMultiplicationValueLove", 30};
// A factor of 0 cancels whatever it multiplies, so skill levels add nothing to a score built with
// it.
inline constexpr Constant<int> SkillLevelMultiplicationValue{"UserSkillLevelMultiplicationValue", 0};
inline constexpr Constant<int> MaxHeartplotNumOfMale{"UserMaxHeartplotNumOfMale", 2};
inline constexpr Constant<int> MaxHeartplotNumOfFemale{"UserMaxHeartplotNumOfFemale", 3};
// As a Unix time, 0 is the start of 1970 in UTC, which puts content dated later after this point.
inline constexpr Constant<int64_t> ContentAddDateFromUnixTime{"UserContentAddDateFromUnixTime", 0};
inline constexpr Constant<bool, int> IsNeededToConfirmUnmarried{"UserIsNeededToConfirmUnmarried", false};

// Gives 3 for Female and 2 for any other value of the enum, including one added later.
int MaxHeartplotNum(GenderType gender);
// The birthday of a user who has not given one.
DateTime DefaultBirthday();
// Gives 300, 300, 300, 100, 300 in the order big, fresh, taste, luck, harvest. The values are
// placed by position, so they have to follow the layout of NatureSetMI.
NatureSetMI InitialNatureSet();
// Gives 1, 5 or 10 for grades 1 to 3, or 100 for a grade 3 background. Another grade gives 0, so
// such equipment adds nothing when the result is used as a factor.
int KnowledgeAvatarEquipmentMultiplicationValue(const AvatarEquipmentMB& equipment);
}  // namespace ConstUser

namespace ConstUserAvatar {
inline constexpr Constant<int> MaxDeckNum{"UserAvatarMaxDeckNum", 3};
}  // namespace ConstUserAvatar

namespace ConstUserProfile {
// The default texts here are not ASCII, so the file's encoding has to be the one the compiler
// expects, or users will see garbled names.
inline constexpr StringConstant DefaultName{"UserProfileDefaultName", "山田太郎"};
inline constexpr StringConstant DeletedUserName{"UserProfileDeletedUserName", "削除済みユーザー"};
// The default name is 4 characters but 12 bytes in UTF-8, and the name for deleted users 8
// characters but 24 bytes. Only a count of characters keeps both within 10; a count of bytes would
// reject them.
inline constexpr Constant<int> MaxNameLength{"UserProfileMaxNameLength", 10};
// The key is spelled like the C++ name. Renaming the constant must leave the string alone, since
// the key is separate text that the compiler does not check.
inline constexpr StringConstant DefaultInrtoduction{"UserProfileDefaultInrtoduction", "よろしくお願いします"};
inline constexpr Constant<int> MaxInrtoductionLength{"UserProfileMaxInrtoductionLength", 100};
inline constexpr Constant<int64_t> PurposeProfileId{"UserProfilePurposeProfileId", 1};
}  // namespace ConstUserProfile

namespace ConstUserDetail {
// This and CanMatchingAge are two different bounds. A user of 18 or 19 reaches the second but not
// the first, so a check must pick the one it means.
inline constexpr Constant<int> AdultAge{"UserDetailAdultAge", 20};
inline constexpr Constant<int> CanMatchingAge{"UserDetailCanMatchingAge", 18};
}  // namespace ConstUserDetail

namespace ConstUserWarning {
inline constexpr Constant<int> PeriodDays{"UserWarningPeriodDays", 14};
// 1440 minutes are 24 × 60, one full day. The unit differs from the days of PeriodDays just above,
// so the two cannot be compared directly.
inline constexpr Constant<int> PresentAndWithdrawLoggingMinutes{"UserWarningPresentAndWithdrawLoggingMinutes", 1440};
inline constexpr Constant<int> TutorialCompletedLoggingMinutes{"UserWarningTutorialCompletedLoggingMinutes", 0};
inline constexpr Constant<int> SuspiciousActivityLogGetDays{"UserWarningSuspiciousActivityLogGetDays", 30};
inline constexpr Constant<int> GetCountForPresentAndWithdraw{"UserWarningGetCountForPresentAndWithdraw", 0};
inline constexpr Constant<int> GetCountForAccountMigration{"UserWarningGetCountForAccountMigration", 0};
inline constexpr Constant<int> GetCountForGpsPairing{"UserWarningGetCountForGpsPairing", 0};
inline constexpr Constant<int> AutoSuspiciousActivityUserCountThreshold{
    "UserWarningAutoSuspiciousActivityUserCountThreshold", 0};
inline constexpr Constant<int> AutoSuspiciousActivityIPEffectiveDays{"UserWarningAutoSuspiciousActivityIPEffectiveDays",
                                                                     0};
// A 64-bit number because it is compared with user ids, unlike the int counts and thresholds
// around it.
inline constexpr Constant<int64_t> AutoSuspiciousActivityNotWorkMaxUserId{
    "UserWarningAutoSuspiciousActivityNotWorkMaxUserId", 0};
// Declared with bool alone, where ConstUser::IsNeededToConfirmUnmarried also names int as a second
// type.
inline constexpr Constant<bool> IsEnableAutoShadowbanByScammyUserDeviceSpecificSetting{
    "UserWarningIsEnableAutoShadowbanByScammyUserDeviceSpecificSetting", false};
// Read as a regular expression, the anchors make it match only the whole word, so a longer
// language name that contains it does not match.
inline constexpr StringConstant ScammyUserDeviceSpecificSettingTargetSystemLanguage{
    "UserWarningScammyUserDeviceSpecificSettingTargetSystemLanguage", "^ChineseSimplified$"};
// A bare int rather than a GenderType, so a change to that enum's numbers has to be carried over
// here by hand.
inline constexpr Constant<int> ScammyUserDeviceSpecificSettingTargetGender{
    "UserWarningScammyUserDeviceSpecificSettingTargetGender", 2};
// Read as a regular expression, this has no anchors: a search finds a listed name anywhere in the
// device text, while a full match needs the text to be just that name. The letters are
// case-sensitive unless the matcher is told otherwise.
inline constexpr StringConstant ScammyUserDeviceSpecificSettingTargetDeviceInfo{
    "UserWarningScammyUserDeviceSpecificSettingTargetDeviceInfo", "(Xiaomi|Huawei|OPPO|vivo)"};
}  // namespace ConstUserWarning

namespace ConstUserAnnouncement {
inline constexpr Constant<int> ExpireDays{"UserAnnouncementExpireDays", 365};
}  // namespace ConstUserAnnouncement

namespace ConstUserNotification {
inline constexpr Constant<int> GetLimit{"UserNotificationGetLimit", 0};
inline constexpr Constant<int> EnableForceToUpdateTokenArn{"UserNotificationEnableForceToUpdateTokenArn", 0};
}  // namespace ConstUserNotification

namespace ConstAccount {
inline constexpr Constant<int> RequiredOrbClearNewPairCreation{"AccountRequiredOrbClearNewPairCreation", 300};
inline constexpr Constant<int> RequiredOrbChangeName{"AccountRequiredOrbChangeName", 500};
inline constexpr Constant<int64_t> DeleteReasonIdByAdmin{"AccountDeleteReasonIdByAdmin", 99};
inline constexpr Constant<int> IsEnabledSendDeviceInfoAtRegister{"AccountIsEnabledSendDeviceInfoAtRegister", 1};
}  // namespace ConstAccount

namespace ConstAgeVerification {
// 20 × 1024 × 1024 bytes, or 20 MiB. The C++ name and the key are spelled differently, so a search
// for one does not find the other.
inline constexpr Constant<int64_t> MaxUplodableImageSizeByte{"AgeVerificationMaxUploadableImageSizeByte", 20971520};
}  // namespace ConstAgeVerification

namespace ConstProfile {
// Here 0 is a value with a meaning, so a test for non-zero cannot be used to tell whether a
// purpose was chosen.
inline constexpr Constant<int> GameValueOfVelmoraPurpose{"ProfileGameValueOfVelmoraPurpose", 0};
inline constexpr Constant<int> HardcoreGamerValueOfVelmoraPurpose{"ProfileHardcoreGamerValueOfVelmoraPurpose", 6};
inline constexpr Constant<int> MarriedValueOfMarriageHistory{"ProfileMarriedValueOfMarriageHistory", 1};
inline constexpr Constant<int64_t> ResidenceId{"ProfileResidenceId", 45};
}  // namespace ConstProfile

namespace ConstShadowban {
// This key has "ShadowBan" with a capital B, while the two keys below have "Shadowban". A
// case-sensitive search for one form misses the other.
inline constexpr Constant<int> ShadowBanMinuteToIgnoreWithdrawPenalty{"ShadowBanMinuteToIgnoreWithdrawPenalty", 60};
inline constexpr StringConstant PairWithdrawByAdminRewardItemList{"ShadowbanPairWithdrawByAdminRewardItemList", ""};
inline constexpr StringConstant PairWithdrawByAdminRewardItemDisplayMessage{
    "ShadowbanPairWithdrawByAdminRewardItemDisplayMessage", ""};
}  // namespace ConstShadowban

namespace ConstCapacityManagement {
inline constexpr Constant<int> UserTimelineRetentionDays{"CapacityManagementUserTimelineRetentionDays", 180};
}  // namespace ConstCapacityManagement

namespace ConstSession {
// One day, fixed in the source. Unlike the constants above it has no key, so changing it means
// changing the function.
TimeSpan ExpireOnetimeTokenNo();
}  // namespace ConstSession

}  // namespace velmora
