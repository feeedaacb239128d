// A canvas, the shipped wardrobe and a few outfits.
#pragma once

#include <initializer_list>

#include "platform/graphics/pictures.h"
#include "rules/avatar.h"
#include "rules/rules_hooks.h"
#include "tests/driver/ui_test.h"
#include "tests/support/shipped_master.h"

namespace velmora {

class AvatarTest : public UiTest {
 protected:
  AvatarTest() {
    UseShippedMaster();
    RulesHooks().hasPicture = Pictures::Exists;
  }

  // The default outfit with some items put on.
  static UserAvatarInfo Wearing(std::initializer_list<int64_t> items = {}, GenderType gender = GenderType::Female) {
    UserAvatarInfo avatar{AvatarUtil::CreateDefaultOutfit(gender)};
    avatar.userId = 12;
    for (const int64_t id : items) {
      avatar.*AvatarUtil::FindOutfitSlot(GetMasterOf<AvatarEquipmentMB>().Require(id).type)->id = id;
    }
    return avatar;
  }
};

}  // namespace velmora
