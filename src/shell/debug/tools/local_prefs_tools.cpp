#include "shell/debug/tools/local_prefs_tools.h"

#include <charconv>
#include <variant>

#include "base/strings.h"
#include "platform/device/settings_store.h"

namespace velmora {
namespace {

std::string CategoryOf(std::string_view key) {
  for (const std::string_view separator : {"/", "%2F"}) {
    if (const size_t at = key.find(separator); at != std::string_view::npos) return std::string(key.substr(0, at));
  }
  return {};
}

template <class Number>
std::optional<Number> Parse(std::string_view raw) {
  const std::string text = Trim(raw);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string FloatText(float value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : "0";
}

}  // namespace

void LocalPrefsTools::GetAllLocalPrefKeys(std::vector<std::string>& keys) {
  keys.clear();
  for (const auto& [key, value] : Device::Settings().All()) keys.push_back(key);
}

LocalPrefsData::LocalPrefsData(std::string key) : Key(key), Category(CategoryOf(key)), ParameterName(std::move(key)) {
  GetValue();
}

void LocalPrefsData::GetValue() {
  const SettingsStore& store = Device::Settings();
  const auto found = store.All().find(Key);
  const SettingsStore::Value value = found == store.All().end() ? SettingsStore::Value(std::string()) : found->second;
  const std::string* text = std::get_if<std::string>(&value);
  const int32_t* number = std::get_if<int32_t>(&value);
  if (text && !text->empty()) {
    dataType = Text;
    Value = *text;
    if (std::vector<std::string> parts = Split(Value, ","); parts.size() >= 2) valueList = std::move(parts);
  } else if (number && *number != 0) {
    dataType = Integer;
    Value = std::to_string(*number);
    valueList.reset();
  } else {
    // Nothing, an empty text and an integer 0 look alike to a reader that tries text, then whole numbers: all of
    // them are a float 0 from then on.
    const float* real = std::get_if<float>(&value);
    dataType = Float;
    Value = FloatText(real ? *real : 0);
    valueList.reset();
  }
}

bool LocalPrefsData::SetValue(const std::string& newValue) {
  SettingsStore& store = Device::Settings();
  switch (dataType) {
    case Float:
      if (const auto real = Parse<float>(newValue)) {
        store.Set(Key, *real);
        break;
      }
      store.Save();
      return false;
    case Integer:
      if (const auto number = Parse<int32_t>(newValue)) {
        store.Set(Key, *number);
      } else if (const auto real = Parse<float>(newValue)) {
        store.Set(Key, *real);
        dataType = Float;
      } else {
        store.Save();
        return false;
      }
      break;
    default:
      store.Set(Key, newValue);
      if (std::vector<std::string> parts = Split(newValue, ","); parts.size() >= 2) valueList = std::move(parts);
      break;
  }
  // The row keeps the kind it was read as: a list emptied by the list editor is still a text.
  store.Save();
  return true;
}

void LocalPrefsData::Delete() const { Device::Settings().DeleteKey(Key); }

}  // namespace velmora
