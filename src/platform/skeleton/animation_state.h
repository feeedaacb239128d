// Plays animations on numbered tracks. A higher track overrides what it keys; on one track, animations cross-fade.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/skeleton/skeleton.h"

namespace velmora {

// One playing of an animation.
struct TrackEntry {
  const SkeletalAnimation* animation = nullptr;  // none for the empty animation
  bool loop = false;
  float trackTime = 0;
  float timeScale = 1;
  float alpha = 1;
  float mixDuration = 0;

  // At the end of the animation, and of every round of a loop.
  std::function<void()> onComplete;
  // When another entry takes its place or its track is cleared. No event follows.
  std::function<void()> onInterrupt;

  std::string_view name() const { return animation ? animation->name : std::string_view(); }
  float animationEnd() const { return animation ? animation->duration : 0; }

 private:
  friend class AnimationState;

  std::shared_ptr<TrackEntry> _mixingFrom;
  float _mixTime = 0;
  float _delay = 0;
  int _completedRounds = 0;
};

class AnimationState {
 public:
  using Entry = std::shared_ptr<TrackEntry>;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

  // Replaces what plays and waits on the track. None, and no change, when the data lacks the animation.
  Entry SetAnimation(int track, std::string_view name, bool loop);
  // Fades the track out.
  Entry SetEmptyAnimation(int track, float mixDuration);
  // Starts `delay` seconds into the entry before it, or with a delay of 0 when that one has played through.
  Entry AddAnimation(int track, std::string_view name, bool loop, float delay = 0);

  Entry GetCurrent(int track) const;
  void ClearTrack(int track);
  void ClearTracks();
  // Clears them without raising any event.
  void DropTracks();

  // Events are raised last, so their handlers are free to change the tracks.
  void Update(float seconds);
  void Apply(Skeleton& skeleton) const;

 private:
  struct Track {
    Entry current;
    std::deque<Entry> queue;
  };

  Entry NewEntry(const SkeletalAnimation* animation, bool loop) const;
  Entry Replace(int track, Entry entry);
  void Start(Track& track, Entry entry);
  void Advance(Track& track, float seconds);
  void Interrupt(TrackEntry& entry);
  void RaiseEvents();
  static void Blend(const TrackEntry& entry, SkeletonPose& pose);

  std::shared_ptr<const SkeletonData> _data;
  std::map<int, Track> _tracks;
  std::vector<std::function<void()>> _events;
};

}  // namespace velmora
