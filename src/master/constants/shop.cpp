/*
 * Picks a count or a price by grade out of the header's constants, without any state. The avatar
 * lookup gives unlisted grades the count of grade 3, while the gacha and royal token lookups
 * answer 0 for them.
 */
#include "master/constants/shop.h"

namespace velmora::ConstAvatar {

int RainbowConversionNum(int grade) {
  switch (grade) {
    case 0:
    case 1: return RainbowConversionNum1();
    case 2: return RainbowConversionNum2();
    default: return RainbowConversionNum3();
  }
}

}  // namespace velmora::ConstAvatar

namespace velmora::ConstGacha {

// Test for 0 before comparing a balance with the result, since a balance of 0 would already reach
// it.
int RequiredGachaPoint(int grade) {
  switch (grade) {
    case 1: return RequiredGachaPointOneGrade();
    case 2: return RequiredGachaPointTwoGrade();
    case 3: return RequiredGachaPointThreeGrade();
    default: return 0;
  }
}

}  // namespace velmora::ConstGacha

namespace velmora::ConstRoyalToken {

int RequiredNum(int grade, bool isBackground) {
  switch (grade) {
    case 1: return isBackground ? RequiredBackgroundNumGrade1() : RequiredNumGrade1();
    case 2: return isBackground ? RequiredBackgroundNumGrade2() : RequiredNumGrade2();
    case 3: return isBackground ? RequiredBackgroundNumGrade3() : RequiredNumGrade3();
    default: return 0;
  }
}

}  // namespace velmora::ConstRoyalToken
