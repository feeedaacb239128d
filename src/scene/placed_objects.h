// The field objects that stand for a record of the user: an obje slot and the love house.
#pragma once

#include <vector>

#include "records/user/garden.h"
#include "records/user/item.h"
#include "scene/field_object.h"

namespace velmora {

class GardenObjeProperty : public FieldObject {
 public:
  bool IsEmpty() const { return userObje.objeId == 0; }
  int64_t GetPlacedUserAreaId() const { return _placedUserAreaId; }
  void SetPlacedUserAreaId(int64_t userAreaId) { _placedUserAreaId = userAreaId; }
  // From 1 on an island; 0 for the one slot of any other area.
  int GetSlotNumber() const { return _slotNumber; }
  void SetSlotNumber(int slotNumber) { _slotNumber = slotNumber; }

  UserObjeInfo userObje;
  std::vector<UserObjeSkillInfo> userObjeSkillList;

 private:
  int64_t _placedUserAreaId = 0;
  int _slotNumber = 0;
};

class GardenHouseProperty : public FieldObject {
 public:
  UserHouseInfo userHouse;
};

}  // namespace velmora
