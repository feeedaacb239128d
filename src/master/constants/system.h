// The tuning constants of the app as a whole: the game day, loading, settings and the tutorial.
#pragma once

#include "master/constants/const_manager.h"
#include "master/enums/progress.h"

namespace velmora {

namespace ConstDateTime {
// Seconds after the server's midnight at which the game day changes.
inline constexpr Constant<int> DateSwitchReferenceSecond{"DateTimeDateSwitchReferenceSecond", 14400};
}  // namespace ConstDateTime

namespace ConstLoading {
// Shares of the loading bar.
inline constexpr Constant<float> PercentageRemoteMasterBook{"PercentageRemoteMasterBook", 10};
// The seven shares from PercentageRemoteMasterBook to PercentageObje add up to 100: 10 + 5 + 45 +
// 5 + 5 + 20 + 10. Raising one means lowering another to keep that sum.
inline constexpr Constant<float> PercentageLocalMasterBook{"PercentageLocalMasterBook", 5};
inline constexpr Constant<float> PercentageInitialLoadAsset{"PercentageInitialLoadAsset", 45};
inline constexpr Constant<float> PercentagePreLoadScene{"PercentagePreLoadScene", 5};
inline constexpr Constant<float> PercentageCloud{"PercentageCloud", 5};
inline constexpr Constant<float> PercentageElement{"PercentageElement", 20};
inline constexpr Constant<float> PercentageObje{"PercentageObje", 10};
// From here on the group no longer holds shares of the bar, so this 10 is in seconds and stays out
// of the sum of 100.
inline constexpr Constant<float> AssetSystemInitializationTimeOutTimeSeconds{
    "LoadingAssetSystemInitializationTimeOutTimeSeconds", 10};
inline constexpr Constant<int> MaxAssetSystemReinitializationCount{"LoadingMaxAssetSystemReinitializationCount", 2};
// As a Unix time, 0 is the start of 1970 in UTC, so a real date compares as later than this value.
inline constexpr Constant<int64_t, int> AssetSystemAssetUpdateDateFromUnixTime{
    "LoadingAssetSystemAssetUpdateDateFromUnixTime", 0};
inline constexpr Constant<int> ConceptConditionId{"LoadingConceptConditionId", 0};

// Gives 10 + 5 = 15. The result already contains both master book shares, so adding it to either
// of them counts that part twice.
float PercentageMasterBook();
}  // namespace ConstLoading

namespace ConstSettings {
inline constexpr Constant<int64_t> SkipRewardDialogConfirmTaskId{"SettingsSkipRewardDialogConfirmTaskId", 10120001};
inline constexpr Constant<int64_t> ActiveConfirmedMachFertilizerUseDialogConditionId{
    "SettingsActiveConfirmedMachFertilizerUseDialogConditionId", 0};
// A lower bound of 24, which is above the 18 of ConstShop::CostTextSize, so the shop's cost size
// would not meet it.
inline constexpr Constant<int> MinimumFontSizeInDialog{"SettingsMinimumFontSizeInDialog", 24};
inline constexpr Constant<int64_t> ShowVibrationPanelConditionId{"SettingsShowVibrationPanelConditionId", 87};
// The flags of this group that are declared as Constant<int> are all 0, which converts to false.
// Code that tests them has to work on an int, not a bool.
inline constexpr Constant<int> IsEnabledCoinBox{"SettingsIsEnabledCoinBox", 0};
inline constexpr Constant<int> IsEnabledRibbonEditButton{"SettingsIsEnabledRibbonEditButton", 0};
inline constexpr Constant<int> IsEnabledGachaRevivalItem{"SettingsIsEnabledGachaRevivalItem", 0};
inline constexpr Constant<int> IsEnabledClearMasterCacheInTitle{"SettingsIsEnabledClearMasterCacheInTitle", 0};
// The only flag of this group that is on, and the only one declared with bool as its value type.
inline constexpr Constant<bool, int> IsEnabledLowMemoryMonitoring{"SettingsIsEnabledLowMemoryMonitoring", true};
inline constexpr Constant<int> IsEnabledUseLoadThumbnailDispose{"SettingsIsEnabledUseLoadThumbnailDispose", 0};
inline constexpr Constant<int> IsEnabledSkeletonAliveCheck{"SettingsIsEnabledSkeletonAliveCheck", 0};
inline constexpr Constant<int> IsEnabledIsGardenFarmPropertyUserFarmNullCheck{
    "SettingsIsEnabledIsGardenFarmPropertyUserFarmNullCheck", 0};
}  // namespace ConstSettings

namespace ConstCache {
// Separate from CleanDiskCacheDays: this is a flag and that is a number of days, so neither can be
// read in place of the other.
inline constexpr Constant<int> IgnoreDiskCache{"CacheIgnoreDiskCache", 0};
// Below 1, nothing is deleted.
inline constexpr Constant<int> CleanDiskCacheDays{"CacheCleanDiskCacheDays", 0};
}  // namespace ConstCache

namespace ConstTutorial {
// At 0.05 seconds there are 20 intervals in a second, so 40 of them take 2 seconds. A larger
// number slows the messages down.
inline constexpr Constant<float> MessageIntervalSeconds{"TutorialMessageIntervalSeconds", 0.05f};
// The two category numbers are plain int64_t literals, so renumbering the categories means
// changing them by hand.
inline constexpr Constant<int64_t> StartUpCategoryNumber{"TutorialStartUpCategoryNumber", 11};
inline constexpr Constant<int64_t> MatchingCategoryNumber{"TutorialMatchingCategoryNumber", 18};
// The ids from here to AnimalFeedObjeId are bare numbers that the compiler cannot check against
// any table, so a mistyped one still builds and shows up only when it is looked up.
inline constexpr Constant<int64_t> SeedId{"TutorialSeedId", 10130003};
inline constexpr Constant<int64_t> RegisterResidenceTutorialId{"TutorialRegisterResidenceTutorialId", 16003304};
inline constexpr Constant<int64_t> MineGenerateObjeId{"TutorialMineGenerateObjeId", 100003};
inline constexpr Constant<int64_t> MineGenerateMaterialId{"TutorialMineGenerateMaterialId", 1};
inline constexpr Constant<int64_t> AnimalFeedObjeId{"TutorialAnimalFeedObjeId", 200002};
// Written as an enumerator rather than a number, so it follows the enum if the value behind
// System18 changes. The C++ name begins with a small letter although the key has a capital there,
// so a case-sensitive search needs both forms.
inline constexpr Constant<TutorialCategoryType, int> initialHeartplotTutorialCategoryType{
    "TutorialInitialHeartplotTutorialCategoryType", TutorialCategoryType::System18};
}  // namespace ConstTutorial

namespace ConstNews {
// Equal to ConstPresent::PresentOpenTaskId, so with these values news and presents name the same
// task.
inline constexpr Constant<int64_t> OpenTaskId{"NewsOpenTaskId", 10010005};
}  // namespace ConstNews

namespace ConstScreenShot {
inline constexpr StringConstant ShareMessage{"ScreenShotShareMessage", ""};
inline constexpr Constant<int> IsEnabledNewCopyrightImage{"ScreenShotIsEnabledNewCopyrightImage", 0};
}  // namespace ConstScreenShot

namespace ConstDebug {
// The text is an empty JSON array, so a JSON parser gets a list without entries, where an empty
// text would be a parse error.
inline constexpr StringConstant HackAccountPresetList{"DebugHackAccountPresetList", "[]"};
}  // namespace ConstDebug

}  // namespace velmora
