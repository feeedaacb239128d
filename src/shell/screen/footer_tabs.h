// The garden screen's footer, whose tabs lead to the obje box, the wardrobe, the chats and the gacha.
#pragma once

#include "scene/garden_window.h"
#include "ui/framework/ui_script.h"
#include "ui/framework/view_params.h"

namespace velmora {

// Where the window of a tab is to open.
struct FooterTarget {
  int tabValue = 0;
  int64_t initialValue = 0;
  FooterCustomActionType customActionType{};
};

class FooterTabs : public UIScript {
 public:
  void SetTabChangeAction();
  // Keeps the target for the window of the next tab change, and turns the tab on. The tab of the last change stays as
  // it is, and its window with it, as does everything for a type that no tab has: only a tap turns a tab on again.
  void Activate(FooterTabType type, FooterTarget target = {});
  // Only the mark moves: the tab's window and actions stay as they are until it is activated.
  void Light(FooterTabType type);

 private:
  // A tab change, from a tap on any tab or from Activate; it hands the kept target to the tab's window.
  void TurnOn(int value);
  Observable<Unit> Visit(FooterTabType type, WindowAnimationType animation, FooterTarget target);

  // In the order of FooterTabType.
  Toggle _tabs[5]{{this, "homeTab"}, {this, "objeBoxTab"}, {this, "avatarTab"}, {this, "chatTab"}, {this, "gachaTab"}};
  // No tab has been chosen yet: the home tab is lit, but a first tap on it is not a second one.
  int _currentTabValue = -1;
  int _changeCount = 0;
  FooterTarget _target;
};

}  // namespace velmora
