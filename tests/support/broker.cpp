/*
 * Runs a RabbitMQ node as a child process and talks to it as an AMQP client. Start launches the
 * script and waits for its ready file; the port, account and process id are then read from the
 * node's folder when a method needs them. On the client side, a request that was sent ends in
 * Outcome, which turns the reply into the refusal's text and replaces a channel the broker has
 * closed, so one refusal does not spoil the next call. A client whose sign-in was refused has no
 * channel to make requests on.
 */
#include "tests/support/broker.h"

#include <amqp.h>
#include <amqp_tcp_socket.h>
#include <httplib.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "base/files.h"
#include "base/format.h"
#include "base/json.h"

namespace velmora {
namespace {

// Borrows the string's memory without copying it, so the string must outlive the call it is passed
// to.
amqp_bytes_t Bytes(const std::string& text) { return {text.size(), const_cast<char*>(text.data())}; }
std::string Text(amqp_bytes_t bytes) { return {static_cast<const char*>(bytes.bytes), bytes.len}; }

// The broker's own words for why it closed the channel or the connection.
std::string RefusalIn(const amqp_rpc_reply_t& reply) {
  // `decoded` points to a different struct for each method, so the id is checked before the cast.
  switch (reply.reply_type) {
    case AMQP_RESPONSE_NORMAL: return "";
    case AMQP_RESPONSE_LIBRARY_EXCEPTION: return amqp_error_string2(reply.library_error);
    case AMQP_RESPONSE_SERVER_EXCEPTION:
      if (reply.reply.id == AMQP_CHANNEL_CLOSE_METHOD)
        return Text(static_cast<const amqp_channel_close_t*>(reply.reply.decoded)->reply_text);
      if (reply.reply.id == AMQP_CONNECTION_CLOSE_METHOD)
        return Text(static_cast<const amqp_connection_close_t*>(reply.reply.decoded)->reply_text);
      return "an unexpected answer";
    default: return "no answer";
  }
}

}  // namespace

void TestBroker::Start() {
  // Nodes started at one moment may pick the same free port for their name servers, and the later one fails to boot;
  // a new start picks its ports anew.
  constexpr int kTries = 3;
  // Only the wait is retried: tries 1 and 2 swallow its failure, try 3 passes it on. A process
  // that cannot be forked at all throws outside the try, at once.
  for (int tries = 1;; ++tries) {
    Stop();
    _process.emplace(std::vector<std::string>{VELMORA_SCRIPTS "/broker", folder()}, folder() + "/log");
    try {
      _process->WaitForFile(folder() + "/ready");
      return;
    } catch (const std::runtime_error&) {
      if (tries == kTries) throw;
    }
  }
}

namespace {

// As scripts/broker writes it.
struct NodeAccount {
  int32_t port = 0;
  int32_t managementPort = 0;
  std::string user;
  std::string password;
  VELMORA_FIELDS(port, managementPort, user, password)
};

struct NodeMemory {
  struct Total {
    int64_t erlang = 0;
    VELMORA_FIELDS(erlang)
  };
  struct Breakdown {
    Total total;
    VELMORA_FIELDS(total)
  };
  Breakdown memory;
  VELMORA_FIELDS(memory)
};

// Read anew for each call, so the values are those the folder holds now.
NodeAccount AccountIn(const std::string& folder) { return FromJson<NodeAccount>(ReadFile(folder + "/account.json")); }

}  // namespace

MQRequestQueueApiResponse TestBroker::ServersAccount() const {
  const NodeAccount account = AccountIn(folder());
  return {.hostName = "127.0.0.1",
          .port = account.port,
          .virtualHost = "/",
          .userName = account.user,
          .password = account.password,
          .serverUserName = account.user};
}

int64_t TestBroker::MemoryInUse() const {
  const NodeAccount account = AccountIn(folder());
  httplib::Client management("127.0.0.1", account.managementPort);
  management.set_basic_auth(account.user, account.password);
  const httplib::Result result = management.Get("/api/nodes/velmora@localhost/memory");
  if (!result || result->status != 200) throw std::runtime_error("The broker tells nothing of its memory.");
  return FromJson<NodeMemory>(result->body).memory.total.erlang;
}

void TestBroker::Stall(bool stalls) const {
  const int node = std::stoi(ReadFile(folder() + "/node/pid"));
  // SIGSTOP freezes the process while the kernel keeps its sockets open, so peers meet silence and
  // not a closed connection.
  if (kill(node, stalls ? SIGSTOP : SIGCONT) != 0) throw std::runtime_error("The broker's node cannot be stopped.");
}

void TestBroker::RaiseMemoryAlarm(bool raises) const {
  // Below what the node holds as it starts, or the bound that scripts/broker sets.
  const int64_t bound = raises ? 1 << 20 : int64_t{1} << 30;
  // The quotes keep a folder with spaces one word for the shell. Only standard output is dropped,
  // so complaints on standard error still show.
  const std::string command = Format("'{0}/broker' '{1}' ctl set_vm_memory_high_watermark absolute {2} > /dev/null",
                                     VELMORA_SCRIPTS, folder(), bound);
  if (std::system(command.c_str()) != 0) throw std::runtime_error("The broker's memory bound cannot be set.");
}

// Throws when the broker cannot be reached, but keeps a refused sign-in for the test to read. The
// zeros in the login set no channel limit and no heartbeat, so a client that sits idle is not
// dropped for its silence.
BrokerClient::BrokerClient(const MQRequestQueueApiResponse& queue, const std::string& user, const std::string& password)
    : _connection(amqp_new_connection()), _user(user) {
  if (amqp_socket_open(amqp_tcp_socket_new(_connection), queue.hostName.c_str(), queue.port) != AMQP_STATUS_OK)
    throw std::runtime_error("The broker does not answer.");
  _signInRefusal = RefusalIn(amqp_login(_connection, queue.virtualHost.c_str(), 0, AMQP_DEFAULT_FRAME_SIZE, 0,
                                        AMQP_SASL_METHOD_PLAIN, user.c_str(), password.c_str()));
  if (_signInRefusal.empty()) OpenChannel();
}

BrokerClient::~BrokerClient() {
  if (_signInRefusal.empty()) amqp_connection_close(_connection, AMQP_REPLY_SUCCESS);
  amqp_destroy_connection(_connection);
}

void BrokerClient::OpenChannel() {
  // Numbers start at 1, as 0 belongs to the connection itself, and are not reused: after one
  // refusal the client works on channel 2.
  amqp_channel_open(_connection, ++_channel);
  if (const std::string refusal = RefusalIn(amqp_get_rpc_reply(_connection)); !refusal.empty())
    throw std::runtime_error("The broker opens no channel: " + refusal);
}

// A refusal closes the channel, so the next call finds a new one.
std::string BrokerClient::Outcome() {
  const amqp_rpc_reply_t reply = amqp_get_rpc_reply(_connection);
  // Copied out before anything else is sent, since the next request on the connection replaces the
  // reply.
  const std::string refusal = RefusalIn(reply);
  if (reply.reply_type == AMQP_RESPONSE_SERVER_EXCEPTION && reply.reply.id == AMQP_CHANNEL_CLOSE_METHOD) {
    amqp_channel_close_ok_t closed{};
    // The broker holds the old channel as closing until it gets this answer.
    amqp_send_method(_connection, _channel, AMQP_CHANNEL_CLOSE_OK_METHOD, &closed);
    OpenChannel();
  }
  return refusal;
}

std::string BrokerClient::Publish(const std::string& exchange, const std::string& routingKey, const std::string& body,
                                  const std::string& userId, size_t headerEntries) {
  amqp_basic_properties_t properties{};
  // The assignment replaces the whole struct, so the headers flag has to be added after it.
  if (!userId.empty()) properties = {._flags = AMQP_BASIC_USER_ID_FLAG, .user_id = Bytes(userId)};
  std::vector<std::string> names;
  std::vector<amqp_table_entry_t> entries;
  // Entry 25 is named z and entry 26 is a again, so names repeat in a large table.
  for (size_t i = 0; i < headerEntries; ++i) names.push_back(std::string(1, static_cast<char>('a' + i % 26)));
  // The entries point into `names`, which must be complete first: growing it would move the
  // strings.
  for (const std::string& name : names) entries.push_back({Bytes(name), {AMQP_FIELD_KIND_VOID, {}}});
  if (headerEntries > 0) {
    properties._flags |= AMQP_BASIC_HEADERS_FLAG;
    properties.headers = {static_cast<int>(entries.size()), entries.data()};
  }
  // With the mandatory flag at 0 the broker silently drops a message that no queue is bound for,
  // so an empty result does not prove that a queue got it.
  const int status =
      amqp_basic_publish(_connection, _channel, Bytes(exchange), Bytes(routingKey), 0, 0, &properties, Bytes(body));
  if (status != AMQP_STATUS_OK) return amqp_error_string2(status);
  // A publish has no answer; the broker has routed it, or refused it, once it answers what comes next.
  amqp_basic_qos(_connection, _channel, 0, 0, 0);
  return Outcome();
}

std::string BrokerClient::Declare(const std::string& queue) {
  amqp_queue_declare(_connection, _channel, Bytes(queue), 0, 0, 0, 0, amqp_empty_table);
  return Outcome();
}

std::string BrokerClient::Bind(const std::string& queue, const std::string& exchange, const std::string& routingKey) {
  amqp_queue_bind(_connection, _channel, Bytes(queue), Bytes(exchange), Bytes(routingKey), amqp_empty_table);
  return Outcome();
}

std::string BrokerClient::Consume(const std::string& queue) {
  // The 1 is no_ack: a message counts as done once sent, so Receive has nothing to acknowledge.
  amqp_basic_consume(_connection, _channel, Bytes(queue), amqp_empty_bytes, 0, 1, 0, amqp_empty_table);
  return Outcome();
}

std::string BrokerClient::ConsumeAndStall(const std::string& queue) {
  // Set before consuming starts, as the limit holds for consumers that come after it, and it
  // counts only messages awaiting acknowledgement. With three messages queued, one is sent and two
  // stay.
  amqp_basic_qos(_connection, _channel, 0, /*prefetch_count=*/1, 0);
  if (const std::string refusal = Outcome(); !refusal.empty()) return refusal;
  amqp_basic_consume(_connection, _channel, Bytes(queue), amqp_empty_bytes, 0, /*no_ack=*/0, 0, amqp_empty_table);
  return Outcome();
}

std::string BrokerClient::Purge(const std::string& queue) {
  amqp_queue_purge(_connection, _channel, Bytes(queue));
  return Outcome();
}

std::string BrokerClient::Delete(const std::string& queue) {
  // Both conditions are off, so the queue goes even if it has consumers or messages.
  amqp_queue_delete(_connection, _channel, Bytes(queue), 0, 0);
  return Outcome();
}

BrokerClient::QueueState BrokerClient::Inspect(const std::string& queue) {
  const amqp_queue_declare_ok_t* declared =
      amqp_queue_declare(_connection, _channel, Bytes(queue), /*passive=*/1, 0, 0, 0, amqp_empty_table);
  QueueState state{.refusal = Outcome()};
  // `declared` is null after a refusal, as for a queue that does not exist; the counts then stay
  // 0.
  if (state.refusal.empty()) {
    state.messages = declared->message_count;
    state.consumers = declared->consumer_count;
  }
  return state;
}

std::optional<BrokerClient::Delivery> BrokerClient::Receive(double seconds) {
  amqp_envelope_t envelope;
  // 1.5 seconds become 1 s and 500000 µs.
  timeval limit{.tv_sec = static_cast<time_t>(seconds),
                .tv_usec = static_cast<suseconds_t>(std::fmod(seconds, 1) * 1e6)};
  // A time-out and a failed connection both end as nullopt.
  if (amqp_consume_message(_connection, &envelope, &limit, 0).reply_type != AMQP_RESPONSE_NORMAL) return std::nullopt;
  const amqp_basic_properties_t& properties = envelope.message.properties;
  Delivery delivery{Text(envelope.message.body),
                    properties._flags & AMQP_BASIC_USER_ID_FLAG ? Text(properties.user_id) : ""};
  amqp_destroy_envelope(&envelope);
  return delivery;
}

}  // namespace velmora
