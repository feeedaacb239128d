#include "tests/journeys/random_faults.h"

#include <algorithm>
#include <optional>

namespace velmora {
namespace {

constexpr int kTimeOutSeconds = 30;  // The app's, for most calls.
// Just before the time-out, just after it, and long after.
constexpr int kStallSeconds[] = {kTimeOutSeconds - 1, kTimeOutSeconds + 1, kTimeOutSeconds * 4};

// The groups of endpoints. The calls that spend or hand out, the downloads of tables, bundles and texts, and any call
// are groups of their own.
constexpr const char* kGroups[] = {"user/*",
                                   "farm/*",
                                   "shop/*",
                                   "task/*",
                                   "timeline/*",
                                   "present/*",
                                   "coax/*",
                                   "pair/*",
                                   "mq/*",
                                   "gacha/*",
                                   "obje/*",
                                   "battle/*",
                                   "fashionContest/*",
                                   "oshamas/*",
                                   "rushEvent/*",
                                   "collectionEvent/*",
                                   "calendarEvent/*",
                                   "animal/*",
                                   "house/*",
                                   "element/*",
                                   "quest/*",
                                   "picturebook/*",
                                   "avatar/*",
                                   "couple/*",
                                   "buddy/*",
                                   "gardenPoint/*",
                                   "spending",
                                   "downloads",
                                   "*"};
constexpr const char* kSpending[] = {"shop/buy",
                                     "gacha/draw",
                                     "present/send",
                                     "present/receive",
                                     "present/receiveList",
                                     "oshamas/vote",
                                     "quest/receive",
                                     "element/buyDecoration",
                                     "fashionContest/voteUserContest",
                                     "coax/send",
                                     "gacha/exchangeGachaPoint",
                                     "royalToken/exchange"};
constexpr const char* kDownloads[] = {"master-data/*", "contents/asset-data/*", "contents/text-resource-data/*",
                                      "contents/thumbnail-data/*", "web/*"};

// An answer that the app reads by its status and code, as a server that refuses sends it.
struct Refusal {
  const char* name;
  WebApiStatusCode status;
  std::optional<WebApiCommonError> code;
};
using enum WebApiStatusCode;
const Refusal kRefusals[] = {
    {"Error", Error, std::nullopt},
    {"Unauthorized", Unauthorized, WebApiCommonError::AuthenticateError},
    {"AuthenticateExpired", Unauthorized, WebApiCommonError::AuthenticateExpired},
    {"Maintenance", Maintenance, WebApiCommonError::OnMaintenance},
    {"InvalidClientVersion", InvalidClientVersion, std::nullopt},
    {"DeprecatedServerApi", DeprecatedServerApi, std::nullopt},
    {"BannedAccount", BannedAccount, WebApiCommonError::BannedAccount},
    {"ShowMessage", ShowMessage, std::nullopt},
    {"OptimisticLockError", Error, WebApiCommonError::OptimisticLockError},
    {"DeadlockError", Error, WebApiCommonError::DeadlockError},
    {"FirstAccessAfterMaintenance", Error, WebApiCommonError::FirstAccessAfterMaintenance},
};

}  // namespace

// QML warnings, missing assets and raw text keys still fail the test. What the app logs of a failed call, with the
// words it uses: a call that the error events cannot place; an answer that is not an envelope; the network layer's own
// words for a failure with no answer, which the last error event logs as they stand: a connection cut before the
// answer ("Connection closed") or at another moment ("Unknown error"), and one that a server down refused
// ("Connection refused"); a download that failed; a scene or a title that could not be entered for it.
void Faults::Expect(Player& player) {
  for (const char* expected :
       {"【API_ERROR】", "Error Json Decoding[", "Connection closed", "Unknown error", "Connection refused",
        "The download failed: ", "Error ChangeScene: ", "Title initialization is Failed:"})
    player.AllowError(expected);
}

bool Faults::IsSpending(std::string_view path) {
  return std::ranges::find(kSpending, path) != std::end(kSpending) ||
         (path.find("/receive") != std::string_view::npos && path != "develop/receiveTestMQMessage");
}

std::vector<std::string> Faults::Groups() { return {std::begin(kGroups), std::end(kGroups)}; }

bool Faults::IsInGroup(std::string_view path, std::string_view group) {
  const auto matches = [&](std::string_view pattern) {
    return pattern.ends_with("*") ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
  };
  if (group == "spending") return IsSpending(path);
  if (group == "downloads") return std::ranges::any_of(kDownloads, matches);
  return matches(group);
}

// Every third is for a call that spends, which the play makes seldom. Half of the rest are for a call of the group
// that the app has made already, which it is likely to make again.
std::string Faults::AnyTarget(const std::vector<std::string>& paths) {
  const size_t turn = _turn++;
  const std::string group = turn % 3 == 2 ? "spending" : kGroups[(turn - turn / 3) % std::size(kGroups)];
  std::vector<std::string> seen = paths;
  std::erase_if(seen, [&](const std::string& path) { return !IsInGroup(path, group); });
  if (!seen.empty() && _chance.Below(2) == 0) return _chance.Any(seen);
  if (group == "spending") return _chance.AnyOf(kSpending);
  if (group == "downloads") return _chance.AnyOf(kDownloads);
  return group;
}

void Faults::TakeMet(const std::vector<std::string>& paths) {
  const std::vector<LoggedRequest> logged = _server.Requests();
  for (size_t next = std::min(_requestsSeen, logged.size()); next < logged.size(); ++next) {
    const LoggedRequest& request = logged[next];
    if (!request.fault) continue;
    const auto met = std::ranges::find_if(_pending, [&](const Pending& pending) {
      return pending.fault.kind == *request.fault && IsInGroup(request.path, pending.fault.path);
    });
    if (met == _pending.end()) continue;
    _metKinds.insert(met->kind);
    _pending.erase(met);
  }
  _requestsSeen = logged.size();
  constexpr size_t kTurnsToWait = 6;
  if (paths.empty() || std::ranges::none_of(_pending, [&](const Pending& p) { return p.setAt + kTurnsToWait < _turn; }))
    return;
  // The server forgets faults only all at once.
  _server.ClearFaults();
  for (Pending& pending : _pending) {
    if (pending.setAt + kTurnsToWait < _turn) {
      pending.fault.path = _chance.Any(paths);
      pending.setAt = _turn;
      ++_setByCall[pending.fault.path];
    }
    _server.Inject(pending.fault);
  }
}

// A fault waits for the next call that it matches: one of a group, or that of an earlier call (those called often the
// most often). A stall or a late answer ends just before the app's time-out, just after it, or long after; a late
// answer has been applied by then.
void Faults::InjectAny(Player& player) {
  using enum FaultKind;
  std::vector<std::string> paths;
  for (const LoggedRequest& request : _server.Requests()) {
    if (request.headers.contains(ToLower(VornApiHeaderNames::kRequestId))) paths.push_back(request.path);
  }
  TakeMet(paths);
  const int roll = _chance.Below(20);
  if (roll == 0) return Outage(player, 0);
  if (roll == 1) return Outage(player, _chance.Any<double>({1, 4, 12}));
  Fault fault{
      .path = !paths.empty() && _chance.Below(3) == 0 ? _chance.Any(paths) : AnyTarget(paths),
      .kind = _chance.Any<FaultKind>({Error, Error, Stall, Stall, LateAnswer, DropRequest, DropAnswer, Garble})};
  std::string kind = ToString(fault.kind);
  if (fault.kind == Error) {
    const Refusal& refusal = _chance.AnyOf(kRefusals);
    fault.status = refusal.status;
    fault.error = {.apiCode = 2,
                   .errorCode = static_cast<int16_t>(refusal.code ? static_cast<int16_t>(*refusal.code) : 500),
                   .message = "Injected",
                   .errorInfo = refusal.status == InvalidClientVersion ? "https://localhost/update" : "Injected"};
    kind = refusal.name;
  } else if (fault.kind == Stall || fault.kind == LateAnswer) {
    const int seconds = _chance.AnyOf(kStallSeconds);
    fault.duration = TimeSpan::FromSeconds(seconds);
    kind += Format(" {0} s", seconds);
  }
  ++_setByKind[kind];
  ++_setByCall[fault.path];
  _server.Inject(fault);
  _pending.push_back({fault, kind, _turn});
}

std::string Faults::KindsNeverMet() const {
  using enum FaultKind;
  std::vector<std::string> kinds;
  for (const Refusal& refusal : kRefusals) kinds.emplace_back(refusal.name);
  for (const FaultKind kind : {Stall, LateAnswer})
    for (const int seconds : kStallSeconds) kinds.push_back(Format("{0} {1} s", ToString(kind), seconds));
  for (const FaultKind kind : {DropRequest, DropAnswer, Garble}) kinds.push_back(ToString(kind));
  std::string never;
  for (const std::string& kind : kinds)
    if (!_metKinds.contains(kind)) never += " " + kind;
  return never.empty() ? " none" : never;
}

void Faults::Outage(Player& player, double seconds) {
  ++_setByKind[seconds == 0 ? "Restart" : Format("Outage {0} s", seconds)];
  std::vector<LoggedRequest> logged = _server.Requests();
  _beforeRestarts.insert(_beforeRestarts.end(), logged.begin(), logged.end());
  _requestsSeen = 0;
  _server.Stop();
  // Each call in that while finds the connection refused.
  if (seconds > 0) player.Advance(seconds);
  _server.Start();
  for (const Pending& pending : _pending) _server.Inject(pending.fault);
}

std::vector<LoggedRequest> Faults::Requests() {
  std::vector<LoggedRequest> requests = _beforeRestarts;
  std::vector<LoggedRequest> logged = _server.Requests();
  requests.insert(requests.end(), logged.begin(), logged.end());
  return requests;
}

}  // namespace velmora
