// The client against the development server and a real broker.

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <thread>

#include "base/process_state.h"
#include "base/scheduler.h"
#include "platform/app.h"
#include "prefs/user.h"
#include "records/endpoints/mq.h"
#include "rules/item.h"
#include "server/api/endpoints/develop.h"
#include "server/api/endpoints/tutorial.h"
#include "server/api/login.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/realtime/amqp_connector.h"
#include "server/realtime/mq_connection_manager.h"
#include "services/core/session.h"
#include "tests/server/client_test.h"
#include "tests/support/broker.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

using namespace APIConnection;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const ItemMI kCoins{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Coin), .num = 5};

// Signs the client in against a development server that the test itself creates, so each test
// chooses the server's options before SignIn takes its settings path.
class Live : public ClientTest {
 protected:
  void SignIn(const DevServer& server) {
    // The options must name the settings file before AppSettings() is read. The end point, the
    // session, the server status and the user's data then follow, each awaited before the next
    // begins.
    Platform::SetOptions({"--profile-folder", profile.path(), "--settings", server.settingsPath()});
    UseSettings(AppSettings());
    Await(RequestEndPoint());
    StartSession();
  }

  void StartSession() {
    Await(ApplicationContext::EstablishSession());
    Await(RequestServerStatus());
    Await(GetUserInfo());
  }
};

// The server ends the session before the action, so the first develop/ request fails, one
// session/new follows and the request goes out again. The coins must still rise by 5 and not by
// 10.
TEST_F(Live, ALostSessionIsRenewedAndTheActionTakesEffectOnce) {
  DevServer server{{.everyoneIsDebugUser = true}};
  SignIn(server);
  const int64_t userId = ApplicationContext::userId();
  // Counts in the server's copy of the user's data; the client's copy is compared with it further
  // down.
  const auto coins = [&] {
    return ItemUtil::GetPossessionNum(server.UserData(userId), kCoins.itemType, kCoins.itemId);
  };
  const auto before = coins();
  server.EndSession(userId);
  // Drops the sign-in from the record, so that the counts below cover the action alone.
  server.ClearRequests();

  Await(DevelopIncreaseSetecledItemList({kCoins}));
  EXPECT_EQ(coins(), before + kCoins.num);
  EXPECT_EQ(ItemUtil::GetPossessionNum(ApplicationContext::UserData(), kCoins.itemType, kCoins.itemId), coins());
  EXPECT_EQ(server.Requests("develop/").size(), 2u);
  EXPECT_EQ(server.Requests("session/new").size(), 1u);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(Live, MessagesTravelInOrderAndOnlyToTheSignedInUser) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  SignIn(server);
  const std::string ownKey = MQRoutingKey::Direct(ApplicationContext::userId());

  ApiUser partner = server.NewUser();
  // The broker lets each publish to the other's queue, as partners.
  Await(TutorialRegisterUser("Mio", GenderType::Female, InAppLanguage::CanadianEnglish, 1));
  server.Pair(ApplicationContext::userId(), partner.id());
  const MQRequestQueueApiResponse queue = partner.Call(MQRequestQueueApiRequest{});
  std::vector<int64_t> partnerGot;
  const auto collect = [&](const std::string& body, const std::string&, const std::string&) {
    // The handler may run on another thread, so the body is copied into the closure and partnerGot
    // is touched on the main thread alone, where RunUntil reads it.
    PostToMainThread([&partnerGot, body] { partnerGot.push_back(FromJson<MQMessageInfo>(body).value); });
  };
  AmqpConnector partnerDevice(
      {queue.hostName, queue.port, queue.userName, queue.password, queue.virtualHost, queue.queueName},
      {.onReceived = collect});
  RunUntil([&] { return partnerDevice.IsConnected(); });

  for (const int64_t value : {1, 2, 3})
    MQConnectionManager::Publish(MQRoutingKey::Direct(partner.id()), {.value = value});
  RunUntil([&] { return partnerGot.size() == 3; });
  EXPECT_THAT(partnerGot, ElementsAre(1, 2, 3));

  std::vector<int64_t> got;
  // Declared after got, so it is destroyed first and the subscription ends before the vector it
  // writes to is gone.
  Lifetime lifetime;
  MQConnectionManager::OnReceived()
      .Subscribe([&, mainThread = std::this_thread::get_id()](const MQDelivery& delivery) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_EQ(delivery.routingKey, ownKey);
        got.push_back(delivery.message.value);
      })
      .AddTo(lifetime);
  // The broker vouches for the partner's account, which may not speak for anyone else.
  const std::string asSomeoneElse = Format(R"({{"userId": {0}, "value": 5}})", partner.id() + 1);
  const std::string asThePartner = Format(R"({{"userId": {0}, "value": 4}})", partner.id());
  // Three bodies that must be dropped go ahead of the one that counts. Messages keep their order,
  // so once 4 has arrived the others have been dealt with, and a list of 4 alone shows that they
  // were refused.
  for (const std::string& body : {"not json", "null", asSomeoneElse.c_str(), asThePartner.c_str()})
    partnerDevice.Publish(MQExchange::kDirect, ownKey, body);
  RunUntil([&] { return !got.empty(); });
  EXPECT_THAT(got, ElementsAre(4));

  // With the stored id at 0, establishing a session must leave the earlier user's broker
  // connection closed.
  LocalPrefsUtil::User::UserId.Set(0);
  Await(ApplicationContext::EstablishSession());
  EXPECT_FALSE(MQConnectionManager::IsConnected());
  EXPECT_THAT(Logged(), testing::Not(HasSubstr("MQConnection error")));
  // The app's own account never reaches the log.
  EXPECT_THAT(Logged(), HasSubstr(R"("password":"***")"));
}

// The first failure to connect of a run is an error, and a broker that drops the connection before it does not take
// its place.
TEST_F(Live, ALostBrokerCostsOnlyTheMessagesAndTheNextPublishReconnects) {
  AllowError("connection is disconnected.");
  AllowError("MQConnection error: ");
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  SignIn(server);
  const std::string ownKey = MQRoutingKey::Direct(ApplicationContext::userId());
  Await(MQConnectionManager::Connect());
  ASSERT_TRUE(MQConnectionManager::IsConnected());

  broker.Stop();
  // Waits until the loss has been noticed, so that the publish below meets a connection known to
  // be gone.
  RunUntil([&] { return Contains(Logged(), "MQConnection error: connection is disconnected."); });
  MQConnectionManager::Publish(ownKey, {.value = 1});
  RunUntil([&] { return Contains(Logged(), "dropped a message"); });
  // An ordinary request still goes through while the broker is down.
  Await(UserFetch());
  // The lost connection is logged with the same prefix but not as an error, so its text used up no
  // allowance. The one allowed error is the failed attempt to connect that came after it.
  EXPECT_EQ(TimesErrorsWereAllowed()["connection is disconnected."], 0);
  EXPECT_EQ(TimesErrorsWereAllowed()["MQConnection error: "], 1) << Logged();

  broker.Start();
  MQConnectionManager::Publish(ownKey, {.userId = ApplicationContext::userId(), .value = 2});
  // Message 1 is not sent late: the first delivery after the reconnect is 2.
  EXPECT_EQ(Await(MQConnectionManager::OnReceived().First()).message.value, 2);
  EXPECT_THAT(events, IsEmpty());
}

class SilentBroker : public ScriptedClientTest {
 protected:
  // The listener takes the connection but says nothing, as long as nobody accepts it.
  SilentBroker() {
    // sin_port is left at 0, which lets the system choose a free port. getsockname writes the
    // chosen one back into address, where ntohs reads it for the scripted reply.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_FALSE(bind(listener, generic, size) || listen(listener, 1) || getsockname(listener, generic, &size));
    server.Expect("mq/requestQueue/", {Format(R"({{"status": 1, "result": {{"hostName": "127.0.0.1", "port": {0}}}}})",
                                              ntohs(address.sin_port))});
  }
  ~SilentBroker() override { close(listener); }

  // A connection waiting to be accepted makes the listener readable. poll has a timeout of 0, so
  // it returns at once and RunUntil can keep the main thread working between looks.
  void AwaitKnock() {
    pollfd knock{.fd = listener, .events = POLLIN};
    RunUntil([&] { return poll(&knock, 1, 0) == 1; });
  }

  // Its initializer runs before the constructor's body, where bind already needs the descriptor.
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
};

TEST_F(SilentBroker, NeverHoldsUpTheMainThread) {
  const auto start = std::chrono::steady_clock::now();
  const Subscription connecting = MQConnectionManager::Connect().Subscribe();
  AwaitKnock();
  // Has to finish while the attempt to connect is still waiting for the broker's first word.
  Await(UserFetch());
  EXPECT_TRUE(connecting.IsActive());
  MQConnectionManager::Close();
  EXPECT_FALSE(connecting.IsActive());
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << "the handshake alone would take 12 s";
}

// What the process knows of the broker and of the player it signed in goes with its state: the attempt to connect
// that was under way ends, whoever listened hears no more, and the same player signed in again is news.
TEST_F(SilentBroker, TheConnectionAndThePlayerGoWithTheProcessState) {
  int changes = 0;
  const Subscription userChanges = ApplicationContext::OnUserChanged().Subscribe([&] { ++changes; });
  ApplicationContext::SetSessionUserId(kUserId);
  const Subscription connecting = MQConnectionManager::Connect().Subscribe();
  const Subscription deliveries = MQConnectionManager::OnReceived().Subscribe();
  AwaitKnock();
  ASSERT_TRUE(connecting.IsActive());

  ProcessState::ForgetAll();
  EXPECT_FALSE(connecting.IsActive());
  EXPECT_FALSE(deliveries.IsActive());
  EXPECT_FALSE(userChanges.IsActive());
  const Subscription again = ApplicationContext::OnUserChanged().Subscribe([&] { ++changes; });
  ApplicationContext::SetSessionUserId(kUserId);
  // One change for each sign-in: userChanges counted the first, again the second. Had the old id
  // outlived ForgetAll, setting kUserId once more would be no change; had userChanges outlived it,
  // the count would be 3.
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace velmora
