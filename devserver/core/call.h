// What a handler works with: the call, the players and their gardens. Players and gardens are handles; pass them by
// value.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/core/refusal.h"
#include "devserver/core/store.h"
#include "records/api_base.h"
#include "records/mq_message.h"

namespace velmora::devserver {

class Broker;
class Outbox;
class Call;
class Garden;

// What the server keeps about a user and never sends.
struct Account {
  int64_t id = 0;
  std::string clientKeyHash;
  std::string uuid;
  bool isDebugUser = false;
  bool isDeleted = false;
  int64_t deleteReasonId = 0;  // Why the player left.
  VELMORA_FIELDS(id, clientKeyHash, uuid, isDebugUser, isDeleted, deleteReasonId)
};

class Player {
 public:
  Player(Call& call, int64_t id) : _call(&call), _id(id) {}

  int64_t id() const { return _id; }
  Call& call() const { return *_call; }

  template <class Row>
  Rows<Row>& All() const;
  template <class Row>
  Row& One() const {
    return All<Row>().Single();
  }

  UserDetailInfo& detail() const;
  // Whether the user has a name and has not deleted the account.
  bool IsRegistered() const;

  Garden ownGarden() const;
  // The own garden first.
  std::vector<Garden> gardens() const;
  std::optional<Garden> FindGarden(int64_t userGardenId) const;
  // The garden shared with that partner; none for 0, which is no partner.
  std::optional<Garden> GardenSharedWith(int64_t userId) const;
  // Refuses a garden that is not the player's, in the way that sends the app back to its own.
  Garden RequireGarden(int64_t userGardenId) const;

  bool operator==(const Player&) const = default;

 private:
  Call* _call;
  int64_t _id;
};

// A garden as one of its players sees it. A shared garden has one id, and its areas, elements, decorations, tasks,
// farms, mines, animals, feeding places and house are stored once, for both.
class Garden {
 public:
  int64_t id() const { return _id; }
  Player player() const { return _player; }
  std::optional<Player> partner() const;
  bool isShared() const { return info().shareUserId != 0; }

  // The player's own record of the garden. What both must see alike is written to each of `sides()`.
  UserGardenInfo& info() const;
  // The garden as each of its players sees it, this one first.
  std::vector<Garden> sides() const;

  template <class Row>
  Rows<Row>& All() const;
  template <class Row>
  Row& One() const {
    return All<Row>().Single();
  }

  // An area is stored as the parent sees it. This turns a stored area into the player's view of it, and back.
  UserAreaInfo Oriented(UserAreaInfo area) const;

 private:
  friend class Player;
  Garden(Player player, int64_t id) : _player(player), _id(id) {}

  Player _player;
  int64_t _id;
};

// What the accounts made from one address may do: accounts cost nothing to make, so that they are bounded where they
// come from. 0 bounds nothing.
struct SignUpBounds {
  // Accounts made in one hour.
  int64_t perHour = 20;
  // The bytes of pictures that the accounts it made may keep together in their first day.
  int64_t newAccountBytesPerDay = int64_t{64} << 20;
};

// What stays the same from call to call.
struct Surroundings {
  Database& database;
  Broker& broker;
  std::string baseUrl;
  bool everyoneIsDebugUser = false;
  SignUpBounds signUps;
  // Sends what calls publish; the server's Api sets its own.
  Outbox* outbox = nullptr;
};

// What the headers say about the device, and where it calls from.
struct Client {
  DeviceType deviceType{};
  std::string version;
  InAppLanguage language = InAppLanguage::CanadianEnglish;
  std::string address;
};

// What the slow work of one request gave, by what was asked: keys worked out from passwords, the broker's answers.
using Prepared = std::map<std::vector<std::string>, std::string>;

// Thrown by a call that needs slow work that touches no stored data, not done yet. It is no refusal: the dispatcher
// undoes the call, does the work without holding up the other calls and runs the call again.
struct WorkNeeded {
  Prepared::key_type what;
  std::function<std::string()> work;
};

class Call {
 public:
  // `prepared` is the slow work done for this request so far; without it, slow work is done on the spot.
  Call(const Surroundings& surroundings, Client client, const Prepared* prepared = nullptr);
  ~Call();

  // Who is calling.
  Player player();
  // The garden that the request names, or the own one for id 0. Refuses one that is not the player's.
  Garden garden();
  // The same, but the own garden stands in for one that is not the player's any more.
  Garden shownGarden();

  std::optional<Player> FindPlayer(int64_t userId);
  // Refuses an id that is no user's.
  Player RequirePlayer(int64_t userId);
  // Every player who has a row of this type; with UserInfo, all of them. A call that any player may make in a loop
  // asks for the newest players only, at most `atMost` of them, so that it costs the same however many there are.
  template <class Row>
  std::vector<Player> PlayersWith(size_t atMost = SIZE_MAX) {
    return PlayersWith(TypeOf<Row>(), atMost);
  }

  // Rows that are nobody's, such as the groups of a ranking.
  template <class Row>
  Rows<Row>& All() {
    return _store.Of<Row>({});
  }

  // What slow work that touches no stored data, such as a question to the broker, gives; done while the other calls
  // go on. `what` names the work and everything it depends on, so that the call run again asks for the same. The work
  // must hold no reference into the call.
  std::string Prepare(Prepared::key_type what, std::function<std::string()> work);
  // The slow derivation of a password's key. The salt must be one the call reads, not one it makes, so that the call
  // run again asks for the same key.
  std::string DerivedKey(const std::string& password, const std::string& salt, int iterations);
  // A new salt, and the key that it gives the password.
  struct SaltedKey {
    std::string salt;
    std::string key;
  };
  SaltedKey NewDerivedKey(const std::string& password, int iterations);

  Store& store() { return _store; }
  const Surroundings& surroundings() const { return _surroundings; }
  const Client& client() const { return _client; }

  // What goes out beside the response record once the call has succeeded. The delay holds for a refusal too.
  struct Outcome {
    bool sendsWholeUserData = false;
    std::optional<QuestResultInfo> questResult;
    // By receiver.
    std::vector<std::pair<int64_t, MQMessageInfo>> messages;
    std::optional<std::string> onetimeToken;
    TimeSpan delay;
    // A garden that the answer's garden list names first; 0 keeps the list's own order.
    int64_t leadingGardenId = 0;
  } outcome;

  // For the dispatcher. A call on a player's behalf leaves the player's device to learn of its changes later.
  void SetCaller(int64_t userId, bool isOnBehalf);
  void Begin(const VelmoraApiRequest& request);
  void Finish(VelmoraApiResponse& response);

 private:
  std::vector<Player> PlayersWith(const TypeInfo& type, size_t atMost);

  const Surroundings& _surroundings;
  Client _client;
  const Prepared* _prepared;
  Store _store;
  int64_t _userId = 0;
  int64_t _userGardenId = 0;
  bool _isOnBehalf = false;
  int64_t _startRevision = 0;
};

template <class Row>
Rows<Row>& Player::All() const {
  return _call->store().Of<Row>({_id});
}

template <class Row>
Rows<Row>& Garden::All() const {
  return _player.call().store().Of<Row>({_player.id(), _id});
}

}  // namespace velmora::devserver
