/*
 * Creates players, registers them under a name and gender, and checks what their devices send.
 * Creation leaves the name empty, and registration takes an empty name as the sign that it has not
 * happened yet. Decks and starter items come only with registration. Values that need a check are
 * checked before they are stored, so a refusal leaves the old ones in place.
 */
#include "devserver/services/players.h"

#include "base/crypto.h"
#include "base/random.h"
#include "base/string_util.h"
#include "devserver/core/events.h"
#include "devserver/services/gardens.h"
#include "devserver/services/items.h"
#include "master/constants/user.h"
#include "master/master_record.h"
#include "master/tables/access.h"
#include "master/tables/bonus.h"
#include "master/tables/matching.h"
#include "master/tables/tutorial.h"
#include "rules/avatar.h"

namespace velmora::devserver {
namespace {

constexpr size_t kClientKeySize = 128;
// The 16 characters after the random part hold its MD5 digest, which BindInstallation recomputes.
constexpr size_t kClientKeyRandomSize = 112;

// Nine digits, of which the last seven keep players apart and the rest make an id hard to guess from its neighbour.
std::string NewPlayerId(int64_t userId) {
  // The factor shares no divisor with the modulus, so the last seven digits repeat only after ten
  // million ids. Id 1 gives 7368787; id 2 gives 14737574, cut to 4737574.
  constexpr int64_t kModulus = 10'000'000;
  constexpr int64_t kCoprimeFactor = 7'368'787;
  return Format("{0}{1:D7}", Random::Range(10, 100), userId * kCoprimeFactor % kModulus);
}

void GiveDefaultOutfit(Player player, GenderType gender) {
  auto& avatar = player.One<UserAvatarInfo>();
  // Assigns only the outfit part of the row and leaves its other fields alone.
  static_cast<AvatarOutfit&>(avatar) = AvatarUtil::CreateDefaultOutfit(gender);
  avatar.deckNo = 1;
  avatar.changedTime = QenEnv::Now();
}

// Copies the outfit being worn into each deck, so GiveDefaultOutfit must run first. It adds rows
// without looking for existing ones and must therefore run once per player.
void GiveDecks(Player player) {
  for (int deckNo = 1; deckNo <= ConstUserAvatar::MaxDeckNum(); ++deckNo) {
    UserAvatarDeckInfo& deck = player.All<UserAvatarDeckInfo>().Add();
    static_cast<AvatarOutfit&>(deck) = player.One<UserAvatarInfo>();
    deck.deckNo = deckNo;
    deck.changedTime = QenEnv::Now();
  }
}

}  // namespace

Player CreatePlayer(Call& call) { return CreatePlayer(call, call.store().NewId()); }

Player CreatePlayer(Call& call, int64_t userId) {
  const Player player(call, userId);
  const DateTime now = QenEnv::Now();
  player.All<UserInfo>().Add({.id = player.id(),
                              .playerId = NewPlayerId(player.id()),
                              .deviceType = static_cast<uint8_t>(call.client().deviceType),
                              .registerTime = now,
                              .lastAccess = now});
  // Null if the table is empty; the play type is then 0.
  const TutorialPlayTypeMB* playType = GetMasterOf<TutorialPlayTypeMB>().GetAt(0);
  player.All<UserDetailInfo>().Add({.renameTime = QenEnv::Epoch(),
                                    .birthday = ConstUser::DefaultBirthday(),
                                    .beforeBirthday = ConstUser::DefaultBirthday(),
                                    .level = 1,
                                    .tutorialPlayType = playType ? playType->playType : 0,
                                    .locationCheckTime = QenEnv::Epoch()});
  player.One<UserOptionSettingsInfo>().inAppLanguage = static_cast<uint8_t>(call.client().language);
  player.One<UserCurrencyInfo>().ownerUserId = player.id();
  for (const PropertyType type : EnumValues<PropertyType>()) {
    if (type != PropertyType::HeartX) Grant(player, PropertyItem(type, 0));
  }
  // The gender is unknown until registration, which puts the outfit for the chosen one in place of
  // this.
  GiveDefaultOutfit(player, GenderType::None);
  FoundOwnGarden(player);
  return player;
}

void RegisterPlayer(Player player, const std::string& name, GenderType gender) {
  // Has to come before everything else, or a second call would grant the starter items and add the
  // decks again.
  if (!player.detail().name.empty()) Refuse("Already registered");
  if (gender == GenderType::None || !IsDefined(gender)) Refuse("gender is not valid");
  CheckName(name);
  player.detail().name = name;
  player.detail().gender = gender;
  // Replaces the time set at creation, so from here on it tells when the player registered.
  player.One<UserInfo>().registerTime = QenEnv::Now();
  player.One<TutorialState>().info.type = TutorialCategoryType::SetNameAndGender;
  for (const InitialItemMB& item : GetMasterOf<InitialItemMB>()) {
    Grant(player, ItemMI{.itemType = item.itemType, .itemId = item.itemId, .num = item.num});
  }
  GiveDefaultOutfit(player, gender);
  GiveDecks(player);
  // Announced last, so that whoever handles it finds the name, outfit, items and decks in place.
  Announce(PlayerRegistered{player});
}

std::optional<Player> FindByPlayerId(Call& call, std::string_view playerId) {
  // SQLite rejects a statement whose INDEXED BY index cannot be used, so the CASE expression has
  // to match the one that the index is built on.
  const std::optional<int64_t> owner = call.store().FirstOwner(
      "SELECT owner FROM rows INDEXED BY rowsByPlayerId "
      "WHERE (CASE WHEN kind = 'UserInfo' THEN body ->> '$.playerId' END) = ? LIMIT 1",
      playerId);
  return owner ? call.FindPlayer(*owner) : std::nullopt;
}

void BindInstallation(Player player, const Bytes& clientKey, const std::string& uuid) {
  const std::string key = FromBytes(clientKey);
  // The size is tested first because substr throws when it starts past the end of a shorter key.
  if (key.size() != kClientKeySize || Md5(key.substr(0, kClientKeyRandomSize)) != key.substr(kClientKeyRandomSize)) {
    Refuse("clientKey is not valid");
  }
  CheckDeviceText(uuid, "uuid");
  // Only the hash is kept, and IsInstallationOf hashes the key it is given in the same way.
  // Binding again overwrites it, so the former key stops matching.
  player.One<Account>().clientKeyHash = Sha256Hex(key);
  player.One<Account>().uuid = uuid;
}

bool IsInstallationOf(Player player, const Bytes& clientKey) {
  return SecretsEqual(Sha256Hex(FromBytes(clientKey)), player.One<Account>().clientKeyHash);
}

std::vector<std::string> NgWordsIn(std::string_view text, bool isName) {
  const std::string lowered = ToLower(text);
  std::vector<std::string> words;
  for (const NgWordMB& banned : GetMasterOf<NgWordMB>()) {
    // Words banned only in names are skipped for other texts. Both sides are lowered for the
    // comparison, but the word is returned as the master data spells it.
    if ((isName || !banned.isNameOnly) && Contains(lowered, ToLower(banned.word))) words.push_back(banned.word);
  }
  return words;
}

void CheckName(const std::string& name) {
  const TextFault fault = TextBounds::FindFault(name, PlayerText::Name);
  if (IsBlank(name) || fault == TextFault::TooLong) Refuse("name is blank or too long");
  // TooLong was refused above, so this covers the remaining faults, such as too many lines.
  if (fault != TextFault::None || !StringUtil::IsShowableName(name)) Refuse("name contains unusable characters");
  if (!NgWordsIn(name, true).empty()) Refuse("name contains ngword");
}

void CheckPlayerText(std::string_view text, PlayerText kind, std::string_view field) {
  // The cases have no break: they rely on Refuse not returning. Too many lines are reported as too
  // long.
  switch (TextBounds::FindFault(text, kind)) {
    case TextFault::None: return;
    case TextFault::TooLong:
    case TextFault::TooManyLines: Refuse(Format("{0} is too long", field));
    case TextFault::UnusableCharacter: Refuse(Format("{0} contains unusable characters", field));
  }
}

void CheckDeviceText(std::string_view text, std::string_view field) {
  // Counts bytes, not characters; a text of exactly 512 still passes.
  if (text.size() > kDeviceTextBytesAtMost) Refuse(Format("{0} is too long", field));
}

void CheckBirthday(DateTime birthday) {
  // The default birthday is the one that CreatePlayer fills in, so it is not accepted as a
  // player's own. The year 1900 passes, 1899 does not.
  if (birthday.Year() < 1900 || birthday == ConstUser::DefaultBirthday() || birthday > QenEnv::Now())
    Refuse("birthday is not valid");
}

void SetCountry(Player player, int64_t countryId) {
  if (!GetMasterOf<CountryMB>().Get(countryId)) Refuse("Country not found");
  player.detail().countryId = countryId;
}

}  // namespace velmora::devserver
