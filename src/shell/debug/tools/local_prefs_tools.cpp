#include "shell/debug/tools/local_prefs_tools.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <type_traits>
#include <variant>

#include "base/string_util.h"
#include "base/strings.h"
#include "platform/device/device_info.h"
#include "platform/device/settings_store.h"

namespace velmora {
namespace {

std::string CategoryOf(std::string_view key) {
  for (const std::string_view separator : {"/", "%2F"}) {
    if (const size_t at = key.find(separator); at != std::string_view::npos) return std::string(key.substr(0, at));
  }
  return {};
}

// A number as the device writes it in its locale: spaces around it, a sign before it and, in a decimal, the locale's
// grouping mark between the digits of its whole part, as in "+5" or "1,500.5" in English and "1.500,5" in German.
template <class Number>
std::optional<Number> Parse(std::string_view raw) {
  std::string text = Trim(raw);
  // One sign at most.
  if (text.starts_with('+') && !text.starts_with("+-")) text.erase(0, 1);
  if constexpr (std::is_floating_point_v<Number>) {
    const StringUtil::NumberMarks marks = StringUtil::NumberMarksOf(Device::SystemLocale());
    const size_t decimalAt = text.find(marks.decimal);
    const size_t wholeEnd = std::min({decimalAt, text.find_first_of("eE"), text.size()});
    const auto isDigitAt = [&text](size_t at) {
      return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
    };
    std::string plain;
    for (size_t at = 0; at < wholeEnd;) {
      if (text.compare(at, marks.grouping.size(), marks.grouping) != 0) {
        plain += text[at++];
        continue;
      }
      if (at == 0 || !isDigitAt(at - 1) || !isDigitAt(at + marks.grouping.size())) return std::nullopt;
      at += marks.grouping.size();
    }
    if (wholeEnd == decimalAt) {
      plain += '.';
      plain += text.substr(decimalAt + marks.decimal.size());
    } else {
      plain += text.substr(wholeEnd);
    }
    text = std::move(plain);
  }
  if (text.empty() || text.front() == '+') return std::nullopt;
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// In the decimal mark of the device's locale.
std::string FloatText(float value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text = error == std::errc() ? std::string(buffer, end) : "0";
  if (const size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, StringUtil::NumberMarksOf(Device::SystemLocale()).decimal);
  }
  return text;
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
