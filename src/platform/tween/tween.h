// Tweens: values that change over time, alone or in sequences.
//
//   co_await Tween::Fade(frame, 1, 0.1f).SetEase(Ease::OutBack).Finished();
//
// A tween plays by itself from the next frame on and reads its start value when it starts. It is dropped, without
// finishing, when its target is destroyed.
#pragma once

#include <functional>
#include <memory>

#include "base/observable.h"
#include "platform/geometry.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/ease.h"

namespace velmora {

class Widget;
class WorldObject;

enum class LoopType { Restart, Yoyo };
inline constexpr int kLoopForever = -1;

class Tween {
 public:
  // A tween that is already dead.
  Tween() = default;

  static Tween Fade(const SceneObject& target, float alpha, float seconds);
  static Tween Scale(const SceneObject& target, float scale, float seconds);
  static Tween Rotate(const SceneObject& target, float degrees, float seconds);
  static Tween Shift(const Widget& target, Vec2 offset, float seconds);
  static Tween Move(const Widget& target, Vec2 position, float seconds);
  static Tween MoveOnCanvas(const Widget& target, Vec2 position, float seconds);
  static Tween Move(const WorldObject& target, Vec3 position, float seconds);
  static Tween MoveLocal(const WorldObject& target, Vec3 position, float seconds);
  // Anything else: `apply` gets the eased value between `from` and `to`.
  static Tween Value(const SceneObject& target, float from, float to, float seconds, std::function<void(float)> apply);
  // An empty sequence. Its parts no longer play by themselves; one whose target is gone only takes its time.
  static Tween Sequence(const SceneObject& target);

  Tween Append(const Tween& part) const;
  // Starts together with the part appended last.
  Tween Join(const Tween& part) const;
  Tween Insert(float atSeconds, const Tween& part) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> callback) const;

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween IgnoreTimeScale() const;
  // A decoration that plays on and on may show fewer steps than there are frames: this many a second, all such
  // tweens at the same rate in the same frame.
  Tween SetStepsPerSecond(int steps) const;
  Tween OnComplete(std::function<void()> callback) const;

  // Emits when the tween has run to its end; a killed tween abandons it. Disposing the subscription kills the tween.
  Observable<Unit> Finished() const;
  // Emits however the tween ends.
  Observable<Unit> FinishedOrKilled() const;

  bool IsPlaying() const;
  void Kill() const;
  // Jumps to the end.
  void Complete() const;
  static void KillAll(const SceneObject& target);

  // For the frame loop.
  static void AdvanceAll(float seconds, float realSeconds);
  static void DropAll();

  struct State;

 private:
  explicit Tween(std::shared_ptr<State> state) : _state(std::move(state)) {}

  using Step = std::function<void(float)>;
  static Tween Start(const SceneObject& target, float seconds, std::function<Step()> begin);
  template <class Handle, class T>
  static Tween Towards(const Handle& target, T (Handle::*get)() const, void (Handle::*set)(T) const, T to,
                       float seconds);

  std::shared_ptr<State> _state;
};

}  // namespace velmora
