// Fingers and keys, as they stand in the current frame. The mouse is one finger; the wheel is two that pinch.
#pragma once

#include <span>

#include "base/observable.h"
#include "platform/geometry.h"

namespace velmora {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  Vec2 position;  // On the canvas.
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  bool isOverUi = false;  // The finger went down on a widget that takes taps.
};

enum class Key { Return, Escape, C };

// Keys whose held state is kept while the window has them down.
enum class HeldKey { Up, Down, Left, Right, LeftShift, RightShift };

namespace Input {

std::span<const Touch> Touches();
// Keys that no text field took.
Observable<Unit> OnKeyDown(Key key);
// Whether the key is down now, as the window last reported it.
bool IsHeld(HeldKey key);

// What the window reports. A finger is shown in one phase per frame, however fast the reports come.
void ReportTouch(const Touch& touch);
void ReportPinch(Vec2 center, float spread);
void ReportKey(Key key);
void ReportHeld(HeldKey key, bool isDown);
// Lets go of every held key, as when the window loses the keyboard.
void ReleaseHeldKeys();
void BeginFrame();

}  // namespace Input
}  // namespace velmora
