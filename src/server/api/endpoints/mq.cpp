#include "server/api/endpoints/mq.h"

#include "server/api/request.h"

namespace velmora::APIConnection {

Observable<MQRequestQueueApiResponse> MQRequestQueue() {
  return Send(MQRequestQueueApiRequest{}, {.displayLoadingView = false});
}

Observable<MQTellConnectionApiResponse> MQTellConnection() {
  return Send(MQTellConnectionApiRequest{}, {.displayLoadingView = false});
}

Observable<MQSendMessageApiResponse> MQSendMessage(const MQMessageInfo& message) {
  MQSendMessageApiRequest request;
  request.type = message.type;
  request.value = message.value;
  request.message = message.message;
  return Send(request);
}

}  // namespace velmora::APIConnection
