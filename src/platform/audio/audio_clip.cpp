#include <cstring>

#include "base/files.h"
#include "platform/app.h"
#include "platform/audio/audio.h"

namespace velmora {
namespace {

constexpr std::string_view kPathRoot = "Sound/";
// The build writes every clip as a plain WAV file in the mixer's own format, so the samples follow a fixed header.
constexpr size_t kWavHeaderSize = 44;

std::shared_ptr<const AudioClip> ReadClip(const std::string& path) {
  if (!path.starts_with(kPathRoot)) return nullptr;
  const auto file = SafeJoin(Platform::ContentFolder() + "/sound", path.substr(kPathRoot.size()) + ".wav");
  const auto bytes = file ? TryReadFile(*file) : std::nullopt;
  if (!bytes || bytes->size() < kWavHeaderSize + sizeof(int16_t)) return nullptr;

  std::vector<int16_t> samples((bytes->size() - kWavHeaderSize) / sizeof(int16_t));
  std::memcpy(samples.data(), bytes->data() + kWavHeaderSize, samples.size() * sizeof(int16_t));
  return std::make_shared<AudioClip>(path, std::move(samples));
}

}  // namespace

std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& path) {
  static std::map<std::string, std::weak_ptr<const AudioClip>> inUse;
  if (auto clip = inUse[path].lock()) return clip;
  auto clip = ReadClip(path);
  inUse[path] = clip;
  return clip;
}

}  // namespace velmora
