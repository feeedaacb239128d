// The server's side of the real-time channel.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "master/enums/notification.h"
#include "records/api_base.h"

namespace velmora {

struct MQRequestQueueApiResponse : VelmoraApiResponse {
  std::string hostName;
  int32_t port = 0;
  std::string virtualHost;
  std::string queueName;
  // The player's own account; a server that gives none leaves the app to the account of its settings.
  std::string userName;
  std::string password;
  // The account whose messages may speak for any player.
  std::string serverUserName;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, hostName, port, virtualHost, queueName, userName, password, serverUserName)
};

struct MQRequestQueueApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "mq/requestQueue";
  using Response = MQRequestQueueApiResponse;
};

struct MQTellConnectionApiResponse : VelmoraApiResponse {
  std::vector<int64_t> userIdList;  // The users of the current garden who are connected.
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userIdList)
};

struct MQTellConnectionApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "mq/tellConnection";
  using Response = MQTellConnectionApiResponse;
};

struct MQSendMessageApiResponse : VelmoraApiResponse {
  std::vector<int64_t> userIdList;  // Whom the message reached.
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userIdList)
};

struct MQSendMessageApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "mq/sendMessage";
  using Response = MQSendMessageApiResponse;

  int64_t targetUserId = 0;
  int64_t targetUserGardenId = 0;
  MQMessageType type{};
  int64_t value = 0;
  std::optional<std::string> message;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserId, targetUserGardenId, type, value, message)
  VELMORA_OMIT_DEFAULT(value, message)
};

}  // namespace velmora
