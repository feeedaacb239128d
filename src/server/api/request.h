// The one way to call the game server. An operation fills its record and sends it:
//
//   Observable<FarmPlantListApiResponse> PlantSeedList(std::vector<PlantSeedSetMI> sets, ApiErrorAction onErrorAction)
//   {
//     static constexpr ApiErrorEntry kErrors[] = {{"Farm state is not free", "[FARM_STATE_IS_NOT_FREE]"}};
//     FarmPlantListApiRequest request;
//     request.plantSeedSetList = std::move(sets);
//     return Send(std::move(request), {.errorHandler = ErrorMap(kErrors, std::move(onErrorAction))});
//   }
//
// Each subscription sends once, and only one request runs at a time. The response is emitted after its user data was
// merged and its notifications ran. A failure, a wait too long for its turn among them, goes to the error events, which
// resend or leave the caller abandoned.
#pragma once

#include <concepts>

#include "base/json.h"
#include "base/observable.h"
#include "records/api_base.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

struct RequestOptions {
  // Also blocks garden input.
  bool displayLoadingView = true;
  ApiErrorHandler errorHandler;
  HttpMethod method = HttpMethod::Post;
  // For the wait for its turn, and again for the answer.
  double timeOutSeconds = 30;
  // After an authorisation failure, resends once without asking.
  bool retry = true;
  // Empties the user data before the answer's is merged.
  bool isForceUpdateUserData = false;
  bool isShowGPToast = true;
  // Off for an operation that sets userId and userGardenId itself.
  bool fillsIds = true;
  // Off for the calls that lead up to a session: their resend must not open another on the way.
  bool needsSession = true;
  // Addresses the production base in place of the discovered one.
  bool toEndpoint = false;
  // Follows the record's own path.
  std::string pathSuffix;
};

namespace detail {

// A decoded answer. The pointers lead into the envelope.
struct Answer {
  std::shared_ptr<const ApiResponse> envelope;
  const void* result = nullptr;
  const VelmoraApiResponse* common = nullptr;  // absent in the framework's responses
};

using Decoder = Answer (*)(std::string_view text);

template <class Response>
Answer Decode(std::string_view text) {
  auto* envelope = new ApiResponseOf<Response>;
  Answer answer{.envelope = std::shared_ptr<const ApiResponse>(envelope)};
  DecodeJson(text, TypeOf<ApiResponseOf<Response>>(), envelope);
  const Response& result = envelope->result ? *envelope->result : envelope->result.emplace();
  answer.result = &result;
  if constexpr (std::derived_from<Response, VelmoraApiResponse>) answer.common = &result;
  return answer;
}

void FillIds(VelmoraApiRequest& request);
velmora::detail::Stream SendRequest(std::string_view path, std::string body, Decoder decode, RequestOptions options);
void SendRequestAhead(std::string_view path, std::string body, RequestOptions options);

}  // namespace detail

template <class Request>
Observable<typename Request::Response> Send(Request request, RequestOptions options = {}) {
  using Response = typename Request::Response;
  if constexpr (std::derived_from<Request, VelmoraApiRequest>) {
    if (options.fillsIds) detail::FillIds(request);
  }
  return Observable<Response>(
      detail::SendRequest(Request::kEndpoint, ToJson(request), &detail::Decode<Response>, std::move(options)));
}

// Sends the request now, while its caller gets ready, for the first call of the very same request to take the answer
// rather than send it again: the call reads the answer, and meets a failure, as if the answer had just come. Sends
// nothing while another request runs or the network cannot be reached, and the call then sends its own.
template <class Request>
void SendAhead(Request request, RequestOptions options = {}) {
  if constexpr (std::derived_from<Request, VelmoraApiRequest>) {
    if (options.fillsIds) detail::FillIds(request);
  }
  detail::SendRequestAhead(Request::kEndpoint, ToJson(request), std::move(options));
}

}  // namespace velmora::APIConnection
