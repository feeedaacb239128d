// The master tables of who may reach the server: bans, blocks, versions, maintenance and warnings.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/display.h"
#include "master/enums/user.h"
#include "master/localized.h"
#include "master/master_entry.h"

namespace velmora {

// Like the other tables here, this one is marked as not for the client and is in neither load
// batch. If the assets folder has no "master/banAccount.acp", a lookup gives an empty book with a
// warning and does not fail.
struct BanAccountMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/banAccount", .isClientTarget = false};

  // Must be exactly int64_t: MasterBookBase refuses any other type, and GetMasterOf would not
  // compile for the row.
  int64_t id = 0;
  int64_t userId = 0;
  BanType banType{};
  DateTime cancelDateTime;
  std::string comment;
  DateTime registDateTime;
  VELMORA_FIELDS(id, userId, banType, cancelDateTime, comment, registDateTime)
};

struct BlockedDeviceMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/blockedDevice", .isClientTarget = false};

  int64_t id = 0;
  std::string deviceInfo;
  std::vector<int64_t> ignoreUserIdList;
  VELMORA_FIELDS(id, deviceInfo, ignoreUserIdList)
};

struct BlockedIpAddressMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/blockedIpAddress", .isClientTarget = false};

  int64_t id = 0;
  std::string ipAddress;
  VELMORA_FIELDS(id, ipAddress)
};

// Has the same fields as BlockedIpAddressMB but must stay a type of its own, since the row type is
// what selects the table.
struct CellularCarriersIpAddressMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/cellularCarriersIpAddress", .isClientTarget = false};

  int64_t id = 0;
  std::string ipAddress;
  VELMORA_FIELDS(id, ipAddress)
};

struct ClientVersionMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/clientVersion", .isClientTarget = false};

  int64_t id = 0;
  DeviceType deviceType{};
  std::string validVersion;
  std::string downloadUrl;
  VELMORA_FIELDS(id, deviceType, validVersion, downloadUrl)
};

struct MaintenanceMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/maintenance", .isClientTarget = false};

  int64_t id = 0;
  DeviceType deviceType{};
  DateTime startTime;
  DateTime endTime;
  // Five columns in the file, from "display" to "displayZHTW". `display()` gives the current
  // language's text, or the base column where that is empty.
  LocalizedText display;
  VELMORA_FIELDS(id, deviceType, startTime, endTime, display)
};

struct MaintenanceIgnoredIPMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/maintenanceIgnoredIP", .isClientTarget = false};

  int64_t id = 0;
  std::string ip;
  // False by default, so a row made in code has no effect as an enabled one until this is set.
  bool isEnabled = false;
  VELMORA_FIELDS(id, ip, isEnabled)
};

struct MaintenanceIgnoredUserMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/maintenanceIgnoredUser", .isClientTarget = false};

  int64_t id = 0;
  int64_t userId = 0;
  bool isEnabled = false;
  VELMORA_FIELDS(id, userId, isEnabled)
};

// A banned word.
struct NgWordMB {
  // All in lower case, unlike the type's name. The path is both the key in the store and the
  // file's name, so its spelling has to match the file.
  static constexpr MasterEntryAttribute kEntry{.path = "master/ngword", .isClientTarget = false};

  int64_t id = 0;
  std::string word;
  bool isNameOnly = false;
  VELMORA_FIELDS(id, word, isNameOnly)
};

struct WarnedAccountMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/warnedAccount", .isClientTarget = false};

  int64_t id = 0;
  int64_t userId = 0;
  // Plain strings: title and text have no language variants, unlike the display text of
  // MaintenanceMB.
  std::string warningTitle;
  std::string warningText;
  FrequencyToDisplayType frequencyToDisplay{};
  DateTime startDate;
  DateTime endDate;
  VELMORA_FIELDS(id, userId, warningTitle, warningText, frequencyToDisplay, startDate, endDate)
};

// An operator's order to rename a user.
struct ChangeUserNameDataSet {
  // With neither an id nor a kEntry this is no master row, and GetMasterOf does not accept it. The
  // same holds for the currency counts below.
  int64_t userId = 0;
  std::string name;
  VELMORA_FIELDS(userId, name)
};

// A user's currency by where it came from.
struct CurrencyCountDataSet {
  int64_t free = 0;
  int64_t ios = 0;
  int64_t android = 0;
  int64_t windows = 0;
  VELMORA_FIELDS(free, ios, android, windows)
};

}  // namespace velmora
