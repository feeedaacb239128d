/*
 * Fills a set of download roots from a stored JSON text or from a preset, and builds the two
 * catalogue addresses from a root. Load changes only the members whose keys are present, while a
 * preset replaces them all. Neither stores anything: that takes a call to Save, which first tidies
 * the roots. The two address functions are static and use the root passed to them, not the
 * members.
 */
#include "services/core/downloads/custom_download_setting_data.h"

#include <type_traits>

#include "base/json.h"
#include "base/json_value.h"
#include "base/log.h"
#include "base/strings.h"
#include "prefs/develop.h"
#include "server/api/server_config.h"

namespace velmora {
namespace {

using enum EnvironmentTarget;

// "a/b//" becomes "a/b/". For an empty text or one of slashes alone the search finds nothing, npos
// + 1 wraps to 0, and the result is "/".
std::string WithOneSlash(const std::string& url) { return url.substr(0, url.find_last_not_of('/') + 1) + "/"; }

std::string Logged(const std::string& label, std::string url) {
  Log(label + ": " + url);
  return url;
}

using Kind = JsonValue::Kind;

// As a flag: a number is on unless 0, a text reads "true" or "false" in any case, null is off.
bool ToFlag(const JsonValue& value) {
  switch (value.kind()) {
    case Kind::Null: return false;
    case Kind::Bool: return value.AsBool();
    case Kind::Integer: return value.AsInteger() != 0;
    case Kind::Real: return value.AsDouble() != 0;
    case Kind::String: {
      // " TRUE " is on, but the text "1" is refused, although the number 1 is on.
      const std::string text = ToLower(Trim(value.AsString()));
      if (text == "true" || text == "false") return text == "true";
      throw JsonError("a text other than true or false");
    }
    default: throw JsonError("a flag cannot be a list or an object");
  }
}

// As a text: any single value in its written form, null as the empty text.
std::string ToText(const JsonValue& value) {
  switch (value.kind()) {
    case Kind::Null: return "";
    case Kind::Bool: return value.AsBool() ? "True" : "False";
    case Kind::Integer: return ToString(value.AsInteger());
    case Kind::Real: return Format("{0}", value.AsDouble());
    case Kind::String: return value.AsString();
    default: throw JsonError("a root cannot be a list or an object");
  }
}

// The first argument picks only the endpoint; the second picks the three content roots and, when
// it is Production, switches the art catalogue download on.
CustomDownloadSettingData Preset(EnvironmentTarget api, EnvironmentTarget content) {
  return {.enableCustomDownload = true,
          .endpointUrlRoot = ServerConfig::GetApiUrl(api),
          .assetBundleLocationRoot = ServerConfig::AssetBundleUrl(content),
          .enableAddressableAssetCatalogDownload = content == Production,
          .masterCatalogLocationRoot = ServerConfig::MasterCatalogUrl(content),
          .thumbnailLocationRoot = ServerConfig::ThumbnailUrl(content)};
}

}  // namespace

bool CustomDownloadSettingData::Load() {
  const std::string stored = LocalPrefsUtil::Develop::CustomDownloadSettingData.Get();
  if (stored.empty()) {
    SetToDefault();
    return true;
  }
  // Keys are read in their order, each one present taken as its member's kind; a value that fits none ends the load,
  // and the members read before it keep what they were given.
  const auto take = [](const JsonValue& object, std::string_view key, auto& member) {
    // An absent key leaves the member at its present value, not at a default.
    const JsonValue* value = object.Find(key);
    if (!value) return;
    try {
      // The member is passed by reference, so its declared type includes the reference, which must
      // be stripped before the comparison with bool can match.
      if constexpr (std::is_same_v<std::remove_reference_t<decltype(member)>, bool>) {
        member = ToFlag(*value);
      } else {
        member = ToText(*value);
      }
    } catch (const JsonError& error) {
      // Adds the key, so that the logged error tells which value did not fit.
      throw JsonError(std::string(key) + ": " + error.what());
    }
  };
  try {
    const auto object = FromJson<JsonValue>(stored);
    if (object.kind() != Kind::Object) throw JsonError("not an object");
    // The keys are spelled out here apart from the header's field list, so a new member needs a
    // line here to be read back. If assetBundleLocationRoot held a list, the two members above it
    // would have their new values, the three below would keep their old ones, and Load would
    // return false.
    take(object, "enableCustomDownload", enableCustomDownload);
    take(object, "endpointUrlRoot", endpointUrlRoot);
    take(object, "assetBundleLocationRoot", assetBundleLocationRoot);
    take(object, "enableAddressableAssetCatalogDownload", enableAddressableAssetCatalogDownload);
    take(object, "masterCatalogLocationRoot", masterCatalogLocationRoot);
    take(object, "thumbnailLocationRoot", thumbnailLocationRoot);
    return true;
  } catch (const JsonError& error) {
    LogError(std::string("Failed to load CustomDownloadData: ") + error.what());
    return false;
  }
}

// Changes this object's own roots as well as the stored text; an empty root becomes "/".
void CustomDownloadSettingData::Save() {
  for (std::string* root :
       {&endpointUrlRoot, &assetBundleLocationRoot, &masterCatalogLocationRoot, &thumbnailLocationRoot}) {
    *root = WithOneSlash(*root);
  }
  LocalPrefsUtil::Develop::CustomDownloadSettingData.Set(ToJson(*this));
  Log("Saved CustomDownloadData");
}

void CustomDownloadSettingData::SetToDefault() {
  *this = Preset(Production, Development);
  // Must follow the preset, which switches this on.
  enableCustomDownload = false;
}

// Each of these replaces all six members and switches enableCustomDownload on. Only
// SetToProduction also switches the art catalogue download on, as it alone takes Production
// content.
void CustomDownloadSettingData::SetToLocal() { *this = Preset(Local, Development); }
void CustomDownloadSettingData::SetToStaging() { *this = Preset(Staging, Staging); }
void CustomDownloadSettingData::SetToProduction() { *this = Preset(Production, Production); }

// Both "r" and "r/" give "r/Android/catalog_common.json".
std::string CustomDownloadSettingData::GetAssetBundleCatalogUrl(const std::string& url) {
  return Logged("GetAssetBundleCatalogUrl", WithOneSlash(url) + GetBuildTargetName() + "/catalog_common.json");
}

std::string CustomDownloadSettingData::GetMasterCatalogUrl(const std::string& url) {
  return Logged("GetMasterCatalogUrl", WithOneSlash(url) + "master-catalog.mct");
}

}  // namespace velmora
