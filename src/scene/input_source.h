// Turns the touches on the garden into gestures. A touch that begins on the interface never becomes one.
#pragma once

#include "base/observable.h"
#include "base/process_state.h"
#include "platform/geometry.h"
#include "platform/scene/scene_object.h"

namespace velmora {

enum class InputSourceType { TapStart, Tap, LongTap, Drag, Pinch, TapOut };

// Positions are on the canvas.
struct TouchInfo {
  Vec2 basePosition;   // Where the gesture is anchored.
  Vec2 trackPosition;  // Where a drag is now.
  float deltaMag = 0;  // Of a pinch; positive while the fingers move apart.
  bool isDoubleTap = false;
};

// One instance runs in each scene that wants gestures; all of them would raise the same events.
class InputSource : public Component {
 public:
  // Off while a dialog, or a window over the garden screen, is open.
  static inline Resettable<bool> isEnabled{true};

  static Observable<TouchInfo> On(InputSourceType type);

 private:
  void Awake() override;
  void Update();
  void Begin(Vec2 position);
  void Follow(Vec2 position);
  void End(Vec2 position);

  bool _isDrag = false;
  bool _isFirstTouchInEmptySpace = false;
  bool _isExecutedLongTapEvent = false;
  Vec2 _basePosition;
  int _tapCount = 0;
  double _tapStartTime = 0;  // Since the first touch of a double tap.
  double _longTapTimer = 0;  // When the finger went down.
  float _dragStartDistance = 0;
};

}  // namespace velmora
