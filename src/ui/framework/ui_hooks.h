// What the interface framework asks of the folders above it. src/app fills these; until then they behave as if there
// were no garden.
#pragma once

#include <functional>

#include "base/observable.h"
#include "master/enums/item.h"
#include "platform/ui/widget.h"

namespace velmora {

struct UIHooks {
  using Flow = Observable<Unit>;

  // The garden and its screen.
  std::function<void(bool isEnabled)> setGardenInputEnabled = [](bool) {};
  std::function<void(bool isHeaderKept)> showOffPanels = [](bool) {};
  std::function<void()> showOnPanels = [] {};
  std::function<bool()> isMainCameraInLoveArea = [] { return false; };
  // Moves the camera from where the title looks to the player's stored height.
  std::function<Flow(float seconds)> moveCameraIntoGarden = [](float) { return Flow::Return(); };

  // The camera mode: the own avatar poses and the garden hides its balloons.
  std::function<void(bool isOn)> setScreenShotMode = [](bool) {};
  std::function<Flow(bool isShown, float seconds)> showAvatarBackground = [](bool, float) { return Flow::Return(); };
  std::function<void(bool isShown)> showAvatarBackgroundCopyright = [](bool) {};

  // Events whose buttons stay hidden while they are not open.
  std::function<bool()> isOshamasOpen = [] { return false; };
  std::function<bool()> isRushEventOpen = [] { return false; };

  // Where the currency bar leads.
  std::function<Flow()> openOrbShop = &Flow::Empty;
  std::function<Flow()> openCoinShop = &Flow::Empty;
  std::function<Flow()> openMatchingCardShop = &Flow::Empty;
  std::function<Flow()> openSuperMatchingCardShop = &Flow::Empty;
  std::function<Flow(ItemType type, int64_t itemId)> openItemDetail = [](ItemType, int64_t) { return Flow::Empty(); };

  // The developer tools.
  std::function<Widget(const Widget& parent)> createDebugItem = [](const Widget&) { return Widget(); };
  std::function<Widget(const Widget& parent)> createDebugConsole = [](const Widget&) { return Widget(); };
  std::function<void(const Widget& debugItem)> refreshDebugItem = [](const Widget&) {};
};

extern UIHooks uiHooks;

}  // namespace velmora
