#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "base/files.h"
#include "platform/app.h"
#include "platform/audio/audio.h"

namespace velmora {
namespace {

constexpr std::string_view kPathRoot = "Sound/";
// The build writes every clip as a plain WAV file in the mixer's own format, so the samples follow a fixed header.
constexpr size_t kWavHeaderSize = 44;

struct MappedFile {
  std::shared_ptr<const std::byte> bytes;
  size_t size = 0;
};

// The file's bytes, mapped rather than read: the pages of a long piece of music come from the file as it plays and
// are the system's to take back, where a copy would stay on the heap for as long as the music is held.
MappedFile Map(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return {};
  struct stat status{};
  const size_t size = fstat(file, &status) == 0 ? static_cast<size_t>(std::max<off_t>(status.st_size, 0)) : 0;
  void* bytes = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0) : MAP_FAILED;
  close(file);
  if (bytes == MAP_FAILED) return {};
  return {.bytes = {static_cast<const std::byte*>(bytes),
                    [size](const std::byte* mapped) { munmap(const_cast<std::byte*>(mapped), size); }},
          .size = size};
}

std::shared_ptr<const AudioClip> ReadClip(const std::string& path) {
  if (!path.starts_with(kPathRoot)) return nullptr;
  const auto file = SafeJoin(Platform::ContentFolder() + "/sound", path.substr(kPathRoot.size()) + ".wav");
  MappedFile mapped = file ? Map(*file) : MappedFile{};
  if (!mapped.bytes || mapped.size < kWavHeaderSize + sizeof(int16_t)) return nullptr;
  // The header's length is even, so the samples are aligned as the mapping is.
  const std::span samples(reinterpret_cast<const int16_t*>(mapped.bytes.get() + kWavHeaderSize),
                          (mapped.size - kWavHeaderSize) / sizeof(int16_t));
  return std::make_shared<AudioClip>(AudioClip{.path = path, .samples = samples, .storage = std::move(mapped.bytes)});
}

}  // namespace

std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& path) {
  // Shared while in use, for the whole process: a file read does not change while it runs.
  static std::map<std::string, std::weak_ptr<const AudioClip>> inUse;
  if (auto clip = inUse[path].lock()) return clip;
  auto clip = ReadClip(path);
  inUse[path] = clip;
  return clip;
}

}  // namespace velmora
