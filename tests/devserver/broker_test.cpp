#include "tests/support/broker.h"

#include <amqp.h>
#include <amqp_tcp_socket.h>
#include <gmock/gmock.h>

#include "server/records/endpoints/mq.h"
#include "server/records/mq_message.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

// Consumes a queue as the app does.
class Consumer {
 public:
  Consumer(const DevServer& server, const MQRequestQueueApiResponse& queue) {
    const JsonValue account = FromJson<JsonValue>(ReadFile(server.settingsPath()))["broker"];
    amqp_socket_open(amqp_tcp_socket_new(_connection), queue.hostName.c_str(), queue.port);
    amqp_login(_connection, queue.virtualHost.c_str(), 0, AMQP_DEFAULT_FRAME_SIZE, 0, AMQP_SASL_METHOD_PLAIN,
               account["user"].AsString().c_str(), account["password"].AsString().c_str());
    amqp_channel_open(_connection, 1);
    amqp_basic_consume(_connection, 1, amqp_cstring_bytes(queue.queueName.c_str()), amqp_empty_bytes, 0, 1, 0,
                       amqp_empty_table);
  }
  ~Consumer() { amqp_destroy_connection(_connection); }

  std::string Receive() {
    amqp_envelope_t envelope;
    timeval limit{.tv_sec = 10};
    if (amqp_consume_message(_connection, &envelope, &limit, 0).reply_type != AMQP_RESPONSE_NORMAL) return {};
    const std::string body(static_cast<const char*>(envelope.message.body.bytes), envelope.message.body.len);
    amqp_destroy_envelope(&envelope);
    return body;
  }

 private:
  amqp_connection_state_t _connection = amqp_new_connection();
};

TEST(Broker, RoutesToThePartnersQueueAndIsNotNeededToPlay) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  ApiUser mio = server.NewUser();
  ApiUser ren = server.NewUser("Ren");
  mio.currentGardenId = server.Pair(mio.id(), ren.id());

  Consumer consumer(server, ren.Call(MQRequestQueueApiRequest{}));
  EXPECT_THAT(mio.Call(MQTellConnectionApiRequest{}).userIdList, testing::ElementsAre(ren.id()));
  const auto greeting = FromJson<MQMessageInfo>(consumer.Receive());
  EXPECT_EQ(greeting.type, MQMessageType::PairConnected);
  EXPECT_EQ(greeting.userId, mio.id());
  mio.Call(MQSendMessageApiRequest{.type = MQMessageType::Chat, .message = "こんにちは"});
  EXPECT_EQ(FromJson<MQMessageInfo>(consumer.Receive()).message, "こんにちは");

  broker.Stop();
  EXPECT_EQ(mio.RefusalOf(MQRequestQueueApiRequest{}), "");
  EXPECT_THAT(mio.Call(MQTellConnectionApiRequest{}).userIdList, testing::IsEmpty());
}

}  // namespace
}  // namespace velmora
