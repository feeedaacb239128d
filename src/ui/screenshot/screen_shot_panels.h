// The camera mode: the camera panel, the panel that shows a shot, the message panel of both, and the flash.
#pragma once

#include <string>

#include "base/observable.h"
#include "platform/graphics/bitmap.h"

namespace velmora {

struct ScreenShotPanelRequest {
  bool isAvatarScreenShot = false;
};
struct ScreenShotPanelResponse {};

struct ScreenShotConfirmPanelRequest {
  Bitmap texture;
  // An avatar's card carries its own copyright mark; any other shot is stamped.
  bool isAvatarScreenShot = false;
};
struct ScreenShotConfirmPanelResponse {};

struct ScreenShotCommonPanelRequest {
  std::string title;
  std::string content;
};
struct ScreenShotCommonPanelResponse {};

namespace ScreenShotPanelFactory {
Observable<ScreenShotPanelResponse> Create(ScreenShotPanelRequest request);
// Lifts the open camera panel's buttons clear of the avatar's action panel, or lowers them again.
Observable<Unit> PlayButtonPositionAnimationObservable(bool isOpenActionPanel);
}  // namespace ScreenShotPanelFactory

namespace ScreenShotConfirmPanelFactory {
Observable<ScreenShotConfirmPanelResponse> Create(ScreenShotConfirmPanelRequest request);
}

namespace ScreenShotCommonPanelFactory {
Observable<ScreenShotCommonPanelResponse> Create(ScreenShotCommonPanelRequest request);
}

namespace ScreenShotWhiteoutEffectItem {
// Whitens the screen over the panels, fades and removes itself.
Observable<Unit> PlayAnimationObservable();
}  // namespace ScreenShotWhiteoutEffectItem

}  // namespace velmora
