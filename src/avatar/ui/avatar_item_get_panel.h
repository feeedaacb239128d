// The fanfare for an avatar item received in the garden.
#pragma once

#include "ui/effects/new_item_get_panel.h"

namespace velmora {

// Whoever makes the panel destroys it. It can play any number of items in turn.
class AvatarItemGetPanel : public NewItemGetPanel {
 public:
  // Emits on every tap of OK, or at once for an item that has no icon.
  Observable<Unit> PlayEffectObservable(int64_t avatarEquipmentId);
};

}  // namespace velmora
