// Taking an account over on another device, renaming it, deleting it, and buying back a slot that leaving barred.

#include "records/endpoints/account.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/crypto.h"
#include "base/string_util.h"
#include "base/strings.h"
#include "devserver/core/database.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/core/session.h"
#include "devserver/services/items.h"
#include "devserver/services/notifications.h"
#include "devserver/services/players.h"
#include "devserver/services/sign_in_throttle.h"
#include "master/constants/user.h"
#include "records/endpoints/develop.h"
#include "records/user/pair.h"

namespace velmora::devserver {
namespace {

constexpr int kPasswordIterations = 100'000;

struct Credentials {
  int64_t id = 0;
  std::string mail;
  std::string salt;
  std::string passwordHash;
  VELMORA_FIELDS(id, mail, salt, passwordHash)
};

// What is known of the last document a player sent; the bytes are a file of their own.
struct AgeDocument {
  int64_t id = 0;
  std::string extension;
  DateTime uploadTime;
  VELMORA_FIELDS(id, extension, uploadTime)
};

// Mails are compared in any case, through the database's index of them, so that a sign-in reads one account's
// credentials however many there are; no two accounts share a mail.
std::optional<Player> FindByMail(Call& call, std::string_view mail) {
  const std::optional<int64_t> owner = call.store().FirstOwner(
      "SELECT owner FROM rows INDEXED BY rowsByMail "
      "WHERE (CASE WHEN kind = 'Credentials' THEN lower(body ->> '$.mail') END) = lower(?) LIMIT 1",
      mail);
  if (!owner) return std::nullopt;
  return call.RequirePlayer(*owner);
}

void SetCredentials(Player player, const std::string& mail, const std::string& password) {
  if (mail.size() > SignInThrottle::kLongestMail || !StringUtil::ValidateMailAddress(mail))
    Refuse("Invalid your mail address");
  if (!StringUtil::ValidatePassword(password)) Refuse("Invalid your password");
  if (FindByMail(player.call(), mail).value_or(player) != player) Refuse("Duplicate your mail address");
  auto& credentials = player.One<Credentials>();
  credentials.mail = mail;
  Call::SaltedKey key = player.call().NewDerivedKey(password, kPasswordIterations);
  credentials.salt = std::move(key.salt);
  credentials.passwordHash = std::move(key.key);
}

// A device and a network that the account was signed in from, its registration included: they are known to it, so
// that strangers' guesses do not keep them out.
struct SignInPlace {
  int64_t id = 0;
  std::string address;
  int64_t deviceUserId = 0;
  DateTime lastTime;
  VELMORA_FIELDS(id, address, deviceUserId, lastTime)
};

// Enough for a few phones and the networks that they move between.
constexpr size_t kSignInPlacesKept = 8;

void RememberSignInPlace(Call& call, Player owner) {
  Rows<SignInPlace>& places = owner.All<SignInPlace>();
  const std::string& address = call.client().address;
  const int64_t device = call.player().id();
  SignInPlace* place =
      places.Find([&](const SignInPlace& row) { return row.address == address && row.deviceUserId == device; });
  if (!place) place = &places.Add({.address = address, .deviceUserId = device});
  place->lastTime = QenEnv::Now();
  if (std::cmp_less_equal(places.Count(), kSignInPlacesKept)) return;
  const std::vector<SignInPlace> all = places.ToVector();
  places.Remove(std::ranges::min(all, {}, &SignInPlace::lastTime).id);
}

SignInThrottle::Source SourceOf(Call& call, const std::optional<Player>& owner) {
  using enum SignInThrottle::Source;
  if (!owner) return Stranger;
  const int64_t device = call.player().id();
  if (device == owner->id()) return KnownDevice;
  SignInThrottle::Source source = Stranger;
  for (const SignInPlace& place : owner->All<SignInPlace>().ToVector()) {
    if (place.deviceUserId == device) return KnownDevice;
    if (place.address == call.client().address) source = KnownNetwork;
  }
  return source;
}

// Calls run one at a time, so the throttle needs no lock of its own.
SignInThrottle& Throttle() {
  static SignInThrottle throttle;
  return throttle;
}

// What an unknown mail is checked against, so that it costs the time a known one does and can never match.
const Credentials& NobodysCredentials() {
  static const Credentials nobody{.salt = ToHex(SecureRandomBytes(16)), .passwordHash = "-"};
  return nobody;
}

// A mail that names no account is answered as a wrong password is, so that nobody learns whose mail is known here.
Player Identify(Call& call, std::string_view mail, const std::string& password) {
  // Worded so that the app shows its message for a wrong password.
  constexpr char kMistaken[] = "password is mistaken.";
  // Names no account, since none was registered with it; nothing of it is kept.
  if (mail.size() > SignInThrottle::kLongestMail) Refuse(kMistaken);
  const std::optional<Player> player = FindByMail(call, mail);
  const SignInThrottle::Attempt attempt{.address = call.client().address,
                                        .mail = std::string(mail),
                                        .callerId = call.player().id(),
                                        .source = SourceOf(call, player)};
  const DateTime now = QenEnv::Now();
  if (const TimeSpan wait = Throttle().WaitFor(attempt, now); wait > TimeSpan()) {
    Refuse(Format("{0} Too many attempts: try again after {1} s.", kMistaken,
                  static_cast<int>(std::ceil(wait.TotalSeconds()))));
  }
  const Credentials& credentials = player ? player->One<Credentials>() : NobodysCredentials();
  const std::string hash = call.DerivedKey(password, credentials.salt, kPasswordIterations);
  if (!player || !SecretsEqual(hash, credentials.passwordHash)) {
    Throttle().Fail(attempt, now);
    Refuse(kMistaken);
  }
  Throttle().Succeed(attempt);
  RememberSignInPlace(call, *player);
  return *player;
}

// This server sends no mail, and says so.
AccountRegisterApiResponse Register(Call& call, const AccountRegisterApiRequest& request) {
  SetCredentials(call.player(), request.mail, request.pass);
  RememberSignInPlace(call, call.player());
  Announce(Progress{call.player().ownGarden(), QuestType::ACCOUNT_REGISTER});
  return {.isSucceededSendMail = false};
}

AccountCheckApiResponse Check(Call& call, const AccountCheckApiRequest& request) {
  return {.userId = Identify(call, request.mail, request.pass).id()};
}

AccountMigrateApiResponse Migrate(Call& call, const AccountMigrateApiRequest& request) {
  const Player player = Identify(call, request.mail, request.pass);
  BindInstallation(player, request.clientKey, request.uuid);
  CloseSession(player);
  return {.userId = player.id()};
}

void Delete(Call& call, const AccountDeleteApiRequest& request) {
  const Player player = call.player();
  Announce(PlayerDeleted{player});
  Account& account = player.One<Account>();
  account.isDeleted = true;
  account.deleteReasonId = request.accountDeleteReasonId;
  player.detail().name = ConstUserProfile::DeletedUserName();
  player.All<Credentials>().Clear();
}

AccountChangeNameApiResponse ChangeName(Call& call, const AccountChangeNameApiRequest& request) {
  const Player player = call.player();
  if (!player.IsRegistered()) Refuse("Not registered");
  if (!IsBlank(player.detail().beforeName)) Refuse("The name was changed before");
  CheckName(request.name);
  const ItemMI price = OrbItem(ConstAccount::RequiredOrbChangeName());
  Spend(player, price);
  UserDetailInfo& detail = player.detail();
  detail.beforeName = std::exchange(detail.name, request.name);
  detail.renameTime = QenEnv::Now();
  for (const Garden garden : player.gardens()) {
    if (!garden.isShared()) continue;
    Notify(*garden.partner(), NotificationNoticeEventType::NameChanged, player.id(), detail.beforeName);
    TellToFetch(*garden.partner(), player);
  }
  return {.consumedOrbNum = price.num, .restOrbNum = CountOf(player, price)};
}

void ChangeBirthday(Call& call, const AccountChangeBirthdayApiRequest& request) {
  UserDetailInfo& detail = call.player().detail();
  if (!UserDetailExtends::CanChangeBirthday(detail)) Refuse("birthday was already changed");
  CheckBirthday(request.birthday);
  detail.beforeBirthday = std::exchange(detail.birthday, request.birthday.Date());
}

// Where the picture of a player's identity document is kept. It is never published.
std::string AgeDocumentPath(const Player& player) { return Format("ageVerification/{0}", player.id()); }

bool IsPlainExtension(std::string_view extension) {
  constexpr size_t kLongestExtension = 8;
  return extension.size() <= kLongestExtension &&
         std::ranges::all_of(extension, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

void SendAgeImage(Call& call, const CertAgeSendImageApiRequest& request) {
  UserDetailInfo& detail = call.player().detail();
  using enum CertImageStatusType;
  if (detail.certImageStatusType == Uploaded || detail.certImageStatusType == Checking)
    Refuse("Certification work is in progress");
  const std::optional<std::string> image = FromBase64(request.imageFileBase64);
  if (!image || image->empty()) Refuse("The image could not be read");
  if (std::ssize(*image) > ConstAgeVerification::MaxUplodableImageSizeByte()) Refuse("The image is too large");
  if (!IsPlainExtension(request.imageFileExtension)) Refuse("The file's extension is not allowed");
  call.store().database().SaveFile(AgeDocumentPath(call.player()), *image);
  AgeDocument& document = call.player().One<AgeDocument>();
  document.extension = request.imageFileExtension;
  document.uploadTime = QenEnv::Now();
  detail.certImageStatusType = Uploaded;
}

// Orbs buy back at once the slot that leaving a pair barred for a while.
AccountClearCreatingNewHeartplotPenaltyApiResponse ClearPenalty(
    Call& call, const AccountClearCreatingNewHeartplotPenaltyApiRequest& request) {
  const Player player = call.player();
  const DateTime now = QenEnv::Now();
  UserPenaltyInfo* penalty = player.All<UserPenaltyInfo>().Find([&](const UserPenaltyInfo& row) {
    return row.penaltyType == PenaltyType::CreatingNewHeartplotWithTargetGardenId &&
           row.penaltyValue == request.gardenId && row.since <= now && now < row.until;
  });
  if (!penalty) Refuse("Penalty not found");
  const ItemMI price = OrbItem(ConstAccount::RequiredOrbClearNewPairCreation());
  Spend(player, price);
  // The row stays, ended, so that the answer carries the change.
  penalty->until = now;
  return {.consumedOrbNum = price.num, .restOrbNum = CountOf(player, price)};
}

DevelopAccountHackMailAndPasswordApiResponse OverwriteCredentials(
    Call& call, const DevelopAccountHackMailAndPasswordApiRequest& request) {
  const Player target = call.RequirePlayer(request.targetUserId);
  SetCredentials(target, request.mail, request.pass);
  return {.uuid = target.One<Account>().uuid};
}

const Endpoints kEndpoints{
    Register, Check, Migrate, Delete, ChangeName, ChangeBirthday, SendAgeImage, ClearPenalty, OverwriteCredentials};

}  // namespace
}  // namespace velmora::devserver
