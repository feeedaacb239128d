#include "tests/support/broker.h"

#include <gmock/gmock.h>

#include "records/endpoints/mq.h"
#include "records/mq_message.h"
#include "server/realtime/mq_names.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

using testing::HasSubstr;

// What reaches the queue of a consumer that reads it as the app does, and whom the broker vouches for as its sender.
BrokerClient::Delivery Received(BrokerClient& consumer) {
  const std::optional<BrokerClient::Delivery> delivery = consumer.Receive(10);
  if (!delivery) throw std::runtime_error("Nothing arrived.");
  return *delivery;
}

TEST(Broker, RoutesToThePartnersQueueInTheServersNameAndIsNotNeededToPlay) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  ApiUser mio = server.NewUser();
  ApiUser ren = server.NewUser("Ren");
  mio.currentGardenId = server.Pair(mio.id(), ren.id());

  const MQRequestQueueApiResponse queue = ren.Call(MQRequestQueueApiRequest{});
  EXPECT_EQ(queue.userName, std::to_string(ren.id()));
  BrokerClient consumer(queue);
  ASSERT_EQ(consumer.Consume(queue.queueName), "");
  EXPECT_THAT(mio.Call(MQTellConnectionApiRequest{}).userIdList, testing::ElementsAre(ren.id()));
  const BrokerClient::Delivery greeting = Received(consumer);
  EXPECT_EQ(FromJson<MQMessageInfo>(greeting.body).type, MQMessageType::PairConnected);
  EXPECT_EQ(FromJson<MQMessageInfo>(greeting.body).userId, mio.id());
  EXPECT_EQ(greeting.sender, queue.serverUserName);
  mio.Call(MQSendMessageApiRequest{.type = MQMessageType::Chat, .message = "こんにちは"});
  EXPECT_EQ(FromJson<MQMessageInfo>(Received(consumer).body).message, "こんにちは");

  broker.Stop();
  EXPECT_EQ(mio.RefusalOf(MQRequestQueueApiRequest{}), "");
  EXPECT_THAT(mio.Call(MQTellConnectionApiRequest{}).userIdList, testing::IsEmpty());
}

TEST(Broker, GivesEachPlayerAnAccountForTheirOwnQueueAloneAndMakesItAnewAfterARestart) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  ApiUser mio = server.NewUser();
  const MQRequestQueueApiResponse queue = mio.Call(MQRequestQueueApiRequest{});
  EXPECT_EQ(mio.Call(MQRequestQueueApiRequest{}).password, queue.password);
  EXPECT_THAT(ReadFile(server.settingsPath()), testing::Not(HasSubstr("broker")));
  EXPECT_THAT(BrokerClient(queue, queue.userName, "guessed").signInRefusal(), testing::Not(testing::IsEmpty()));

  broker.Stop();
  broker.Start();
  EXPECT_THAT(BrokerClient(queue).signInRefusal(), testing::Not(testing::IsEmpty()));
  mio.Call(MQRequestQueueApiRequest{});
  BrokerClient client(queue);
  ASSERT_EQ(client.signInRefusal(), "");
  EXPECT_EQ(client.Consume(queue.queueName), "");
  EXPECT_EQ(client.Publish(MQExchange::kDirect, "default.1.direct", "{}", queue.userName), "");
  EXPECT_THAT(client.Declare("velmora.user.mine"), HasSubstr("ACCESS_REFUSED"));
}

}  // namespace
}  // namespace velmora
