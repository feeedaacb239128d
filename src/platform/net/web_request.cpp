/*
 * Gives subscribers just the body of an answer: both entry points build a request for the local
 * Send, which turns an unsuccessful response into an exception.
 */
#include "platform/net/web_request.h"

#include "base/strings.h"
#include "platform/net/http.h"

namespace velmora::WebRequest {
namespace {

Observable<std::string> Send(HttpRequest request) {
  // The default, Verifier, refuses every certificate until one is set.
  request.trust = HttpTrust::System;
  return Http::Send(std::move(request)).Select([](const HttpResponse& response) {
    // A 404 also ends as Finished, so IsSuccess looks at the status code too and takes 200 to 299.
    if (!response.IsSuccess()) throw WebRequestError(response.error, response.statusCode);
    return response.body;
  });
}

}  // namespace

Observable<std::string> Get(std::string url, double timeOutSeconds) {
  return Send({.url = std::move(url), .timeOutSeconds = timeOutSeconds});
}

Observable<std::string> PostForm(std::string url, const Form& form) {
  std::vector<std::string> fields;
  for (const auto& [name, value] : form) fields.push_back(UrlEscape(name) + "=" + UrlEscape(value));
  return Send({.url = std::move(url),
               .method = HttpMethod::Post,
               .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
               .body = Join("&", fields)});
}

}  // namespace velmora::WebRequest
