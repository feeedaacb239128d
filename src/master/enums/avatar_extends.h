// Small rules of the slots of an avatar.
#pragma once

#include "master/enums/avatar.h"

namespace velmora::AvatarEquipmentTypeExtends {

constexpr int GetEquipablePartNum() { return static_cast<int>(AvatarEquipmentType::Beard); }

// The parts that a new player chooses.
constexpr bool IsEquipablePartTypeInTutorial(AvatarEquipmentType type) {
  using enum AvatarEquipmentType;
  return type == Hair || type == MakeUp || type == Eye || type == Eyebrow || type == Nose || type == Mouth ||
         type == Countours || type == Glasses || type == Freckles;
}

}  // namespace velmora::AvatarEquipmentTypeExtends
