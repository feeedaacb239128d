#include "server/realtime/mq_connection_manager.h"

#include <vector>

#include "base/format.h"
#include "base/log.h"
#include "base/process_state.h"
#include "base/scheduler.h"
#include "records/endpoints/mq.h"
#include "server/api/endpoints/mq.h"
#include "server/api/request.h"
#include "server/api/server_config.h"
#include "server/context/application_context.h"
#include "server/realtime/amqp_connector.h"

namespace velmora::MQConnectionManager {
namespace {

// All that belongs to one connection. What its thread has posted is ignored once it is gone.
struct Connection {
  std::optional<AmqpConnector> connector;
  Completer<Unit> attempt;
  // The attempts of the connections that this one replaced before they were over. They end first, so that what waited
  // on them goes out before what waits on this one.
  std::vector<Completer<Unit>> replaced;
  Lifetime lifetime;

  void End() {
    for (const Completer<Unit>& earlier : std::exchange(replaced, {})) earlier.Complete();
    attempt.Complete();
  }
};

struct Manager {
  // The connection opened last.
  std::shared_ptr<Connection> connection;
  // Those whose queue the server has yet to name, each asked for by a connect of its own.
  std::vector<std::shared_ptr<Connection>> asking;
  Subject<MQDelivery> deliveries;
};

Manager& TheManager() {
  static Manager manager;
  return manager;
}

// The connection goes with the process's state, and whoever listened for its deliveries hears no more.
const ForgetWithProcess kForget([] {
  Close();
  TheManager().deliveries.Detach();
});

// Only the first failure to connect is an error: a broker that is down would otherwise fill the client log.
Resettable<bool> gLoggedError{false};

void OutputErrorLog(std::string_view reason) {
  const std::string line = Format("MQConnection error: {0}", reason);
  std::exchange(*gLoggedError, true) ? Log(line) : LogError(line);
}

// Whose word the broker's vouching for a sender stands for. With the account of the settings, which every player
// shares, it stands for nobody, and the body's sender is taken as it is.
struct Vouching {
  bool isOwnAccount = false;
  std::string serverUser;
};

// A player's account is named by their id; the server's may speak for anyone. Empty when nobody vouches for the
// message.
std::optional<MQOrigin> OriginOf(const Vouching& vouching, const std::string& sender, const MQMessageInfo& message) {
  if (!vouching.isOwnAccount) return MQOrigin::Sender;
  if (!vouching.serverUser.empty() && sender == vouching.serverUser) return MQOrigin::Server;
  if (!sender.empty() && sender == std::to_string(message.userId)) return MQOrigin::Sender;
  return std::nullopt;
}

AmqpConsumer ConsumerFor(std::weak_ptr<Connection> weak, std::string address, Vouching vouching) {
  const auto post = [weak](std::function<void(Connection&)> action) {
    PostToMainThread([weak, action = std::move(action)] {
      const auto connection = weak.lock();
      if (connection && connection == TheManager().connection) action(*connection);
    });
  };
  const auto onConnected = [post, address] {
    Log("connected to MQServer: " + address);
    post([](Connection& connection) { connection.End(); });
  };
  const auto onConnectionError = [post](const std::string& reason) {
    post([reason](Connection& connection) {
      OutputErrorLog(reason);
      connection.End();
    });
  };
  const auto onReceived = [post, vouching](const std::string& body, const std::string& routingKey,
                                           const std::string& sender) {
    const auto message = TryFromJson<std::optional<MQMessageInfo>>(body).value_or(std::nullopt);
    if (!message) return;
    const std::optional<MQOrigin> origin = OriginOf(vouching, sender, *message);
    if (!origin) {
      return Log(Format("dropped a message from MQServer: {0} sent it in the name of {1}", sender, message->userId));
    }
    post([delivery = MQDelivery{*message, routingKey, *origin}](Connection&) {
      TheManager().deliveries.OnNext(delivery);
    });
  };
  // A broker that goes away is no failure to connect: it leaves the error-level line to the first of those.
  const auto onDisconnected = [post] {
    post([](Connection&) { Log("MQConnection error: connection is disconnected."); });
  };
  return {onConnected, onConnectionError, onReceived, onDisconnected};
}

// Takes the place of the connection opened before, which is aborted; what waits on that one waits on this one.
void Open(const std::shared_ptr<Connection>& connection, const MQRequestQueueApiResponse& queue) {
  Manager& manager = TheManager();
  std::erase(manager.asking, connection);
  if (const std::shared_ptr<Connection> before = std::exchange(manager.connection, connection);
      before && !before->attempt.IsDone()) {
    connection->replaced = std::move(before->replaced);
    connection->replaced.push_back(before->attempt);
  }
  if (queue.port == 0) {
    Log("MQConnection is not established: the server has no broker");
    return connection->End();
  }
  const bool isOwnAccount = !queue.userName.empty();
  const ServerConfig::Locations& settings = ServerConfig::Current();
  const AmqpConfig config{.hostName = queue.hostName,
                          .port = queue.port,
                          .userName = isOwnAccount ? queue.userName : settings.mqClientUser,
                          .password = isOwnAccount ? queue.password : settings.mqClientPass,
                          .virtualHost = queue.virtualHost,
                          .queueName = queue.queueName};
  const Vouching vouching{.isOwnAccount = isOwnAccount, .serverUser = queue.serverUserName};
  const std::string address = Format("{0}:{1}", config.hostName, config.port);
  connection->connector.emplace(config, ConsumerFor(connection, address, vouching));
  connection->attempt.AsObservable().Subscribe([work = BackgroundWork()] { Log("MQConnection is established"); });
}

// Asks the server for the queue and connects. Gives the outcome of the attempt, which runs on even if nobody waits for
// it.
Observable<Unit> Establish() {
  const auto connection = std::make_shared<Connection>();
  TheManager().asking.push_back(connection);
  const std::weak_ptr weak = connection;
  ApplicationContext::OnUserChanged().Subscribe(Close).AddTo(connection->lifetime);

  const auto onQueue = [weak](const MQRequestQueueApiResponse& queue) {
    if (const auto self = weak.lock()) Open(self, queue);
  };
  const auto onError = [weak](std::exception_ptr error) {
    if (const auto self = weak.lock()) self->attempt.Fail(error);
  };
  // Also after the error events have given the request up: those who wait go on without a connection.
  const auto forgetIfUnanswered = [weak] {
    const auto self = weak.lock();
    if (!self || TheManager().connection == self) return;
    self->attempt.Complete();
    std::erase(TheManager().asking, self);
  };
  APIConnection::MQRequestQueue().Finally(forgetIfUnanswered).Subscribe(onQueue, onError).AddTo(connection->lifetime);
  return connection->attempt.AsObservable();
}

}  // namespace

Observable<Unit> Connect() {
  return Observable<Unit>::Defer([] {
    if (!IsConnected()) return Establish();
    Log("MQConnection is already connected");
    return Observable<Unit>::Return();
  });
}

bool IsConnected() {
  const auto& connection = TheManager().connection;
  return connection && connection->connector && connection->connector->IsConnected();
}

void Close() {
  TheManager().asking.clear();
  if (std::exchange(TheManager().connection, nullptr)) Log("MQConnection is closed");
}

void Publish(std::string routingKey, MQMessageInfo message) {
  Connect().Subscribe([routingKey = std::move(routingKey), json = ToJson(message)] {
    if (!IsConnected()) return Log(Format("dropped a message for MQServer[{0}]: not connected", routingKey));
    // Sent, it would cost the connection and every message after it.
    if (json.size() > kMQMessageBytesAtMost) {
      return LogWarning(Format("dropped a message for MQServer[{0}]: {1} bytes is too long", routingKey, json.size()));
    }
    Log(Format("publish to MQServer[{0}]: {1}", routingKey, json));
    TheManager().connection->connector->Publish(MQExchange::kDirect, routingKey, json);
  });
}

Observable<MQDelivery> OnReceived() { return TheManager().deliveries.AsObservable(); }

}  // namespace velmora::MQConnectionManager
