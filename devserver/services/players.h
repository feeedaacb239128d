// The life of a player: created with an installation, registered with a name, logged in, deleted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/strings.h"
#include "devserver/core/call.h"
#include "rules/text_bounds.h"

namespace velmora {
struct UserDataApiResponse;
}

namespace velmora::devserver {

// The player has a name, a gender, an outfit and the starter items.
struct PlayerRegistered {
  Player player;
};

// A registered player has asked for the whole user data, as the app does at start, on a new day and on a change of
// garden. The user data is gathered afterwards.
struct LoggedIn {
  Player player;
  UserDataApiResponse& response;
  DateTime previousAccess;
};

struct PlayerDeleted {
  Player player;
};

// How far the tutorial has come.
struct TutorialState {
  int64_t id = 0;
  TutorialInfo info;
  VELMORA_FIELDS(id, info)
};

// A player without a name, with an own garden.
Player CreatePlayer(Call& call);
// The same under an id that the content names, which lies far above those that the server hands out.
Player CreatePlayer(Call& call, int64_t userId);
void RegisterPlayer(Player player, const std::string& name, GenderType gender);

// The player whom the public id names, through the database's index of them, however many players there are.
std::optional<Player> FindByPlayerId(Call& call, std::string_view playerId);

// Makes an installation the only one that can open the player's sessions. Refuses a malformed key.
void BindInstallation(Player player, const Bytes& clientKey, const std::string& uuid);
bool IsInstallationOf(Player player, const Bytes& clientKey);

// The banned words that a text holds.
std::vector<std::string> NgWordsIn(std::string_view text, bool isName);
// Refuses a name that is blank, too long or holds a banned word.
void CheckName(const std::string& name);
// Refuses a text that breaks the bounds of its kind, with `field` at the head of the message.
void CheckPlayerText(std::string_view text, PlayerText kind, std::string_view field);
// What a device says of itself (its identifier, model, system, push token, language, time zone) is a few dozen bytes on
// any device; one longer than this is refused before anything is kept, with `field` at the head of the message.
inline constexpr size_t kDeviceTextBytesAtMost = 512;
void CheckDeviceText(std::string_view text, std::string_view field);
void CheckBirthday(DateTime birthday);
// Refuses a country that the master data lacks.
void SetCountry(Player player, int64_t countryId);

}  // namespace velmora::devserver
