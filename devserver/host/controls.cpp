/*
 * Carries out the commands by which a test steers the server, and decides for each incoming
 * request whether a fault meets it. `Handle` checks the token, picks the command type by its name,
 * parses the body into it and calls the matching `Run`. Commands on faults and on the log work
 * under `_mutex`, which `Intercept` takes too as requests arrive; those on players' data go
 * through `_api`. A request is logged before its stall begins, and a stalled thread gives the
 * mutex up while it waits, so a command can still get in and end the stall.
 */
#include "devserver/host/controls.h"

#include <algorithm>
#include <cstring>

#include "base/crypto.h"
#include "base/json.h"
#include "devserver/core/api.h"
#include "devserver/core/database.h"
#include "devserver/core/session.h"
#include "devserver/core/user_data.h"
#include "devserver/host/event_phases.h"
#include "devserver/services/gacha_draws.h"
#include "devserver/services/notifications.h"
#include "devserver/services/picturebook.h"

namespace velmora::devserver {
namespace {

bool Matches(std::string_view pattern, std::string_view path) {
  return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

// A logged request's headers are kept as one text, each name and value behind its length, and made a map again only
// when the log is read: a map would hold a node and two texts for each, a hundred bytes or more for a header of three
// letters, where the text counts what it costs.
void AppendPart(std::string& text, std::string_view part) {
  // Four bytes in the machine's own order. A header "host" with the value "ab" takes 4 + 4 + 4 + 2
  // = 14 bytes.
  const auto size = static_cast<uint32_t>(part.size());
  text.append(reinterpret_cast<const char*>(&size), sizeof size).append(part);
}

std::string HeaderTextOf(const std::map<std::string, std::string>& headers) {
  std::string text;
  for (const auto& [name, value] : headers) AppendPart(text, name), AppendPart(text, value);
  return text;
}

LoggedRequest Unpacked(const RequestLog::Kept& kept) {
  LoggedRequest request = kept.request;
  std::string_view text = kept.headers;
  // Takes the foremost part off `text`, in the layout that `AppendPart` writes; the two must
  // change together. The size is copied out because it may stand at an address not aligned for a
  // uint32_t.
  const auto takePart = [&text] {
    uint32_t size = 0;
    std::memcpy(&size, text.data(), sizeof size);
    const std::string part(text.substr(sizeof size, size));
    text.remove_prefix(sizeof size + size);
    return part;
  };
  while (!text.empty()) {
    // The name needs a statement of its own: as two arguments of one call, name and value could be
    // taken in either order.
    std::string name = takePart();
    request.headers.emplace(std::move(name), takePart());
  }
  return request;
}

// An entry must give the same number when it is added and when it is dropped, or `_bytes` would
// drift, so a kept entry must not be altered.
size_t BytesOf(const RequestLog::Kept& kept) {
  return sizeof(RequestLog::Kept) + kept.request.path.capacity() + kept.request.body.capacity() +
         kept.headers.capacity();
}

}  // namespace

void RequestLog::Add(LoggedRequest request) {
  // The headers are packed before the request loses them, and spare capacity is given back before
  // `BytesOf` counts it.
  Kept kept{.headers = HeaderTextOf(request.headers)};
  kept.headers.shrink_to_fit();
  request.headers.clear();
  kept.request = std::move(request);
  _bytes += BytesOf(kept);
  _kept.push_back(std::move(kept));
  // The oldest go until both bounds hold. An entry that exceeds the byte bound by itself drives
  // out all the others and then itself, which ends the loop with `_bytes` at 0.
  while (_kept.size() > _requestsAtMost || _bytes > _bytesAtMost) {
    _bytes -= BytesOf(_kept.front());
    _kept.pop_front();
  }
}

std::vector<LoggedRequest> RequestLog::Read() const {
  std::vector<LoggedRequest> requests;
  requests.reserve(_kept.size());
  for (const Kept& kept : _kept) requests.push_back(Unpacked(kept));
  return requests;
}

void RequestLog::Clear() {
  _kept.clear();
  _bytes = 0;
}

template <class... Commands>
std::string Controls::Dispatch(std::string_view name, std::string_view body) {
  std::string answer = "{}";
  // A `Run` that returns nothing leaves the answer at "{}"; the overload's return type decides
  // this at compile time.
  const auto run = [&]<class Command>(Command command) {
    if constexpr (std::is_void_v<decltype(Run(command))>) {
      Run(std::move(command));
    } else {
      answer = Run(std::move(command));
    }
    return true;
  };
  // Tries the names from left to right and stops at the first that fits, as `run` returns true;
  // only then is the body parsed, and as that type alone.
  if (!((name == Commands::kName && run(FromJson<Commands>(body))) || ...)) Refuse("There is no such control");
  return answer;
}

std::string Controls::Handle(std::string_view token, std::string_view name, std::string_view body) {
  if (!SecretsEqual(token, _token)) Refuse("The control token is wrong");
  // A new command needs its type in this list besides its `Run`, or its name is refused.
  return Dispatch<Fault, ClearFaults, MoveClock, SetEventPhase, ReadLog, KeepLog, ReadQueryWork, ListUsers,
                  SetDebugUser, EndSession, SetCertImageStatus, ReadUserData, CallOnBehalf, EndAgeReview, FixGachaSeed,
                  Collect, DeliverToPresentBox, FailDatabaseWrites>(name, body);
}

std::optional<Fault> Controls::Intercept(LoggedRequest request) {
  std::unique_lock lock(_mutex);
  // Faults are tried in the order they were armed, and the search itself uses up passes, though
  // not those of faults behind the one met. With `letThrough` 2, two calls go by and the third is
  // met.
  const auto armed = std::ranges::find_if(_faults, [&](ArmedFault& armed) {
    if (!Matches(armed.fault.path, request.path)) return false;
    if (armed.fault.isOncePerPath && armed.pathsMet.contains(request.path)) return false;
    if (armed.passesLeft == 0) return true;
    --armed.passesLeft;
    return false;
  });
  // The request may be moved into the log before `pathsMet` needs its path.
  const std::string path = request.path;
  if (armed != _faults.end()) {
    request.fault = armed->fault.kind;
    request.faultMet = armed->fault;
  }
  if (_keepsLog) {
    _log.Add(std::move(request));
  }
  if (armed == _faults.end()) return std::nullopt;

  // A copy, since the armed fault may be erased just below, or cleared by a command during a
  // stall.
  const Fault fault = armed->fault;
  if (fault.isOncePerPath) {
    armed->pathsMet.insert(path);
  } else if (fault.times != Fault::kUntilCleared && --armed->fault.times <= 0) {
    _faults.erase(armed);
  }
  if (fault.kind != FaultKind::Stall) return fault;
  WaitOut(lock, fault);
  return std::nullopt;
}

void Controls::WaitOut(const Fault& fault) {
  std::unique_lock lock(_mutex);
  WaitOut(lock, fault);
}

void Controls::WaitOut(std::unique_lock<std::mutex>& lock, const Fault& fault) {
  // The count is noted under the lock, so a clearing after that is not missed, and a wake without
  // one goes back to waiting. A count, unlike a flag, needs no reset and serves several waiting
  // threads.
  _faultsCleared.wait_for(lock, std::chrono::duration<double>(fault.duration.TotalSeconds()),
                          [this, countBefore = _clearCount] { return _clearCount != countBefore; });
}

void Controls::Run(Fault fault) {
  const std::scoped_lock lock(_mutex);
  // `Intercept` looks for exactly 0 passes, which a count that began below it would only move away
  // from.
  const int32_t passes = std::max(fault.letThrough, 0);
  _faults.push_back({.fault = std::move(fault), .passesLeft = passes});
}

void Controls::Run(ClearFaults) {
  const std::scoped_lock lock(_mutex);
  _faults.clear();
  ++_clearCount;
  _faultsCleared.notify_all();
}

std::string Controls::Run(MoveClock command) {
  _api.MoveClock(command.shift);
  return ToJson(QenEnv::Now());
}

std::string Controls::Run(SetEventPhase command) {
  // `MoveClock` takes a shift, not a time: from 12:00 to a moment at 15:01 it is 3 h 1 min, and it
  // is negative for a moment already past. An unknown event is refused before the clock moves.
  _api.MoveClock(MomentOfPhase(command.table, command.id, command.phase) - QenEnv::Now());
  return ToJson(QenEnv::Now());
}

std::string Controls::Run(ReadLog command) {
  const std::scoped_lock lock(_mutex);
  const std::vector<LoggedRequest> log = _log.Read();
  // Under the same lock as the reading, so that no request can arrive in between and be lost
  // unread.
  if (command.clears) _log.Clear();
  return ToJson(log);
}

void Controls::Run(KeepLog command) {
  const std::scoped_lock lock(_mutex);
  _keepsLog = command.keeps;
  // Turning the log off also drops what it held; faults still meet requests.
  if (!_keepsLog) _log.Clear();
}

std::string Controls::Run(ReadQueryWork) {
  int64_t steps = 0;
  _api.Transact([&](Call& call) { steps = call.store().database().steps(); });
  return ToJson(steps);
}

std::string Controls::Run(ListUsers) {
  std::vector<int64_t> userIds;
  _api.Transact([&](Call& call) { userIds = call.store().OwnersOf(TypeOf<UserInfo>()); });
  return ToJson(userIds);
}

void Controls::Run(SetDebugUser command) {
  _api.Transact(
      [&](Call& call) { call.RequirePlayer(command.userId).One<Account>().isDebugUser = command.isDebugUser; });
}

void Controls::Run(EndSession command) {
  _api.Transact([&](Call& call) { CloseSession(call.RequirePlayer(command.userId)); });
}

// Sets the status whatever it was before and notifies nobody, unlike `EndAgeReview`.
void Controls::Run(SetCertImageStatus command) {
  _api.Transact([&](Call& call) { call.RequirePlayer(command.userId).detail().certImageStatusType = command.status; });
}

std::string Controls::Run(ReadUserData command) {
  std::string answer;
  _api.Transact([&](Call& call) {
    const Player player = call.RequirePlayer(command.userId);
    // A garden id of 0 stands for the player's own garden.
    answer = ToJson(
        WholeUserData(command.userGardenId == 0 ? player.ownGarden() : player.RequireGarden(command.userGardenId)));
  });
  return answer;
}

std::string Controls::Run(CallOnBehalf command) {
  // The envelope is handed on as it is; `ToJson` would turn it into a quoted string.
  return _api.Answer({.path = command.path, .body = command.body, .onBehalfOfUserId = command.userId}).envelope;
}

void Controls::Run(EndAgeReview command) {
  using enum CertImageStatusType;
  if (command.status != DoneOK && command.status != DoneNG && command.status != DoneError)
    Refuse("A review ends with DoneOK, DoneNG or DoneError");
  if (command.status == DoneNG && (command.ngReason < 1 || command.ngReason > 5))
    Refuse("A rejection gives a reason from 1 to 5");
  _api.Transact([&](Call& call) {
    const Player player = call.RequirePlayer(command.userId);
    // A reference into the player's record, so the assignment below changes it. Once ended, a
    // review cannot be ended again, as the status is then neither Uploaded nor Checking.
    CertImageStatusType& status = player.detail().certImageStatusType;
    if (status != Uploaded && status != Checking) Refuse("No document is under review");
    status = command.status;
    Notify(player, NotificationNoticeEventType::AgeVerificationFinished, static_cast<int64_t>(command.status),
           std::to_string(command.ngReason));
    // The review rides on no answer of the player's, so the app fetches its user data whole, with the new status.
    Notify(player, NotificationType::GetUserDataInfo);
    // Leaves only the lambda; the new status and both notices stand for a rejection or an error
    // too.
    if (command.status != DoneOK) return;
    // Each partner's app learns of it at once, and shows the player's lines uncovered.
    for (const Garden garden : player.gardens()) {
      if (const std::optional<Player> partner = garden.partner())
        SendRealtime(*partner, {.userId = player.id(), .type = MQMessageType::PairApprovedCertAge});
    }
  });
}

void Controls::Run(FixGachaSeed command) {
  _api.Transact([&](Call& call) { SetGachaSeed(call, command.isFixed, command.seed); });
}

void Controls::Run(Collect command) {
  if (command.num < 1) Refuse("A collection counts one or more");
  _api.Transact([&](Call& call) {
    RecordInPicturebook(call.RequirePlayer(command.userId), command.category, command.targetId, command.num,
                        command.quality);
  });
}

void Controls::Run(DeliverToPresentBox command) {
  if (command.item.num < 1) Refuse("A present counts one or more");
  _api.Transact([&](Call& call) {
    call.RequirePlayer(command.userId)
        .All<UserPresentBoxInfo>()
        .Add({.itemType = command.item.itemType,
              .itemId = command.item.itemId,
              .num = command.item.num,
              .ownerUserId = command.item.ownerUserId,
              .extendedParameters = command.item.extendedParameters,
              .receiveType = command.receiveType,
              .sentTime = QenEnv::Now()});
  });
}

// A static switch of `Database`, not tied to this object's `_api`; it needs no transaction and
// stays until it is set again.
void Controls::Run(FailDatabaseWrites command) { Database::FailWrites(command.fails); }

}  // namespace velmora::devserver
