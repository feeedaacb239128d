/*
 * Sums all playing voices into 16-bit samples on demand. An AudioSource registers its state with
 * the one mixer of the process for as long as it lives; its methods change that state, and Render
 * walks the registered states from the output thread. Whatever changes shared state takes the
 * mixer's lock first, as Render does.
 */
#include "platform/audio/audio.h"

#include <mutex>
#include <vector>

#include "base/scheduler.h"
#include "platform/app.h"
#include "platform/qt/desktop.h"

namespace velmora {
namespace {

struct Voice {
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  // On the platform's clock, which also runs when no device takes the samples. Nothing for a loop.
  std::optional<double> endsAt;
  size_t position = 0;

  bool IsOver() const { return endsAt && *endsAt <= Time::RealNow(); }

  void AddTo(std::span<float> mix, float gain) {
    const std::span<const int16_t> samples = clip->samples;
    for (float& sum : mix) {
      // A one-shot that has run out leaves the rest of the buffer as it is, while a loop starts
      // again within the same buffer. The rewind relies on the clip having at least one sample.
      if (position == samples.size()) {
        if (endsAt) return;
        position = 0;
      }
      sum += samples[position++] * volume * gain;
    }
  }
};

struct Mixer {
  std::mutex mutex;
  // Sized by the last enumerator, so MixerGroup::Voice has to stay last. Every group starts at 0
  // decibels, a gain of 1.
  std::array<float, static_cast<size_t>(MixerGroup::Voice) + 1> decibels{};
  std::vector<AudioSource::State*> sources;

  float& DecibelsOf(MixerGroup group) { return decibels[static_cast<size_t>(group)]; }
  float GainOf(MixerGroup group) {
    // Decibels of amplitude: -20 gives a gain of 0.1. At -80 the formula would still give 0.0001,
    // so that level and all below it are cut to exact silence.
    return DecibelsOf(group) <= AudioMixer::kSilentDecibels ? 0 : std::pow(10.0f, DecibelsOf(group) / 20);
  }
};

Mixer& TheMixer() {
  static Mixer mixer;
  return mixer;
}

[[nodiscard]] std::unique_lock<std::mutex> LockMixer() { return std::unique_lock(TheMixer().mutex); }

void WakeOutput() {
  if (!Platform::IsHeadless()) Desktop::StartAudioOutput();
}

}  // namespace

// The main thread changes this under the mixer's lock; the output thread only moves the voices' positions.
struct AudioSource::State {
  MixerGroup group{};
  float volume = 1;
  bool isPaused = false;
  std::vector<Voice> voices;
};

void AudioMixer::SetDecibels(MixerGroup group, float decibels) {
  const auto lock = LockMixer();
  TheMixer().DecibelsOf(group) = decibels;
}

float AudioMixer::Decibels(MixerGroup group) { return TheMixer().DecibelsOf(group); }

void AudioMixer::Render(std::span<int16_t> samples) {
  std::vector<float> mix(samples.size());
  const auto lock = LockMixer();
  Mixer& mixer = TheMixer();
  for (AudioSource::State* source : mixer.sources) {
    if (source->isPaused) continue;
    const float gain = source->volume * mixer.GainOf(source->group) * mixer.GainOf(MixerGroup::Master);
    for (Voice& voice : source->voices) voice.AddTo(mix, gain);
  }
  // Clamped only once all voices are summed: two samples of 30000 make 60000, which comes out as
  // 32767 instead of wrapping round to a negative value.
  std::ranges::transform(mix, samples.begin(),
                         [](float sum) { return static_cast<int16_t>(std::clamp<float>(sum, INT16_MIN, INT16_MAX)); });
}

AudioSource::AudioSource(MixerGroup group) : _state(std::make_unique<State>(group)) {
  const auto lock = LockMixer();
  TheMixer().sources.push_back(_state.get());
}

AudioSource::~AudioSource() {
  const auto lock = LockMixer();
  // The state is freed after this body, when the lock is already released, so it has to leave the
  // list here or Render would follow a dangling pointer.
  std::erase(TheMixer().sources, _state.get());
}

float AudioSource::Volume() const { return _state->volume; }

void AudioSource::SetVolume(float volume) {
  const auto lock = LockMixer();
  _state->volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::PlayLooped(std::shared_ptr<const AudioClip> clip) {
  WakeOutput();
  const auto lock = LockMixer();
  _state->voices = {{.clip = std::move(clip)}};
  _state->isPaused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
  WakeOutput();
  // Worked out before the clip is moved into its voice below. The clip must not be null.
  const double endsAt = Time::RealNow() + clip->Seconds();
  const auto lock = LockMixer();
  // Render leaves finished voices in the list, so they are cleared out here before another one
  // joins.
  std::erase_if(_state->voices, [](const Voice& voice) { return voice.IsOver(); });
  _state->voices.push_back({std::move(clip), volume, endsAt});
}

void AudioSource::SetPaused(bool isPaused) {
  const auto lock = LockMixer();
  _state->isPaused = isPaused;
}

void AudioSource::Stop() {
  const auto lock = LockMixer();
  _state->voices.clear();
}

bool AudioSource::IsPlaying() const {
  // An empty list counts as all over, so a source that was stopped or has never played reports
  // false.
  return !_state->isPaused && !std::ranges::all_of(_state->voices, &Voice::IsOver);
}

}  // namespace velmora
