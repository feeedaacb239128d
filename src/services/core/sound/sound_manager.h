// The app's audio: two music players, an effect player, and the volumes that the player has set.
#pragma once

#include <memory>
#include <string>

#include "base/lifetime.h"
#include "base/observable.h"
#include "platform/audio/audio.h"

namespace velmora {

// Loops one piece of music at a time. Times are in seconds.
class BGMPlayer {
 public:
  // The piece that already plays goes on as it is.
  void Play(const std::string& filePath, float volume = 1, float fadeTime = 0);
  void Stop(float fadeTime = 0);
  // Disposing it ends the fade where it is.
  Observable<Unit> FadeObservable(float endVolume, float fadeTime);

  void Volume(float volume) { _source.SetVolume(volume); }
  float Volume() const { return _source.Volume(); }
  void Pause() { _source.SetPaused(true); }
  void UnPause() { _source.SetPaused(false); }
  bool IsPlaying() const { return _source.IsPlaying(); }
  // Loads the clip, as a play of it would: a missing one is told.
  bool IsSameClipPlaying(const std::string& filePath) const;

 private:
  AudioSource _source{MixerGroup::Bgm};
  std::shared_ptr<const AudioClip> _clip;
  Subscription _fade;
};

class SFXPlayer {
 public:
  // Plays nothing just after another effect, so that they do not pile up. False only when there is no such clip.
  bool Play(const std::string& filePath, float volume = 1);
  // Plays whatever came before.
  bool ForcePlay(const std::string& filePath, bool isStopCurrentSfx);
  void Stop() { _source.Stop(); }
  bool IsPlaying() const { return _source.IsPlaying(); }

 private:
  AudioSource _source{MixerGroup::Se};
  double _blockedUntil = 0;
};

namespace SoundManager {

// The garden's music.
BGMPlayer& Bgm();
// The music of the screens that replace or overlay the garden's.
BGMPlayer& SubBgm();
SFXPlayer& Sfx();

// Each stores the setting and applies it. Volumes run from 0 to 1.
void SetBgmVolume(float volume);
void SetBgmMute(bool isMute);
void SetSeVolume(float volume);
void SetSeMute(bool isMute);
void SetVoiceVolume(float volume);
void SetVoiceMute(bool isMute);
void ApplyStoredVolumes();

float VolumeToDecibel(float volume);

}  // namespace SoundManager
}  // namespace velmora
