// The tuning constants of objes.
#pragma once

#include "master/constants/const_manager.h"
#include "master/enums/item.h"
#include "master/tables/nature.h"

namespace velmora {

namespace ConstObje {
inline constexpr Constant<int> GradeLuckAdditionalValue{"ObjeGradeLuckAdditionalValue", 1200};
// The rate rises by 0.5 a grade, from 1 at grade 1 to 1 + 4 × 0.5 = 3 at grade 5.
inline constexpr Constant<float> GradeSpecialityRate1{"ObjeGradeSpecialityRate1", 1};
inline constexpr Constant<float> GradeSpecialityRate2{"ObjeGradeSpecialityRate2", 1.5f};
inline constexpr Constant<float> GradeSpecialityRate3{"ObjeGradeSpecialityRate3", 2};
inline constexpr Constant<float> GradeSpecialityRate4{"ObjeGradeSpecialityRate4", 2.5f};
inline constexpr Constant<float> GradeSpecialityRate5{"ObjeGradeSpecialityRate5", 3};
inline constexpr Constant<int> DropExpS{"ObjeDropExpS", 1};
// The largest value of a 32-bit int. Adding even 1 to it in int overflows, so a sum has to be made
// in a wider type or capped beforehand. DropExpL holds the same value.
inline constexpr Constant<int> DropExpM{"ObjeDropExpM", 2147483647};
inline constexpr Constant<int> DropExpL{"ObjeDropExpL", 2147483647};
inline constexpr Constant<int> MaxNatureSetBig{"ObjeMaxNatureSetBig", 3000};
inline constexpr Constant<int> MaxNatureSetFresh{"ObjeMaxNatureSetFresh", 3000};
inline constexpr Constant<int> MaxNatureSetTaste{"ObjeMaxNatureSetTaste", 3000};
inline constexpr Constant<int> MaxNatureSetLuck{"ObjeMaxNatureSetLuck", 3000};
inline constexpr Constant<int> MaxNatureSetHarvest{"ObjeMaxNatureSetHarvest", 3000};
// A build up to this number needs its own case in both build lookups and its own rate and level
// cap below.
inline constexpr Constant<int> MaxBuild{"ObjeMaxBuild", 7};
inline constexpr Constant<int> MaxRank{"ObjeMaxRank", 30};
inline constexpr Constant<int> MaxGrade{"ObjeMaxGrade", 5};
// Nothing derives this text from MaxBuild, so a change to the highest build has to be made in both
// places.
inline constexpr StringConstant MaxBuildName{"ObjeMaxBuildName", "LEGEND+++"};
inline constexpr Constant<int64_t> MinSkillLevel{"ObjeMinSkillLevel", 1};
inline constexpr Constant<int64_t> MaxSkillLevel{"ObjeMaxSkillLevel", 100};
// From build 1 to build 6 the rate grows by 0.078 a step: build 4 has 1 + 3 × 0.078 = 1.234.
inline constexpr Constant<float> BuildSpecialityRate1{"ObjeBuildSpecialityRate1", 1};
inline constexpr Constant<float> BuildSpecialityRate2{"ObjeBuildSpecialityRate2", 1.078f};
inline constexpr Constant<float> BuildSpecialityRate3{"ObjeBuildSpecialityRate3", 1.156f};
inline constexpr Constant<float> BuildSpecialityRate4{"ObjeBuildSpecialityRate4", 1.234f};
inline constexpr Constant<float> BuildSpecialityRate5{"ObjeBuildSpecialityRate5", 1.312f};
inline constexpr Constant<float> BuildSpecialityRate6{"ObjeBuildSpecialityRate6", 1.39f};
// Equal to build 6, so going from build 6 to 7 lifts the level cap but not this rate.
inline constexpr Constant<float> BuildSpecialityRate7{"ObjeBuildSpecialityRate7", 1.39f};
// The caps follow 40 + 10 × (build - 1), which gives 70 for build 4 and 100 for build 7.
inline constexpr Constant<int> MaxLevelObjeBuild1{"ObjeMaxLevelObjeBuild1", 40};
inline constexpr Constant<int> MaxLevelObjeBuild2{"ObjeMaxLevelObjeBuild2", 50};
inline constexpr Constant<int> MaxLevelObjeBuild3{"ObjeMaxLevelObjeBuild3", 60};
inline constexpr Constant<int> MaxLevelObjeBuild4{"ObjeMaxLevelObjeBuild4", 70};
inline constexpr Constant<int> MaxLevelObjeBuild5{"ObjeMaxLevelObjeBuild5", 80};
inline constexpr Constant<int> MaxLevelObjeBuild6{"ObjeMaxLevelObjeBuild6", 90};
inline constexpr Constant<int> MaxLevelObjeBuild7{"ObjeMaxLevelObjeBuild7", 100};
inline constexpr Constant<float> CalculateGradeDivideValue{"ObjeCalculateGradeDivideValue", 3.5f};
inline constexpr Constant<float> CalculateBuildMultiplyValue{"ObjeCalculateBuildMultiplyValue", 5};
inline constexpr Constant<int> PipiaConversionNum1{"ObjePipiaConversionNum1", 3};
inline constexpr Constant<int> PipiaConversionNum2{"ObjePipiaConversionNum2", 12};
// Grades 3, 4 and 5 share one number but are separate constants, so one can be tuned without the
// others.
inline constexpr Constant<int> PipiaConversionNum3{"ObjePipiaConversionNum3", 50};
inline constexpr Constant<int> PipiaConversionNum4{"ObjePipiaConversionNum4", 50};
inline constexpr Constant<int> PipiaConversionNum5{"ObjePipiaConversionNum5", 50};
inline constexpr Constant<int> IsEnableSwitchObjePosition{"ObjeIsEnableSwitchObjePosition", 0};

// A grade outside 2 to 5 gets the rate of grade 1, so 0 and 6 both give 1.
float GradeSpecialityRate(int grade);
float BuildSpecialityRate(int build);
int MaxLevelObjeBuild(int build);
int MaxLevel();
int DropExp(DropSizeType size);
// A grade below 0 or above 4 takes the count of grade 5.
int PipiaConversionNum(int grade);
// Filled by position in the order big, fresh, taste, luck, harvest, which has to match
// NatureSetMI. The five values are all 3000, so a swapped pair would not show in the result.
NatureSetMI MaxNatureSet();
}  // namespace ConstObje

}  // namespace velmora
