/*
 * Turns a present's grade into closeness points from the tuning constants; grades 3 to 5 share one
 * value, and other grades outside 1 and 2 earn 0.
 */
#include "master/constants/matching.h"

namespace velmora::ConstPair {

int ClosenessAdditionalPointAtPresentSend(int grade) {
  switch (grade) {
    case 1: return ClosenessAdditionalPointAtPresentSendGrade1();
    case 2: return ClosenessAdditionalPointAtPresentSendGrade2();
    case 3:
    case 4:
    case 5: return ClosenessAdditionalPointAtPresentSendGrade3();
    default: return 0;
  }
}

}  // namespace velmora::ConstPair
