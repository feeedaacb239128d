/*
 * Runs a current entry and a queue on each numbered track. Update moves the clocks, starts queued
 * entries and collects callbacks, which RaiseEvents calls after the tracks have changed. A
 * replaced entry stays linked through _mixingFrom, and Blend follows that chain to cross-fade.
 * Apply starts from the reset pose and lays the tracks over it in ascending order.
 */
#include "platform/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {
namespace {

// With a length of 2 and a track time of 5, a loop stands at 1 and a single playing is held at 2.
float AnimationTime(const TrackEntry& entry) {
  const float end = entry.animationEnd();
  return entry.loop && end > 0 ? std::fmod(entry.trackTime, end) : std::min(entry.trackTime, end);
}

int RoundsPlayed(const TrackEntry& entry) {
  const float end = entry.animationEnd();
  if (entry.loop && end > 0) return static_cast<int>(entry.trackTime / end);
  return entry.trackTime >= end ? 1 : 0;
}

}  // namespace

AnimationState::Entry AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  const SkeletalAnimation* animation = _data->FindAnimation(name);
  return animation ? Replace(track, NewEntry(animation, loop)) : nullptr;
}

AnimationState::Entry AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  Entry entry = NewEntry(nullptr, false);
  entry->mixDuration = mixDuration;
  return Replace(track, std::move(entry));
}

AnimationState::Entry AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  const SkeletalAnimation* animation = _data->FindAnimation(name);
  // On an idle track there is nothing to wait for, so the delay is ignored.
  if (!animation || !GetCurrent(track)) return SetAnimation(track, name, loop);

  auto& [current, queue] = _tracks[track];
  const TrackEntry& before = queue.empty() ? *current : *queue.back();
  // A loop is left at the end of its present round: with a length of 2 and a track time of 5, two
  // rounds are done, so the delay becomes 3 * 2 = 6.
  const int rounds = before.loop ? RoundsPlayed(before) + 1 : 1;
  Entry entry = NewEntry(animation, loop);
  entry->_delay = delay > 0 ? delay : before.animationEnd() * static_cast<float>(rounds);
  return queue.emplace_back(std::move(entry));
}

AnimationState::Entry AnimationState::GetCurrent(int track) const {
  const auto found = _tracks.find(track);
  return found == _tracks.end() ? nullptr : found->second.current;
}

void AnimationState::ClearTrack(int track) {
  // Only the current entry hears of it; queued ones are dropped silently.
  if (const auto removed = _tracks.extract(track)) Interrupt(*removed.mapped().current);
  RaiseEvents();
}

void AnimationState::ClearTracks() {
  for (const auto& [number, track] : std::exchange(_tracks, {})) Interrupt(*track.current);
  RaiseEvents();
}

void AnimationState::DropTracks() {
  for (const auto& [number, track] : std::exchange(_tracks, {})) Interrupt(*track.current);
  _events.clear();
}

void AnimationState::Update(float seconds) {
  for (auto& [number, track] : _tracks) Advance(track, seconds);
  RaiseEvents();
}

void AnimationState::Apply(Skeleton& skeleton) const {
  skeleton.ResetPose();
  for (const auto& [number, track] : _tracks) Blend(*track.current, skeleton.pose);
}

AnimationState::Entry AnimationState::NewEntry(const SkeletalAnimation* animation, bool loop) const {
  auto entry = std::make_shared<TrackEntry>();
  entry->animation = animation;
  entry->loop = loop;
  entry->mixDuration = _data->defaultMix;
  return entry;
}

AnimationState::Entry AnimationState::Replace(int track, Entry entry) {
  _tracks[track].queue.clear();
  Start(_tracks[track], entry);
  // An onInterrupt handler may set another animation here, so the entry returned need not be the
  // current one any more.
  RaiseEvents();
  return entry;
}

void AnimationState::Start(Track& track, Entry entry) {
  if (const Entry& replaced = track.current) {
    Interrupt(*replaced);
    // What was replaced before it ever showed is nothing to fade from.
    const bool hasShown = replaced->_mixTime > 0;
    // If B replaces A and C replaces B before any update, B's mix time is still 0, so C fades from
    // A.
    entry->_mixingFrom = hasShown ? replaced : replaced->_mixingFrom;
  }
  track.current = std::move(entry);
}

void AnimationState::Advance(Track& track, float seconds) {
  // Entries being faded out keep moving too. Once a fade is over, its link is cut, which drops the
  // rest of the chain and ends the loop.
  for (TrackEntry* entry = track.current.get(); entry; entry = entry->_mixingFrom.get()) {
    entry->trackTime += seconds * entry->timeScale;
    entry->_mixTime += seconds;
    if (entry->_mixTime >= entry->mixDuration) entry->_mixingFrom = nullptr;
  }

  TrackEntry& current = *track.current;
  const int rounds = RoundsPlayed(current);
  // Raised once per update, even if a long step passes several rounds. It is collected before a
  // queued entry can start, because Interrupt clears onComplete.
  if (rounds > std::exchange(current._completedRounds, rounds) && current.onComplete) {
    _events.push_back(current.onComplete);
  }

  if (track.queue.empty() || current.trackTime < track.queue.front()->_delay) return;
  Entry next = std::move(track.queue.front());
  track.queue.pop_front();
  // Carries the overshoot on: with a delay of 2 and a track time of 2.1, the next entry begins at
  // 0.1.
  next->trackTime = current.trackTime - next->_delay;
  Start(track, std::move(next));
}

void AnimationState::Interrupt(TrackEntry& entry) {
  entry.onComplete = nullptr;
  if (auto handler = std::exchange(entry.onInterrupt, nullptr)) _events.push_back(std::move(handler));
}

void AnimationState::RaiseEvents() {
  // The list is moved out first, since a handler that changes a track gets back here and must not
  // see the same events again.
  for (const auto& handler : std::exchange(_events, {})) handler();
}

void AnimationState::Blend(const TrackEntry& entry, SkeletonPose& pose) {
  const bool isMixing = entry._mixingFrom && entry._mixTime < entry.mixDuration;
  // At full alpha and with no fade, the animation goes straight onto the pose, without the copy
  // made below.
  if (!isMixing && entry.alpha == 1) {
    if (entry.animation) pose.Apply(*entry.animation, AnimationTime(entry));
    return;
  }

  SkeletonPose own = pose;
  if (entry.animation) own.Apply(*entry.animation, AnimationTime(entry));
  // The pose still holds what the lower tracks gave. An alpha of 0.25 moves this entry's result
  // 0.75 of the way back to it.
  own.MoveTowards(pose, 1 - entry.alpha);
  if (isMixing) Blend(*entry._mixingFrom, pose);
  // The pose now has the outgoing entry applied. At 0.1 seconds into a mix of 0.2, it moves
  // halfway to the new one. An empty animation adds nothing of its own, so its track fades to the
  // tracks below.
  pose.MoveTowards(own, isMixing ? entry._mixTime / entry.mixDuration : 1);
}

}  // namespace velmora
