/*
 * Turns key objects into reads and writes of the device's settings store. A key spells its logical
 * name from the pattern, puts the current prefix before it unless it is shared, and then touches
 * the store; a key that names nowhere stops before that. Long numbers, dates and lists are layered
 * on the text form: they are parsed on each Get and written whole on each Set.
 */
#include "prefs/keys.h"

#include "base/strings.h"
#include "platform/device/settings_store.h"
#include "prefs/system.h"
#include "records/qen_env.h"

namespace velmora::LocalPrefsUtil {
namespace {

constexpr std::string_view kPlaceholder = "{}";
constexpr std::string_view kDatePattern = "yyyy-MM-dd'T'HH:mm:ss";

bool IsEscaped(char character) { return character == ',' || character == '\\'; }

}  // namespace

std::string KeyName::ToString() const {
  std::string key(_pattern);
  // Each filler takes the first placeholder still left, so "a_{}_{}" with 3 and 8 becomes "a_3_8".
  // There are always two fillers, and one that finds no placeholder is ignored.
  for (const Filler& filler : _fillers) {
    const size_t place = key.find(kPlaceholder);
    if (place != key.npos) key.replace(place, kPlaceholder.size(), filler.spell(filler.number));
  }
  return key;
}

// With the prefix "p1", "config/seMute" is stored as "p1_config/seMute". The prefix is fetched on
// each call, so one constant serves every environment.
std::string FullKey(std::string_view logicalKey) { return System::KeyPrefix.Get().append("_").append(logicalKey); }

void SaveNow() { Device::Settings().Save(); }

std::string Key::StoredName() const { return _scope == Scope::Prefixed ? FullKey(Name()) : Name(); }

void Key::Delete() const {
  if (!_name.IsNowhere()) Device::Settings().DeleteKey(StoredName());
}

std::optional<std::string> Key::StoredNameIfPresent() const {
  if (_name.IsNowhere()) return std::nullopt;
  std::string name = StoredName();
  // Tells a stored 0 from a missing key, so that fallbacks replace only the latter.
  if (!Device::Settings().HasKey(name)) return std::nullopt;
  return name;
}

std::optional<int32_t> Key::ReadInt() const {
  const auto name = StoredNameIfPresent();
  return name ? std::optional(Device::Settings().GetInt(*name)) : std::nullopt;
}

std::optional<float> Key::ReadFloat() const {
  const auto name = StoredNameIfPresent();
  return name ? std::optional(Device::Settings().GetFloat(*name)) : std::nullopt;
}

std::optional<std::string> Key::ReadText() const {
  const auto name = StoredNameIfPresent();
  return name ? std::optional(Device::Settings().GetString(*name)) : std::nullopt;
}

void Key::WriteInt(int32_t value) const {
  if (!_name.IsNowhere()) Device::Settings().Set(StoredName(), value);
}

void Key::WriteFloat(float value) const {
  if (!_name.IsNowhere()) Device::Settings().Set(StoredName(), value);
}

void Key::WriteText(std::string_view value) const {
  if (!_name.IsNowhere()) Device::Settings().Set(StoredName(), std::string(value));
}

int64_t LongKey::Get() const { return ParseLong(ReadText().value_or("")).value_or(0); }

// Text, because the integer form of a key has 32 bits and an id such as 3000000000 would not fit.
void LongKey::Set(int64_t value) const { WriteText(std::to_string(value)); }

DateTime DateKey::Get() const {
  const auto text = ReadText();
  return text ? DateTime::TryParse(*text).value_or(DateTime::MinValue()) : QenEnv::Epoch();
}

void DateKey::Set(DateTime value) const { WriteText(value.ToString(kDatePattern)); }

void DateKey::Clear() const { Set(QenEnv::Epoch()); }

template <class Number>
auto NumberListKey<Number>::Get() const -> List {
  const std::string text = ReadText().value_or("");
  if (text.empty()) return {};
  List ids;
  for (const std::string& piece : Split(text, ",")) {
    const auto id = ParseLong(piece);
    // For 32-bit lists, 3000000000 parses but would change its value in the cast. One bad piece
    // fails the whole read, and with it Contains, Add, Append and RemoveEach, which all start from
    // Get.
    if (!id || !std::in_range<Number>(*id)) throw std::invalid_argument(Name() + " is not a list of numbers");
    ids.push_back(static_cast<Number>(*id));
  }
  return ids;
}

template <class Number>
bool NumberListKey<Number>::Contains(Number id) const {
  return std::ranges::count(Get(), id) > 0;
}

template <class Number>
void NumberListKey<Number>::Set(const List& ids) const {
  WriteText(Join(",", ids));
}

template <class Number>
void NumberListKey<Number>::Add(Number id) const {
  if (!Contains(id)) Append({id});
}

template <class Number>
void NumberListKey<Number>::Append(const List& ids) const {
  List stored = Get();
  stored.insert(stored.end(), ids.begin(), ids.end());
  Set(stored);
}

template <class Number>
void NumberListKey<Number>::RemoveEach(const List& ids) const {
  List stored = Get();
  const size_t sizeBefore = stored.size();
  for (const Number id : ids) {
    // Removing 4 from 4, 7, 4 leaves 7, 4 with First and 7 with Every. With First, an id given
    // twice takes out two copies.
    if (_removes == Removes::Every) {
      std::erase(stored, id);
    } else if (const auto found = std::ranges::find(stored, id); found != stored.end()) {
      stored.erase(found);
    }
  }
  // Ids are only taken out above, so an equal size means that nothing changed and the write can be
  // skipped.
  if (stored.size() != sizeBefore) Set(stored);
}

// The member templates are defined in this source file, so a number type without its line here
// would compile elsewhere but fail to link.
template class NumberListKey<int32_t>;
template class NumberListKey<int64_t>;

std::vector<std::string> TextListKey::Get() const {
  const std::string joined = ReadText().value_or("");
  if (joined.empty()) return {};
  // Starts with one text, since two commas separate three.
  std::vector<std::string> texts(1);
  for (size_t i = 0; i < joined.size(); ++i) {
    if (joined[i] == ',') {
      texts.emplace_back();
      continue;
    }
    // Skips the escaping backslash and keeps the character after it, so a comma that belongs to a
    // text does not split it. Any other backslash, also one at the very end, stands for itself.
    if (joined[i] == '\\' && i + 1 < joined.size() && IsEscaped(joined[i + 1])) ++i;
    texts.back() += joined[i];
  }
  return texts;
}

void TextListKey::Set(const std::vector<std::string>& texts) const {
  std::vector<std::string> escaped;
  // Backslashes are doubled first. The other way round, the backslash put before a comma would be
  // doubled too, and Get would split the text there.
  for (const std::string& text : texts) escaped.push_back(Replace(Replace(text, "\\", "\\\\"), ",", "\\,"));
  WriteText(Join(",", escaped));
}

void TextListKey::Add(const std::string& text) const {
  auto texts = Get();
  if (std::ranges::count(texts, text) > 0) return;
  texts.push_back(text);
  Set(texts);
}

void TextListKey::Remove(const std::string& text) const {
  auto texts = Get();
  std::erase(texts, text);
  Set(texts);
}

}  // namespace velmora::LocalPrefsUtil
