// The key-value settings store: integers, floats and texts under text keys, kept in one file.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace velmora {

// Changes reach the disk on their own a moment after they were made, away from the calling thread. The file is
// replaced in one step, so a crash leaves either the old or the new contents.
class SettingsStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

  // A file that cannot be read is set aside under another name, and the store starts empty.
  explicit SettingsStore(std::string file);
  ~SettingsStore();

  bool HasKey(std::string_view key) const;
  // The fallback answers for a missing key and for one that holds another kind of value.
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  const Entries& All() const { return _entries; }

  void Set(std::string_view key, Value value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Returns once everything is on disk.
  void Save();

 private:
  class Saver;

  Entries _entries;
  std::unique_ptr<Saver> _saver;
};

namespace Device {

// The store in the player's profile folder. Main thread only.
SettingsStore& Settings();
// Saves and lets go of the store; the next use opens that of the profile in force by then.
void CloseSettings();

}  // namespace Device
}  // namespace velmora
