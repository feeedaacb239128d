#include "devserver/host/controls.h"

#include <algorithm>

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

// Enough for the longest journey; a run of many players keeps only the latest. The bytes count too, so that a log of
// many calls with large bodies stays bounded.
constexpr size_t kLoggedRequests = 10'000;
constexpr size_t kLoggedBytesAtMost = 64 << 20;

size_t BytesOf(const LoggedRequest& request) {
  size_t bytes = request.path.size() + request.body.size();
  for (const auto& [name, value] : request.headers) bytes += name.size() + value.size();
  return bytes;
}

bool Matches(std::string_view pattern, std::string_view path) {
  return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

}  // namespace

template <class... Commands>
std::string Controls::Dispatch(std::string_view name, std::string_view body) {
  std::string answer = "{}";
  const auto run = [&]<class Command>(Command command) {
    if constexpr (std::is_void_v<decltype(Run(command))>) {
      Run(std::move(command));
    } else {
      answer = Run(std::move(command));
    }
    return true;
  };
  if (!((name == Commands::kName && run(FromJson<Commands>(body))) || ...)) Refuse("There is no such control");
  return answer;
}

std::string Controls::Handle(std::string_view token, std::string_view name, std::string_view body) {
  if (!SecretsEqual(token, _token)) Refuse("The control token is wrong");
  return Dispatch<Fault, ClearFaults, MoveClock, SetEventPhase, ReadLog, KeepLog, ReadQueryWork, ListUsers,
                  SetDebugUser, EndSession, SetCertImageStatus, ReadUserData, CallOnBehalf, EndAgeReview, FixGachaSeed,
                  Collect, DeliverToPresentBox, FailDatabaseWrites>(name, body);
}

std::optional<Fault> Controls::Intercept(LoggedRequest request) {
  std::unique_lock lock(_mutex);
  const auto armed = std::ranges::find_if(_faults, [&](ArmedFault& armed) {
    if (!Matches(armed.fault.path, request.path)) return false;
    if (armed.fault.isOncePerPath && armed.pathsMet.contains(request.path)) return false;
    if (armed.passesLeft == 0) return true;
    --armed.passesLeft;
    return false;
  });
  const std::string path = request.path;
  if (armed != _faults.end()) {
    request.fault = armed->fault.kind;
    request.faultMet = armed->fault;
  }
  if (_keepsLog) {
    _loggedBytes += BytesOf(request);
    _log.push_back(std::move(request));
    while (_log.size() > kLoggedRequests || _loggedBytes > kLoggedBytesAtMost) {
      _loggedBytes -= BytesOf(_log.front());
      _log.pop_front();
    }
  }
  if (armed == _faults.end()) return std::nullopt;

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
  _faultsCleared.wait_for(lock, std::chrono::duration<double>(fault.duration.TotalSeconds()),
                          [this, countBefore = _clearCount] { return _clearCount != countBefore; });
}

void Controls::Run(Fault fault) {
  const std::scoped_lock lock(_mutex);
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
  _api.MoveClock(MomentOfPhase(command.table, command.id, command.phase) - QenEnv::Now());
  return ToJson(QenEnv::Now());
}

std::string Controls::Run(ReadLog command) {
  const std::scoped_lock lock(_mutex);
  const std::vector<LoggedRequest> log(_log.begin(), _log.end());
  if (command.clears) {
    _log.clear();
    _loggedBytes = 0;
  }
  return ToJson(log);
}

void Controls::Run(KeepLog command) {
  const std::scoped_lock lock(_mutex);
  _keepsLog = command.keeps;
  if (_keepsLog) return;
  _log.clear();
  _loggedBytes = 0;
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

void Controls::Run(SetCertImageStatus command) {
  _api.Transact([&](Call& call) { call.RequirePlayer(command.userId).detail().certImageStatusType = command.status; });
}

std::string Controls::Run(ReadUserData command) {
  std::string answer;
  _api.Transact([&](Call& call) {
    const Player player = call.RequirePlayer(command.userId);
    answer = ToJson(
        WholeUserData(command.userGardenId == 0 ? player.ownGarden() : player.RequireGarden(command.userGardenId)));
  });
  return answer;
}

std::string Controls::Run(CallOnBehalf command) {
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
    CertImageStatusType& status = player.detail().certImageStatusType;
    if (status != Uploaded && status != Checking) Refuse("No document is under review");
    status = command.status;
    Notify(player, NotificationNoticeEventType::AgeVerificationFinished, static_cast<int64_t>(command.status),
           std::to_string(command.ngReason));
    // The review rides on no answer of the player's, so the app fetches its user data whole, with the new status.
    Notify(player, NotificationType::GetUserDataInfo);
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

void Controls::Run(FailDatabaseWrites command) { Database::FailWrites(command.fails); }

}  // namespace velmora::devserver
