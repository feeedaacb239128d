// What src/services/core and src/services/util ask of the folders above them. src/shell/app fills these in; until then
// no scene has a controller, so a change of scene fails, the camera stays as it is, error reports show an empty screen
// and nothing is shown or cleared on screen. Their notices go through the pipeline's own hooks, ApiHooks().showNotice
// and ask.
#pragma once

#include <memory>
#include <string>

#include "base/hold.h"
#include "base/hook.h"
#include "records/user/couple_life.h"
#include "services/core/error_reports.h"
#include "services/core/scenes/scene_loadable.h"
#include "services/core/scenes/scene_type.h"

namespace velmora {

struct CoreHookTable {
  // Null for a scene that has no controller.
  Hook<std::shared_ptr<ISceneLoadable>(SceneType)> makeController;
  Hook<void(SceneType)> setCameraMode;
  // What is on screen, for an error report.
  Hook<BuildInfo::ScreenState()> screenState;

  // Whether a partner's special calendar entry is masked until the player's age is verified.
  Hook<bool(const UserCalendarEventInfo& entry, bool isShareUserAgeVerified)> isCalendarEntryMasked;

  // The interface, for the services that change what is on screen.
  Hook<Hold()> showLoadingView;
  Hook<void(float current, float max)> updateLoadingProgressBar;
  // Lets a dialog be seen over the loading view and the tap blockers.
  Hook<Hold()> liftOverlays;
  Hook<void()> closeAllWindows;
  // Before a scene is replaced: every view goes.
  Hook<void()> destroyAllViews;
  // Takes away the cover over a change of scene; false when it had gone already.
  Hook<bool(DummyCanvas& cover)> removeCover;
  // Puts the text on the clipboard and tells of it in a toast, unless one already does, logging both as every copy
  // does.
  Hook<void(const std::string& text, const std::string& toastMessage)> copyToClipboard;
  // What a button's press does besides its own animation: the screen takes no other tap meanwhile, and it clicks.
  Hook<Hold(bool isScreenShotPanel)> blockTapsWhilePressed;
  Hook<void()> playClickSound;
};

CoreHookTable& CoreHooks();

}  // namespace velmora
