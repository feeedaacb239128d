// The overlay of a debug user: the frame rate, the user and garden ids, and the button that opens the debug menu.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/framework/ui_script.h"

namespace velmora {

// The mean of the last two half-second windows' frame rates, read out at most every half second.
class DebugFpsMeter {
 public:
  // Counts a frame at the real time `now`; gives the read-out when a window ends.
  std::optional<std::string> Frame(double now);

 private:
  int32_t _frameCount = 0;
  double _prevTime = 0;
  double _prevFps = 0;
};

// Three taps, each within ten seconds of the one before, hide the overlay.
class DebugHideTaps {
 public:
  static constexpr double RESET_TAP_TIME_WINDOW = 10.0;

  // Whether this tap at the real time `now` is the third.
  bool Count(double now);

 private:
  int32_t _resetButtonTapCount = 0;
  double _lastResetButtonTapTime = 0;
};

// How far the overlay stands from its place in the garden, by the scene and the holds; the log's button keeps beside
// it.
namespace DebugOverlay {
Vec2 Shift();
}  // namespace DebugOverlay

class DebugItem : public UIScript {
 public:
  static constexpr auto kTemplate = "debug_item";

  void Awake() override;

  void UpdateUserId();
  bool IsActive() const { return widget().IsActive(); }

 private:
  void OpenMenu();
  // Where the scene wants it, moved by the holds.
  void Place();
  // A hold moves it up by one step, and the next one down again.
  void Move();

  Button _resetButton{this, "resetButton"};
  Label _debugFPSText{this, "debugFPSText"};
  Label _debugUserIdText{this, "debugUserIdText"};
  Button _debugUserIdButton{this, "debugUserIdButton"};
  Widget _moveObjectBase{this, "moveObjectBase"};
  Widget _titleCorner{this, "titleCorner"};
  Vec2 _gardenPlace;
  Vec2 _titlePlace;
  DebugFpsMeter _fps;
  DebugHideTaps _hideTaps;
  int64_t _userId = 0;
  bool _isBasePositionBottom = true;
  bool _isStarted = false;
};

}  // namespace velmora
