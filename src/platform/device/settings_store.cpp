/*
 * Holds typed preferences in memory and writes them to a JSON file in the background. The getters
 * read the map directly; changes go through Saver::Change, which marks the entries dirty and wakes
 * a thread that saves after a short delay. Save writes at once on the caller's thread, and
 * destroying the store writes what is still pending. Device::Settings opens the profile's store on
 * first use and CloseSettings destroys it.
 */
#include "platform/device/settings_store.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "platform/app.h"

namespace velmora {
namespace {

// Long enough to gather a burst of changes into one write.
constexpr std::chrono::milliseconds kSaveDelay{250};

// Separate maps keep each value's type, since a bare 1 in JSON would not tell an int from a float.
struct SettingsFile {
  std::map<std::string, int32_t> ints;
  std::map<std::string, float> floats;
  std::map<std::string, std::string> texts;
  VELMORA_FIELDS(ints, floats, texts)
  VELMORA_REQUIRED(ints, floats, texts)
};

std::string Encode(const SettingsStore::Entries& entries) {
  SettingsFile file;
  for (const auto& [key, value] : entries) {
    if (const auto* number = std::get_if<int32_t>(&value)) file.ints[key] = *number;
    // JSON has no notation for infinity or NaN, so these are saved as 0, while the value in memory
    // stays as it is.
    if (const auto* real = std::get_if<float>(&value)) file.floats[key] = std::isfinite(*real) ? *real : 0;
    if (const auto* text = std::get_if<std::string>(&value)) file.texts[key] = *text;
  }
  return ToJson(file, JsonStyle::Indented);
}

SettingsStore::Entries Decode(std::string_view json) {
  const auto file = FromJson<SettingsFile>(json);
  SettingsStore::Entries entries;
  // insert does not replace, so a key found in several sections keeps its int first, then its
  // float.
  entries.insert(file.ints.begin(), file.ints.end());
  entries.insert(file.floats.begin(), file.floats.end());
  entries.insert(file.texts.begin(), file.texts.end());
  return entries;
}

// Tries ".damaged", then ".damaged2", ".damaged3" and so on, so that earlier copies survive.
// Moving the file matters because the next save writes to the original path.
std::string SetAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int copy = 2; FileExists(aside); ++copy) aside = Format("{0}.damaged{1}", path, copy);
  std::filesystem::rename(path, aside);
  return aside;
}

SettingsStore::Entries Load(const std::string& path) {
  if (!FileExists(path)) return {};
  try {
    return Decode(ReadFile(path));
  } catch (const std::runtime_error& error) {
    LogError(Format("The settings could not be read ({0}) and were set aside as {1}", error.what(), SetAside(path)));
    return {};
  }
}

template <class T>
const T* Find(const SettingsStore::Entries& entries, std::string_view key) {
  const auto found = entries.find(key);
  // A value of another type counts as absent, so GetInt on a float returns the fallback even
  // though HasKey is true.
  return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

// Only the owning thread changes the entries, so it reads them freely and locks only to change them.
class SettingsStore::Saver {
 public:
  Saver(std::string path, const Entries& entries) : _path(std::move(path)), _entries(entries) {}

  ~Saver() {
    // Assigning an empty jthread asks the old one to stop and joins it. Only then does the last
    // save pick up changes that were still waiting out the delay.
    _thread = {};
    SaveQuietly();
  }

  void Change(const std::function<void()>& change) {
    const std::lock_guard lock(_entriesMutex);
    change();
    _isDirty = true;
    // The thread starts with the first change, so a store that is only read never has one.
    if (!_thread.joinable()) _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    _changed.notify_one();
  }

  void Save() {
    // Held from the snapshot to the end of the write. Otherwise the owner and the thread could
    // overlap, and an older snapshot could replace a newer file.
    const std::lock_guard writing(_fileMutex);
    const auto snapshot = TakeSnapshot();
    if (!snapshot) return;
    // Set before the write and cleared after it, so an exception leaves it set and the next Save
    // tries again even without a new change.
    _hasFailed = true;
    WriteFileAtomically(_path, Encode(*snapshot));
    _hasFailed = false;
  }

 private:
  std::optional<Entries> TakeSnapshot() {
    const std::lock_guard lock(_entriesMutex);
    // The exchange comes first so that the dirty flag is cleared in every case. A change made
    // during the write sets it again and leads to another save.
    if (!std::exchange(_isDirty, false) && !_hasFailed) return std::nullopt;
    return _entries;
  }

  void SaveQuietly() {
    try {
      Save();
    } catch (const FileError& error) {
      LogError(Format("The settings could not be saved: {0}", error.what()));
    }
  }

  bool WaitUntilDue(const std::stop_token& stop) {
    std::unique_lock lock(_entriesMutex);
    _changed.wait(lock, stop, [this] { return _isDirty; });
    // The predicate is never true, so further changes do not cut the delay short; only a stop
    // request does. The lock is released meanwhile, and changes can go on.
    _changed.wait_for(lock, stop, kSaveDelay, [] { return false; });
    return !stop.stop_requested();
  }

  void Run(const std::stop_token& stop) {
    while (WaitUntilDue(stop)) SaveQuietly();
  }

  const std::string _path;
  const Entries& _entries;

  std::mutex _entriesMutex;
  std::condition_variable_any _changed;
  bool _isDirty = false;

  std::mutex _fileMutex;
  bool _hasFailed = false;

  std::jthread _thread;
};

// Relies on `_entries` being declared before `_saver`: the path must be read before it is moved,
// and the Saver, which refers to the entries, must be destroyed before them.
SettingsStore::SettingsStore(std::string file)
    : _entries(Load(file)), _saver(std::make_unique<Saver>(std::move(file), _entries)) {}

SettingsStore::~SettingsStore() = default;

bool SettingsStore::HasKey(std::string_view key) const { return _entries.contains(key); }

int32_t SettingsStore::GetInt(std::string_view key, int32_t fallback) const {
  const auto* value = Find<int32_t>(_entries, key);
  return value ? *value : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(_entries, key);
  return value ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(_entries, key);
  return value ? *value : std::string(fallback);
}

void SettingsStore::Set(std::string_view key, Value value) {
  // Setting an equal value of the same type causes no write.
  if (const auto found = _entries.find(key); found != _entries.end() && found->second == value) return;
  _saver->Change([&] { _entries.insert_or_assign(std::string(key), std::move(value)); });
}

void SettingsStore::DeleteKey(std::string_view key) {
  if (const auto found = _entries.find(key); found != _entries.end()) _saver->Change([&] { _entries.erase(found); });
}

void SettingsStore::DeleteAll() {
  _saver->Change([&] { _entries.clear(); });
}

void SettingsStore::Save() { _saver->Save(); }

namespace Device {
namespace {

std::optional<SettingsStore> openStore;

}  // namespace

SettingsStore& Settings() {
  if (!openStore) openStore.emplace(Platform::ProfileFolder() + "/preferences.json");
  return *openStore;
}

// Waits for the saving thread and writes pending changes. References obtained from Settings are
// invalid afterwards, and its next call loads the file anew.
void CloseSettings() { openStore.reset(); }

}  // namespace Device
}  // namespace velmora
