#include "devserver/core/broker.h"

#include <amqp.h>
#include <amqp_tcp_socket.h>
#include <httplib.h>
#include <sys/time.h>

#include <algorithm>
#include <cctype>
#include <iterator>

#include "base/crypto.h"
#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "base/strings.h"

namespace velmora::devserver {
namespace {

constexpr std::string_view kExchange = "velmora.direct";
constexpr amqp_channel_t kChannel = 1;
// A move or a greeting that nobody took within this time is no longer true.
constexpr int32_t kMessageLifeMilliseconds = 30'000;
// A queue holds what an app takes within moments; beyond it the broker refuses what is sent, rather than dropping what
// already waits, so that nobody can push a player's own messages out or fill the broker by writing to one queue. The
// bytes count bodies alone, so what waits is kept on the node's disk rather than in its memory: a message's headers,
// which the node's smallest frame bounds to a few kilobytes, cost its memory little however they are made up, while a
// message for an app that is reading goes to it at once all the same.
constexpr int32_t kQueueMessages = 100;
constexpr int32_t kQueueBytes = 64 << 10;
// An app needs one connection, and one more while it connects anew; a channel for publishing and one for consuming.
constexpr int kPlayerConnections = 3;
constexpr int kPlayerChannels = 4;

amqp_bytes_t AsBytes(std::string_view text) { return {text.size(), const_cast<char*>(text.data())}; }

std::string RoutingKey(int64_t userId) { return Format("default.{0}.direct", userId); }

// A regular expression that matches the name and nothing else.
std::string Escaped(std::string_view name) {
  std::string pattern;
  for (const char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

// The password follows from the server's own and the player's id, so that it holds across restarts of both.
std::string PasswordOf(const BrokerAccount& server, int64_t userId) {
  return ToHex(DeriveKey(server.password, Format("player broker account {0}", userId), 1));
}

// Only the player learns it, from "mq/requestQueue", so that nobody else can ask the broker of the queue: whether the
// player is connected, and how much waits for them.
std::string QueueSecretOf(const BrokerAccount& server, int64_t userId) {
  constexpr size_t kSecretHexDigits = 24;
  return ToHex(DeriveKey(server.password, Format("player queue {0}", userId), 1)).substr(0, kSecretHexDigits);
}

// The broker's management interface answers 201 for what it made and 204 for what it changed.
void Put(httplib::Client& management, const std::string& path, const JsonValue& body) {
  const httplib::Result result = management.Put(path, ToJson(body), "application/json");
  if (!result)
    throw std::runtime_error(Format("its management does not answer: {0}", httplib::to_string(result.error())));
  if (result->status / 100 != 2)
    throw std::runtime_error(Format("its management refused {0}: {1}", path, result->status));
}

// The routing keys of the player's own queue and of the receivers' queues, as a pattern that the broker matches
// against what the player publishes.
std::string KeysOf(int64_t userId, const std::vector<int64_t>& receivers) {
  std::string keys = Escaped(RoutingKey(userId));
  for (const int64_t receiver : receivers) keys += "|" + Escaped(RoutingKey(receiver));
  return Format("^({0})$", keys);
}

}  // namespace

// One connection and one channel of the server's account, in confirm mode, so that every message published has the
// broker's word of whether it was taken. The connection hears when the broker stops taking messages, short of memory,
// and when it takes them again, so that a message is not even sent while it would wait.
class Broker::Connection {
 public:
  // The broker closed the connection before the job sent anything, so another connection may do it.
  struct Gone : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  enum class Answer { Taken, Refused, Held, Silent };

  explicit Connection(const BrokerAccount& account)
      : _state(amqp_new_connection(), amqp_destroy_connection), _user(account.user) {
    timeval limit = kAnswerTime;
    amqp_set_handshake_timeout(state(), &limit);
    amqp_set_rpc_timeout(state(), &limit);
    if (amqp_socket_open_noblock(amqp_tcp_socket_new(state()), Broker::kHost, account.port, &limit) != AMQP_STATUS_OK) {
      throw std::runtime_error("it does not answer");
    }
    // The broker tells a connection that says it can hear it when it stops and starts taking messages again.
    amqp_table_entry_t capability{AsBytes("connection.blocked"), {AMQP_FIELD_KIND_BOOLEAN, {.boolean = 1}}};
    amqp_table_entry_t properties{AsBytes("capabilities"), {AMQP_FIELD_KIND_TABLE, {.table = {1, &capability}}}};
    const amqp_table_t table{1, &properties};
    Check(amqp_login_with_properties(state(), Broker::kVirtualHost, 0, AMQP_DEFAULT_FRAME_SIZE, 0, &table,
                                     AMQP_SASL_METHOD_PLAIN, account.user.c_str(), account.password.c_str()));
    amqp_channel_open(state(), kChannel);
    Check();
    amqp_confirm_select(state(), kChannel);
    Check();
    // A topic exchange, whatever its name says: the broker checks the routing keys of a publisher on topic exchanges
    // alone. The keys hold no wildcards, so each reaches the one queue bound to it, as on a direct exchange.
    amqp_exchange_declare(state(), kChannel, AsBytes(kExchange), AsBytes("topic"), /*passive=*/0, /*durable=*/1,
                          /*auto_delete=*/0, /*internal=*/0, amqp_empty_table);
    Check();
    _isSound = true;
  }

  // A connection that failed is closed at once: a broker that stalls would not answer the close either.
  ~Connection() {
    if (_isSound) amqp_connection_close(state(), AMQP_REPLY_SUCCESS);
  }

  void Abandon() { _isSound = false; }
  bool isSound() const { return _isSound; }
  // The broker reads a connection that is not waiting for its word on a message, and takes messages over it unless it
  // is short of memory.
  bool canAsk() const { return !_unsettledTag; }
  bool canPublish() const { return canAsk() && !_isBlocked; }

  // Takes what the broker said since the connection was last used, without waiting.
  void TakeNews() {
    for (;;) {
      timeval none{};
      amqp_frame_t frame;
      const int status = amqp_simple_wait_frame_noblock(state(), &frame, &none);
      if (status == AMQP_STATUS_TIMEOUT) return;
      if (status != AMQP_STATUS_OK || Heed(frame) != Answer::Held) {
        Abandon();
        throw Gone("it closed the connection");
      }
    }
  }

  // Returns how many are consuming the queue.
  uint32_t DeclareQueue(const std::string& queue) {
    const auto number = [](int32_t value) { return amqp_field_value_t{AMQP_FIELD_KIND_I32, {.i32 = value}}; };
    amqp_table_entry_t limits[] = {
        {AsBytes("x-message-ttl"), number(kMessageLifeMilliseconds)},
        {AsBytes("x-max-length"), number(kQueueMessages)},
        {AsBytes("x-max-length-bytes"), number(kQueueBytes)},
        {AsBytes("x-overflow"), {AMQP_FIELD_KIND_UTF8, {.bytes = AsBytes("reject-publish")}}},
        {AsBytes("x-queue-mode"), {AMQP_FIELD_KIND_UTF8, {.bytes = AsBytes("lazy")}}},
    };
    const amqp_queue_declare_ok_t* declared =
        amqp_queue_declare(state(), kChannel, AsBytes(queue), /*passive=*/0, /*durable=*/0, /*exclusive=*/0,
                           /*auto_delete=*/0, {std::size(limits), limits});
    Check();
    return declared->consumer_count;
  }

  void Purge(const std::string& queue) {
    amqp_queue_purge(state(), kChannel, AsBytes(queue));
    Check();
  }

  void Bind(const std::string& queue, const std::string& key) {
    amqp_queue_bind(state(), kChannel, AsBytes(queue), AsBytes(kExchange), AsBytes(key), amqp_empty_table);
    Check();
  }

  // As the server's account, which the broker vouches for to the receiver. A queue that is full refuses, which costs
  // the receiver that one message. While the broker holds what is sent, short of memory or still silent on what came
  // before, nothing is sent. A message that the broker has not answered by the deadline may still arrive; its word
  // comes with a later use of the connection.
  Answer Publish(const std::string& key, const std::string& body, Clock::time_point deadline) {
    if (!canPublish()) return Answer::Held;
    const amqp_basic_properties_t properties{._flags = AMQP_BASIC_USER_ID_FLAG, .user_id = AsBytes(_user)};
    if (amqp_basic_publish(state(), kChannel, AsBytes(kExchange), AsBytes(key), 0, 0, &properties, AsBytes(body)) !=
        AMQP_STATUS_OK) {
      Abandon();
      return Answer::Silent;
    }
    _unsettledTag = ++_lastTag;
    for (;;) {
      if (!_unsettledTag) return _word;
      const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
      if (left.count() <= 0) return Answer::Silent;
      timeval limit{.tv_sec = left.count() / 1'000'000, .tv_usec = left.count() % 1'000'000};
      amqp_frame_t frame;
      const int status = amqp_simple_wait_frame_noblock(state(), &frame, &limit);
      if (status == AMQP_STATUS_TIMEOUT) continue;
      if (status != AMQP_STATUS_OK) {
        Abandon();
        return Answer::Silent;
      }
      // Closed over this message, which it routed nowhere then; or closed altogether, whatever it had done with it.
      switch (Heed(frame)) {
        case Answer::Refused: Abandon(); return Answer::Refused;
        case Answer::Silent: Abandon(); return Answer::Silent;
        default: break;
      }
    }
  }

  // What the connection read is kept in its own pool until released; a connection kept for many jobs would grow.
  void ReleaseBuffers() { amqp_maybe_release_buffers(state()); }

 private:
  // Long enough for a busy node, short enough that a call waiting for it is still answered soon.
  static constexpr timeval kAnswerTime{.tv_sec = 1};

  amqp_connection_state_t state() const { return _state.get(); }

  void Check() const { Check(amqp_get_rpc_reply(state())); }
  static void Check(const amqp_rpc_reply_t& reply) {
    if (reply.reply_type != AMQP_RESPONSE_NORMAL) throw std::runtime_error("it refused");
  }

  // Notes the broker's word on what was published, and whether it is blocked; Refused for a channel that it closed,
  // Silent for the connection.
  Answer Heed(const amqp_frame_t& frame) {
    if (frame.frame_type != AMQP_FRAME_METHOD) return Answer::Held;
    const amqp_method_t& method = frame.payload.method;
    switch (method.id) {
      case AMQP_BASIC_ACK_METHOD: {
        const auto& ack = *static_cast<const amqp_basic_ack_t*>(method.decoded);
        Settle(ack.delivery_tag, ack.multiple != 0, Answer::Taken);
        break;
      }
      case AMQP_BASIC_NACK_METHOD: {
        const auto& nack = *static_cast<const amqp_basic_nack_t*>(method.decoded);
        Settle(nack.delivery_tag, nack.multiple != 0, Answer::Refused);
        break;
      }
      case AMQP_CONNECTION_BLOCKED_METHOD: _isBlocked = true; break;
      case AMQP_CONNECTION_UNBLOCKED_METHOD: _isBlocked = false; break;
      case AMQP_CHANNEL_CLOSE_METHOD: return Answer::Refused;
      case AMQP_CONNECTION_CLOSE_METHOD: return Answer::Silent;
      default: break;
    }
    return Answer::Held;
  }

  void Settle(uint64_t tag, bool isMultiple, Answer answer) {
    if (!_unsettledTag || (*_unsettledTag != tag && !(isMultiple && *_unsettledTag <= tag))) return;
    _unsettledTag.reset();
    _word = answer;
  }

  std::unique_ptr<amqp_connection_state_t_, decltype(&amqp_destroy_connection)> _state;
  std::string _user;
  bool _isSound = false;
  bool _isBlocked = false;
  // One message at a time is sent, and the next once the broker has said what became of it.
  uint64_t _lastTag = 0;
  std::optional<uint64_t> _unsettledTag;
  Answer _word = Answer::Held;
};

Broker::Broker(BrokerAccount account) : _account(std::move(account)) {}

Broker::~Broker() = default;

// One that can do the job is taken first. One that cannot publish now still serves to publish, as it says so at once;
// questions need one that the broker reads, or a new one.
std::unique_ptr<Broker::Connection> Broker::TakeIdle(Use use) const {
  const std::scoped_lock lock(_mutex);
  // A node that restarted since closed some; nothing was sent over them.
  std::erase_if(_idle, [](const std::unique_ptr<Connection>& connection) {
    try {
      connection->TakeNews();
      return false;
    } catch (const Connection::Gone&) {
      return true;
    }
  });
  const auto take = [this](auto at) {
    std::unique_ptr<Connection> taken = std::move(*at);
    _idle.erase(at);
    return taken;
  };
  const auto ready = std::find_if(_idle.rbegin(), _idle.rend(), [use](const auto& idle) {
    return use == Use::Asking ? idle->canAsk() : idle->canPublish();
  });
  if (ready != _idle.rend()) return take(std::next(ready).base());
  if (use == Use::Publishing && !_idle.empty()) return take(std::prev(_idle.end()));
  return nullptr;
}

void Broker::GiveBack(std::unique_ptr<Connection> connection) const {
  if (!connection->isSound()) return;
  connection->ReleaseBuffers();
  const std::scoped_lock lock(_mutex);
  if (_idle.size() < kIdleConnectionsAtMost) _idle.push_back(std::move(connection));
}

bool Broker::WithConnection(Use use, const std::function<void(Connection&)>& job) const {
  if (_account.port == 0) return false;
  std::unique_ptr<Connection> connection = TakeIdle(use);
  try {
    if (!connection) connection = std::make_unique<Connection>(_account);
    job(*connection);
    GiveBack(std::move(connection));
    return true;
  } catch (const std::runtime_error& error) {
    if (connection) connection->Abandon();
    LogWarning(Format("The message broker cannot be used: {0}", error.what()));
    ForgetListening();
    return false;
  }
}

std::string Broker::QueueName(int64_t userId) const {
  return Format("velmora.user.{0}.{1}", userId, QueueSecretOf(_account, userId));
}

// A client of the broker's management interface, in the server's account.
std::unique_ptr<httplib::Client> Broker::Management() const {
  auto management = std::make_unique<httplib::Client>(kHost, _account.managementPort);
  management->set_basic_auth(_account.user, _account.password);
  management->set_connection_timeout(2);
  management->set_read_timeout(2);
  return management;
}

std::optional<PlayerBrokerAccount> Broker::AdmitPlayer(int64_t userId, const std::vector<int64_t>& receivers) const {
  if (_account.port == 0) return std::nullopt;
  const PlayerBrokerAccount player{.user = std::to_string(userId), .password = PasswordOf(_account, userId)};
  const std::unique_ptr<httplib::Client> management = Management();
  // Reading the own queue needs the queue alone; binding a queue would need the exchange too.
  const JsonValue permissions = JsonValue::Object({{"configure", "^$"},
                                                   {"write", Format("^{0}$", Escaped(kExchange))},
                                                   {"read", Format("^{0}$", Escaped(QueueName(userId)))}});
  try {
    Put(*management, "/api/users/" + player.user, JsonValue::Object({{"password", player.password}, {"tags", ""}}));
    Put(*management, Format("/api/permissions/%2F/{0}", player.user), permissions);
    Put(*management, Format("/api/user-limits/{0}/max-connections", player.user),
        JsonValue::Object({{"value", kPlayerConnections}}));
    Put(*management, Format("/api/user-limits/{0}/max-channels", player.user),
        JsonValue::Object({{"value", kPlayerChannels}}));
    // Before the player can sign in, since an account without a pattern for the exchange may publish anywhere.
    PutReceivers(*management, userId, receivers);
  } catch (const std::runtime_error& error) {
    LogWarning(Format("The message broker cannot be used: {0}", error.what()));
    ForgetListening();
    return std::nullopt;
  }
  // The player is about to connect, or connect anew.
  const std::scoped_lock lock(_mutex);
  _listening.erase(userId);
  return player;
}

bool Broker::LetPublishTo(int64_t userId, const std::vector<int64_t>& receivers) const {
  if (_account.port == 0) return false;
  try {
    PutReceivers(*Management(), userId, receivers);
  } catch (const std::runtime_error& error) {
    LogWarning(Format("The message broker cannot be used: {0}", error.what()));
    ForgetListening();
    return false;
  }
  return true;
}

// The broker matches the routing key of each message that the account publishes to the exchange against the pattern.
// It keeps a few keys that it allowed for as long as the channel lasts, so a partner who parts may still reach the
// other until they connect anew.
void Broker::PutReceivers(httplib::Client& management, int64_t userId, const std::vector<int64_t>& receivers) {
  Put(management, Format("/api/topic-permissions/%2F/{0}", userId),
      JsonValue::Object({{"exchange", std::string(kExchange)}, {"write", KeysOf(userId, receivers)}, {"read", "^$"}}));
}

void Broker::PrepareQueue(int64_t userId) const {
  WithConnection(Use::Asking, [this, userId](Connection& connection) {
    const std::string queue = QueueName(userId);
    // What was sent while the user was away is stale.
    if (connection.DeclareQueue(queue) == 0) connection.Purge(queue);
    connection.Bind(queue, RoutingKey(userId));
  });
}

std::optional<bool> Broker::IsListening(int64_t userId) const {
  if (const std::optional<bool> lately = WasListeningLately(userId)) return lately;
  std::optional<bool> isListening;
  WithConnection(Use::Asking,
                 [&](Connection& connection) { isListening = connection.DeclareQueue(QueueName(userId)) > 0; });
  if (!isListening) return isListening;
  const Clock::time_point now = Clock::now();
  const std::scoped_lock lock(_mutex);
  std::erase_if(_listening, [now](const auto& entry) { return now - entry.second.second >= kListeningKept; });
  _listening[userId] = {*isListening, now};
  return isListening;
}

// A broker that has failed may have lost its consumers, or may come back without them.
void Broker::ForgetListening() const {
  const std::scoped_lock lock(_mutex);
  _listening.clear();
}

std::optional<bool> Broker::WasListeningLately(int64_t userId) const {
  const std::scoped_lock lock(_mutex);
  const auto found = _listening.find(userId);
  if (found == _listening.end() || Clock::now() - found->second.second >= kListeningKept) return std::nullopt;
  return found->second.first;
}

Broker::Sent Broker::Publish(int64_t userId, const MQMessageInfo& message, Clock::time_point deadline) const {
  const std::string body = ToJson(message);
  if (body.size() > kMessageBytesAtMost) {
    LogWarning(
        Format("A message for {0} is not sent: {1} bytes is more than the message broker takes", userId, body.size()));
    return Sent::Refused;
  }
  // Nothing was sent when no connection could be had.
  Connection::Answer answer = Connection::Answer::Held;
  if (!WithConnection(Use::Publishing, [&](Connection& connection) {
        answer = connection.Publish(RoutingKey(userId), body, deadline);
      })) {
    return Sent::Refused;
  }
  switch (answer) {
    case Connection::Answer::Taken: return Sent::Taken;
    case Connection::Answer::Refused:
      LogWarning(Format("The message broker refused a message for {0}, whose queue is full", userId));
      return Sent::Refused;
    case Connection::Answer::Held:
      LogWarning(Format("A message for {0} is not sent: the message broker takes none at the moment", userId));
      return Sent::Refused;
    case Connection::Answer::Silent: break;
  }
  LogWarning(Format("The message broker did not say in time whether it took a message for {0}", userId));
  return Sent::NotKnown;
}

}  // namespace velmora::devserver
