// The enumerations of the garden: crops, objes, skills, materials and animals.
#pragma once

#include "base/describe.h"

namespace velmora {

// Category of a crop (same numbers as the obje categories Farm to Special).
VELMORA_ENUM(CropCategoryType, uint8_t, Vegetable = 1, Root = 2, Fruit = 3, Mashroom = 4);

// Kind of a condition under which a seed evolves into another crop.
VELMORA_ENUM(ConditionToEvolutionType, uint8_t, Gp = 1, Big = 2, Fresh = 3, Taste = 4, Luck = 5, PlacedObje = 6,
             PlantedTimeOfDay = 7, PlantedDayOfWeek = 8, IsCoupleOnly = 9, IsBuddyOrCoupleOnly = 11);

// From which remaining growing time the speed-up fertilizer asks for confirmation (an option setting).
VELMORA_ENUM(ConfirmedMachFertilizerUseType, uint8_t, EveryTime = 0, MoreThan1Minute = 1, MoreThan5Minutes = 2,
             MoreThan10Minutes = 3, MoreThan30Minutes = 4, MoreThan1Hour = 5, MoreThan2Hours = 6, MoreThan3Hours = 7,
             MoreThan6Hours = 8, MoreThan12Hours = 9, Never = 10);

// State of a user farm.
VELMORA_ENUM(UserFarmCurrentStateType, uint8_t, None = 0, Farming = 1, WaitingForHarvest = 2);

// Category (colour) of an obje.
VELMORA_ENUM(ObjeCategoryType, uint8_t, None = 0, Farm = 1, Mine = 2, Space = 3, Special = 4, Light = 5);

// Genre of an obje.
VELMORA_ENUM(ObjeGenreType, uint8_t, Default = 1, Original = 2);

// Whom an obje skill affects.
VELMORA_ENUM(AffectAreaType, uint8_t, None = 0, Self = 1, Opponent = 2, All = 3);

// Where an obje skill applies: farming or battle.
VELMORA_ENUM(AffectContentType, uint8_t, None = 0, Farm = 1, Battle = 2);

// Parameter an obje skill changes.
VELMORA_ENUM(SkillParameterType, uint8_t, Big = 1, Fresh = 2, Taste = 3, BigAssessment = 4, FreshAssessment = 5,
             TasteAssessment = 6, Luck = 7, EvolutionRate = 8, Harvest = 9, HarvestNum = 10, WaterNeedTimes = 11,
             HarvestDuration = 12, Drop = 13, Mana = 14);

// How a skill subset combines: multiply or add.
VELMORA_ENUM(SubsetSkillCalculateType, uint8_t, Multiple = 1, Add = 2);

// What a quest or skill target value refers to.
VELMORA_ENUM(TargetValueConditionType, uint8_t, None = 0, CropFamily = 1, Category = 2, All = 3, Id = 4,
             ObjeCategory = 5, AvatarEquipmentType = 6, InitialGrade = 7, AvatarEquipmentTypeAndGrade = 8);

// In which garden a quest or skill target counts.
VELMORA_ENUM(TargetValueConditionGardenType, uint8_t, Normal = 1, Velmora = 2);

// Obje value a material generation requires.
VELMORA_ENUM(MaterialObjeConditionToGenerateType, uint8_t, Level = 1, Rank = 2, Grade = 3, Build = 4);

// Kind of a material purchase in the material lab.
VELMORA_ENUM(MaterialPurchaseType, uint8_t, None = 0, PickAllMaterial = 1, GenerateMaterial = 2);

// Special effect of an animal feed.
VELMORA_ENUM(FeedEffectType, uint8_t, None = 0, DayNightReversal = 1, GuaranteedAnimalRarityR = 2,
             GuaranteedAnimalRaritySR = 3, GuaranteedAnimalRarityUR = 4);

// Grade of an animal feed.
VELMORA_ENUM(FeedGradeType, uint8_t, None = 0, NormalGrade = 1, HighGrade = 2, VeryHighGrade = 3, PremiumGrade = 4);

// Who may place objes on a free area of the garden.
VELMORA_ENUM(FreeAreaType, uint8_t, None = 0, CanPlaceOnlyParent = 1, CanPlaceOnlyChild = 2);

// Heart colour of a pair garden.
VELMORA_ENUM(GardenColorType, uint8_t, None = 0, Red = 1, Green = 2, Navy = 3, Yellow = 4, Orange = 5, Purple = 6,
             Blue = 7, DarkGreen = 8, LightYellow = 9, LightOrange = 10, LightBrown = 11, Brown = 12, DarkRed = 13,
             YellowGreen = 14, LightGreen = 15, BlueGreen = 16, LightBlue = 17, LightNavy = 18, SkyBlue = 19,
             LightPink = 20, Pink = 21, LightPurple = 22, DarkPurple = 23, Black = 24);

}  // namespace velmora
