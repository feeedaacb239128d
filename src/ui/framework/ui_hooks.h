// What the interface framework asks of the folders above it. src/shell/app fills these; until then they behave as if
// there were no garden: they do nothing, answer false or an empty widget, and the shops and dialogs they would open
// finish without a word.
#pragma once

#include <optional>
#include <string>

#include "base/hook.h"
#include "base/observable.h"
#include "master/enums/item.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/widget.h"
#include "records/user/avatar.h"

namespace velmora {

struct UIHookTable {
  using Flow = Observable<Unit>;

  // The garden and its screen.
  Hook<void(bool isEnabled)> setGardenInputEnabled;
  Hook<void(bool isHeaderKept)> showOffPanels;
  Hook<void()> showOnPanels;
  Hook<bool()> isMainCameraInLoveArea;
  // Moves the camera from where the title looks to the player's stored height. Without a garden it is there at once.
  Hook<Flow(float seconds)> moveCameraIntoGarden = [](float) { return Flow::Return(); };

  // The camera mode: the own avatar poses and the garden hides its balloons. Without one the background is faded at
  // once.
  Hook<void(bool isOn)> setScreenShotMode;
  Hook<Flow(bool isShown, float seconds)> showAvatarBackground = [](bool, float) { return Flow::Return(); };
  Hook<void(bool isShown)> showAvatarBackgroundCopyright;
  // The garden as it is seen, or the player's avatar and pet alone. Without a garden there is nothing to take.
  Hook<std::optional<Bitmap>(bool isAvatarScreenShot, bool isHideBackground)> takeGardenScreenShot;

  // The address of a picture of an avatar's face; of none without avatars.
  Hook<Observable<std::string>(const UserAvatarInfo& avatar, const std::string& cacheTypeKey)> makeFaceThumbnail =
      [](const UserAvatarInfo&, const std::string&) { return Observable<std::string>::Return(); };
  // The same for a partner, in the garden that the player shares with them.
  Hook<Observable<std::string>(const UserAvatarInfo& avatar)> makeShareUserFaceThumbnail = [](const UserAvatarInfo&) {
    return Observable<std::string>::Return();
  };

  // Hides what would interrupt the tutorial.
  Hook<bool()> isPlayingTutorial;

  // Events whose buttons stay hidden while they are not open.
  Hook<bool()> isOshamasOpen;
  Hook<bool()> isRushEventOpen;

  // Where the currency bar leads.
  Hook<Flow()> openOrbShop;
  Hook<Flow()> openCoinShop;
  Hook<Flow()> openMatchingCardShop;
  Hook<Flow()> openSuperMatchingCardShop;
  Hook<Flow(ItemType type, int64_t itemId)> openItemDetail;

  // The developer tools.
  Hook<Widget(const Widget& parent)> createDebugItem;
  Hook<Widget(const Widget& parent)> createDebugConsole;
  Hook<void(const Widget& debugItem)> refreshDebugItem;
};

UIHookTable& UIHooks();

}  // namespace velmora
