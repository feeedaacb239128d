// The calls that support the real-time channel.
#pragma once

#include "base/observable.h"
#include "records/endpoints/mq.h"
#include "records/mq_message.h"

namespace velmora::APIConnection {

Observable<MQRequestQueueApiResponse> MQRequestQueue();
Observable<MQTellConnectionApiResponse> MQTellConnection();
Observable<MQSendMessageApiResponse> MQSendMessage(const MQMessageInfo& message);

}  // namespace velmora::APIConnection
