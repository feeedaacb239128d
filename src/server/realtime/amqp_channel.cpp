/*
 * Runs one AMQP connection with a single channel that both consumes a queue and publishes. The
 * constructor connects, signs in, opens the channel and starts the consumer, in that order, and
 * throws if a step fails. After that Receive is polled for deliveries without blocking, and passes
 * frames of other kinds to HandleOtherFrame. Failures reach the caller as AmqpError by way of the
 * Check overloads, with the broker's own text where it closed the channel or connection.
 */
#include "server/realtime/amqp_channel.h"

#include <amqp.h>
#include <amqp_tcp_socket.h>

#include "base/log.h"

namespace velmora {
namespace {

constexpr amqp_channel_t kChannel = 1;
// The library sends heartbeats only from within its own calls, so a channel left idle for some two
// of these intervals may be dropped by the broker.
constexpr int kHeartbeatSeconds = 60;
constexpr timeval kTimeOut{.tv_sec = 10};
constexpr timeval kNoWait{};
constexpr std::string_view kShutDownText = "disconnecting AmqpConnector";

// Borrows the text without copying it, so the text must outlive the call that it is passed to.
amqp_bytes_t ToAmqp(std::string_view text) { return {text.size(), const_cast<char*>(text.data())}; }

std::string ToText(amqp_bytes_t bytes) { return {static_cast<const char*>(bytes.bytes), bytes.len}; }

// A broker that validates user ids refuses a message in another account's name, so this is the account that sent it.
std::string SenderOf(const amqp_basic_properties_t& properties) {
  return properties._flags & AMQP_BASIC_USER_ID_FLAG ? ToText(properties.user_id) : "";
}

void Check(int status) {
  if (status != AMQP_STATUS_OK) throw AmqpError(amqp_error_string2(status));
}

void ThrowIfClosing(const amqp_method_t& method) {
  if (method.id == AMQP_CONNECTION_CLOSE_METHOD) {
    // `decoded` has the type that the method id names, so the id must be tested before the cast.
    throw AmqpError(ToText(static_cast<const amqp_connection_close_t*>(method.decoded)->reply_text));
  }
  if (method.id == AMQP_CHANNEL_CLOSE_METHOD) {
    throw AmqpError(ToText(static_cast<const amqp_channel_close_t*>(method.decoded)->reply_text));
  }
}

void Check(const amqp_rpc_reply_t& reply) {
  if (reply.reply_type == AMQP_RESPONSE_NORMAL) return;
  if (reply.reply_type == AMQP_RESPONSE_LIBRARY_EXCEPTION) Check(reply.library_error);
  ThrowIfClosing(reply.reply);
  throw AmqpError("unexpected answer from the broker");
}

}  // namespace

// The connection is built first and carries its own deleter, so a throw further down still
// destroys it, along with the socket that belongs to it.
AmqpChannel::AmqpChannel(const AmqpConfig& config)
    : _connection(amqp_new_connection(), amqp_destroy_connection), _userName(config.userName) {
  amqp_socket_t* socket = _connection ? amqp_tcp_socket_new(_connection.get()) : nullptr;
  if (!socket) throw std::bad_alloc();
  Check(amqp_socket_open_noblock(socket, config.hostName.c_str(), config.port, &kTimeOut));
  Check(amqp_set_rpc_timeout(_connection.get(), &kTimeOut));
  SignIn(config);

  amqp_channel_open(_connection.get(), kChannel);
  CheckLastCall();
  // The queue is not declared here, so it must exist already; otherwise the broker closes the
  // channel and the check below throws. With no_ack the broker counts a message as done once sent,
  // which is why Receive acknowledges nothing.
  const amqp_basic_consume_ok_t* consuming =
      amqp_basic_consume(_connection.get(), kChannel, ToAmqp(config.queueName), amqp_empty_bytes, /*no_local=*/0,
                         /*no_ack=*/1, /*exclusive=*/0, amqp_empty_table);
  // The result is null after a failure, so this must come before it is read.
  CheckLastCall();
  Log("HandleBasicConsumeOk: " + ToText(consuming->consumer_tag));
}

void AmqpChannel::SignIn(const AmqpConfig& config) {
  // Without this capability the broker would cancel the consumer without a word.
  amqp_table_entry_t notify{ToAmqp("consumer_cancel_notify"), {AMQP_FIELD_KIND_BOOLEAN, {.boolean = 1}}};
  // The tables point to one another on the stack, so they must all live until the login returns.
  amqp_table_entry_t capabilities{ToAmqp("capabilities"), {AMQP_FIELD_KIND_TABLE, {.table = {1, &notify}}}};
  const amqp_table_t properties{1, &capabilities};
  Check(amqp_login_with_properties(_connection.get(), config.virtualHost.c_str(), AMQP_DEFAULT_MAX_CHANNELS,
                                   AMQP_DEFAULT_FRAME_SIZE, kHeartbeatSeconds, &properties, AMQP_SASL_METHOD_PLAIN,
                                   config.userName.c_str(), config.password.c_str()));
}

void AmqpChannel::CheckLastCall() const { Check(amqp_get_rpc_reply(_connection.get())); }

// For waiting until there is something to read. The library may already hold frames in its buffer,
// which do not make the socket readable, so call Receive until it returns nothing.
int AmqpChannel::Socket() const { return amqp_get_sockfd(_connection.get()); }

std::optional<AmqpChannel::Delivery> AmqpChannel::Receive() {
  while (true) {
    amqp_maybe_release_buffers(_connection.get());
    amqp_envelope_t envelope;
    const amqp_rpc_reply_t reply = amqp_consume_message(_connection.get(), &envelope, &kNoWait, 0);
    const int error = reply.reply_type == AMQP_RESPONSE_LIBRARY_EXCEPTION ? reply.library_error : AMQP_STATUS_OK;
    // Nothing is waiting just now, which is no error.
    if (error == AMQP_STATUS_TIMEOUT) return std::nullopt;
    // The next frame is not a delivery. It stays queued until it is read, so without
    // HandleOtherFrame the loop would meet it again forever.
    if (error == AMQP_STATUS_UNEXPECTED_STATE) {
      HandleOtherFrame();
      continue;
    }
    Check(reply);
    Log("HandleBasicDeliver: " + ToText(envelope.consumer_tag));
    // The strings are copies, made before the envelope that owns the bytes is destroyed.
    Delivery delivery{ToText(envelope.message.body), ToText(envelope.routing_key),
                      SenderOf(envelope.message.properties)};
    amqp_destroy_envelope(&envelope);
    return delivery;
  }
}

void AmqpChannel::HandleOtherFrame() {
  amqp_frame_t frame;
  Check(amqp_simple_wait_frame(_connection.get(), &frame));
  if (frame.frame_type != AMQP_FRAME_METHOD) return;
  const amqp_method_t& method = frame.payload.method;
  ThrowIfClosing(method);
  if (method.id == AMQP_BASIC_CANCEL_METHOD) {
    Log("HandleBasicCancel: " + ToText(static_cast<const amqp_basic_cancel_t*>(method.decoded)->consumer_tag));
  }
}

void AmqpChannel::Publish(const std::string& exchange, const std::string& routingKey, const std::string& body) {
  // The broker compares this id with the signed-in user, so it has to be the name that SignIn
  // used.
  const amqp_basic_properties_t properties{._flags = AMQP_BASIC_USER_ID_FLAG, .user_id = ToAmqp(_userName)};
  // This checks only that the message was sent. A refusal comes later as a channel close, which
  // Receive throws.
  Check(amqp_basic_publish(_connection.get(), kChannel, ToAmqp(exchange), ToAmqp(routingKey), /*mandatory=*/0,
                           /*immediate=*/0, &properties, ToAmqp(body)));
}

void AmqpChannel::Close() {
  amqp_connection_close_t request{.reply_code = AMQP_REPLY_SUCCESS, .reply_text = ToAmqp(kShutDownText)};
  // The list of accepted replies ends with 0. The request goes out on channel 0, which AMQP keeps
  // for the connection itself.
  amqp_method_number_t replies[] = {AMQP_CONNECTION_CLOSE_OK_METHOD, 0};
  Check(amqp_simple_rpc(_connection.get(), 0, AMQP_CONNECTION_CLOSE_METHOD, replies, &request));
}

}  // namespace velmora
