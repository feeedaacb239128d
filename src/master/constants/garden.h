// The tuning constants of the garden: crops, farms, mines, the house and animals.
#pragma once

#include "master/constants/const_manager.h"
#include "master/enums/garden.h"
#include "master/enums/item.h"

namespace velmora {

namespace ConstGarden {
// This and `MaxGP` are separate rows that nothing here compares, so whoever tunes one must keep
// the minimum below the maximum.
inline constexpr Constant<int> MinGP{"GardenMinGP", 1400};
inline constexpr Constant<int> MaxGP{"GardenMaxGP", 1280000};
// A float although the default is whole, so a row may hold a fraction such as 5.5.
inline constexpr Constant<float> AverageGP{"GardenAverageGP", 5};
inline constexpr Constant<int> MaxAreaNum{"GardenMaxAreaNum", 16};
inline constexpr Constant<int64_t> MaxUserGardenIdAddedFourthHeartplot{"GardenMaxUserGardenIdAddedFourthHeartplot", 0};
}  // namespace ConstGarden

namespace ConstCrop {
// The price factors grow unevenly by default: 1, 1.2, 2 and 4.8, which makes UR worth 2.4 times
// SR.
inline constexpr Constant<float> PriceRarityCoefficientN{"CropPriceRarityCoefficientN", 1};
inline constexpr Constant<float> PriceRarityCoefficientR{"CropPriceRarityCoefficientR", 1.2f};
inline constexpr Constant<float> PriceRarityCoefficientSR{"CropPriceRarityCoefficientSR", 2};
inline constexpr Constant<float> PriceRarityCoefficientUR{"CropPriceRarityCoefficientUR", 4.8f};
// The luck factors climb in even steps of 0.1, from 1 for C to 1.4 for SS.
inline constexpr Constant<float> LuckQualityCoefficientC{"CropLuckQualityCoefficientC", 1};
inline constexpr Constant<float> LuckQualityCoefficientB{"CropLuckQualityCoefficientB", 1.1f};
inline constexpr Constant<float> LuckQualityCoefficientA{"CropLuckQualityCoefficientA", 1.2f};
inline constexpr Constant<float> LuckQualityCoefficientS{"CropLuckQualityCoefficientS", 1.3f};
inline constexpr Constant<float> LuckQualityCoefficientSS{"CropLuckQualityCoefficientSS", 1.4f};
inline constexpr Constant<int> BaseHarvestNum{"CropBaseHarvestNum", 10};
inline constexpr Constant<int> MaxUserExpForOneTime{"CropMaxUserExpForOneTime", 60};
inline constexpr Constant<int> MaxTaskProgressBonusNum{"CropMaxTaskProgressBonusNum", 10};
inline constexpr Constant<int> TaskProgressBonusCRankBasisNum{"CropTaskProgressBonusCRankBasisNum", 100};
// Being a float, it can be tuned to parts of a second.
inline constexpr Constant<float> HarvestPermittedSeconds{"CropHarvestPermittedSeconds", 5};

// Gives 0 for a rarity other than N, R, SR and UR, so a price multiplied by it would vanish.
float PriceRarityCoefficient(RarityType rarity);
// Also gives 0 outside its five qualities, not the neutral factor 1.
float LuckQualityCoefficient(QualityType quality);
}  // namespace ConstCrop

namespace ConstFarm {
// `{cropFamily.name}` is a placeholder that is handed out unfilled. The default passes through
// `fmt::format` as an argument and not as the pattern, so its braces survive.
inline constexpr StringConstant LocalPushNotificationMessage{"FarmLocalPushNotificationMessage",
                                                             "{cropFamily.name}が収穫できるようになったよ！"};
}  // namespace ConstFarm

namespace ConstFertilizer {
inline constexpr Constant<int64_t> MachFertilizerId{"FertilizerMachFertilizerId", 1};
inline constexpr Constant<int64_t> MySetOpenConditionId{"FertilizerMySetOpenConditionId", 87};
// A count, yet read and handed out as 64 bits; storing it in an `int` narrows it.
inline constexpr Constant<int64_t> MySetNum{"FertilizerMySetNum", 5};
inline constexpr StringConstant InvisibleWhileNotOwnedFertilizerIds{"FertilizerInvisibleWhileNotOwnedFertilizerIds",
                                                                    ""};
}  // namespace ConstFertilizer

namespace ConstMine {
inline constexpr Constant<int> UpdateTimeInSeconds{"MineUpdateTimeInSeconds", 60};
// Has no placeholder, unlike the message in `ConstFarm`.
inline constexpr StringConstant LocalPushNotificationMessage{"MineLocalPushNotificationMessage",
                                                             "庭に素材がたくさん落ちているようです！"};
}  // namespace ConstMine

namespace ConstHouse {
inline constexpr Constant<int64_t> OpenTaskId{"HouseOpenTaskId", 20010014};
inline constexpr Constant<int> BuildingMaterialUnit{"HouseBuildingMaterialUnit", 100};
// Percent.
inline constexpr Constant<int> ObjeGPUsageRate{"HouseObjeGPUsageRate", 25};
}  // namespace ConstHouse

namespace ConstIsland {
// Percent.
inline constexpr Constant<int> ObjeGPUsageRate{"IslandObjeGPUsageRate", 100};
}  // namespace ConstIsland

namespace ConstMaterialLab {
// Equal to `CreateMineCost` by default but a row of its own, so the two costs can move apart.
inline constexpr Constant<int> GetAllMineCost{"MaterialLabGetAllMineCost", 10000};
inline constexpr Constant<int> CreateMineCost{"MaterialLabCreateMineCost", 10000};
inline constexpr Constant<int64_t> GenerateAllMaterialOpenTaskId{"MaterialLabGenerateAllMaterialOpenTaskId", 10080018};
}  // namespace ConstMaterialLab

namespace ConstAnimal {
// The phase thresholds below are amounts of feed, not shares of this maximum. By default 67 to 100
// is phase 1, 34 to 66 phase 2 and 1 to 33 phase 3; raising the maximum to 200 would leave those
// limits where they are.
inline constexpr Constant<int> MaxFeedNum{"AnimalMaxFeedNum", 100};
inline constexpr Constant<int> FeedFirstPhaseNum{"AnimalFeedFirstPhaseNum", 67};
inline constexpr Constant<int> FeedSecondPhaseNum{"AnimalFeedSecondPhaseNum", 34};
// At 1, the smallest remainder still counts as phase 3. Raised to 5, amounts from 1 to 4 would
// show as empty.
inline constexpr Constant<int> FeedFinalPhaseNum{"AnimalFeedFinalPhaseNum", 1};
// Twelve hours, half a day.
inline constexpr Constant<int> FeedEffectDayNightReversalAppearTimeAddSeconds{
    "AnimalFeedEffectDayNightReversalAppearTimeAddSeconds", 43200};
// The defaults for R and SR equal that of `OpenTaskId` below, but they are copies: a row that
// changes `OpenTaskId` does not move them.
inline constexpr Constant<int64_t> FeedEffectGuaranteedAnimalRarityROpenTaskId{
    "AnimalFeedEffectGuaranteedAnimalRarityROpenTaskId", 20020012};
inline constexpr Constant<int64_t> FeedEffectGuaranteedAnimalRaritySROpenTaskId{
    "AnimalFeedEffectGuaranteedAnimalRaritySROpenTaskId", 20020012};
// By default UR opens with a different task than R and SR.
inline constexpr Constant<int64_t> FeedEffectGuaranteedAnimalRarityUROpenTaskId{
    "AnimalFeedEffectGuaranteedAnimalRarityUROpenTaskId", 20040014};
inline constexpr Constant<int64_t> OpenTaskId{"AnimalOpenTaskId", 20020012};
inline constexpr Constant<int> CaptureAllConsumeCoinNum{"AnimalCaptureAllConsumeCoinNum", 100};
inline constexpr Constant<int> PushNotificationPermittedVipLevel{"AnimalPushNotificationPermittedVipLevel", 0};
inline constexpr Constant<int> PushNotificationMinRarity{"AnimalPushNotificationMinRarity", 0};
// Plain text; the caller splits it at the commas and parses the ids.
inline constexpr StringConstant PublicAnimalIdList{"AnimalPublicAnimalIdList", "1,2,3"};

// The picture of the feed space: 1 is full, 3 nearly empty and 0 empty.
int GetFeedPhase(int num);
// 0 for an effect that no task opens.
int64_t FeedEffectOpenTaskId(FeedEffectType type);
}  // namespace ConstAnimal

namespace ConstPet {
// Seconds.
inline constexpr Constant<float> UntilSleepTime{"PetUntilSleepTime", 20};
}  // namespace ConstPet

}  // namespace velmora
