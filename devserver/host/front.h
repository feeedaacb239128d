// The server's front: a few threads take the connections, their secure greetings and their requests as the bytes come,
// and hand only whole requests to a bounded set of workers. A connection that idles or crawls costs a socket and its
// bytes, never a worker, so the players' calls are answered however many such connections there are.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

struct ssl_ctx_st;

namespace velmora::devserver {

struct FrontLimits {
  size_t workers = 64;
  // Of one address at once; its other requests wait while those of other addresses are taken in turn.
  size_t workersPerAddress = 32;
  // The header that tells the players behind one address apart, whose requests take turns within the address's.
  std::string playerHeader;
  // Whole requests waiting for a worker, of all the fronts; one more is refused with 503.
  size_t queuedRequests = 4'096;
  size_t maxBodyBytes = 32 << 20;
  // Before the first byte of a request, on a new connection or between two requests.
  std::chrono::seconds idleLife{5};
  // For the greeting, and from the first byte of a request to the end of its headers.
  std::chrono::seconds headerLife{5};
  // A body, and an answer to its reader, must move at least this fast once the headers' time is over.
  size_t floorBytesPerSecond = 256 << 10;
  // Of one address, on all the fronts together. A new connection beyond it closes, on the front that took it, the
  // address's one that has waited longest between requests, or else in its greeting, and is refused if there is none:
  // a connection whose request has begun is never closed to make room.
  size_t connectionsPerAddress = 1024;
  // Of all; beyond it the same holds across addresses.
  size_t connections = 16'384;
  // The bytes of bodies on their way that may be held at once, so that many large ones cannot fill the memory. What
  // has come counts, not what was announced; past it, the largest body of the address that holds the most is refused.
  size_t bufferedBodyBytes = size_t{512} << 20;
};

// The handler may take the body of the request, so that a large one is held once.
using RequestHandler = std::function<void(httplib::Request&, httplib::Response&)>;

// Serves connections on the listening socket until the process ends.
[[noreturn]] void ServeConnections(int listener, ssl_ctx_st& context, const FrontLimits& limits, RequestHandler handle);

}  // namespace velmora::devserver
