#include "devserver/host/front.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "base/compression.h"
#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"
#include "devserver/host/workers.h"

namespace velmora::devserver {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kMaxHeaderBytes = 64 << 10;
// The app sends about ten headers. Each costs the front its parsing and its keeping, so a head of more lines than this
// is refused once they have come, before any of them is parsed and whether or not the rest has.
constexpr size_t kMaxHeaders = 64;
constexpr size_t kReadChunk = 64 << 10;
// The body of a small call, such as "session/new", is taken in whatever the others hold.
constexpr size_t kAlwaysTakenBodyBytes = 64 << 10;
constexpr int kEvents = 256;
// What the connections of one address advance in one pass over the ready ones.
constexpr int kStepsOfAnAddressAtOnce = 8;
// How often deadlines are looked at; a connection outlives its deadline by at most this much.
constexpr int kTickMilliseconds = 200;
constexpr std::chrono::seconds kWorkerIdleLife{10};
constexpr std::string_view kHeaderEnd = "\r\n\r\n";

enum class Phase {
  Greeting,  // The secure handshake.
  Idle,      // Waiting for the first byte of a request.
  Headers,
  Body,
  Working,  // A worker has the request.
  Writing,
};

struct Connection {
  uint64_t id = 0;
  int socket = -1;
  SSL* tls = nullptr;
  std::string address;
  Phase phase = Phase::Greeting;
  Clock::time_point deadline;
  Clock::time_point phaseStart;
  // Since when it has waited for its current request; the oldest is the first to make room.
  Clock::time_point waitingSince;
  // What has come and is not yet taken starts at `inStart`: requests sent ahead of their answers are taken from the
  // front without moving the rest each time.
  std::string in;
  size_t inStart = 0;
  size_t bodyLength = 0;
  // Of the body, what has come so far and counts against the bodies' budget; a whole body counts until its answer is
  // handed back.
  size_t heldBodyBytes = 0;
  std::optional<httplib::Request> request;
  // Set once the connection of a request that a worker has been given closes, so that a request whose caller has gone
  // is not run.
  std::shared_ptr<std::atomic<bool>> isGone;
  std::string out;
  size_t written = 0;
  bool closesAfterAnswer = false;
  uint32_t events = 0;

  ~Connection() {
    if (isGone) *isGone = true;
    if (tls) SSL_free(tls);
    if (socket >= 0) close(socket);
  }
};

std::string_view ReasonOf(int status) {
  static const std::map<int, std::string_view> kReasons{{100, "Continue"},
                                                        {200, "OK"},
                                                        {204, "No Content"},
                                                        {301, "Moved Permanently"},
                                                        {302, "Found"},
                                                        {303, "See Other"},
                                                        {307, "Temporary Redirect"},
                                                        {400, "Bad Request"},
                                                        {403, "Forbidden"},
                                                        {404, "Not Found"},
                                                        {405, "Method Not Allowed"},
                                                        {411, "Length Required"},
                                                        {413, "Payload Too Large"},
                                                        {431, "Request Header Fields Too Large"},
                                                        {500, "Internal Server Error"},
                                                        {503, "Service Unavailable"}};
  const auto found = kReasons.find(status);
  return found == kReasons.end() ? "Unknown" : found->second;
}

bool IsCompressible(std::string_view mediaType) {
  return (mediaType.starts_with("text/") && mediaType != "text/event-stream") || mediaType == "application/json" ||
         mediaType == "image/svg+xml" || mediaType == "application/javascript" || mediaType == "application/xml";
}

// Gathers what a content provider gives. False if it gave up, as one that cuts the connection does.
bool GatherProvided(httplib::Response& response, std::string& body) {
  httplib::DataSink sink;
  sink.write = [&body](const char* data, size_t length) {
    body.append(data, length);
    return true;
  };
  sink.is_writable = [] { return true; };
  sink.done = [] {};
  bool isWhole = true;
  while (body.size() < response.content_length_) {
    const size_t before = body.size();
    if (!response.content_provider_(before, response.content_length_ - before, sink) || body.size() == before) {
      isWhole = false;
      break;
    }
  }
  if (response.content_provider_resource_releaser_) response.content_provider_resource_releaser_(isWhole);
  response.content_provider_ = nullptr;
  return isWhole;
}

bool AcceptsGzip(const httplib::Request& request) {
  return Contains(ToLower(request.get_header_value("Accept-Encoding")), "gzip");
}

// The bytes of the answer; `isCut` when the connection is to end after the headers, with the body it promised unsent.
std::string Serialize(const httplib::Request& request, httplib::Response& response, bool keepsOpen, bool& isCut) {
  std::string body;
  size_t promised = 0;
  const bool isProvided = static_cast<bool>(response.content_provider_);
  if (isProvided) {
    promised = response.content_length_;
    isCut = !GatherProvided(response, body);
    if (isCut) body.clear();
  } else {
    body = std::move(response.body);
    promised = body.size();
  }
  std::string head = Format("HTTP/1.1 {0} {1}\r\n", response.status, ReasonOf(response.status));
  const std::string mediaType = response.get_header_value("Content-Type");
  if (!isProvided && !body.empty() && AcceptsGzip(request) && IsCompressible(mediaType)) {
    body = GzipCompress(body);
    promised = body.size();
    head += "Content-Encoding: gzip\r\n";
  }
  for (const auto& [name, value] : response.headers) {
    if (EqualsIgnoreCase(name, "Content-Length") || EqualsIgnoreCase(name, "Connection")) continue;
    head += Format("{0}: {1}\r\n", name, value);
  }
  head += Format("Content-Length: {0}\r\n", promised);
  head += keepsOpen && !isCut ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
  head += "\r\n";
  return head + body;
}

// A header's name is a token: no space before its colon, as "Content-Length :" would have, and no fold of a line.
bool IsFieldName(std::string_view name) {
  constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
  return !name.empty() && std::ranges::all_of(name, [&](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           kMarks.find(c) != std::string_view::npos;
  });
}

// The length of the body: 0 without a Content-Length, nothing unless there is exactly one of plain digits, since two
// that differ, or a sign, would let whatever stands before this server read another request than it does. A length
// beyond any bound reads as the largest there is.
std::optional<size_t> BodyLengthOf(const httplib::Request& request) {
  const size_t count = request.get_header_value_count("Content-Length");
  if (count == 0) return 0;
  const std::string value = request.get_header_value("Content-Length");
  if (count > 1 || value.empty() || !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  constexpr size_t kDigitsAtMost = 15;
  if (value.size() > kDigitsAtMost) return std::numeric_limits<size_t>::max();
  return std::stoull(value);
}

// The parameters of a query, "a=1&b=x+y", each name and value unescaped, a "+" standing for a space.
httplib::Params ParamsOf(std::string_view query) {
  const auto unescaped = [](std::string_view text) {
    std::string plain(text);
    std::ranges::replace(plain, '+', ' ');
    return UrlUnescape(plain);
  };
  httplib::Params params;
  for (const std::string& pair : SplitNonEmpty(query, "&")) {
    const size_t equals = pair.find('=');
    const std::string_view name = std::string_view(pair).substr(0, equals);
    const std::string_view value =
        equals == std::string::npos ? std::string_view() : std::string_view(pair).substr(equals + 1);
    params.emplace(unescaped(name), unescaped(value));
  }
  return params;
}

void MakeNonBlocking(int socket) { fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK); }

std::string AddressOf(const sockaddr_storage& peer) {
  char text[INET6_ADDRSTRLEN] = {};
  if (peer.ss_family == AF_INET)
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof text);
  else if (peer.ss_family == AF_INET6)
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr, text, sizeof text);
  return text;
}

// The connections of every front counted together, so that an address's bound holds whichever front its connections
// land on. Safe to use from any thread.
class Census {
 public:
  enum class Room { Taken, AddressFull, ServerFull };

  explicit Census(const FrontLimits& limits)
      : _perAddressBound(limits.connectionsPerAddress), _bound(limits.connections) {}

  // Counts a new connection of the address, if there is room for it.
  Room Take(const std::string& address) {
    const std::scoped_lock lock(_mutex);
    if (_count >= _bound) return Room::ServerFull;
    const auto found = _perAddress.find(address);
    if (found != _perAddress.end() && found->second >= _perAddressBound) return Room::AddressFull;
    ++_count;
    ++_perAddress[address];
    return Room::Taken;
  }

  void Release(const std::string& address) {
    const std::scoped_lock lock(_mutex);
    --_count;
    if (const auto found = _perAddress.find(address); --found->second == 0) _perAddress.erase(found);
  }

 private:
  const size_t _perAddressBound;
  const size_t _bound;
  std::mutex _mutex;
  std::unordered_map<std::string, size_t> _perAddress;
  size_t _count = 0;
};

// What a worker hands back.
struct Finished {
  uint64_t connectionId = 0;
  std::string out;
  bool closesAfter = false;
};

class Front {
 public:
  // `limits` are this front's share of the bodies; the connections are counted in the `census` of all fronts.
  Front(int listener, SSL_CTX& context, const FrontLimits& limits, const RequestHandler& handle, Workers& workers,
        Census& census)
      : _listener(listener),
        _context(context),
        _limits(limits),
        _handle(handle),
        _poll(epoll_create1(EPOLL_CLOEXEC)),
        _wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
        _workers(workers),
        _census(census) {
    // Each new connection wakes one front only.
    Watch(_listener, EPOLLIN | EPOLLEXCLUSIVE, kListenerKey);
    Watch(_wake, EPOLLIN, kWakeKey);
  }

  // The addresses take turns: in one pass over what is ready, the connections of one address take a few steps, and
  // the others of it, still ready, come again in the next pass. A greeting costs the most, so that a crowd of one
  // address that greets anew for every request would otherwise keep a caller of another waiting for a greeting of each
  // of its connections at each step of its own.
  [[noreturn]] void Run() {
    epoll_event events[kEvents];
    std::unordered_map<std::string, int> steps;
    for (;;) {
      const int count = epoll_wait(_poll, events, kEvents, kTickMilliseconds);
      steps.clear();
      for (int i = 0; i < count; ++i) {
        const uint64_t key = events[i].data.u64;
        if (key == kListenerKey) {
          AcceptAll();
        } else if (key == kWakeKey) {
          TakeFinished();
        } else if (const auto found = _connections.find(key); found != _connections.end()) {
          if (++steps[found->second->address] > kStepsOfAnAddressAtOnce) continue;
          Advance(*found->second, events[i].events);
        }
      }
      CloseExpired();
    }
  }

 private:
  static constexpr uint64_t kListenerKey = 0, kWakeKey = 1;

  void Watch(int socket, uint32_t events, uint64_t key) {
    epoll_event event{.events = events, .data = {.u64 = key}};
    epoll_ctl(_poll, EPOLL_CTL_ADD, socket, &event);
  }

  void Want(Connection& connection, uint32_t events) {
    if (connection.events == events) return;
    connection.events = events;
    epoll_event event{.events = events, .data = {.u64 = connection.id}};
    epoll_ctl(_poll, EPOLL_CTL_MOD, connection.socket, &event);
  }

  void AcceptAll() {
    for (;;) {
      sockaddr_storage peer{};
      socklen_t peerSize = sizeof peer;
      const int socket =
          accept4(_listener, reinterpret_cast<sockaddr*>(&peer), &peerSize, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) {
        // Out of sockets: the longest waiting one makes room for the next try.
        if (errno == EMFILE || errno == ENFILE) MakeRoom({});
        return;
      }
      Admit(socket, AddressOf(peer));
    }
  }

  void Admit(int socket, std::string address) {
    for (Census::Room room = _census.Take(address); room != Census::Room::Taken; room = _census.Take(address)) {
      if (!MakeRoom(room == Census::Room::AddressFull ? address : std::string())) {
        close(socket);
        return;
      }
    }
    const int isOn = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &isOn, sizeof isOn);
    auto connection = std::make_unique<Connection>();
    connection->id = _nextId++;
    connection->socket = socket;
    connection->address = std::move(address);
    connection->tls = SSL_new(&_context);
    SSL_set_fd(connection->tls, socket);
    SSL_set_mode(connection->tls, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    SSL_set_accept_state(connection->tls);
    const Clock::time_point now = Clock::now();
    connection->deadline = now + _limits.headerLife;
    connection->waitingSince = now;
    connection->events = EPOLLIN | EPOLLRDHUP;
    Watch(socket, connection->events, connection->id);
    _connections.emplace(connection->id, std::move(connection));
  }

  // Of the connections that may make room, the one waiting between requests goes before one still in its greeting;
  // one whose request has begun never does.
  static int RankToMakeRoom(const Connection& connection) {
    switch (connection.phase) {
      case Phase::Idle: return 2;
      case Phase::Greeting: return 1;
      default: return 0;
    }
  }

  // Closes the connection of this front, of the address if one is given, that has waited longest without a request
  // begun. False if there is none.
  bool MakeRoom(const std::string& address) {
    Connection* chosen = nullptr;
    for (const auto& [id, connection] : _connections) {
      const int rank = RankToMakeRoom(*connection);
      if (rank == 0 || (!address.empty() && connection->address != address)) continue;
      const int chosenRank = chosen ? RankToMakeRoom(*chosen) : 0;
      if (rank > chosenRank || (rank == chosenRank && connection->waitingSince < chosen->waitingSince))
        chosen = connection.get();
    }
    if (!chosen) return false;
    Close(*chosen);
    return true;
  }

  void Close(Connection& connection) {
    epoll_ctl(_poll, EPOLL_CTL_DEL, connection.socket, nullptr);
    // A worker still has the body of a connection closed under it, which counts until it hands its answer back.
    if (connection.phase == Phase::Working && connection.heldBodyBytes > 0) {
      _bodiesOfClosed.emplace(connection.id, std::make_pair(connection.address, connection.heldBodyBytes));
    } else {
      LetGoOfBody(connection);
    }
    _census.Release(connection.address);
    _connections.erase(connection.id);
  }

  void CloseExpired() {
    const Clock::time_point now = Clock::now();
    if (now - _lastSweep < std::chrono::milliseconds(kTickMilliseconds)) return;
    _lastSweep = now;
    std::vector<Connection*> expired;
    for (const auto& [id, connection] : _connections) {
      if (connection->phase != Phase::Working && connection->deadline < now) expired.push_back(connection.get());
    }
    for (Connection* connection : expired) Close(*connection);
  }

  void Advance(Connection& connection, uint32_t events) {
    if ((events & (EPOLLERR | EPOLLHUP)) || (connection.phase == Phase::Working && (events & EPOLLRDHUP))) {
      // A worker that still has its request finds the connection gone when it hands the answer back.
      return Close(connection);
    }
    switch (connection.phase) {
      case Phase::Greeting: return Greet(connection);
      case Phase::Idle:
      case Phase::Headers:
      case Phase::Body: return Read(connection);
      case Phase::Writing: return Write(connection);
      case Phase::Working: return;
    }
  }

  // False if the connection was closed.
  bool GoOnAfter(Connection& connection, int result) {
    switch (SSL_get_error(connection.tls, result)) {
      case SSL_ERROR_WANT_READ: Want(connection, EPOLLIN | EPOLLRDHUP); return true;
      case SSL_ERROR_WANT_WRITE: Want(connection, EPOLLOUT | EPOLLRDHUP); return true;
      default:
        ERR_clear_error();
        Close(connection);
        return false;
    }
  }

  void Greet(Connection& connection) {
    const int result = SSL_do_handshake(connection.tls);
    if (result != 1) {
      GoOnAfter(connection, result);
      return;
    }
    WaitForRequest(connection, Clock::now());
    Read(connection);
  }

  void WaitForRequest(Connection& connection, Clock::time_point now) {
    connection.phase = Phase::Idle;
    connection.deadline = now + _limits.idleLife;
    connection.waitingSince = now;
    connection.request.reset();
    connection.bodyLength = 0;
    Want(connection, EPOLLIN | EPOLLRDHUP);
  }

  // What has come already is taken before more is read, and no more is read than the request at hand can use, so that
  // requests sent ahead of their answers are read no faster than they are answered, and a connection holds no more
  // than the bound of a request's headers or the body at hand.
  void Read(Connection& connection) {
    char chunk[kReadChunk];
    while (TakeIn(connection)) {
      Compact(connection);
      const size_t wanted = BytesAwaited(connection) - connection.in.size();
      const int result = SSL_read(connection.tls, chunk, static_cast<int>(std::min(wanted, sizeof chunk)));
      if (result <= 0) {
        if (connection.phase == Phase::Headers || connection.phase == Phase::Body) AcknowledgeAtOnce(connection);
        GoOnAfter(connection, result);
        return;
      }
      connection.in.append(chunk, static_cast<size_t>(result));
    }
  }

  // What has come of a request is acknowledged before the rest is waited for. A client that sends a request in many
  // pieces, as one of many records of the secure layer is sent, holds a short last piece back until the pieces before
  // it are acknowledged, and the acknowledgement of one piece alone is otherwise put off by some 40 ms.
  static void AcknowledgeAtOnce(const Connection& connection) {
    const int isOn = 1;
    setsockopt(connection.socket, IPPROTO_TCP, TCP_QUICKACK, &isOn, sizeof isOn);
  }

  // How much of the current request a connection may hold: its body, or its headers and one byte that tells they are
  // too long.
  static size_t BytesAwaited(const Connection& connection) {
    return connection.phase == Phase::Body ? connection.bodyLength : kMaxHeaderBytes + 1;
  }

  static std::string_view Pending(const Connection& connection) {
    return std::string_view(connection.in).substr(connection.inStart);
  }

  static std::string Take(Connection& connection, size_t size) {
    std::string taken;
    if (connection.inStart == 0 && connection.in.size() == size) {
      taken = std::exchange(connection.in, {});
    } else {
      taken = connection.in.substr(connection.inStart, size);
      connection.inStart += size;
    }
    return taken;
  }

  // Drops what has been taken before more is read; what is left is less than a request.
  static void Compact(Connection& connection) {
    if (connection.inStart == 0) return;
    connection.in.erase(0, connection.inStart);
    connection.inStart = 0;
    if (connection.in.capacity() > 2 * std::max(connection.in.size(), kReadChunk)) connection.in.shrink_to_fit();
  }

  // Moves the connection on with what it has received. True while it is still to be read from; false once a worker
  // has its request or it is being answered or closed.
  bool TakeIn(Connection& connection) {
    const Clock::time_point now = Clock::now();
    if (connection.phase == Phase::Idle && !Pending(connection).empty()) {
      connection.phase = Phase::Headers;
      connection.deadline = now + _limits.headerLife;
    }
    if (connection.phase == Phase::Headers) {
      const size_t end = Pending(connection).find(kHeaderEnd);
      const std::string_view head = Pending(connection).substr(0, end);
      // Before the end, a line break follows the start line and each header; one more may stand before the end to come.
      const auto breaks = static_cast<size_t>(std::ranges::count(head, '\n'));
      if (breaks > kMaxHeaders + (end == std::string::npos ? 1 : 0)) {
        Refuse(connection, 431);
        return false;
      }
      if (end == std::string::npos) {
        if (Pending(connection).size() <= kMaxHeaderBytes) return true;
        Refuse(connection, 431);
        return false;
      }
      if (!ParseHead(connection, Pending(connection).substr(0, end))) return false;
      connection.inStart += end + kHeaderEnd.size();
    }
    if (connection.phase != Phase::Body) return true;
    const size_t received = Pending(connection).size();
    connection.deadline = MovingDeadline(connection, received);
    if (received >= connection.bodyLength) {
      // The worker's copies of the body count as long as it has them.
      HoldBody(connection, connection.bodyLength);
      if (connection.bodyLength > kAlwaysTakenBodyBytes && !MakeRoomForBodies(connection)) return false;
      connection.request->body = Take(connection, connection.bodyLength);
      Dispatch(connection);
      return false;
    }
    HoldBody(connection, received);
    return MakeRoomForBodies(connection);
  }

  // The budget counts what has come, not what was announced, so that a promise of a large body holds nothing.
  void HoldBody(Connection& connection, size_t bytes) {
    _bufferedBodyBytes += bytes - connection.heldBodyBytes;
    _bodyBytesOf[connection.address] += bytes - connection.heldBodyBytes;
    connection.heldBodyBytes = bytes;
  }

  void LetGoOfBody(Connection& connection) {
    if (connection.heldBodyBytes == 0) return;
    LetGoOfBodyBytes(connection.address, connection.heldBodyBytes);
    connection.heldBodyBytes = 0;
  }

  void LetGoOfBodyOfClosed(uint64_t connectionId) {
    const auto found = _bodiesOfClosed.find(connectionId);
    if (found == _bodiesOfClosed.end()) return;
    LetGoOfBodyBytes(found->second.first, found->second.second);
    _bodiesOfClosed.erase(found);
  }

  void LetGoOfBodyBytes(const std::string& address, size_t bytes) {
    _bufferedBodyBytes -= bytes;
    if ((_bodyBytesOf[address] -= bytes) == 0) _bodyBytesOf.erase(address);
  }

  // Past the budget, the largest body of the address that holds the most is refused, until the rest fit: whoever
  // sends a few large bodies slowly makes room for the others, and small calls, of the players behind that address
  // too, go on. False if `reading` was refused itself.
  bool MakeRoomForBodies(Connection& reading) {
    bool isReadingRefused = false;
    while (_bufferedBodyBytes > _limits.bufferedBodyBytes) {
      // What the workers hold, and small bodies, are never refused: past them, the rest waits for their answers.
      Connection* const largest = LargestBodyOfGreediestAddress();
      if (!largest) break;
      isReadingRefused = isReadingRefused || largest == &reading;
      Refuse(*largest, 503);
    }
    return !isReadingRefused;
  }

  // Of the bodies not yet with a worker, beyond those of small calls, the largest of the address that holds the most; a
  // body that a worker has cannot be refused any more. Null if there is none.
  Connection* LargestBodyOfGreediestAddress() {
    Connection* largest = nullptr;
    for (const auto& [id, connection] : _connections) {
      if (connection->heldBodyBytes <= kAlwaysTakenBodyBytes || connection->phase == Phase::Working) continue;
      const size_t addressBytes = _bodyBytesOf[connection->address];
      const size_t largestAddressBytes = largest ? _bodyBytesOf[largest->address] : 0;
      if (!largest || addressBytes > largestAddressBytes ||
          (addressBytes == largestAddressBytes && connection->heldBodyBytes > largest->heldBodyBytes))
        largest = connection.get();
    }
    return largest;
  }

  // A body or an answer that has moved at the floor rate since the headers' time was over may go on.
  Clock::time_point MovingDeadline(const Connection& connection, size_t bytesMoved) const {
    return connection.phaseStart + _limits.headerLife +
           std::chrono::milliseconds(bytesMoved * 1000 / _limits.floorBytesPerSecond);
  }

  // False if the connection was answered at once.
  bool ParseHead(Connection& connection, std::string_view head) {
    const std::vector<std::string> lines = Split(head, "\r\n");
    const std::vector<std::string> start = Split(lines.front(), " ");
    if (start.size() != 3 || !start[2].starts_with("HTTP/1.")) return Refuse(connection, 400), false;
    httplib::Request request;
    request.method = start[0];
    request.target = start[1];
    request.version = start[2];
    request.remote_addr = connection.address;
    const size_t query = request.target.find('?');
    request.path = UrlUnescape(request.target.substr(0, query));
    if (query != std::string::npos) request.params = ParamsOf(std::string_view(request.target).substr(query + 1));
    for (size_t i = 1; i < lines.size(); ++i) {
      const std::string_view line = lines[i];
      const size_t colon = line.find(':');
      if (colon == std::string_view::npos || !IsFieldName(line.substr(0, colon))) return Refuse(connection, 400), false;
      request.headers.emplace(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    if (request.has_header("Transfer-Encoding")) return Refuse(connection, 411), false;
    const std::optional<size_t> length = BodyLengthOf(request);
    if (!length) return Refuse(connection, 400), false;
    if (*length > _limits.maxBodyBytes) return Refuse(connection, 413), false;

    const std::string said = ToLower(request.get_header_value("Connection"));
    connection.closesAfterAnswer = said == "close" || (request.version == "HTTP/1.0" && said != "keep-alive");
    connection.bodyLength = static_cast<size_t>(*length);
    connection.phase = Phase::Body;
    connection.phaseStart = Clock::now();
    connection.deadline = connection.phaseStart + _limits.headerLife;
    connection.request = std::move(request);
    return true;
  }

  void Refuse(Connection& connection, int status) {
    LetGoOfBody(connection);
    connection.in = {};
    connection.inStart = 0;
    connection.closesAfterAnswer = true;
    connection.request.reset();
    StartWriting(connection, Format("HTTP/1.1 {0} {1}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status,
                                    ReasonOf(status)));
  }

  // A request that finds the workers' queue full is refused, so that what waits for them is bounded.
  void Dispatch(Connection& connection) {
    if (_workers.WaitingJobs() >= _limits.queuedRequests) return Refuse(connection, 503);
    connection.phase = Phase::Working;
    Want(connection, EPOLLRDHUP);
    connection.isGone = std::make_shared<std::atomic<bool>>(false);
    const Caller caller{connection.address, connection.request->get_header_value(_limits.playerHeader)};
    _workers.Run(caller, [this, id = connection.id, closes = connection.closesAfterAnswer, isGone = connection.isGone,
                          request = std::move(*connection.request)]() mutable {
      Finished finished{.connectionId = id, .closesAfter = closes};
      // Nobody waits for its answer; what it holds is let go of all the same.
      if (*isGone) return Hand(std::move(finished));
      try {
        httplib::Response response;
        response.version = "HTTP/1.1";
        _handle(request, response);
        if (response.status == -1) response.status = 200;
        bool isCut = false;
        finished.out = Serialize(request, response, !closes, isCut);
        finished.closesAfter = closes || isCut;
      } catch (const std::exception& error) {
        LogError(Format("{0} failed: {1}", request.path, error.what()));
        finished.out = "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        finished.closesAfter = true;
      }
      Hand(std::move(finished));
    });
    connection.request.reset();
  }

  void Hand(Finished finished) {
    {
      const std::scoped_lock lock(_finishedMutex);
      _finished.push_back(std::move(finished));
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t sent = write(_wake, &one, sizeof one);
  }

  void TakeFinished() {
    uint64_t count = 0;
    [[maybe_unused]] const ssize_t taken = read(_wake, &count, sizeof count);
    std::vector<Finished> finished;
    {
      const std::scoped_lock lock(_finishedMutex);
      finished.swap(_finished);
    }
    for (Finished& one : finished) {
      const auto found = _connections.find(one.connectionId);
      if (found == _connections.end()) {
        LetGoOfBodyOfClosed(one.connectionId);
        continue;
      }
      LetGoOfBody(*found->second);
      found->second->closesAfterAnswer = one.closesAfter;
      found->second->isGone.reset();
      StartWriting(*found->second, std::move(one.out));
    }
  }

  void StartWriting(Connection& connection, std::string out) {
    connection.phase = Phase::Writing;
    connection.out = std::move(out);
    connection.written = 0;
    connection.phaseStart = Clock::now();
    connection.deadline = connection.phaseStart + _limits.headerLife;
    Write(connection);
  }

  void Write(Connection& connection) {
    while (connection.written < connection.out.size()) {
      const size_t left = connection.out.size() - connection.written;
      const int result = SSL_write(connection.tls, connection.out.data() + connection.written,
                                   static_cast<int>(std::min<size_t>(left, 1 << 20)));
      if (result <= 0) {
        GoOnAfter(connection, result);
        return;
      }
      connection.written += static_cast<size_t>(result);
      connection.deadline = MovingDeadline(connection, connection.written);
    }
    if (connection.closesAfterAnswer) {
      SSL_shutdown(connection.tls);
      return Close(connection);
    }
    connection.out = {};
    WaitForRequest(connection, Clock::now());
    // A request sent right behind the last one may be here already.
    Read(connection);
  }

  const int _listener;
  SSL_CTX& _context;
  const FrontLimits _limits;
  const RequestHandler& _handle;
  const int _poll;
  const int _wake;
  std::unordered_map<uint64_t, std::unique_ptr<Connection>> _connections;
  std::unordered_map<std::string, size_t> _bodyBytesOf;
  // The bodies that workers have of connections closed since, by the connection, with its address.
  std::unordered_map<uint64_t, std::pair<std::string, size_t>> _bodiesOfClosed;
  uint64_t _nextId = 2;
  size_t _bufferedBodyBytes = 0;
  Clock::time_point _lastSweep;
  std::mutex _finishedMutex;
  std::vector<Finished> _finished;
  Workers& _workers;
  Census& _census;
};

// Each front takes a share of the connections, so that the secure greetings and the encryption of many are spread
// over several cores.
constexpr size_t kFronts = 4;

FrontLimits ShareOf(FrontLimits limits) {
  limits.bufferedBodyBytes = std::max(limits.maxBodyBytes, limits.bufferedBodyBytes / kFronts);
  return limits;
}

}  // namespace

void ServeConnections(int listener, ssl_ctx_st& context, const FrontLimits& limits, RequestHandler handle) {
  MakeNonBlocking(listener);
  Workers workers(limits.workers, limits.workersPerAddress, kWorkerIdleLife);
  Census census(limits);
  const FrontLimits share = ShareOf(limits);
  std::vector<std::unique_ptr<Front>> fronts;
  for (size_t i = 0; i < kFronts; ++i)
    fronts.push_back(std::make_unique<Front>(listener, context, share, handle, workers, census));
  std::vector<std::thread> others;
  for (size_t i = 1; i < kFronts; ++i) others.emplace_back([&front = *fronts[i]] { front.Run(); });
  fronts.front()->Run();
}

}  // namespace velmora::devserver
