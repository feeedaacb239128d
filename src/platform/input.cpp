/*
 * Collects what the window reports between frames and turns it into one steady picture per frame.
 * Touches, pinches and key presses wait in queues until BeginFrame, which alone changes what
 * Touches shows and fires the key events. Held keys skip the queues and change at once.
 */
#include "platform/input.h"

#include <bitset>
#include <deque>

namespace velmora::Input {
namespace {

// The two fingers that the wheel stands for start this far from the pointer, on either side.
constexpr float kPinchReach = 200;
// Ids from here up belong to the wheel's fingers, and BeginFrame drops them after one frame.
constexpr int kFirstPinchFinger = 1;

std::vector<Touch> touches;
std::deque<Touch> reports;
std::vector<Touch> pinch;
std::vector<Key> keys;
Subject<Key> keyDown;
std::bitset<6> held;

// Takes the next report that changes the phase, or all the moves up to it.
void ApplyReports() {
  std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
  }

  for (; !reports.empty(); reports.pop_front()) {
    const Touch& report = reports.front();
    const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
      if (report.phase == TouchPhase::Began) touches.push_back(report);
      continue;
    }
    // A finger that already shows another phase this frame leaves the report, and all behind it,
    // in the queue. Began, Moved, Moved, Ended thus takes three frames: the start, both moves
    // summed, the end.
    if (touch->phase != TouchPhase::Stationary && touch->phase != report.phase) return;
    touch->deltaPosition = touch->deltaPosition + report.position - touch->position;
    touch->position = report.position;
    touch->phase = report.phase;
  }
}

}  // namespace

std::span<const Touch> Touches() { return touches; }

Observable<Unit> OnKeyDown(Key key) {
  return keyDown.AsObservable().Where([key](Key pressed) { return pressed == key; }).AsUnit();
}

void ReportTouch(const Touch& touch) { reports.push_back(touch); }

void ReportPinch(Vec2 center, float spread) {
  // Several wheel reports in one frame add up: the last finger moved by half the total, so
  // doubling that gives it back. Spreads of 40 and 20 make 60, which puts the fingers 230 from the
  // centre. The floor keeps them at least 100 from it.
  const float total = std::max(spread + (pinch.empty() ? 0 : 2 * pinch.back().deltaPosition.y), -kPinchReach);
  pinch.clear();
  for (const float side : {-1.f, 1.f}) {
    pinch.push_back({.fingerId = kFirstPinchFinger + static_cast<int>(pinch.size()),
                     .position = center + Vec2{0, side * (kPinchReach + total / 2)},
                     .deltaPosition = {0, side * total / 2},
                     .phase = TouchPhase::Moved});
  }
}

void ReportKey(Key key) { keys.push_back(key); }

bool IsHeld(HeldKey key) { return held.test(static_cast<size_t>(key)); }

void ReportHeld(HeldKey key, bool isDown) { held.set(static_cast<size_t>(key), isDown); }

void ReleaseHeldKeys() { held.reset(); }

void BeginFrame() {
  std::erase_if(touches, [](const Touch& touch) { return touch.fingerId >= kFirstPinchFinger; });
  ApplyReports();
  // The wheel counts only while no real finger is down; otherwise its pinch is dropped, not kept
  // for later.
  if (touches.empty()) touches = pinch;
  pinch.clear();
  // The list is emptied before the handlers run, so a key reported by one of them waits for the
  // next frame.
  for (const Key key : std::exchange(keys, {})) keyDown.OnNext(key);
}

}  // namespace velmora::Input
