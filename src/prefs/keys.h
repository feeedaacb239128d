// The kinds of key that local preferences are declared with. A key knows its name, stored form and default:
//
//   inline constexpr FlagKey SeMute{"config/seMute"};
//   constexpr TextKey EnteringText(int64_t userGardenId) { return {{"chat/enteringText_{}", userGardenId}}; }
//
//   Config::SeMute.Set(true);
//   Chat::EnteringText(gardenId).Get();
//
// Nothing is cached: every call goes to the settings store. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/enum.h"

namespace velmora::LocalPrefsUtil {

// Prefixed values belong to the server environment that is selected; shared ones are seen under every prefix.
enum class Scope { Prefixed, Shared };

// A logical key: a pattern, and what takes the place of each "{}" in it.
class KeyName {
 public:
  // An id, written in decimal, or an enumerator, written by name.
  struct Filler {
    constexpr Filler(int64_t id) : number(id), spell([](int64_t n) { return std::to_string(n); }) {}
    template <DescribedEnum E>
    constexpr Filler(E value)
        : number(static_cast<int64_t>(value)),
          spell([](int64_t n) { return std::string(EnumName(static_cast<E>(n))); }) {}

    int64_t number;
    std::string (*spell)(int64_t);
  };

  constexpr KeyName(const char* key) : _pattern(key), _fillers{0, 0} {}
  constexpr KeyName(const char* pattern, Filler first, Filler second = 0)
      : _pattern(pattern), _fillers{first, second} {}

  // Names no key: reads give the default and writes are dropped.
  static constexpr KeyName Nowhere() { return ""; }

  bool IsNowhere() const { return _pattern.empty(); }
  std::string ToString() const;

 private:
  std::string_view _pattern;
  std::array<Filler, 2> _fillers;
};

// The name under which the settings store holds a prefixed logical key.
std::string FullKey(std::string_view logicalKey);

// Returns once every change made so far is on disk: for a record that must outlive a kill in the moment after it,
// such as the note that a request is on its way.
void SaveNow();

class Key {
 public:
  constexpr Key(KeyName name, Scope scope) : _name(name), _scope(scope) {}

  std::string Name() const { return _name.ToString(); }
  void Delete() const;

 protected:
  // Nothing for a missing key; zero or the empty text for one that holds another kind of value.
  std::optional<int32_t> ReadInt() const;
  std::optional<float> ReadFloat() const;
  std::optional<std::string> ReadText() const;

  void WriteInt(int32_t value) const;
  void WriteFloat(float value) const;
  void WriteText(std::string_view value) const;

 private:
  std::string StoredName() const;
  // Nothing for a key that names nowhere, even when something was stored under the bare prefix.
  std::optional<std::string> StoredNameIfPresent() const;

  KeyName _name;
  Scope _scope;
};

// A value stored as a 32-bit integer: a number, a flag or an enumerator.
template <class T>
class IntegerKey : public Key {
 public:
  constexpr IntegerKey(KeyName name, T fallback = {}) : Key(name, Scope::Prefixed), _fallback(fallback) {}

  T Get() const { return static_cast<T>(ReadInt().value_or(static_cast<int32_t>(_fallback))); }
  void Set(T value) const { WriteInt(static_cast<int32_t>(value)); }

 private:
  T _fallback;
};

using FlagKey = IntegerKey<bool>;
using IntKey = IntegerKey<int32_t>;

class FloatKey : public Key {
 public:
  constexpr FloatKey(KeyName name, float fallback = 0) : Key(name, Scope::Prefixed), _fallback(fallback) {}

  float Get() const { return ReadFloat().value_or(_fallback); }
  void Set(float value) const { WriteFloat(value); }

 private:
  float _fallback;
};

// Stored as decimal text; 0 when missing or unreadable.
class LongKey : public Key {
 public:
  constexpr LongKey(KeyName name) : Key(name, Scope::Prefixed) {}

  int64_t Get() const;
  void Set(int64_t value) const;
};

// Empty when missing.
class TextKey : public Key {
 public:
  constexpr TextKey(KeyName name, Scope scope = Scope::Prefixed) : Key(name, scope) {}

  std::string Get() const { return ReadText().value_or(""); }
  void Set(std::string_view value) const { WriteText(value); }
};

// Stored to the second. The epoch when missing, the earliest date-time when unreadable.
class DateKey : public Key {
 public:
  constexpr DateKey(KeyName name, Scope scope = Scope::Shared) : Key(name, scope) {}

  DateTime Get() const;
  void Set(DateTime value) const;
  // Stores the epoch, which stands for "not set".
  void Clear() const;
};

// What removing an id does to a list that holds it more than once.
enum class Removes { First, Every };

// Numbers joined with commas. Get throws when a piece is not a number.
template <class Number>
class NumberListKey : public Key {
 public:
  using List = std::vector<Number>;

  constexpr NumberListKey(KeyName name, Removes removes = Removes::First)
      : Key(name, Scope::Prefixed), _removes(removes) {}

  List Get() const;
  bool Contains(Number id) const;
  void Set(const List& ids) const;
  void Clear() const { Set({}); }
  // Adds the id unless the list holds it.
  void Add(Number id) const;
  // Adds all the ids, also those that the list holds.
  void Append(const List& ids) const;
  void Remove(Number id) const { RemoveEach({id}); }
  void RemoveEach(const List& ids) const;

 private:
  Removes _removes;
};

using IntListKey = NumberListKey<int32_t>;
using IdListKey = NumberListKey<int64_t>;

// Texts joined with commas; a comma or backslash inside one is escaped with a backslash.
class TextListKey : public Key {
 public:
  constexpr TextListKey(KeyName name) : Key(name, Scope::Prefixed) {}

  std::vector<std::string> Get() const;
  void Set(const std::vector<std::string>& texts) const;
  // Adds the text unless the list holds it.
  void Add(const std::string& text) const;
  void Remove(const std::string& text) const;
};

}  // namespace velmora::LocalPrefsUtil
