#include "server/context/locale/localed_text_resource.h"

#include <future>
#include <stdexcept>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/process_state.h"
#include "base/strings.h"
#include "master/language.h"
#include "platform/app.h"
#include "platform/net/web_request.h"
#include "platform/ui/canvas.h"
#include "server/context/locale/language_util.h"
#include "server/context/locale/text.h"
#include "server/context/settings.h"

namespace velmora::LocaledTextResource {
namespace {

using Pairs = std::map<std::string, std::string>;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Table {
  InAppLanguage language;
  std::unordered_map<std::string, std::string> texts;
  // Only what the app ships with, as its file has it.
  bool isBuiltIn = true;
};

std::optional<Table> current;
// A table that the server gave goes with the process; the shipped one stays, as it never changes.
ForgetWithProcess forgetDownloaded{[] {
  if (current && !current->isBuiltIn) current.reset();
}};

// The built-in table of the language that the start expects, read on a worker thread.
struct Ahead {
  InAppLanguage language;
  std::future<Table> table;
};
std::optional<Ahead> ahead;

Pairs Parse(std::string_view json) { return FromJson<Pairs>(Replace(json, kByteOrderMark, "")); }

std::string FileOf(InAppLanguage language) { return Format("{0}.json", GetFileName(language)); }

// Any thread.
Table ReadBuiltInTable(InAppLanguage language, const std::string& folder) {
  const Pairs pairs = Parse(ReadFile(Format("{0}/text/{1}", folder, FileOf(language))));
  return {language, {pairs.begin(), pairs.end()}};
}

Table BuiltInTable(InAppLanguage language) {
  // A table read ahead for another language is waited for all the same, so that no thread outlives it.
  if (std::optional<Ahead> read = std::exchange(ahead, std::nullopt); read && read->language == language) {
    return read->table.get();
  }
  return ReadBuiltInTable(language, Platform::ContentFolder());
}

// The language changes without notice when the user's settings arrive. The shipped table speaks the language in force;
// a downloaded one stays until the next download or Init, whatever the language has become meanwhile.
const Table& CurrentTable() {
  const InAppLanguage language = LanguageUtil::GetInAppLanguage();
  if (!current || (current->isBuiltIn && current->language != language)) current = BuiltInTable(language);
  return *current;
}

Table Downloaded(InAppLanguage language, Pairs texts) {
  return {language, {std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end())}, false};
}

Observable<std::optional<Pairs>> GetTextResourceObservable(TableFetcher fetch, InAppLanguage language) {
  const std::string fileName = FileOf(language);
  std::string body;
  try {
    body = co_await fetch(fileName);
  } catch (const WebRequestError& error) {
    Log(Format("not found json. url :{0}{1}, error :{2}", AppSettings().textTableBase, fileName, error.what()));
    co_return std::nullopt;
  }
  co_return Parse(body);
}

Observable<std::string> FetchFromServer(std::string fileName) {
  return WebRequest::Get(AppSettings().textTableBase + fileName);
}

}  // namespace

std::string GetString(std::string_view key, std::span<const FormatArg> parameters) {
  const auto& texts = CurrentTable().texts;
  const auto entry = texts.find(std::string(key));
  if (entry == texts.end()) {
    LogError(Format("【LANGUAGE】Key not found:{0}", key));
    return std::string(key);
  }
  if (entry->second.empty()) LogError(Format("【LANGUAGE】Value is empty:{0}", key));
  return FormatArgs(entry->second, parameters);
}

void ReadAhead() {
  // No user data is held yet, so the title will speak its temporary language.
  const InAppLanguage language = LanguageUtil::GetTitleLanguage();
  ahead = Ahead{language, std::async(std::launch::async, ReadBuiltInTable, language, Platform::ContentFolder())};
}

void Init() {
  // A built-in table already read stays; CurrentTable reads another if the language has changed.
  if (current && !current->isBuiltIn) current.reset();
  const auto lookUp = [](std::string_view key) { return GetString(key); };
  SetLanguageSource(&LanguageUtil::GetInAppLanguage);
  SetTextLookup(lookUp);
  Canvas::SetTextSource(lookUp);
}

Observable<Unit> InitObservable() { return InitObservable(FetchFromServer); }

Observable<Unit> InitObservable(TableFetcher fetch) {
  const InAppLanguage language = LanguageUtil::GetInAppLanguage();
  std::optional<Pairs> texts = co_await GetTextResourceObservable(fetch, InAppLanguage::CanadianEnglish);
  if (language == InAppLanguage::CanadianEnglish) {
    // With no table at all, the next lookup reads the shipped one.
    current = texts ? std::optional(Downloaded(language, std::move(*texts))) : std::nullopt;
    co_return {};
  }
  // English is the base; another language's own table is asked for only once it has come, and lies over it: the keys
  // that table lacks keep their English text. Either table missing fails the load, and the table in force stays.
  if (!texts) throw std::runtime_error(Format("{0} cannot stand without its base", FileOf(language)));
  std::optional<Pairs> own = co_await GetTextResourceObservable(fetch, language);
  if (!own) throw std::runtime_error(Format("{0} could not be fetched", FileOf(language)));
  for (auto& [key, text] : *own) (*texts)[key] = std::move(text);
  current = Downloaded(language, std::move(*texts));
  co_return {};
}

std::string_view GetFileName(InAppLanguage language) {
  switch (language) {
    case InAppLanguage::Japanese: return "text_resource_ja_jp";
    case InAppLanguage::Korean: return "text_resource_ko_kr";
    case InAppLanguage::TraditionalChinese: return "text_resource_zh_tw";
    default: return "text_resource";
  }
}

}  // namespace velmora::LocaledTextResource
