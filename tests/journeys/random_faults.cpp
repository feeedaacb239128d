#include "tests/journeys/random_faults.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "server/api/refusal_kinds.h"
#include "tests/support/logged_errors.h"

namespace velmora {
namespace {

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
                                   "royalToken/*",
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

// A refusal of a kind that the app tells apart, by the status and the code that name it: "Unauthorized",
// "Error OptimisticLockError", "Error 503".
std::string NameOf(const RefusalKind& kind) {
  const WebApiStatusCode status = kind.SampleStatus();
  if (!kind.errorCode) return ToString(status);
  const int16_t code = *kind.errorCode;
  return Format("{0} {1}", ToString(status),
                code < 0 ? ToString(static_cast<WebApiCommonError>(code)) : ToString(code));
}

}  // namespace

// QML warnings, missing assets and raw text keys still fail the test, and so does any error of the app that the
// faults do not explain. What the app logs of a failed call, each in its own words, whole: the last error event's
// line for a refusal that a fault sent, or for a call that got no answer; the network layer's own words for a failure
// with no answer, which the last error event logs as they stand: a connection cut before the answer ("Connection
// closed") or at another moment ("Unknown error"), and one that a server down refused ("Connection refused"); a call
// that waited behind one that a stall held for longer than its time-out, which the common error event logs as it
// stands before it leads to the title; an answer that is not an envelope; a
// download that failed, which is logged as its exception's type and message; a scene or a title that could not be
// entered for it.
void Faults::Expect(Player& player) {
  for (const char* expected :
       {"【API_ERROR】[2] Injected\n*", "【API_ERROR】[0] Undefined error is occured\n*", "Connection closed",
        "Unknown error", "Connection refused", "API waiter timed out: *", "Error Json Decoding[*]: * bytes",
        "velmora::*: *", "std::*: *", "Error ChangeScene: *", "Title initialization is Failed:*"})
    player.AllowErrorLike(expected);
}

void Faults::ExpectShortagesAfterALateCall() { AllowErrorLike("【API_ERROR】[*] No enough *"); }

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

// The groups come in turn, those that no call has met yet and no fault waits for first. Half of the faults are for a
// call of the group that the app has made already, which it is likely to make again.
std::string Faults::AnyTarget(const std::vector<std::string>& paths) {
  const std::map<std::string, int> met = MetByGroup();
  const auto isMetOrAwaited = [&](std::string_view group) {
    return met.contains(std::string(group)) ||
           std::ranges::any_of(_pending, [&](const Pending& pending) { return IsInGroup(pending.fault.path, group); });
  };
  const auto groupAt = [](size_t turn) { return kGroups[turn % std::size(kGroups)]; };
  const auto turns = std::views::iota(_groupTurn, _groupTurn + std::size(kGroups));
  const auto fresh = std::ranges::find_if(turns, [&](size_t turn) { return !isMetOrAwaited(groupAt(turn)); });
  const size_t turn = fresh == turns.end() ? _groupTurn : *fresh;
  _groupTurn = turn + 1;
  const std::string group = groupAt(turn);
  std::vector<std::string> seen = paths;
  std::erase_if(seen, [&](const std::string& path) { return !IsInGroup(path, group); });
  if (!seen.empty() && _chance.Below(2) == 0) return _chance.Any(seen);
  if (group == "spending") return _chance.AnyOf(kSpending);
  if (group == "downloads") return _chance.AnyOf(kDownloads);
  return group;
}

namespace {

// Each kind of fault as set, by its name: each refusal, each length of a stall and of a late answer, the cut and
// garbled answers, and the server's restart and outage, which have no fault of their own.
std::vector<std::pair<std::string, Fault>> KindsAsSet() {
  std::vector<std::pair<std::string, Fault>> kinds;
  for (const RefusalKind& refusal : RefusalKinds::kAll) {
    const WebApiStatusCode status = refusal.SampleStatus();
    kinds.emplace_back(NameOf(refusal), Fault{.kind = FaultKind::Error,
                                              .status = status,
                                              .error = {.apiCode = 2,
                                                        .errorCode = refusal.SampleErrorCode(),
                                                        .message = "Injected",
                                                        .errorInfo = status == WebApiStatusCode::InvalidClientVersion
                                                                         ? "https://localhost/update"
                                                                         : "Injected"}});
  }
  for (const FaultKind kind : {FaultKind::Stall, FaultKind::LateAnswer})
    for (const int seconds : kStallSeconds)
      kinds.emplace_back(Format("{0} {1} s", ToString(kind), seconds),
                         Fault{.kind = kind, .duration = TimeSpan::FromSeconds(seconds)});
  for (const FaultKind kind : {FaultKind::DropRequest, FaultKind::DropAnswer, FaultKind::Garble})
    kinds.emplace_back(ToString(kind), Fault{.kind = kind});
  return kinds;
}
constexpr const char* kRestart = "Restart";
constexpr const char* kOutage = "Outage";

// The same fault as set: the log of a call holds the whole of the one that it met.
bool IsSame(const Fault& met, const Fault& set) {
  return met.path == set.path && met.kind == set.kind && met.status == set.status &&
         met.error.errorCode == set.error.errorCode && met.duration.TotalSeconds() == set.duration.TotalSeconds();
}

}  // namespace

std::string Faults::NextKind() {
  if (_kindsToCome.empty()) {
    for (const auto& [name, fault] : KindsAsSet()) _kindsToCome.push_back(name);
    _kindsToCome.insert(_kindsToCome.end(), {kRestart, kOutage});
    std::ranges::shuffle(_kindsToCome, _chance.random());
  }
  std::string kind = std::move(_kindsToCome.back());
  _kindsToCome.pop_back();
  return kind;
}

void Faults::TakeMet(const std::vector<std::string>& paths) {
  const std::vector<LoggedRequest> logged = _server.Requests();
  for (size_t next = std::min(_requestsSeen, logged.size()); next < logged.size(); ++next) {
    const LoggedRequest& request = logged[next];
    if (!request.faultMet) continue;
    const auto met = std::ranges::find_if(
        _pending, [&](const Pending& pending) { return IsSame(*request.faultMet, pending.fault); });
    if (met == _pending.end()) continue;
    ++_metByKind[met->kind];
    ++_metByCall[request.path];
    _pending.erase(met);
  }
  _requestsSeen = logged.size();
  constexpr size_t kTurnsToWait = 6;
  if (paths.empty() || std::ranges::none_of(_pending, [&](const Pending& p) { return p.setAt + kTurnsToWait < _turn; }))
    return;
  for (Pending& pending : _pending) {
    if (pending.setAt + kTurnsToWait < _turn) {
      // A call of the group that it waited for, if the app has made one; else any that it has made.
      std::vector<std::string> ofItsGroup = paths;
      std::erase_if(ofItsGroup, [&](const std::string& path) { return !IsInGroup(path, pending.fault.path); });
      pending.fault.path = _chance.Any(ofItsGroup.empty() ? paths : ofItsGroup);
      pending.setAt = _turn;
      ++_setByCall[pending.fault.path];
    }
  }
  Rearm();
}

// The server forgets faults only all at once.
void Faults::Rearm() {
  _server.ClearFaults();
  for (const Pending& pending : _pending) _server.Inject(pending.fault);
}

void Faults::Suspend() {
  TakeMet();
  _server.ClearFaults();
}

void Faults::Resume() {
  TakeMet();
  Rearm();
}

const Deed* Faults::DeedToDo() {
  std::vector<const Deed*> deeds;
  for (const Pending& pending : _pending) {
    const auto found =
        std::ranges::find_if(kDeeds, [&](const Deed& deed) { return IsInGroup(pending.fault.path, deed.group); });
    if (found != kDeeds.end()) deeds.push_back(&*found);
  }
  return deeds.empty() ? nullptr : _chance.Any(deeds);
}

void Faults::InjectFor(const std::string& group) {
  const std::vector<std::pair<std::string, Fault>> kinds = KindsAsSet();
  const std::string plain = NameOf(std::end(RefusalKinds::kAll)[-1]);
  Fault fault = std::ranges::find(kinds, plain, &std::pair<std::string, Fault>::first)->second;
  fault.path = group;
  Set(fault, plain);
}

void Faults::Set(const Fault& fault, const std::string& kind) {
  ++_setByKind[kind];
  ++_setByCall[fault.path];
  _server.Inject(fault);
  _pending.push_back({fault, kind, _turn++});
}

// A fault waits for the next call that it matches: one of a group, or that of an earlier call (those called often the
// most often). A refusal is for such a call half the time, so that each status and code meets one soon; the rest are
// for each group in turn. A stall or a late answer ends just before the app's time-out, just after it, or long after;
// a late answer has been applied by then.
void Faults::InjectAny(Player& player) {
  std::vector<std::string> paths;
  for (const LoggedRequest& request : _server.Requests()) {
    if (RequestIdOf(request)) paths.push_back(request.path);
  }
  TakeMet(paths);
  const std::string kind = NextKind();
  if (kind == kRestart) return Outage(player, 0);
  if (kind == kOutage) return Outage(player, _chance.Any<double>({1, 4, 12}));
  const std::vector<std::pair<std::string, Fault>> kinds = KindsAsSet();
  Fault fault = std::ranges::find(kinds, kind, &std::pair<std::string, Fault>::first)->second;
  const bool isRefusal = fault.kind == FaultKind::Error;
  fault.path = isRefusal && !paths.empty() && _chance.Below(2) == 0 ? _chance.Any(paths) : AnyTarget(paths);
  Set(fault, kind);
}

std::string Faults::KindsNeverMet() const {
  std::string never;
  for (const auto& [kind, fault] : KindsAsSet())
    if (!_metByKind.contains(kind)) never += " " + kind;
  return never.empty() ? " none" : never;
}

// Any call is of the group "*", which is left out.
std::map<std::string, int> Faults::MetByGroup() const {
  std::map<std::string, int> byGroup;
  for (const std::string_view group : kGroups | std::views::take(std::size(kGroups) - 1)) {
    for (const auto& [path, count] : _metByCall)
      if (IsInGroup(path, group)) byGroup[std::string(group)] += count;
  }
  return byGroup;
}

std::string Faults::GroupsNeverMet() const {
  const std::map<std::string, int> byGroup = MetByGroup();
  std::string never;
  for (const std::string_view group : kGroups | std::views::take(std::size(kGroups) - 1))
    if (!byGroup.contains(std::string(group))) never += Format(" {0}", group);
  return never.empty() ? " none" : never;
}

void Faults::Outage(Player& player, double seconds) {
  TakeMet();
  ++_setByKind[seconds == 0 ? kRestart : Format("{0} {1} s", kOutage, seconds)];
  std::vector<LoggedRequest> logged = _server.Requests();
  _beforeRestarts.insert(_beforeRestarts.end(), logged.begin(), logged.end());
  _requestsSeen = 0;
  _server.Stop();
  // Each call in that while finds the connection refused.
  if (seconds > 0) player.Advance(seconds);
  _server.Start();
  Rearm();
}

std::vector<LoggedRequest> Faults::Requests() {
  std::vector<LoggedRequest> requests = _beforeRestarts;
  std::vector<LoggedRequest> logged = _server.Requests();
  requests.insert(requests.end(), logged.begin(), logged.end());
  return requests;
}

}  // namespace velmora
