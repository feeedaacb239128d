/*
 * Runs changes over time, alone or nested in sequences. Start lists a shared state, AdvanceAll
 * moves each listed tween on by the frame's seconds, Seek turns the elapsed time into a loop and a
 * time within it, and Show applies the eased progress and seeks the parts. A part leaves the list
 * and is driven by its sequence alone. Handles share the state, so the chained setters change the
 * tween itself, and they do nothing on an empty handle.
 */
#include "platform/tween/tween.h"

#include <limits>

#include "base/log.h"
#include "base/scheduler.h"
#include "platform/motion.h"
#include "platform/ui/widget.h"
#include "platform/world/world_object.h"

namespace velmora {

struct Tween::State {
  struct Part {
    // Seconds from the start of one loop of the sequence; the parts are kept sorted by it.
    float start;
    std::shared_ptr<State> tween;
  };
  enum class Phase { Playing, Finished, Killed };

  SceneObject target;
  float duration = 0;  // Of one loop.
  // Makes the step when the tween is first shown, so a starting value is read after the delay, not
  // when the tween is set up. It is used up by that, and later loops start from the same value.
  std::function<Step()> begin;
  Step step;
  std::vector<Part> parts;
  // Where Join puts its part: the start of the part appended last.
  float lastAppendedAt = 0;

  Ease ease = kDefaultEase;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool ignoresTimeScale = false;
  bool isPart = false;
  int stepsPerSecond = 0;
  int64_t lastStep = -1;

  Phase phase = Phase::Playing;
  float elapsed = 0;
  int loop = 0;
  std::function<void()> onComplete;
  Completer<bool> hasFinished;

  // The delay counts once, not per loop: delay 1, duration 2 and 3 loops make 7 seconds.
  float Length() const {
    return loops == kLoopForever ? std::numeric_limits<float>::infinity()
                                 : delay + duration * static_cast<float>(loops);
  }

  // Shows the tween as it is `time` seconds after its start. True once that is its end.
  bool Seek(float time) {
    if (time < delay) return false;
    // A tween without duration ends at its first showing, whatever its loops, which also keeps the
    // division below from dividing by zero.
    const bool isAtEnd = time >= Length() || duration <= 0;
    // With delay 1, duration 2 and 3 loops, time 4.5 falls in loop 1, at 1.5 seconds into it.
    const int loopNow = isAtEnd ? std::max(loops, 1) - 1 : static_cast<int>((time - delay) / duration);
    if (loopNow != loop) {
      // Finishes the loop being left, so that a long frame skips neither its end value nor its
      // last parts. Loops that lie wholly within one frame are passed over.
      Show(duration);
      loop = loopNow;
      if (loopType == LoopType::Restart) Rewind();
    }
    Show(isAtEnd ? duration : time - delay - duration * static_cast<float>(loop));
    return isAtEnd;
  }

  void Show(float time) {
    const bool isBackwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    // In an odd loop of a Yoyo the time runs down: with duration 2, 0.5 seconds into the loop
    // shows the moment 1.5.
    if (isBackwards) return ShowBackwards(duration - time);
    if (begin) step = std::exchange(begin, {})();
    // The step is copied because it may end this very tween, and Forget would then destroy the
    // function while it runs.
    if (const Step apply = step) apply(Eased(ease, duration > 0 ? time / duration : 1));
    // A part's callback may kill this sequence, which empties the list, so the size and phase are
    // looked at on each turn and the part is held by a copy.
    for (size_t index = 0; index < parts.size() && phase == Phase::Playing; ++index) {
      const auto [start, part] = parts[index];
      if (part->phase != Phase::Playing || !part->target || time < start) continue;
      // Rounding must not keep the last part from its end.
      if (part->Seek(time >= duration ? part->Length() : time - start)) part->End(Phase::Finished);
    }
  }

  // Parts go from last to first, so where two change the same property the earlier one has the
  // last word, as it should before the later one starts. A part not yet begun at this time is put
  // at its start, and one already past its end is left alone. No part is ended here, so completion
  // callbacks stay silent.
  void ShowBackwards(float time) {
    if (const Step apply = step) apply(Eased(ease, duration > 0 ? time / duration : 1));
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
      State& tween = *part->tween;
      const float inPart = time - part->start - tween.delay;
      if (tween.target && inPart < tween.duration) tween.ShowBackwards(std::max(inPart, 0.f));
    }
    Rewind();
  }

  // Lets finished parts play again in the next loop, at every depth. Killed parts stay dead, and
  // the steps already made are kept.
  void Rewind() {
    for (const Part& part : parts) {
      if (part.tween->phase == Phase::Finished) part.tween->phase = Phase::Playing;
      part.tween->loop = 0;
      part.tween->Rewind();
    }
  }

  // Only the first end counts. The phase is set before the callback runs, so a callback that kills
  // its own tween changes nothing.
  void End(Phase end) {
    if (phase != Phase::Playing) return;
    phase = end;
    if (const auto callback = onComplete; callback && end == Phase::Finished) callback();
    // A part may be played again by a looping sequence.
    if (!isPart) Forget();
    hasFinished.Complete(end == Phase::Finished);
  }

  // Drops the callbacks, which may hold whoever holds this tween.
  void Forget() {
    begin = {};
    step = {};
    onComplete = {};
    // The list is taken out before the parts end, so code that runs meanwhile finds it empty.
    // Forget is called on each part as well, because End leaves a part its callbacks and returns
    // at once for a finished one.
    for (const Part& part : std::exchange(parts, {})) {
      part.tween->End(Phase::Killed);
      part.tween->Forget();
    }
  }

  // Ends without a word to anyone: those who wait are unwound.
  void Drop() {
    phase = Phase::Killed;
    Forget();
    std::exchange(hasFinished, {});
  }
};

namespace {

using Phase = Tween::State::Phase;

// Owns the running tweens, so one plays on when its maker keeps no handle.
std::vector<std::shared_ptr<Tween::State>> playing;

// An exception from a step or callback costs only this tween; the rest of the frame's tweens still
// advance.
void Advance(Tween::State& tween, float seconds) {
  try {
    tween.elapsed += seconds;
    if (tween.stepsPerSecond > 0) {
      // The time is added up before this, so a held-back step catches up later. At 4 steps a
      // second, clock times 1.30 and 1.45 both give step 5, and the second shows nothing; 1.50
      // gives step 6.
      const auto step = static_cast<int64_t>(std::floor(Time::Now() * tween.stepsPerSecond));
      if (std::exchange(tween.lastStep, step) == step) return;
    }
    if (tween.Seek(tween.elapsed)) tween.End(Phase::Finished);
  } catch (const std::exception& error) {
    LogError(std::string("A tween failed: ") + error.what());
    tween.Drop();
  }
}

}  // namespace

Tween Tween::Start(const SceneObject& target, float seconds, std::function<Step()> begin) {
  auto state = std::make_shared<State>(State{.target = target, .duration = seconds, .begin = std::move(begin)});
  playing.push_back(state);
  return Tween(std::move(state));
}

template <class Handle, class T>
Tween Tween::Towards(const Handle& target, T (Handle::*get)() const, void (Handle::*set)(T) const, T to,
                     float seconds) {
  return Start(target, seconds, [=] {
    // The current value is read once, when the outer function runs. At the end the target value is
    // set as given, free of the rounding of Lerp.
    return
        [=, from = (target.*get)()](float progress) { (target.*set)(progress == 1 ? to : Lerp(from, to, progress)); };
  });
}

Tween Tween::Fade(const SceneObject& target, float alpha, float seconds) {
  return Towards(target, &SceneObject::Alpha, &SceneObject::SetAlpha, alpha, seconds);
}

Tween Tween::Scale(const SceneObject& target, float scale, float seconds) {
  return Towards(target, &SceneObject::Scale, &SceneObject::SetScale, scale, seconds);
}

Tween Tween::Rotate(const SceneObject& target, float degrees, float seconds) {
  return Towards(target, &SceneObject::Rotation, &SceneObject::SetRotation, degrees, seconds);
}

Tween Tween::Shift(const Widget& target, Vec2 offset, float seconds) {
  return Towards(target, &Widget::Offset, &Widget::SetOffset, offset, seconds);
}

Tween Tween::Move(const Widget& target, Vec2 position, float seconds) {
  return Towards(target, &Widget::Position, &Widget::SetPosition, position, seconds);
}

Tween Tween::MoveOnCanvas(const Widget& target, Vec2 position, float seconds) {
  return Towards(target, &Widget::CanvasPosition, &Widget::SetCanvasPosition, position, seconds);
}

Tween Tween::Move(const WorldObject& target, Vec3 position, float seconds) {
  return Towards(target, &WorldObject::Position, &WorldObject::SetPosition, position, seconds);
}

Tween Tween::MoveLocal(const WorldObject& target, Vec3 position, float seconds) {
  return Towards(target, &WorldObject::LocalPosition, &WorldObject::SetLocalPosition, position, seconds);
}

Tween Tween::Value(const SceneObject& target, float from, float to, float seconds, std::function<void(float)> apply) {
  return Start(target, seconds,
               [=] { return [=](float progress) { apply(progress == 1 ? to : Lerp(from, to, progress)); }; });
}

// Starts with no length and no step of its own; Insert stretches it as parts come in.
Tween Tween::Sequence(const SceneObject& target) { return Start(target, 0, {}); }

// Appending A of 2 s, joining B of 3 s and appending C of 1 s puts A and B at 0 and C at 3, for 4
// s in all.
Tween Tween::Append(const Tween& part) const {
  if (_state) _state->lastAppendedAt = _state->duration;
  return Join(part);
}

Tween Tween::Join(const Tween& part) const { return Insert(_state ? _state->lastAppendedAt : 0, part); }

// The part's length is read now, so its delay and loops must be set before it is put in. Parts
// with equal starts keep the order in which they were added. A part that loops forever makes the
// sequence endless too.
Tween Tween::Insert(float atSeconds, const Tween& part) const {
  if (!_state || !part._state) return *this;
  part._state->isPart = true;
  const auto later = std::ranges::upper_bound(_state->parts, atSeconds, {}, &State::Part::start);
  _state->parts.insert(later, {atSeconds, part._state});
  _state->duration = std::max(_state->duration, atSeconds + part._state->Length());
  return *this;
}

Tween Tween::AppendInterval(float seconds) const { return _state ? Append(Start(_state->target, seconds, {})) : *this; }

// A tween of no length completes as soon as the sequence reaches it, which runs the callback. It
// runs again in each restarted loop, but not while a Yoyo goes backwards.
Tween Tween::AppendCallback(std::function<void()> callback) const {
  return _state ? Append(Start(_state->target, 0, {}).OnComplete(std::move(callback))) : *this;
}

Tween Tween::SetEase(Ease ease) const {
  if (_state) _state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (_state) _state->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (_state) std::tie(_state->loops, _state->loopType) = std::pair(count, type);
  return *this;
}

Tween Tween::IgnoreTimeScale() const {
  if (_state) _state->ignoresTimeScale = true;
  return *this;
}

Tween Tween::SetStepsPerSecond(int steps) const {
  if (_state) _state->stepsPerSecond = steps;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (_state) _state->onComplete = std::move(callback);
  return *this;
}

Observable<Unit> Tween::Finished() const {
  if (!_state) return {};
  // The phase is looked at on subscription, not when this is called. Whoever stops listening kills
  // the tween, which has no effect once it has finished.
  return Observable<Unit>::Defer([tween = *this] {
    if (tween._state->phase == Phase::Killed) return Observable<Unit>::Empty();
    return tween._state->hasFinished.AsObservable()
        .Where([](bool hasFinished) { return hasFinished; })
        .AsUnit()
        .Finally([tween] { tween.Kill(); });
  });
}

// Unlike Finished, this emits after a kill as well, and giving up the wait leaves the tween
// playing.
Observable<Unit> Tween::FinishedOrKilled() const {
  return IsPlaying() ? _state->hasFinished.AsObservable().Maybe().AsUnit() : Observable<Unit>::Return();
}

bool Tween::IsPlaying() const { return _state && _state->phase == Phase::Playing && _state->target; }

void Tween::Kill() const {
  // The copy keeps the state alive while callbacks run, even if they let go of this handle.
  if (const auto state = _state) state->End(Phase::Killed);
}

void Tween::Complete() const {
  // An endless tween has no end to jump to, so it is killed, as is one whose target is gone.
  if (!IsPlaying() || _state->loops == kLoopForever) return Kill();
  Advance(*std::shared_ptr(_state), _state->Length());
}

void Tween::KillAll(const SceneObject& target) {
  // Goes over a copy, since ending a tween can run code that starts others and so changes the
  // list. Parts are left to their sequences.
  for (const std::shared_ptr<State>& tween : std::vector(playing)) {
    if (!tween->isPart && tween->target == target) tween->End(Phase::Killed);
  }
}

void Tween::AdvanceAll(float seconds, float realSeconds) {
  // Tweens that start meanwhile wait for the next frame.
  for (size_t index = 0, count = playing.size(); index < count; ++index) {
    // Held by a copy and found by index, because a callback may add tweens and make the vector
    // move its contents.
    const std::shared_ptr<State> tween = playing[index];
    if (tween->isPart || tween->phase != Phase::Playing) continue;
    tween->target ? Advance(*tween, tween->ignoresTimeScale ? realSeconds : seconds) : tween->Drop();
  }
  // Removal waits until the loop is over, so that the indices in it stay right.
  std::erase_if(playing, [](const auto& tween) { return tween->isPart || tween->phase != Phase::Playing; });
  // Tweens that step, as the life of a garden at rest does, ask for no frames in between.
  const bool isMoving = std::ranges::any_of(playing, [](const auto& tween) { return tween->stepsPerSecond <= 0; });
  if (isMoving) Platform::NoteMotion();
}

void Tween::DropAll() {
  // Letting go of callbacks may run code that starts new tweens, so this repeats until none are
  // left.
  while (!playing.empty()) {
    for (const std::shared_ptr<State>& tween : std::exchange(playing, {})) tween->Drop();
  }
}

}  // namespace velmora
