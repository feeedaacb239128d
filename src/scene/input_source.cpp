/*
 * Reads the touches once a frame and raises gestures on one subject per type, shared by all
 * instances. A single finger passes through Begin, Follow and End, with its state kept in members
 * between frames; two fingers raise Pinch instead. A press that began on the interface never sets
 * _isFirstTouchInEmptySpace, which holds back the rest of its gesture.
 */
#include "scene/input_source.h"

#include <array>

#include "base/scheduler.h"
#include "platform/input.h"
#include "platform/ui/canvas.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

constexpr double kDoubleTapTime = 0.3;
constexpr double kLongTapTime = 0.35;
// Counted at 160 dpi and scaled in Awake: on a 320 dpi screen a finger must travel more than 10
// window pixels.
constexpr float kDragStartDistanceCriteria = 5;
constexpr float kDefaultDpi = 160;
constexpr float kPinchGain = 10;

Subject<TouchInfo>& EventOf(InputSourceType type) {
  // One slot for each InputSourceType, indexed by its value; a new type needs a larger array.
  static std::array<Subject<TouchInfo>, 6> events;
  return events[static_cast<size_t>(type)];
}

void Raise(InputSourceType type, const TouchInfo& info) { EventOf(type).OnNext(info); }

float ViewportLength(Vec2 span) { return Vec2{span.x / kCanvasSize.x, span.y / kCanvasSize.y}.Length(); }

float GetPinchDeltaMag(const Touch& a, const Touch& b) {
  const Vec2 span = a.position - b.position;
  // Taking back both fingers' last moves gives the earlier span. With a at x 600 after moving +10
  // and b at 400 after moving -10, the span is 200 now and was 180, so the result is positive.
  return ViewportLength(span) - ViewportLength(span - a.deltaPosition + b.deltaPosition);
}

}  // namespace

Observable<TouchInfo> InputSource::On(InputSourceType type) { return EventOf(type).AsObservable(); }

void InputSource::Awake() {
  // In window pixels, as the finger's way is measured.
  _dragStartDistance = UIManager::ScaledDpi() / kDefaultDpi * kDragStartDistanceCriteria;
  OnUpdate([this] { Update(); });
}

void InputSource::Update() {
  if (!isEnabled) {
    // Forgotten here, so a finger still down when input is enabled again does not resume its
    // gesture.
    _isFirstTouchInEmptySpace = false;
    return;
  }
  _tapStartTime += Time::Delta();
  if (_tapStartTime >= kDoubleTapTime) _tapCount = 0;

  const std::span<const Touch> touches = Input::Touches();
  if (touches.size() == 1) {
    const Touch touch = touches.front();
    if (touch.phase == TouchPhase::Began && !touch.isOverUi) Begin(touch.position);
    if (!_isFirstTouchInEmptySpace) return;
    touch.phase == TouchPhase::Ended ? End(touch.position) : Follow(touch.position);
  } else if (touches.size() == 2 && !touches[0].isOverUi && !touches[1].isOverUi) {
    Raise(InputSourceType::Pinch, {.deltaMag = GetPinchDeltaMag(touches[0], touches[1]) * kPinchGain});
  } else if (touches.empty()) {
    _isFirstTouchInEmptySpace = false;
    // Ends a drag whose finger vanished without an Ended phase seen alone, as when two fingers
    // lift together. After End the flag is already false, so TapOut is not raised twice.
    if (std::exchange(_isDrag, false)) Raise(InputSourceType::TapOut, {});
  }
}

void InputSource::Begin(Vec2 position) {
  _isDrag = false;
  _isExecutedLongTapEvent = false;
  _isFirstTouchInEmptySpace = true;
  _longTapTimer = Time::RealNow();
  _basePosition = position;
  Raise(InputSourceType::TapStart, {.basePosition = position});
  // Only the first press restarts the clock. Presses at 0 and 0.2 s count to 2, and a release at
  // 0.25 s is a double tap; at 0.32 s Update has already cleared the count.
  if (_tapCount++ == 0) _tapStartTime = 0;
}

void InputSource::Follow(Vec2 position) {
  if (_isDrag) {
    Raise(InputSourceType::Drag, {.basePosition = _basePosition, .trackPosition = position});
  } else if (Distance(_basePosition, position) * Canvas::PixelScale() > _dragStartDistance) {
    _isDrag = true;
    // The anchor moves to where the drag was recognised, so the first Drag, a frame later at the
    // earliest, does not include the threshold distance.
    _basePosition = position;
  } else if (Time::RealNow() - _longTapTimer >= kLongTapTime && !_isExecutedLongTapEvent &&
             EventOf(InputSourceType::LongTap).HasObservers()) {
    _isExecutedLongTapEvent = true;
    Raise(InputSourceType::LongTap, {.basePosition = position});
  }
}

void InputSource::End(Vec2 position) {
  // A press held for 0.35 s or more ends in TapOut, even if nobody listened for LongTap.
  const bool isTap = !_isDrag && Time::RealNow() - _longTapTimer < kLongTapTime;
  _isDrag = false;
  _isFirstTouchInEmptySpace = false;
  Raise(isTap ? InputSourceType::Tap : InputSourceType::TapOut,
        {.basePosition = position, .isDoubleTap = _tapCount == 2});
}

}  // namespace velmora
