// The one JSON codec, for records, containers, scalars and JsonValue alike.
//
// Writing is compact, with every member unless VELMORA_OMIT_DEFAULT says otherwise; an empty optional is null.
// Reading ignores unknown keys, matches a key exactly and then ignoring case, and keeps the default of an absent
// member. Null empties a text, list, map or optional and leaves a record as it is. Enumerations are numbers (their
// names are read too), date-times and durations are text, and bytes are arrays of numbers.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/json_value.h"
#include "base/reflection.h"

namespace velmora {

// The message names the member, as in "userData.userFarmList[2].id: expected an integer", and never quotes a value.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class JsonStyle { Compact, Indented };

std::string EncodeJson(const TypeInfo& type, const void* value, JsonStyle style = JsonStyle::Compact);
// Reads over what `value` holds. Throws JsonError.
void DecodeJson(std::string_view text, const TypeInfo& type, void* value);

template <class T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::Compact) {
  return EncodeJson(TypeOf<T>(), &value, style);
}

// Throws JsonError.
template <class T>
T FromJson(std::string_view text) {
  T value{};
  DecodeJson(text, TypeOf<T>(), &value);
  return value;
}

template <class T>
std::optional<T> TryFromJson(std::string_view text) {
  try {
    return FromJson<T>(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

template <class T>
JsonValue ToJsonValue(const T& value) {
  return FromJson<JsonValue>(ToJson(value));
}

// Throws JsonError.
template <class T>
T FromJsonValue(const JsonValue& value) {
  return FromJson<T>(ToJson(value));
}

}  // namespace velmora
