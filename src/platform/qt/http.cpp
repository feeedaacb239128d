#include "platform/net/http.h"

#include <QThreadPool>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslSocket>

#include <ranges>

#include "base/compression.h"
#include "base/process_state.h"
#include "base/scheduler.h"

namespace velmora {
namespace {

struct Client {
  Http::CertificateVerifier verifier;
  QList<QSslCertificate> addedRoots;
  // One for each kind of trust, so that a connection accepted by one never serves the other.
  std::map<HttpTrust, QPointer<QNetworkAccessManager>> managers;
};

Client& TheClient() {
  static Client client;
  // What is trusted goes with the process's other state; the managers stay, for their connections.
  static const ForgetWithProcess forgetTrust([] {
    client.verifier = {};
    client.addedRoots.clear();
  });
  return client;
}

// Decides on a handshake with the server's certificate, before any byte of a request is sent.
void Verify(HttpTrust trust, QNetworkReply& reply, const QList<QSslError>& errors) {
  if (trust != HttpTrust::Verifier) return;
  std::vector<std::string> chain;
  for (const QSslCertificate& certificate : reply.sslConfiguration().peerCertificateChain()) {
    chain.push_back(certificate.toDer().toStdString());
  }
  const Http::CertificateVerifier& verifier = TheClient().verifier;
  const bool trusted = verifier && verifier(reply.url().host(QUrl::FullyEncoded).toStdString(), chain);
  // Qt keeps the waiver for later handshakes with this host, so it names these very errors, and a refusal overwrites
  // it.
  reply.ignoreSslErrors(trusted ? errors : QList{QSslError(QSslError::NoError)});
}

// What Qt names a connection opened ahead of any request.
constexpr QLatin1StringView kPreconnectScheme("preconnect-https");

bool IsAhead(const QNetworkReply& reply) { return reply.url().scheme() == kPreconnectScheme; }

QNetworkAccessManager& Manager(HttpTrust trust) {
  if (!QCoreApplication::instance()) throw std::logic_error("HTTP needs Platform::Start.");
  QPointer<QNetworkAccessManager>& manager = TheClient().managers[trust];
  if (!manager) {
    manager = new QNetworkAccessManager(QCoreApplication::instance());
    // A connection opened ahead has no request of its own to answer for it.
    QObject::connect(manager, &QNetworkAccessManager::sslErrors, manager,
                     [trust](QNetworkReply* reply, const QList<QSslError>& errors) {
                       if (IsAhead(*reply)) Verify(trust, *reply, errors);
                     });
    QObject::connect(manager, &QNetworkAccessManager::finished, manager, [](QNetworkReply* reply) {
      if (IsAhead(*reply)) reply->deleteLater();
    });
  }
  return *manager;
}

QUrl ToUrl(std::string_view text) { return QUrl(QString::fromUtf8(text.data(), std::ssize(text))); }

QSslConfiguration TlsConfiguration(HttpTrust trust) {
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  if (trust == HttpTrust::System) {
    if (!TheClient().addedRoots.empty()) tls.addCaCertificates(TheClient().addedRoots);
    return tls;
  }
  // With no authority to trust and no session to resume, every handshake stops at its errors for the verifier.
  tls.setCaCertificates({});
  tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
  tls.setSslOption(QSsl::SslOptionDisableSessionSharing, true);
  tls.setSslOption(QSsl::SslOptionDisableSessionTickets, true);
  return tls;
}

QNetworkRequest ToQt(const HttpRequest& request) {
  QNetworkRequest result(ToUrl(request.url));
  for (const auto& [name, value] : request.headers) {
    result.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
  }
  result.setSslConfiguration(TlsConfiguration(request.trust));
  result.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  if (request.method == HttpMethod::Post) {
    result.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    result.setHeader(QNetworkRequest::ContentLengthHeader, static_cast<qint64>(request.body.size()));
  }
  return result;
}

// Qt sends a request again when the connection drops before the answer, though the server may have acted on it.
// It cannot with a body that does not rewind.
class OneShotBody final : public QIODevice {
 public:
  explicit OneShotBody(std::string bytes) : _bytes(std::move(bytes)) { open(ReadOnly); }

  bool isSequential() const override { return true; }
  bool reset() override { return false; }
  qint64 bytesAvailable() const override { return std::ssize(_bytes) - _position + QIODevice::bytesAvailable(); }

 private:
  qint64 readData(char* data, qint64 limit) override {
    if (_position == std::ssize(_bytes)) return -1;
    const auto count = static_cast<qint64>(_bytes.copy(data, limit, _position));
    _position += count;
    return count;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

  std::string _bytes;
  qint64 _position = 0;
};

QNetworkReply* StartReply(const HttpRequest& request) {
  QNetworkAccessManager& manager = Manager(request.trust);
  if (request.method == HttpMethod::Get) return manager.get(ToQt(request));
  auto* body = new OneShotBody(request.body);
  QNetworkReply* reply = manager.post(ToQt(request), body);
  body->setParent(reply);
  return reply;
}

// One request in flight. It lives as long as its reply.
class Transfer final : public QObject {
 public:
  Transfer(QNetworkReply* reply, HttpRequest request, Observer<HttpResponse> observer)
      : QObject(reply), _reply(reply), _request(std::move(request)), _observer(std::move(observer)) {
    connect(reply, &QNetworkReply::sslErrors, this,
            [this](const QList<QSslError>& errors) { Verify(_request.trust, *_reply, errors); });
    connect(reply, &QNetworkReply::requestSent, this, [this] { _isSent = true; });
    connect(reply, &QNetworkReply::redirected, this, [this](const QUrl& url) { _redirect = url; });
    connect(reply, &QNetworkReply::readyRead, this, &Transfer::Stream);
    connect(reply, &QNetworkReply::downloadProgress, this, &Transfer::ReportProgress);
    connect(reply, &QNetworkReply::finished, this, [this] { Finish(Response()); });
    RestartTimer();
    _observer.lifetime().Add([self = QPointer(this)] {
      if (self) self->Stop();
    });
  }

 private:
  int StatusCode() const { return _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

  void RestartTimer() {
    _timer.Clear();
    const auto timeOut = [this] {
      Finish({.state = _isSent ? HttpRequestState::TimedOut : HttpRequestState::ConnectionTimedOut,
              .error = "The request timed out."});
    };
    RealDelay(_request.timeOutSeconds).Subscribe(timeOut).AddTo(_timer);
  }

  void Stream() {
    if (!_request.onFragment || StatusCode() / 100 != 2) return;
    RestartTimer();
    const QByteArray fragment = _reply->readAll();
    CallBack([&] { _request.onFragment({fragment.data(), static_cast<size_t>(fragment.size())}); });
  }

  void ReportProgress(qint64 received, qint64 total) {
    if (_request.onProgress) CallBack([&] { _request.onProgress(received, std::max<qint64>(total, 0)); });
  }

  void CallBack(const std::function<void()>& callback) {
    try {
      callback();
    } catch (...) {
      _observer.OnError(std::current_exception());
    }
  }

  HttpResponse Response() {
    const QNetworkReply::NetworkError error = _reply->error();
    HttpResponse response{.state = HttpRequestState::Finished,
                          .statusCode = StatusCode(),
                          .error = error == QNetworkReply::NoError ? "" : _reply->errorString().toStdString(),
                          .redirectUri = _redirect.toString().toStdString()};
    // Qt reports an HTTP error status as an error too, with codes above those of the connection and the proxy.
    const bool isAnswer = error == QNetworkReply::NoError || error > QNetworkReply::UnknownProxyError;
    if (!isAnswer || response.statusCode == 0) {
      response.state =
          error == QNetworkReply::OperationCanceledError ? HttpRequestState::Aborted : HttpRequestState::Error;
      // The connection ended before any answer: the server closed it, or Qt found it closed and would have sent the
      // request again on another, had the body rewound.
      response.isCutOff = response.statusCode == 0 &&
                          (error == QNetworkReply::ContentReSendError || error == QNetworkReply::RemoteHostClosedError);
      return response;
    }
    response.body = _reply->readAll().toStdString();
    Inflate(response);
    return response;
  }

  // Qt leaves the body as it came when the caller asked for the encoding itself.
  void Inflate(HttpResponse& response) const {
    if (!_reply->request().hasRawHeader("Accept-Encoding") || _reply->rawHeader("Content-Encoding") != "gzip") return;
    try {
      response.body = GzipDecompress(response.body);
    } catch (const std::exception& error) {
      response = {.state = HttpRequestState::Error, .statusCode = response.statusCode, .error = error.what()};
    }
  }

  // The answer is handed over at the start of a frame, outside Qt's own signal.
  void Finish(HttpResponse response) {
    PostToMainThread([observer = _observer, response = std::move(response)] { observer.Finish(response); });
    Stop();
  }

  void Stop() {
    if (!_work) return;
    _work.reset();
    _timer.End();
    _reply->disconnect(this);
    _reply->abort();
    _reply->deleteLater();
  }

  QNetworkReply* _reply;
  HttpRequest _request;
  Observer<HttpResponse> _observer;
  std::optional<BackgroundWork> _work{std::in_place};
  Lifetime _timer;
  QUrl _redirect;
  bool _isSent = false;
};

}  // namespace

Observable<HttpResponse> Http::Send(HttpRequest request) {
  return Observable<HttpResponse>::Create([request = std::move(request)](Observer<HttpResponse> observer) {
    const QString scheme = ToUrl(request.url).scheme();
    if (scheme != "https" && (scheme != "http" || request.trust == HttpTrust::Verifier)) {
      return observer.Finish({.state = HttpRequestState::Error, .error = "Not an HTTPS address: " + request.url});
    }
    new Transfer(StartReply(request), request, std::move(observer));
  });
}

void Http::PrepareAhead() {
  // The library guards its loading with a lock, and so does the default configuration; the pool is waited for before
  // the application goes.
  QThreadPool::globalInstance()->start([] {
    if (QSslSocket::supportsSsl()) QSslConfiguration::defaultConfiguration();
  });
}

void Http::Preconnect(std::string_view url, HttpTrust trust) {
  const QUrl address = ToUrl(url);
  if (address.scheme() != "https" || address.host().isEmpty()) return;
  Manager(trust).connectToHostEncrypted(address.host(), static_cast<quint16>(address.port(443)),
                                        TlsConfiguration(trust));
}

void Http::LetGo() {
  for (QPointer<QNetworkAccessManager>& manager : std::views::values(TheClient().managers)) {
    if (!manager) continue;
    // A handshake cut short by the end of the process would leave the TLS library's state behind.
    for (QNetworkReply* reply : manager->findChildren<QNetworkReply*>())
      if (IsAhead(*reply)) reply->abort();
    delete manager;
  }
  TheClient().managers.clear();
}

void Http::SetCertificateVerifier(CertificateVerifier verifier) { TheClient().verifier = std::move(verifier); }

void Http::AddSystemRoot(std::string_view pem) {
  TheClient().addedRoots += QSslCertificate::fromData(QByteArray(pem.data(), std::ssize(pem)));
}

std::string Http::ResolveUrl(std::string_view base, std::string_view reference) {
  return ToUrl(base).resolved(ToUrl(reference)).toString(QUrl::FullyEncoded).toStdString();
}

std::optional<std::string> Http::AbsoluteUrl(std::string_view text) {
  QUrl url = ToUrl(text);
  if (!url.isValid() || url.isRelative()) return std::nullopt;
  const QString scheme = url.scheme();
  const bool isWeb = scheme == "http" || scheme == "https";
  if (isWeb && url.host().isEmpty()) return std::nullopt;
  if (isWeb && url.path().isEmpty()) url.setPath("/");
  if ((scheme == "http" && url.port() == 80) || (scheme == "https" && url.port() == 443)) url.setPort(-1);
  return url.toString(QUrl::FullyEncoded | QUrl::NormalizePathSegments).toStdString();
}

}  // namespace velmora
