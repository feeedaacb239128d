/*
 * Reads the lists of servers to pick from, and stores and restores the pick. The constructor
 * parses the lists from the built-in file; Load turns the stored names into positions in them, so
 * the lists must be in place first. Save writes the selected entries along with a key prefix made
 * from them. The broker password is protected before it is stored and revealed when read.
 */
#include "server/context/ini_data.h"

#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "platform/app.h"
#include "platform/device/key_store.h"
#include "prefs/system.h"

namespace velmora {
namespace {

struct StoredChoice {
  ApiEndPointConfig api;  // Its password is protected by the key store.
  PhotonConfig photon;
  PrefsSuffixConfig prefsSuffix;
  bool isSkipTutorial = false;
  VELMORA_FIELDS(api, photon, prefsSuffix, isSkipTutorial)
  // A stored choice that lacks a member is broken, not a choice of defaults.
  VELMORA_REQUIRED(api, photon, prefsSuffix, isSkipTutorial)
};

std::optional<StoredChoice> ReadStoredChoice() {
  const std::string text = LocalPrefsUtil::System::INI.Get();
  if (text.empty()) return std::nullopt;
  auto choice = FromJson<StoredChoice>(text);
  // A password that cannot be revealed becomes empty, and the rest of the choice is still used.
  choice.api.mqpass = Device::Keys().Reveal(choice.api.mqpass).value_or("");
  return choice;
}

// Every member of an entry is text, though the file may give a number or a flag.
template <class Entry>
Entry ParseEntry(const JsonValue& object) {
  Entry entry;
  // Walks the type's field table and writes through a std::string pointer, so every field of an
  // entry must be a std::string. A number 7 becomes the text "7", and true becomes "true".
  for (const FieldInfo& field : TypeOf<Entry>().fields) {
    const JsonValue* value = object.Find(field.key);
    if (!value) throw JsonError(Format("an entry lacks \"{0}\"", field.key));
    const bool isText = value->IsNull() || value->kind() == JsonValue::Kind::String;
    *static_cast<std::string*>(field.In(&entry)) = isText ? value->AsString() : ToJson(*value);
  }
  return entry;
}

template <class Entry>
void ParseList(const JsonValue* array, std::vector<Entry>& list) {
  if (!array) return;
  if (array->kind() != JsonValue::Kind::Array) throw JsonError("expected an array");
  // Collected aside so that a bad entry throws before the present list is touched.
  std::vector<Entry> entries;
  for (const JsonValue& object : array->items()) entries.push_back(ParseEntry<Entry>(object));
  list = std::move(entries);
}

template <class Entry>
int IndexOf(const std::vector<Entry>& list, const Entry& wanted) {
  // Entries match by name alone, so after Load the address and password in use are those of the
  // present list, not the stored ones.
  const auto found = std::ranges::find(list, wanted.name, &Entry::name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

INIData::INIData() {
  isParsed = Parse(TryReadFile(Platform::ContentFolder() + "/System/ServerConfig.json").value_or(""));
}

// Discovery needs only the API entry of what is stored, whatever else the record holds or lacks.
std::optional<ApiEndPointConfig> INIData::StoredApi() {
  const std::string text = LocalPrefsUtil::System::INI.Get();
  if (text.empty()) return std::nullopt;
  const auto stored = FromJson<JsonValue>(text);
  if (stored.kind() != JsonValue::Kind::Object) throw JsonError("the stored server choice is not an object");
  const JsonValue* api = stored.Find("api");
  if (!api) throw JsonError("the stored server choice has no \"api\"");
  auto entry = FromJsonValue<ApiEndPointConfig>(*api);
  entry.mqpass = Device::Keys().Reveal(entry.mqpass).value_or("");
  return entry;
}

bool INIData::Parse(std::string_view json) {
  try {
    const auto root = FromJson<JsonValue>(json);
    if (root.kind() != JsonValue::Kind::Object) throw JsonError("expected an object");
    // The lists are replaced one by one, so an error in "photon" leaves "api" already replaced.
    ParseList(root.Find("api"), apiEndPoint);
    ParseList(root.Find("photon"), photon);
    ParseList(root.Find("prefsSuffix"), prefsSuffix);
    if (const JsonValue* flag = root.Find("isSkipTutorial")) isSkipTutorial = FromJsonValue<bool>(*flag);
    return true;
  } catch (const JsonError& error) {
    LogError(Format("PravelINI Parse Error: {0}", error.what()));
    return false;
  }
}

void INIData::Load() {
  // Read in full before any selector changes, so a throw leaves the selection as it was.
  const std::optional<StoredChoice> choice = ReadStoredChoice();
  if (!choice) return;
  apiSelector = IndexOf(apiEndPoint, choice->api);
  photonSelector = IndexOf(photon, choice->photon);
  prefsSelector = IndexOf(prefsSuffix, choice->prefsSuffix);
  isSkipTutorial = choice->isSkipTutorial;
}

void INIData::Save() const {
  // A selector of -1 makes at() throw here, before anything is written.
  StoredChoice choice{apiEndPoint.at(apiSelector), photon.at(photonSelector), prefsSuffix.at(prefsSelector),
                      isSkipTutorial};
  // Only this copy is protected; the entry in the list keeps its password as it was.
  choice.api.mqpass = Device::Keys().Protect(choice.api.mqpass);
  LogWarning(ToString());
  LocalPrefsUtil::System::KeyPrefix.Set(GetKeyPrefix(apiSelector, prefsSelector));
  LocalPrefsUtil::System::INI.Set(ToJson(choice));
}

std::string INIData::GetKeyPrefix(int apiIndex, int prefsIndex) const {
  // An API entry named "dev" and a suffix of "b" give "dev_b"; the name of the suffix entry plays
  // no part.
  return apiEndPoint.at(apiIndex).name + "_" + prefsSuffix.at(prefsIndex).suffix;
}

std::string INIData::ToString() const {
  // Save logs this text, so the password must stay out of it.
  const ApiEndPointConfig& api = apiEndPoint.at(apiSelector);
  const PhotonConfig& server = photon.at(photonSelector);
  return Format("[INI]:{0}-{1}({2}), {3}({4})", api.name, prefsSuffix.at(prefsSelector).name, api.url, server.name,
                server.address);
}

}  // namespace velmora
