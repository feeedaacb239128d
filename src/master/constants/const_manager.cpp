/*
 * Looks up named tuning values as text, caches that text and parses it anew on each numeric read.
 * All four readers go through `CachedText`, which tries the cache, then the table row, then the
 * caller's default. One map serves every type, so the first text stored for a key, even a default,
 * answers later reads of that key until `ClearCache` empties the map.
 */
#include "master/constants/const_manager.h"

#include <fmt/core.h>

#include <map>
#include <mutex>
#include <shared_mutex>

#include "base/process_state.h"
#include "base/strings.h"
#include "master/master_record.h"
#include "master/tables/system.h"

namespace velmora::ConstManager {
namespace {

struct Cache {
  std::shared_mutex mutex;
  std::map<std::string, std::string, std::less<>> values;
};

Cache& TheCache() {
  static Cache& cache = *new Cache;  // Never destroyed: other threads may read it while the process exits.
  return cache;
}

template <class Default>
std::string LoadConstFromMaster(std::string_view key, const std::optional<Default>& defaultValue) {
  if (const ConstMB* row = GetMasterOf<ConstMB>().Find(&ConstMB::name, key)) return row->value;
  // Thrown before anything is cached, so a later read of the same key with a default can still
  // succeed.
  if (!defaultValue) throw ConstError(fmt::format("There is no constant {}", key));
  return fmt::format("{}", *defaultValue);
}

template <class Default>
std::string CachedText(std::string_view key, const std::optional<Default>& defaultValue) {
  Cache& cache = TheCache();
  {
    std::shared_lock lock(cache.mutex);
    // The text is copied out before the lock is released, so a concurrent `clear()` cannot pull it
    // away.
    if (const auto found = cache.values.find(key); found != cache.values.end()) return found->second;
  }
  std::string text = LoadConstFromMaster(key, defaultValue);
  std::unique_lock lock(cache.mutex);
  // The table is read without the lock, so two threads may load one key at once. `emplace` keeps
  // the first text, and the later thread returns that one too.
  return cache.values.emplace(key, std::move(text)).first->second;
}

template <class Number>
Number RequireNumber(std::optional<Number> number, std::string_view key) {
  // The text is already cached by now, so a row that does not parse keeps throwing until
  // `ClearCache`.
  if (!number) throw ConstError(fmt::format("The constant {} is not a number of its type", key));
  return *number;
}

}  // namespace

std::string ConstValue(std::string_view key, std::optional<std::string_view> defaultValue) {
  return CachedText(key, defaultValue);
}

int ConstValueAsInt(std::string_view key, std::optional<int> defaultValue) {
  return RequireNumber(ParseInt(CachedText(key, defaultValue)), key);
}

int64_t ConstValueAsLong(std::string_view key, std::optional<int64_t> defaultValue) {
  return RequireNumber(ParseLong(CachedText(key, defaultValue)), key);
}

float ConstValueAsFloat(std::string_view key, std::optional<float> defaultValue) {
  std::string text = CachedText(key, defaultValue);
  // Drops thousands separators: "1,280.5" reads as 1280.5, but "1,5" as 15.
  std::erase(text, ',');
  return RequireNumber(ParseFloat(text), key);
}

void ClearCache() {
  std::unique_lock lock(TheCache().mutex);
  TheCache().values.clear();
}

namespace {

// The values come from tables that may be replaced; they are read again after the process's state is forgotten.
const ForgetWithProcess kForgetValues(&ClearCache);

}  // namespace

}  // namespace velmora::ConstManager
