// The window in which the avatar is dressed.
#pragma once

#include <functional>
#include <memory>

#include "master/enums/avatar.h"
#include "ui/framework/view_params.h"

namespace velmora {

class GardenPlayer;

struct AvatarUIRequest : GenericWindowParamBase {
  std::shared_ptr<GardenPlayer> player;
  AvatarEquipmentType initialAvatarEquipmentType{};  // None for the usual tab.
  int64_t initialAvatarEquipmentId = 0;
  std::function<void()> setThumbnailAction;  // Called whenever the avatar has changed.
  bool isShowOshamasEntryButton = false;     // In place of the fashion contest's.
};

struct AvatarUIResponse {
  int selectedTabValue = 0;  // Of the footer tab by which it was left, from 1.
};

namespace AvatarUIFactory {
Observable<AvatarUIResponse> Create(AvatarUIRequest request);
}

}  // namespace velmora
