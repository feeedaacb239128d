// A TLS server on loopback that answers as it is told and keeps every byte it is sent: for what the development server
// would never do, and for what it cannot see.
#pragma once

#include <atomic>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/server/test_certificate.h"

namespace velmora {

class ScriptedServer {
 public:
  struct Reply {
    enum class Kind { Answer, Stall, Drop };

    std::string body;
    int httpStatus = 200;
    std::string headerLines;
    Kind kind = Kind::Answer;
  };

  struct Request {
    std::string path;
    std::vector<std::string> headers;
    std::string body;
  };

  explicit ScriptedServer(const TestCertificate& certificate);
  ~ScriptedServer();

  std::string Url() const;
  // For the connections that follow.
  void Present(const TestCertificate& certificate);
  // A path whose replies are used up answers with an empty success.
  void Expect(const std::string& path, Reply reply);

  std::vector<Request> Requests() const;
  // Those since the last call.
  std::vector<std::string> TakePaths();
  size_t BytesReceived() const { return _bytesReceived; }
  // The connections whose handshake went through on the server's side.
  int Handshakes() const { return _handshakes; }

 private:
  void Accept();
  void Serve(SSL* connection);
  bool Read(SSL* connection, std::string& text);
  Reply Record(Request request);

  int _listener;
  int _port = 0;
  std::atomic<size_t> _bytesReceived = 0;
  std::atomic<int> _handshakes = 0;
  mutable std::mutex _mutex;
  std::shared_ptr<SSL_CTX> _context;
  std::map<std::string, std::deque<Reply>> _replies;
  std::vector<Request> _requests;
  size_t _takenPaths = 0;
  std::thread _acceptor;
};

}  // namespace velmora
