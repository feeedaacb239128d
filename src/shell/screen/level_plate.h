// The player's level and the way to the next, in the garden screen's header.
#pragma once

#include "ui/framework/ui_script.h"

namespace velmora {

class LevelPlate : public UIScript {
 public:
  void Sync();

 private:
  Label _userLevelText{this, "userLevelText"};
  Label _nextUserLevelText{this, "nextUserLevelText"};
  Widget _progressBar{this, "progressBar"};
};

}  // namespace velmora
