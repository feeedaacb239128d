// Taking an account over on another device, renaming it, deleting it, and buying back a slot that leaving barred.

#include "records/endpoints/account.h"

#include <algorithm>
#include <cmath>
#include <map>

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
// credentials however many there are; no two accounts share a mail. The query reads the database, so what the call
// has changed is saved first.
std::optional<Player> FindByMail(Call& call, std::string_view mail) {
  call.store().Save();
  std::optional<int64_t> owner;
  call.store().database().Run(
      "SELECT owner FROM rows INDEXED BY rowsByMail "
      "WHERE (CASE WHEN kind = 'Credentials' THEN lower(body ->> '$.mail') END) = lower(?) LIMIT 1",
      {mail}, [&](Database::Result row) { owner = row.Integer(0); });
  if (!owner) return std::nullopt;
  return call.RequirePlayer(*owner);
}

void SetCredentials(Player player, const std::string& mail, const std::string& password) {
  if (!StringUtil::ValidateMailAddress(mail)) Refuse("Invalid your mail address");
  if (!StringUtil::ValidatePassword(password)) Refuse("Invalid your password");
  if (FindByMail(player.call(), mail).value_or(player) != player) Refuse("Duplicate your mail address");
  auto& credentials = player.One<Credentials>();
  credentials.mail = mail;
  Call::SaltedKey key = player.call().NewDerivedKey(password, kPasswordIterations);
  credentials.salt = std::move(key.salt);
  credentials.passwordHash = std::move(key.key);
}

// Failed sign-ins, counted where a guesser makes them: at one mail from one address, at one mail from anywhere, and by
// one caller from one address over all mails. Each key may fail a few times, then a wait begins that doubles with each
// further failure up to a minute; failures are forgotten an hour after the last, and a restart forgives them all. A
// guesser who comes from a new address each time is slowed by the mail's own count, which allows more failures than
// one address's, so that the owner, calling from elsewhere, is not kept waiting by one stranger's guesses; and however
// long a guesser goes on, whoever shares the mail or the address waits a minute at most. Calls run one at a time, so
// it needs no lock of its own.
class SignInFailures {
 public:
  struct Attempt {
    std::string address;
    std::string mail;  // As written, in any case; whether it names an account is not asked.
    int64_t callerId = 0;
  };

  // What is left of the wait before the attempt may be checked; zero or less when it may.
  TimeSpan WaitFor(const Attempt& attempt, DateTime now) {
    Forget(now);
    const auto left = [now](const auto& failures, const auto& key, int freeFailures) {
      const auto found = failures.find(key);
      return found == failures.end() ? TimeSpan() : found->second.WaitAfter(freeFailures) - (now - found->second.last);
    };
    return std::max({left(_byMailAtAddress, MailAtAddressKey(attempt), kFreeMailAtAddressFailures),
                     left(_byMail, MailKey(attempt), kFreeMailFailures),
                     left(_byCaller, CallerKey(attempt), kFreeCallerFailures)});
  }

  void Fail(const Attempt& attempt, DateTime now) {
    _byMailAtAddress[MailAtAddressKey(attempt)].Add(now);
    _byMail[MailKey(attempt)].Add(now);
    _byCaller[CallerKey(attempt)].Add(now);
  }

  // The caller keeps its failures, or one account of its own would let it guess at the others.
  void Succeed(const Attempt& attempt) {
    _byMailAtAddress.erase(MailAtAddressKey(attempt));
    _byMail.erase(MailKey(attempt));
  }

 private:
  using MailAtAddress = std::pair<std::string, std::string>;
  using CallerAtAddress = std::pair<std::string, int64_t>;

  // Those of one mail at one address are few, for its owner mistyping; those of the mail anywhere leave room for one
  // stranger's guesses besides; those of a caller cover the accounts of a household.
  static constexpr int kFreeMailAtAddressFailures = 5;
  static constexpr int kFreeMailFailures = 10;
  static constexpr int kFreeCallerFailures = 20;
  static constexpr TimeSpan kFirstWait = TimeSpan::FromSeconds(1);
  static constexpr TimeSpan kLongestWait = TimeSpan::FromMinutes(1);
  static constexpr TimeSpan kMemory = TimeSpan::FromHours(1);

  struct Failures {
    int count = 0;
    DateTime last;

    void Add(DateTime now) {
      ++count;
      last = now;
    }
    TimeSpan WaitAfter(int freeFailures) const {
      const int doublings = count - freeFailures;
      if (doublings < 0) return {};
      // Past this many the doubled wait is longer than the longest anyway, and the shift stays small.
      constexpr int kDoublingsPastTheLongest = 16;
      return std::min(kFirstWait * (1 << std::min(doublings, kDoublingsPastTheLongest)), kLongestWait);
    }
  };

  static MailAtAddress MailAtAddressKey(const Attempt& attempt) { return {attempt.address, ToLower(attempt.mail)}; }
  static std::string MailKey(const Attempt& attempt) { return ToLower(attempt.mail); }
  static CallerAtAddress CallerKey(const Attempt& attempt) { return {attempt.address, attempt.callerId}; }

  void Forget(DateTime now) {
    const auto isOld = [now](const auto& entry) { return now - entry.second.last > kMemory; };
    std::erase_if(_byMailAtAddress, isOld);
    std::erase_if(_byMail, isOld);
    std::erase_if(_byCaller, isOld);
  }

  std::map<MailAtAddress, Failures> _byMailAtAddress;
  std::map<std::string, Failures> _byMail;
  std::map<CallerAtAddress, Failures> _byCaller;
};

SignInFailures& Failures() {
  static SignInFailures failures;
  return failures;
}

// What an unknown mail is checked against, so that it costs the time a known one does and can never match.
const Credentials& NobodysCredentials() {
  static const Credentials nobody{.salt = ToHex(SecureRandomBytes(16)), .passwordHash = "-"};
  return nobody;
}

// A mail that names no account is answered as a wrong password is, so that nobody learns whose mail is known here.
Player Identify(Call& call, std::string_view mail, const std::string& password) {
  const SignInFailures::Attempt attempt{
      .address = call.client().address, .mail = std::string(mail), .callerId = call.player().id()};
  const DateTime now = QenEnv::Now();
  // Worded so that the app shows its message for a wrong password.
  if (const TimeSpan wait = Failures().WaitFor(attempt, now); wait > TimeSpan()) {
    Refuse(Format("password is mistaken. Too many attempts: try again after {0} s.",
                  static_cast<int>(std::ceil(wait.TotalSeconds()))));
  }
  const std::optional<Player> player = FindByMail(call, mail);
  const Credentials& credentials = player ? player->One<Credentials>() : NobodysCredentials();
  const std::string hash = call.DerivedKey(password, credentials.salt, kPasswordIterations);
  if (!player || !SecretsEqual(hash, credentials.passwordHash)) {
    Failures().Fail(attempt, now);
    Refuse("password is mistaken.");
  }
  Failures().Succeed(attempt);
  return *player;
}

// This server sends no mail, and says so.
AccountRegisterApiResponse Register(Call& call, const AccountRegisterApiRequest& request) {
  SetCredentials(call.player(), request.mail, request.pass);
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
