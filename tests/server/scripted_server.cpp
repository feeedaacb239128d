/*
 * Answers HTTPS requests on loopback with replies queued by path, and records what it was asked.
 * One thread accepts connections and gives each its own thread, which reads a request, records it
 * and sends the next reply for its path, until the connection ends. The test queues replies and
 * reads the record meanwhile, so the queues, the record and the TLS context share one mutex.
 */
#include "tests/server/scripted_server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <csignal>

#include "base/strings.h"

namespace velmora {
namespace {

size_t ContentLength(const std::vector<std::string>& headers) {
  constexpr std::string_view kName = "Content-Length:";
  const auto header = std::ranges::find_if(headers, [&](const std::string& line) { return line.starts_with(kName); });
  return header == headers.end() ? 0 : ParseInt(header->substr(kName.size())).value();
}

}  // namespace

ScriptedServer::ScriptedServer(const TestCertificate& certificate) : _listener(socket(AF_INET, SOCK_STREAM, 0)) {
  std::signal(SIGPIPE, SIG_IGN);
  Present(certificate);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  const int on = 1;
  setsockopt(_listener, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  // The port was left at zero, so bind picks a free one and getsockname writes it back.
  if (bind(_listener, generic, size) || listen(_listener, SOMAXCONN) || getsockname(_listener, generic, &size)) {
    throw std::runtime_error("cannot listen on loopback");
  }
  _port = ntohs(address.sin_port);
  _acceptor = std::thread(&ScriptedServer::Accept, this);
}

ScriptedServer::~ScriptedServer() {
  // This makes the blocked accept fail, which ends its loop; the descriptor is closed only after
  // the join, when no thread uses it.
  shutdown(_listener, SHUT_RDWR);
  _acceptor.join();
  close(_listener);
}

std::string ScriptedServer::Url() const { return Format("https://localhost:{0}/", _port); }

void ScriptedServer::Present(const TestCertificate& certificate) {
  const std::scoped_lock lock(_mutex);
  _context.reset(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  SSL_CTX_use_certificate(_context.get(), certificate.certificate.get());
  SSL_CTX_use_PrivateKey(_context.get(), certificate.key.get());
}

void ScriptedServer::Expect(const std::string& path, Reply reply) {
  const std::scoped_lock lock(_mutex);
  _replies[path].push_back(std::move(reply));
}

std::vector<ScriptedServer::Request> ScriptedServer::Requests() const {
  const std::scoped_lock lock(_mutex);
  return _requests;
}

std::vector<std::string> ScriptedServer::TakePaths() {
  const std::scoped_lock lock(_mutex);
  std::vector<std::string> paths;
  for (; _takenPaths < _requests.size(); ++_takenPaths) paths.push_back(_requests[_takenPaths].path);
  return paths;
}

void ScriptedServer::Accept() {
  std::map<int, std::thread> peers;
  for (int peer; (peer = accept(_listener, nullptr, nullptr)) >= 0;) {
    const std::scoped_lock lock(_mutex);
    // Descriptors stay open until the loop below, so no number comes twice and replaces a running
    // thread. SSL_new keeps its own hold on the context, so Present affects later connections
    // only.
    peers[peer] = std::thread([this, peer, connection = SSL_new(_context.get())] {
      SSL_set_fd(connection, peer);
      if (SSL_accept(connection) == 1) {
        ++_handshakes;
        Serve(connection);
      }
      SSL_free(connection);
      shutdown(peer, SHUT_RDWR);
    });
  }
  for (auto& [peer, thread] : peers) {
    // Wakes a thread blocked in a read, as after a stalled reply, so that the join can end.
    shutdown(peer, SHUT_RDWR);
    thread.join();
    close(peer);
  }
}

void ScriptedServer::Serve(SSL* connection) {
  while (true) {
    std::string text;
    while (!Contains(text, "\r\n\r\n")) {
      if (!Read(connection, text)) return;
    }
    const size_t headEnd = text.find("\r\n\r\n");
    const std::vector<std::string> lines = Split(text.substr(0, headEnd), "\r\n");
    // "POST /user/fetch/ HTTP/1.1" gives the path "user/fetch/". Part of the body may have come
    // with the head; the loop below reads the rest.
    Request request{Split(lines[0], " ")[1].substr(1), {lines.begin() + 1, lines.end()}, text.substr(headEnd + 4)};
    while (request.body.size() < ContentLength(request.headers)) {
      if (!Read(connection, request.body)) return;
    }

    const Reply reply = Record(std::move(request));
    if (reply.kind == Reply::Kind::Drop) return;
    if (reply.kind == Reply::Kind::Stall) continue;
    // Extra header lines must bring their own line ends, as the blank line that closes the head
    // follows them directly.
    const std::string answer = Format("HTTP/1.1 {0} -\r\nContent-Length: {1}\r\n{2}\r\n{3}", reply.httpStatus,
                                      reply.body.size(), reply.headerLines, reply.body);
    SSL_write(connection, answer.data(), static_cast<int>(answer.size()));
    if (Contains(reply.headerLines, "Connection: close")) return;
  }
}

bool ScriptedServer::Read(SSL* connection, std::string& text) {
  char buffer[4096];
  const int count = SSL_read(connection, buffer, sizeof buffer);
  if (count <= 0) return false;
  _bytesReceived += count;
  text.append(buffer, count);
  return true;
}

ScriptedServer::Reply ScriptedServer::Record(Request request) {
  const std::scoped_lock lock(_mutex);
  // Looked up before the request is moved away, path included. A path with nothing queued gets the
  // plain answer below.
  std::deque<Reply>& replies = _replies[request.path];
  _requests.push_back(std::move(request));
  if (replies.empty()) return {R"({"status": 1})"};
  const Reply reply = replies.front();
  replies.pop_front();
  return reply;
}

}  // namespace velmora
