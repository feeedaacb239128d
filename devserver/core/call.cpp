/*
 * Gives handlers their way to the stored rows: a Player or a Garden holds an id and the way to the
 * call, and looks its rows up in the call's store when asked. Control runs from SetCaller, which
 * must come first, to Begin, which checks the request against that caller, then to the handler and
 * to Finish, which fills the response and notes in the session what was sent. Slow work goes
 * through Prepare, which may end the run by throwing, so the code before it can run more than
 * once.
 */
#include "devserver/core/call.h"

#include <algorithm>

#include "base/crypto.h"
#include "base/strings.h"
#include "devserver/core/events.h"
#include "devserver/core/session.h"
#include "devserver/core/standings.h"
#include "devserver/core/user_data.h"

namespace velmora::devserver {

UserDetailInfo& Player::detail() const { return One<UserDetailInfo>(); }

// Read without making either row, so that the rankings may ask it of anyone.
bool Player::IsRegistered() const {
  Rows<UserDetailInfo>& details = All<UserDetailInfo>();
  Rows<Account>& accounts = All<Account>();
  // A missing account row does not count against the user: a name without such a row gives true, a
  // row marked as deleted gives false.
  return details.Count() > 0 && !details.begin()->name.empty() &&
         (accounts.Count() == 0 || !accounts.begin()->isDeleted);
}

Garden Player::ownGarden() const {
  const UserGardenInfo* garden = All<UserGardenInfo>().Find(&UserGardenInfo::shareUserId, int64_t{0});
  if (!garden) throw std::logic_error(Format("User {0} has no garden of their own", _id));
  return {*this, garden->id};
}

std::vector<Garden> Player::gardens() const {
  std::vector<Garden> gardens;
  for (const UserGardenInfo& garden : All<UserGardenInfo>()) gardens.push_back({*this, garden.id});
  return gardens;
}

std::optional<Garden> Player::FindGarden(int64_t userGardenId) const {
  if (!All<UserGardenInfo>().Get(userGardenId)) return std::nullopt;
  return Garden(*this, userGardenId);
}

std::optional<Garden> Player::GardenSharedWith(int64_t userId) const {
  // The own garden is shared with nobody, and a request's 0 must not stand for it.
  if (userId <= 0) return std::nullopt;
  const UserGardenInfo* garden = All<UserGardenInfo>().Find(&UserGardenInfo::shareUserId, userId);
  return garden ? FindGarden(garden->id) : std::nullopt;
}

Garden Player::RequireGarden(int64_t userGardenId) const {
  if (const std::optional<Garden> garden = FindGarden(userGardenId)) return *garden;
  throw Refusal(WebApiStatusCode::InvalidRequest, WebApiCommonError::UserGardenIdUnavailableError,
                "userGardenId is unavailable");
}

UserGardenInfo& Garden::info() const { return _player.All<UserGardenInfo>().Require(_id); }

std::optional<Player> Garden::partner() const {
  if (!isShared()) return std::nullopt;
  return Player(_player.call(), info().shareUserId);
}

std::vector<Garden> Garden::sides() const {
  if (!isShared()) return {*this};
  return {*this, Garden(*partner(), _id)};
}

UserAreaInfo Garden::Oriented(UserAreaInfo area) const {
  if (info().isParent) return area;
  // A swap undoes itself, which is why one method serves both directions: what is stored as (5, 9)
  // is seen as (9, 5), and turning that again gives (5, 9).
  std::swap(area.userObjeId, area.shareUserObjeId);
  for (auto& slot : area.islandPlacedUserObjeSetList) std::swap(slot.userObjeId, slot.shareUserObjeId);
  return area;
}

Call::Call(const Surroundings& surroundings, Client client, const Prepared* prepared)
    : _surroundings(surroundings),
      _client(std::move(client)),
      _prepared(prepared),
      _store(surroundings.database),
      _startRevision(_store.LatestRevision()) {
  _store.AfterSave([this](const Store::SavedRows& saved) { KeepStandings(*this, saved); });
}

Call::~Call() = default;

Player Call::player() {
  if (_userId == 0) throw std::logic_error("A public endpoint has no player");
  return {*this, _userId};
}

Garden Call::garden() { return _userGardenId == 0 ? player().ownGarden() : player().RequireGarden(_userGardenId); }

Garden Call::shownGarden() { return player().FindGarden(_userGardenId).value_or(player().ownGarden()); }

std::optional<Player> Call::FindPlayer(int64_t userId) {
  const Player player(*this, userId);
  if (!player.All<UserInfo>().Get(userId)) return std::nullopt;
  return player;
}

Player Call::RequirePlayer(int64_t userId) {
  if (const std::optional<Player> player = FindPlayer(userId)) return *player;
  Refuse(Format("User not found: {0}", userId));
}

// A call that needs two results runs three times: the first run throws for the first result, the
// second finds it and throws for the next, the third finds both. `what` must therefore come out
// equal in each run.
std::string Call::Prepare(Prepared::key_type what, std::function<std::string()> work) {
  if (!_prepared) return work();
  const auto found = _prepared->find(what);
  if (found == _prepared->end()) throw WorkNeeded{std::move(what), std::move(work)};
  return found->second;
}

std::string Call::DerivedKey(const std::string& password, const std::string& salt, int iterations) {
  return Prepare({"key", password, salt, std::to_string(iterations)},
                 [=] { return ToHex(DeriveKey(password, salt, iterations)); });
}

Call::SaltedKey Call::NewDerivedKey(const std::string& password, int iterations) {
  // Both are hexadecimal, so a space parts them.
  const std::string both = Prepare({"new key", password, std::to_string(iterations)}, [=] {
    // Made inside the work, so that the salt comes back together with its key when the call runs
    // again. A salt made outside would have to be part of `what`, and would differ in each run and
    // not be found.
    const std::string salt = ToHex(SecureRandomBytes(16));
    return Format("{0} {1}", salt, ToHex(DeriveKey(password, salt, iterations)));
  });
  const size_t space = both.find(' ');
  return {both.substr(0, space), both.substr(space + 1)};
}

std::vector<Player> Call::PlayersWith(const TypeInfo& type, size_t atMost) {
  std::vector<Player> players;
  for (const int64_t owner : _store.OwnersOf(type, atMost)) {
    // The limit was applied to the owners before this, so the list may be shorter than `atMost`
    // when an owner has no UserInfo row.
    if (const std::optional<Player> player = FindPlayer(owner)) players.push_back(*player);
  }
  return players;
}

void Call::SetCaller(int64_t userId, bool isOnBehalf) {
  _userId = RequirePlayer(userId).id();
  _isOnBehalf = isOnBehalf;
}

void Call::Begin(const VelmoraApiRequest& request) {
  // Registration leaves the id at 0. The status makes an app that has changed its user open a new session.
  if (request.userId != 0 && request.userId != _userId) {
    throw Refusal(WebApiStatusCode::Unauthorized, WebApiCommonError::UserIdIllegalSpecifiedError,
                  "userId is not the session's");
  }
  // Merely noted; whether the garden is the player's is settled when garden() or shownGarden() is
  // asked.
  _userGardenId = request.userGardenId;
}

void Call::Finish(VelmoraApiResponse& response) {
  // Comes before anything is gathered, so that what listeners change in the store or in `outcome`
  // still reaches this response.
  Announce(CallEnding{player()});
  response.questResultInfo = outcome.questResult;
  Session& session = player().One<Session>();
  // With 40 received and the call begun at 45, the player's own call sends the changes since 40,
  // one on the player's behalf those since 45. Sending does not move this base: sentRevision is
  // set below, and receivedRevision is left alone.
  const int64_t knownRevision = _isOnBehalf ? _startRevision : session.receivedRevision;
  const Garden shown = shownGarden();
  const bool isNewlyShown = !_isOnBehalf && shown.isShared() && shown.id() != session.receivedGardenId;
  response.userData =
      outcome.sendsWholeUserData || isNewlyShown ? WholeUserData(shown) : ChangedUserData(shown, knownRevision);
  if (outcome.leadingGardenId != 0 && response.userData) {
    std::vector<UserGardenInfo>& gardens = response.userData->userGardenList;
    const auto leading = std::ranges::find(gardens, outcome.leadingGardenId, &UserGardenInfo::id);
    // Brings the one garden to the front and keeps the others in order: 3, 5, 8 with 8 leading
    // becomes 8, 3, 5.
    if (leading != gardens.end()) std::rotate(gardens.begin(), leading, leading + 1);
  }
  if (_isOnBehalf) return;

  session.sentRevision = _store.LatestRevision();
  session.sentGardenId = shown.id();
  Rows<UserNotificationInfo>& notifications = player().All<UserNotificationInfo>();
  response.userNotificationList = notifications.ToVector();
  notifications.Clear();
}

}  // namespace velmora::devserver
