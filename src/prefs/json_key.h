// Keys whose value is a record, list or dictionary stored as JSON.
#pragma once

#include "base/json.h"
#include "prefs/keys.h"

namespace velmora::LocalPrefsUtil {

// Empty when the key is missing or holds the empty text. Get throws when the JSON cannot be read.
template <class T>
class JsonKey : public Key {
 public:
  constexpr JsonKey(KeyName name, Scope scope = Scope::Prefixed) : Key(name, scope) {}

  T Get() const {
    const std::string json = ReadText().value_or("");
    return json.empty() ? T{} : FromJson<T>(json);
  }
  // A dictionary with no entry is written as the empty text; any other value, an empty list too, as its JSON.
  void Set(const T& value) const {
    if constexpr (requires { typename T::mapped_type; }) {
      if (value.empty()) return WriteText("");
    }
    WriteText(ToJson(value));
  }
  void Clear() const { Set({}); }
};

template <class Record>
class JsonListKey : public JsonKey<std::vector<Record>> {
 public:
  using JsonKey<std::vector<Record>>::JsonKey;

  void Append(const std::vector<Record>& records) const {
    auto list = this->Get();
    list.insert(list.end(), records.begin(), records.end());
    this->Set(list);
  }

  template <class Predicate>
  void RemoveIf(Predicate matches) const {
    auto list = this->Get();
    std::erase_if(list, matches);
    this->Set(list);
  }
};

}  // namespace velmora::LocalPrefsUtil
