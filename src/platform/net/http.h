// The HTTP client. Requests start on subscription, are aborted on disposal, and answer on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/describe.h"
#include "base/observable.h"

namespace velmora {

enum class HttpMethod { Get, Post };

// Who vouches for the server: the verifier of Http::SetCertificateVerifier, or the system's trust store.
enum class HttpTrust { Verifier, System };

VELMORA_ENUM(HttpRequestState, int32_t, Initial = 0, Queued = 1, Processing = 2, Finished = 3, Error = 4, Aborted = 5,
             ConnectionTimedOut = 6, TimedOut = 7);

struct HttpHeader {
  std::string name;
  std::string value;

  bool operator==(const HttpHeader&) const = default;
};

struct HttpRequest {
  std::string url;
  HttpMethod method = HttpMethod::Get;
  std::vector<HttpHeader> headers;
  std::string body;
  // In unscaled time on the main loop's clock. For a streamed answer it starts over with each fragment.
  double timeOutSeconds = 60;
  HttpTrust trust = HttpTrust::Verifier;
  // Streams the body of a successful answer instead of keeping it. An exception fails the subscription.
  std::function<void(std::string_view fragment)> onFragment;
  // The total is 0 when the server does not tell it.
  std::function<void(int64_t received, int64_t total)> onProgress;
};

struct HttpResponse {
  // Finished whenever a whole answer came, whatever its status code.
  HttpRequestState state = HttpRequestState::Initial;
  int statusCode = 0;  // 0 without an answer
  std::string body;
  std::string error;
  std::string redirectUri;  // empty unless the request was redirected
  // The server closed the connection before any byte of an answer, as it may close an idle one just as a request goes
  // out on it. Whether it acted on the request is unknown.
  bool isCutOff = false;

  bool IsSuccess() const { return state == HttpRequestState::Finished && statusCode / 100 == 2; }
};

namespace Http {

// Emits one response, also when the request fails. Nothing is cached, and a POST is never sent twice.
Observable<HttpResponse> Send(HttpRequest request);

// Loads and readies the TLS library on a worker thread, for the first certificate or connection to find it so.
void PrepareAhead();

// Opens a connection to the address's host and port, with its handshake, for the requests that follow to find
// ready. Opens none to an address that is not HTTPS.
void Preconnect(std::string_view url, HttpTrust trust);

// Lets go of the connections, those still being opened among them, while the toolkit is there to close them: before
// the platform stops.
void LetGo();

// Is given the server's DER certificates, leaf first, and decides before any byte of the request is sent.
// Until one is set, every certificate is refused.
using CertificateVerifier = std::function<bool(const std::string& host, const std::vector<std::string>& chain)>;
void SetCertificateVerifier(CertificateVerifier verifier);

// Adds a PEM certificate to those of the system's trust store.
void AddSystemRoot(std::string_view pem);

// Resolves a reference against a base address, as a browser does.
std::string ResolveUrl(std::string_view base, std::string_view reference);
// The absolute form of an address, as a browser is handed it: scheme and host in lower case, a web address's empty
// path as "/", its default port left out, dot segments resolved and every character outside the address alphabet
// percent-escaped. Nothing for text that is not an absolute address.
std::optional<std::string> AbsoluteUrl(std::string_view text);

}  // namespace Http
}  // namespace velmora
