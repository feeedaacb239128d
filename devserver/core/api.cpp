#include "devserver/core/api.h"

#include "base/crypto.h"
#include "base/log.h"
#include "base/strings.h"
#include "devserver/core/access.h"
#include "devserver/core/broker.h"
#include "devserver/core/database.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/kept_answers.h"
#include "devserver/core/session.h"
#include "devserver/core/standings.h"
#include "master/enums/api_function_code.h"
#include "records/records_hooks.h"

namespace velmora::devserver {
namespace {

constexpr std::string_view kClockShift = "clockShift";

ApiResponse NewEnvelope() {
  const DateTime now = QenEnv::Now();
  return {.endTime = now,
          .startTime = now,
          .status = WebApiStatusCode::OK,
          .machieneName = "velmora-devserver",
          .buildVersion = "development"};
}

// The paths whose function's name is not the path with its slashes left out. The list of functions has none for
// reading a deck, so "avatar/getDeck" is refused as no function in particular.
constexpr std::pair<std::string_view, ApiFunctionCode> kCodesNamedOtherwise[] = {
    {"account/changeBirthday", ApiFunctionCode::ChangeBirthday},
    {"account/changeName", ApiFunctionCode::ChangeName},
    {"avatar/getDeck", ApiFunctionCode::None},
    {"develop/distributePresent", ApiFunctionCode::SysopPresentDistribution},
    {"develop/getParameter", ApiFunctionCode::DevelopAdjustValueForTest},
    {"develop/grantOfferWallReward", ApiFunctionCode::OfferWallExternalConnectionPostBack},
    {"element/upgradePhase", ApiFunctionCode::ElementChangePhase},
    {"fashionContest/getRanking", ApiFunctionCode::FashioContestGetRanking},
    {"gacha/applyGachaRevival", ApiFunctionCode::ApplyGachaRevival},
    {"gacha/draw", ApiFunctionCode::DrawGacha},
    {"gacha/exchangeGachaPoint", ApiFunctionCode::ExchangeGachaPoint},
    {"gacha/getDailyDrewCount", ApiFunctionCode::GetDailyDrewCount},
    {"gacha/getGachaBoxList", ApiFunctionCode::GetGachaBoxList},
    {"gacha/getGachaRevivalInformation", ApiFunctionCode::GetGachaRevivalInformation},
    {"info/status", ApiFunctionCode::ServerStatus},
    {"init/user", ApiFunctionCode::CreateUser},
    {"pair/getMatchingFilter", ApiFunctionCode::PairGetMatchingFilterApi},
    {"pair/getOfferFilter", ApiFunctionCode::PairGetOfferFilterApi},
    {"pair/updateMatchingFilter", ApiFunctionCode::PairUpdateMatchingFilterApi},
    {"pair/updateOfferFilter", ApiFunctionCode::PairUpdateOfferFilterApi},
    {"session/new", ApiFunctionCode::NewSession},
    {"sysop/capacityManagement/cleanDeletedUserGarden", ApiFunctionCode::CapacityManagementCleanDeletedUserGarden},
    {"sysop/capacityManagement/cleanExpiredUserPresentBox",
     ApiFunctionCode::CapacityManagementCleanExpiredUserPresentBox},
    {"sysop/capacityManagement/cleanNum0UserItem", ApiFunctionCode::CapacityManagementCleanNum0UserItem},
    {"sysop/capacityManagement/cleanUserAnimalAppearanceHistory",
     ApiFunctionCode::CapacityManagementCleanUserAnimalAppearanceHistory},
    {"sysop/capacityManagement/cleanUserBattleCropResult",
     ApiFunctionCode::CapacityManagementCleanUserBattleCropResult},
    {"sysop/capacityManagement/cleanUserCollectionEventPointHistory",
     ApiFunctionCode::CapacityManagementCleanUserCollectionEventPointHistory},
    {"sysop/capacityManagement/cleanUserFashionContest", ApiFunctionCode::CapacityManagementCleanUserFashionContest},
    {"sysop/capacityManagement/cleanUserFashionContestVoteHistory",
     ApiFunctionCode::CapacityManagementCleanUserFashionContestVoteHistory},
    {"sysop/capacityManagement/cleanUserNotification", ApiFunctionCode::CapacityManagementCleanUserNotification},
    {"sysop/capacityManagement/cleanUserPresentBox", ApiFunctionCode::CapacityManagementCleanUserPresentBox},
    {"sysop/capacityManagement/cleanUserTimeline", ApiFunctionCode::CapacityManagementCleanUserTimeline},
    {"sysop/capacityManagement/transferGPRanking", ApiFunctionCode::CapacityManagementTransferGPRanking},
    {"tutorial/register", ApiFunctionCode::InitUserData},
};

// The code of the function that the path calls, which the app shows in its notice of a refusal; 0 for a path that
// calls none.
int16_t ApiCodeOf(std::string_view path) {
  for (const auto& [named, code] : kCodesNamedOtherwise) {
    if (named == path) return static_cast<int16_t>(code);
  }
  const std::string name = Replace(path, "/", "");
  for (const EnumTable::Entry& code : EnumTableOf<ApiFunctionCode>().entries()) {
    if (EqualsIgnoreCase(code.name, name)) return static_cast<int16_t>(code.value);
  }
  return static_cast<int16_t>(ApiFunctionCode::None);
}

// Only valid inside a catch block.
Refusal CurrentRefusal(std::string_view path) {
  try {
    throw;
  } catch (const Refusal& refusal) {
    return refusal;
  } catch (const JsonError& error) {
    return {WebApiStatusCode::InvalidRequest, WebApiCommonError::RequestValidateError,
            Format("Malformed request: {0}", error.what())};
  } catch (const std::exception& error) {
    LogError(Format("{0} failed: {1}", path, error.what()));
    return {WebApiStatusCode::Error, WebApiCommonError::SystemError, error.what()};
  }
}

// The result is already text, so it is joined to the envelope as such.
std::string Wrap(const ApiResponse& envelope, std::string_view result) {
  std::string text = ToJson(envelope);
  if (envelope.status == WebApiStatusCode::OK) text.insert(text.size() - 1, Format(",\"result\":{0}", result));
  return text;
}

// A body larger than this is read only for a caller whose session is open: one without costs no more than its refusal.
constexpr size_t kBodyReadForAnyoneAtMost = 64 << 10;

ReadRequest ReadRecordOf(const ApiRequest& request, const std::function<bool()>& isSessionOpen) {
  ReadRequest read{.endpoint = FindEndpoint(request.path)};
  if (!read.endpoint) return read;
  const bool needsSession = read.endpoint->needsSession && request.onBehalfOfUserId == 0;
  if (needsSession && request.body.size() > kBodyReadForAnyoneAtMost && !isSessionOpen()) {
    // Should the session open meanwhile, the call is refused all the same, as one whose body was not read.
    read.failure = std::make_exception_ptr(
        Refusal(WebApiStatusCode::Unauthorized, WebApiCommonError::AuthenticateError, "The session is not valid"));
    return read;
  }
  try {
    read.record = read.endpoint->read(request.body);
  } catch (...) {
    read.failure = std::current_exception();
  }
  return read;
}

Caller CallerOf(const ApiRequest& request) { return {request.client.address, request.sessionToken}; }

}  // namespace

Api::Api(Surroundings surroundings)
    : _surroundings(std::move(surroundings)),
      _clockShiftTicks(_surroundings.database.AddToCounter(kClockShift, 0)),
      _outbox(_surroundings.broker) {
  _surroundings.outbox = &_outbox;
  RecordsHooks().serverNow = [this] {
    return (DateTime::SystemUtcNow() + QenEnv::kUtcOffset).AddTicks(_clockShiftTicks);
  };
}

Api::~Api() { RecordsHooks() = {}; }

ApiAnswer Api::Answer(const ApiRequest& request) {
  // Outside the lock, so that the reading of a large body keeps no other call waiting.
  const ReadRequest read = ReadRecordOf(request, [&] {
    const Turn turn(_turns, CallerOf(request));
    return IsOpenSession(_surroundings.database, request.sessionToken);
  });
  Prepared prepared;
  for (;;) {
    try {
      ApiAnswer answer = AnswerWith(request, read, prepared);
      // Outside the lock, so that the calls wait for the disk together rather than one after another.
      if (!_surroundings.database.SyncCommitted()) return FailedAnswer(request.path, "The database's log was not kept");
      return answer;
    } catch (WorkNeeded& needed) {
      // The call has been undone, one-time token and all, and the lock is free while the work is done.
      prepared[std::move(needed.what)] = needed.work();
    } catch (const std::exception& error) {
      // Its commit failed, and nothing of it was kept: the app keeps its one-time token and may send it again.
      return FailedAnswer(request.path, error.what());
    }
  }
}

// The call may or may not have been kept; sent again with its request id, it is answered as it was, or runs anew.
ApiAnswer Api::FailedAnswer(std::string_view path, std::string_view why) {
  LogError(Format("{0} failed: {1}", path, why));
  return {ErrorEnvelope(WebApiStatusCode::Error,
                        {ApiCodeOf(path), static_cast<int16_t>(WebApiCommonError::SystemError), std::string(why), {}}),
          {}};
}

ApiAnswer Api::AnswerWith(const ApiRequest& request, const ReadRequest& read, const Prepared& prepared) {
  const Turn turn(_turns, CallerOf(request));
  ApiResponse envelope = NewEnvelope();
  Call::Outcome outcome;
  std::string result;
  // The outer transaction keeps the change of the one-time token even when the handler's work is undone.
  _surroundings.database.InTransaction([&] {
    Call call(_surroundings, request.client, &prepared);
    try {
      result = RunEndpoint(request, read, call, envelope);
      outcome = call.outcome;
    } catch (const std::exception&) {
      outcome.delay = call.outcome.delay;
      const Refusal refusal = CurrentRefusal(request.path);
      envelope.status = refusal.status;
      envelope.error = {ApiCodeOf(request.path), static_cast<int16_t>(refusal.error), refusal.what(),
                        refusal.errorInfo};
      LogWarning(Format("{0} refused: {1}", request.path, refusal.what()));
    }
  });
  _outbox.Post(std::move(outcome.messages));
  envelope.endTime = QenEnv::Now();
  return {Wrap(envelope, result), outcome.delay};
}

std::string Api::RunEndpoint(const ApiRequest& request, const ReadRequest& read, Call& call, ApiResponse& envelope) {
  const Endpoint* endpoint = read.endpoint;
  const bool isOnBehalf = request.onBehalfOfUserId != 0;
  int64_t userId = request.onBehalfOfUserId;
  if (!isOnBehalf && (!endpoint || endpoint->needsSession)) {
    const Admission admission = Admit(_surroundings.database, request.sessionToken, request.onetimeToken);
    userId = admission.userId;
    envelope.onetimeToken = admission.nextOnetimeToken;
  }
  if (!endpoint) Refuse(Format("The development server has no endpoint {0}", request.path));

  const bool mayBeSentAgain = userId != 0 && !isOnBehalf && !request.requestId.empty();
  const SentCall sent{request.requestId, request.path, request.body};
  std::string result;
  _surroundings.database.InTransaction([&] {
    if (userId != 0) call.SetCaller(userId, isOnBehalf);
    if (userId != 0 && !isOnBehalf) CheckAccess(call.player(), request.path);
    std::optional<std::string> kept = mayBeSentAgain ? RecallAnswer(call.player(), sent) : std::nullopt;
    if (!kept && read.failure) std::rethrow_exception(read.failure);
    result = kept ? std::move(*kept) : endpoint->run(call, read.record.get());
    call.store().Save();
    if (mayBeSentAgain && !kept) KeepAnswer(call.player(), sent, result);
  });
  if (call.outcome.onetimeToken) envelope.onetimeToken = call.outcome.onetimeToken;
  return result;
}

std::string Api::ErrorEnvelope(WebApiStatusCode status, ApiErrorInfo error) {
  ApiResponse envelope = NewEnvelope();
  envelope.status = status;
  envelope.error = std::move(error);
  return ToJson(envelope);
}

void Api::TakeStandingsAnew() {
  const Turn turn(_turns, {});
  RetakeStandings(_surroundings);
}

void Api::Transact(const std::function<void(Call&)>& work) {
  const Turn turn(_turns, {});
  std::vector<std::pair<int64_t, MQMessageInfo>> messages;
  _surroundings.database.InTransaction([&] {
    Call call(_surroundings, {});
    work(call);
    call.store().Save();
    messages = std::move(call.outcome.messages);
  });
  // What the work tells the players' apps leaves once it is stored, as a call's does.
  _outbox.Post(std::move(messages));
}

// Outside the calls' lock, so that downloads of pictures keep no call waiting.
std::optional<std::string> Api::LoadFile(std::string_view path) { return _surroundings.database.ReadFileApart(path); }

void Api::MoveClock(TimeSpan shift) {
  const Turn turn(_turns, {});
  _clockShiftTicks = _surroundings.database.AddToCounter(kClockShift, shift.Ticks());
}

}  // namespace velmora::devserver
