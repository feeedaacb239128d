/*
 * Turns a grade, a build or a drop size into the matching constant from the header, so that
 * callers need not know the numbered names. The lookups keep no state and raise no error. A number
 * without a case of its own falls to the default, which is the lowest entry for the two rates and
 * the level cap, but the highest for the pipia count. An unlisted drop size gives 0.
 */
#include "master/constants/obje.h"

namespace velmora::ConstObje {

float GradeSpecialityRate(int grade) {
  switch (grade) {
    case 2: return GradeSpecialityRate2();
    case 3: return GradeSpecialityRate3();
    case 4: return GradeSpecialityRate4();
    case 5: return GradeSpecialityRate5();
    default: return GradeSpecialityRate1();
  }
}

float BuildSpecialityRate(int build) {
  switch (build) {
    case 2: return BuildSpecialityRate2();
    case 3: return BuildSpecialityRate3();
    case 4: return BuildSpecialityRate4();
    case 5: return BuildSpecialityRate5();
    case 6: return BuildSpecialityRate6();
    case 7: return BuildSpecialityRate7();
    default: return BuildSpecialityRate1();
  }
}

int MaxLevelObjeBuild(int build) {
  switch (build) {
    case 2: return MaxLevelObjeBuild2();
    case 3: return MaxLevelObjeBuild3();
    case 4: return MaxLevelObjeBuild4();
    case 5: return MaxLevelObjeBuild5();
    case 6: return MaxLevelObjeBuild6();
    case 7: return MaxLevelObjeBuild7();
    default: return MaxLevelObjeBuild1();
  }
}

// Goes through the same switch as a single build, so raising MaxBuild to 8 without adding a case
// would drop the result from 100 to the 40 of build 1.
int MaxLevel() { return MaxLevelObjeBuild(MaxBuild()); }

int DropExp(DropSizeType size) {
  switch (size) {
    case DropSizeType::S: return DropExpS();
    case DropSizeType::M: return DropExpM();
    case DropSizeType::L: return DropExpL();
    default: return 0;
  }
}

int PipiaConversionNum(int grade) {
  switch (grade) {
    // Grade 0 shares the count of grade 1; without this label it would fall to the default and
    // give 50 instead of 3.
    case 0:
    case 1: return PipiaConversionNum1();
    case 2: return PipiaConversionNum2();
    case 3: return PipiaConversionNum3();
    case 4: return PipiaConversionNum4();
    default: return PipiaConversionNum5();
  }
}

NatureSetMI MaxNatureSet() {
  return {MaxNatureSetBig(), MaxNatureSetFresh(), MaxNatureSetTaste(), MaxNatureSetLuck(), MaxNatureSetHarvest()};
}

}  // namespace velmora::ConstObje
