/*
 * Plays looped music and short effects, and turns the stored volume and mute settings into mixer
 * levels. A music player keeps its current clip and at most one running fade; the clip is empty
 * from the moment a stop is asked for, even while the sound still fades out. Effects pass a time
 * gate that all clips of the player share. A change of volume or mute is stored first, and the
 * level is then worked out from both stored values.
 */
#include "services/core/sound/sound_manager.h"

#include "base/log.h"
#include "base/process_state.h"
#include "base/scheduler.h"
#include "base/strings.h"
#include "prefs/config.h"

namespace velmora {
namespace {

namespace Config = LocalPrefsUtil::Config;

constexpr float kFadeInStartVolume = 0.0625f;
constexpr double kEffectIntervalSeconds = 0.25;

// Muting leaves the stored volume alone, so unmuting brings the old level back, and a volume
// changed while muted is stored but stays unheard.
struct VolumeSetting {
  MixerGroup group;
  LocalPrefsUtil::FloatKey volume;
  LocalPrefsUtil::FlagKey mute;

  void Apply() const { AudioMixer::SetDecibels(group, SoundManager::VolumeToDecibel(mute.Get() ? 0 : volume.Get())); }

  void SetVolume(float value) const {
    volume.Set(value);
    Apply();
  }

  void SetMute(bool isMute) const {
    mute.Set(isMute);
    Apply();
  }
};

constexpr VolumeSetting kBgm{MixerGroup::Bgm, Config::BgmVolume, Config::BgmMute};
constexpr VolumeSetting kSe{MixerGroup::Se, Config::SeVolume, Config::SeMute};
constexpr VolumeSetting kVoice{MixerGroup::Voice, Config::VoiceVolume, Config::VoiceMute};

// Clips are built-in resources, whose loads tell of a missing one as every such load does.
std::shared_ptr<const AudioClip> LoadClip(const std::string& filePath) {
  if (filePath.empty()) {
    LogError("ResourceManager Error :: LoadAsset - Invalid Path: " + filePath);
    return nullptr;
  }
  auto clip = LoadAudioClip(filePath);
  if (!clip) LogWarning("Fail LoadAsset<T> Path : " + ToLower(Replace(filePath, "\\", "/")));
  return clip;
}

}  // namespace

void BGMPlayer::Play(const std::string& filePath, float volume, float fadeTime) {
  // A pending fade-out ends first, where it stands, whatever this call then plays: its stop does not happen.
  if (!_clip) _fade.Dispose();
  auto clip = LoadClip(filePath);
  if (!clip) return LogError("Unabled to load requested BGM Asset : " + filePath);
  // Compares the loaded clips, not the paths. Music that is already playing goes on with its
  // present volume and fade; the volume and fade time of this call are ignored.
  if (clip == _clip) return Log("同じBGMを再生。FilePath : " + filePath);

  _fade.Dispose();
  // Must come before the fade is made, which takes the volume it finds as its starting point.
  Volume(fadeTime > 0 ? kFadeInStartVolume : volume);
  if (fadeTime > 0) _fade = FadeObservable(volume, fadeTime).Subscribe();
  _clip = std::move(clip);
  _source.PlayLooped(_clip);
}

bool BGMPlayer::IsSameClipPlaying(const std::string& filePath) const {
  const auto clip = LoadClip(filePath);
  return clip && clip == _clip;
}

void BGMPlayer::Stop(float fadeTime) {
  // Emptied at once, so asking for the same music during the fade-out starts it again instead of
  // being taken for a repeat.
  _clip.reset();
  _fade.Dispose();
  if (fadeTime <= 0) return _source.Stop();
  // The source stops only when the fade completes; the volume is then 0, and the next Play sets it
  // anew.
  _fade = FadeObservable(0, fadeTime).Subscribe([this] { _source.Stop(); });
}

// Moves in a straight line over time: from 0.0625 to 1 in 2 seconds, the volume is 0.53125 after 1
// second. A time of 0 skips the loop and sets the end volume directly.
Observable<Unit> BGMPlayer::FadeObservable(float endVolume, float fadeTime) {
  const float startVolume = Volume();
  for (float elapsed = 0; elapsed < fadeTime; elapsed += Time::Delta()) {
    Volume(std::lerp(startVolume, endVolume, elapsed / fadeTime));
    co_await NextFrame();
  }
  // The last frame seldom falls exactly on the end time, so the end volume is set outright.
  Volume(endVolume);
  co_return {};
}

// The result tells whether the clip could be loaded, not whether it was heard. After an effect at
// 10.0 seconds, one at 10.1 is dropped and still returns true; one at 10.25 plays.
bool SFXPlayer::Play(const std::string& filePath, float volume) {
  auto clip = LoadClip(filePath);
  if (!clip) {
    LogWarning("Unabled to load requested SFX Asset : " + filePath);
    return false;
  }
  if (Time::Now() < _blockedUntil) return true;
  _source.PlayOneShot(std::move(clip), volume);
  _blockedUntil = Time::Now() + kEffectIntervalSeconds;
  return true;
}

bool SFXPlayer::ForcePlay(const std::string& filePath, bool isStopCurrentSfx) {
  // Opens the gate for this call; Play closes it again for the next interval once the effect has
  // started.
  _blockedUntil = 0;
  if (isStopCurrentSfx) Stop();
  return Play(filePath);
}

namespace SoundManager {

// What one use of the process left playing stops with it.
BGMPlayer& Bgm() {
  static Resettable<BGMPlayer> player;
  return *player;
}

BGMPlayer& SubBgm() {
  static Resettable<BGMPlayer> player;
  return *player;
}

SFXPlayer& Sfx() {
  static Resettable<SFXPlayer> player;
  return *player;
}

void SetBgmVolume(float volume) { kBgm.SetVolume(volume); }
void SetBgmMute(bool isMute) { kBgm.SetMute(isMute); }
void SetSeVolume(float volume) { kSe.SetVolume(volume); }
void SetSeMute(bool isMute) { kSe.SetMute(isMute); }
void SetVoiceVolume(float volume) { kVoice.SetVolume(volume); }
void SetVoiceMute(bool isMute) { kVoice.SetMute(isMute); }

// Each stored volume is set again as the player's setting, so a first start stores the defaults it applies.
void ApplyStoredVolumes() {
  // Setting the volume also applies the stored mute, so a muted group stays silent.
  for (const VolumeSetting& setting : {kBgm, kSe, kVoice}) setting.SetVolume(setting.volume.Get());
}

// Half volume gives about -6 decibels and full volume 0; anything above 1 is held at 0. The
// negated test also sends NaN to silence, and keeps 0 away from the logarithm.
float VolumeToDecibel(float volume) {
  if (!(volume > 0)) return AudioMixer::kSilentDecibels;
  return std::clamp(20 * std::log10(volume), AudioMixer::kSilentDecibels, 0.0f);
}

}  // namespace SoundManager
}  // namespace velmora
