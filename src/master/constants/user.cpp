/*
 * Chooses or assembles user values from the header's constants, without keeping state. The table
 * header is included here because the equipment lookup reads the grade and type of its argument.
 */
#include "master/constants/user.h"

#include "master/tables/avatar.h"

namespace velmora::ConstUser {

int MaxHeartplotNum(GenderType gender) {
  return gender == GenderType::Female ? MaxHeartplotNumOfFemale() : MaxHeartplotNumOfMale();
}

// An age worked out from this date is well over a hundred, so tell it apart from a given birthday
// before using it as one.
DateTime DefaultBirthday() { return DateTime(1901, 1, 1); }

NatureSetMI InitialNatureSet() {
  return {InitialNatureSetBig(), InitialNatureSetFresh(), InitialNatureSetTaste(), InitialNatureSetLuck(),
          InitialNatureSetHarvest()};
}

int KnowledgeAvatarEquipmentMultiplicationValue(const AvatarEquipmentMB& equipment) {
  switch (equipment.grade) {
    case 1: return KnowledgeAvatarEquipmentMultiplicationValueOfGrade1();
    case 2: return KnowledgeAvatarEquipmentMultiplicationValueOfGrade2();
    case 3:
      // Only at grade 3 does the type matter: a background gives 100 and other equipment 10.
      return equipment.type == AvatarEquipmentType::Background
                 ? KnowledgeAvatarEquipmentMultiplicationValueOfGrade3BackGround()
                 : KnowledgeAvatarEquipmentMultiplicationValueOfGrade3();
    default: return 0;
  }
}

}  // namespace velmora::ConstUser

namespace velmora::ConstSession {

TimeSpan ExpireOnetimeTokenNo() { return TimeSpan::FromDays(1); }

}  // namespace velmora::ConstSession
