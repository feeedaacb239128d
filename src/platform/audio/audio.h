// Clips, the sources that play them and the mixer that sums them. Without an audio device, or without a window, all of
// it behaves the same and stays silent.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace velmora {

// Clips and output alike are 16-bit mono at this rate.
inline constexpr int kAudioSampleRate = 24'000;

struct AudioClip {
  std::string path;
  std::span<const int16_t> samples;
  // What holds the samples.
  std::shared_ptr<const void> storage;

  double Seconds() const { return static_cast<double>(samples.size()) / kAudioSampleRate; }
};

// A built-in clip such as "Sound/SE/Common/ButtonClick"; null when there is none. It is freed with its last user.
std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& path);

enum class MixerGroup { Master, Bgm, Se, Voice };

namespace AudioMixer {

inline constexpr float kSilentDecibels = -80;

void SetDecibels(MixerGroup group, float decibels);
float Decibels(MixerGroup group);

// Fills `samples` with what sounds next. The output device calls this from its own thread.
void Render(std::span<int16_t> samples);

}  // namespace AudioMixer

class AudioSource {
 public:
  explicit AudioSource(MixerGroup group);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  float Volume() const;
  void SetVolume(float volume);

  // Replaces whatever sounds.
  void PlayLooped(std::shared_ptr<const AudioClip> clip);
  // Sounds over whatever sounds.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume);
  void SetPaused(bool isPaused);
  void Stop();
  bool IsPlaying() const;

  struct State;

 private:
  std::unique_ptr<State> _state;
};

}  // namespace velmora
