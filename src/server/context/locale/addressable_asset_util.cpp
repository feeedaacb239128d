#include "server/context/locale/addressable_asset_util.h"

#include <unordered_map>

#include "base/files.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "base/strings.h"
#include "platform/app.h"
#include "platform/graphics/pictures.h"
#include "server/context/locale/language_util.h"

namespace velmora::AddressableAssetUtil {
namespace {

// The templates are built in, so whether a key names one never changes while the app runs; a window looks for the same
// keys at every opening.
bool IsTemplate(std::string_view key) {
  static std::unordered_map<std::string, bool> known;
  const auto [entry, isNew] = known.try_emplace(std::string(key));
  if (isNew) entry->second = FileExists(Format("{0}/templates/{1}.qml", Platform::ContentFolder(), key));
  return entry->second;
}

}  // namespace

std::string_view GetLanguageFolderName(InAppLanguage language) {
  switch (language) {
    case InAppLanguage::Japanese: return "JAJP";
    case InAppLanguage::CanadianEnglish: return "ENCA";
    case InAppLanguage::Korean: return "KOKR";
    case InAppLanguage::TraditionalChinese: return "ZHTW";
    default: return "";
  }
}

std::string GetValidAddress(std::string_view key) {
  const std::string_view folder = GetLanguageFolderName(LanguageUtil::GetInAppLanguage());
  // Without a language only the shared address is looked for.
  if (folder.empty()) {
    const std::string shared = Replace(key, Format("{0}/", kLanguageFolderName), "");
    return ContainsAddress(shared) ? shared : "";
  }
  const std::string own = Replace(key, kLanguageFolderName, folder);
  if (ContainsAddress(own)) return own;
  // The shared address leaves out the language's folder, wherever the key named it.
  const std::string shared = Replace(own, Format("{0}/", folder), "");
  return ContainsAddress(shared) ? shared : "";
}

std::string GetSpriteAddress(std::string_view key) {
  std::string address = GetValidAddress(key);
  if (address.empty()) Log(Format("Not found asset. address:{0}", key));
  return address;
}

bool ContainsAddress(std::string_view key) {
  return Pictures::Exists(key) || Pictures::Locate(key, ".json") || IsTemplate(key);
}

Observable<Widget> InstantiateAsObservable(std::string key, Widget parent) {
  if (!IsTemplate(key)) {
    Log(Format("Not found asset. address:{0}", key));
    co_return {};
  }
  co_await NextFrame();
  if (!parent) {
    Log(Format("parent has destroyed. address:{0}", key));
    co_return {};
  }
  co_return Widget::Instantiate(key, parent);
}

}  // namespace velmora::AddressableAssetUtil
