// A developer's choice of server. Each choice keeps its own preferences on the device, under its own key prefix.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/describe.h"

namespace velmora {

struct ApiEndPointConfig {
  std::string name;
  std::string url;
  std::string mqpass;  // The broker password.
  VELMORA_FIELDS(name, url, mqpass)
  VELMORA_REQUIRED(name, url, mqpass)
};

struct PhotonConfig {
  std::string name;
  std::string address;
  VELMORA_FIELDS(name, address)
  VELMORA_REQUIRED(name, address)
};

struct PrefsSuffixConfig {
  std::string name;
  std::string suffix;
  VELMORA_FIELDS(name, suffix)
  VELMORA_REQUIRED(name, suffix)
};

class INIData {
 public:
  // Parses the built-in "System/ServerConfig.json".
  INIData();

  // The API entry of the stored choice, if one is stored; the rest of the record is not read. Throws JsonError when
  // what is stored is not an object with that entry.
  static std::optional<ApiEndPointConfig> StoredApi();

  // Replaces the lists that the text has. Logs an error and returns false when it is malformed.
  bool Parse(std::string_view json);
  // Selects what is stored; a name that its list no longer has gives the selector -1. Throws JsonError when what is
  // stored is not JSON or lacks a member.
  void Load();

  // These three throw std::out_of_range unless each list has a selection.
  void Save() const;
  std::string GetKeyPrefix(int apiIndex, int prefsIndex) const;
  std::string ToString() const;

  std::vector<ApiEndPointConfig> apiEndPoint;
  std::vector<PhotonConfig> photon;
  std::vector<PrefsSuffixConfig> prefsSuffix;
  int apiSelector = 0;
  int photonSelector = 0;
  int prefsSelector = 0;
  bool isSkipTutorial = false;
  bool isParsed = false;
};

}  // namespace velmora
