// Connections to the development server made byte by byte, as no app would make them: for the tests of what the
// server does with clients that hold connections open, send slowly or send far ahead.
#pragma once

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/strings.h"

namespace velmora {

// `from` is the loopback address the connection comes from, such as 127.0.0.2; empty for the usual one.
inline int ConnectTo(int port, const char* from = nullptr) {
  const int connection = socket(AF_INET, SOCK_STREAM, 0);
  if (from) {
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &local.sin_addr);
    EXPECT_EQ(bind(connection, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0);
  }
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  return connection;
}

// True once the server has closed the connection, whatever it said before.
inline bool IsClosedByServer(int connection) {
  for (;;) {
    char bytes[256];
    const ssize_t received = recv(connection, bytes, sizeof bytes, MSG_DONTWAIT);
    if (received == 0) return true;
    if (received < 0) return errno != EAGAIN && errno != EWOULDBLOCK;
  }
}

// Room for thousands of connections in this process, as far as the machine allows.
inline size_t RaiseSocketLimit(size_t wanted) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, std::max<rlim_t>(limit.rlim_cur, wanted));
  setrlimit(RLIMIT_NOFILE, &limit);
  return limit.rlim_cur;
}

// A plain connection that says nothing after its first bytes, or says the rest slowly.
class Lingerer {
 public:
  explicit Lingerer(int port, std::string_view firstBytes = {}) : _socket(ConnectTo(port)) {
    if (!firstBytes.empty()) EXPECT_EQ(send(_socket, firstBytes.data(), firstBytes.size(), 0), std::ssize(firstBytes));
  }
  Lingerer(Lingerer&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}
  ~Lingerer() {
    if (_socket >= 0) close(_socket);
  }

  void Say(char byte) const { send(_socket, &byte, 1, MSG_DONTWAIT | MSG_NOSIGNAL); }
  bool IsClosedByServer() const { return velmora::IsClosedByServer(_socket); }

 private:
  int _socket;
};

// A secure connection to the server, on which the test writes and reads the bytes itself.
class SecureConnection {
 public:
  explicit SecureConnection(int port, const char* from = nullptr)
      : _context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free),
        _socket(ConnectTo(port, from)),
        _tls(SSL_new(_context.get()), SSL_free) {
    // A write to a connection that the server has closed fails instead of ending the test.
    signal(SIGPIPE, SIG_IGN);
    SSL_set_fd(_tls.get(), _socket);
    EXPECT_EQ(SSL_connect(_tls.get()), 1);
  }
  SecureConnection(const SecureConnection&) = delete;
  SecureConnection& operator=(const SecureConnection&) = delete;
  ~SecureConnection() {
    _tls.reset();
    close(_socket);
  }

  bool Say(std::string_view bytes) const {
    return SSL_write(_tls.get(), bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
  }
  // Some of what has come, at most `size` bytes; 0 if nothing came.
  int Read(char* bytes, size_t size) const { return std::max(0, SSL_read(_tls.get(), bytes, static_cast<int>(size))); }
  // The status of the answer that comes next, 0 if none comes.
  int StatusOfAnswer() const {
    std::string head;
    char byte = 0;
    while (!head.ends_with("\r\n") && SSL_read(_tls.get(), &byte, 1) == 1) head += byte;
    const std::vector<std::string> words = Split(head, " ");
    return words.size() >= 2 ? ParseInt(words[1]).value_or(0) : 0;
  }
  bool IsClosedByServer() const { return velmora::IsClosedByServer(_socket); }
  SSL* tls() const { return _tls.get(); }
  int socket() const { return _socket; }

 private:
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _context;
  int _socket;
  std::unique_ptr<SSL, decltype(&SSL_free)> _tls;
};

}  // namespace velmora
