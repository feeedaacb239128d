// The in-app log viewer of a debug user: a button that unfolds the latest lines of the app's log.
#pragma once

#include <string>
#include <vector>

#include "ui/framework/ui_script.h"

namespace velmora {

namespace DebugLogBuffer {
// From now on, the latest lines of the log are kept, beside wherever they went before.
void Start();
std::vector<std::string> Latest();
}  // namespace DebugLogBuffer

class DebugConsole : public UIScript {
 public:
  static constexpr auto kTemplate = "debug_console";

  void Awake() override;

 private:
  void Show(bool isOpen);

  Button _toggleButton{this, "consoleButton"};
  Widget _toggleChip{this, "consoleChip"};
  Widget _panel{this, "consolePanel"};
  Label _logText{this, "logText"};
  bool _isOpen = false;
  double _shownAt = 0;
};

}  // namespace velmora
