#include "base/json.h"
#include "base/observable_ops.h"
#include "base/scheduler.h"
#include "base/strings.h"
#include "platform/device/device_info.h"
#include "prefs/develop.h"
#include "prefs/system.h"
#include "prefs/user.h"
#include "server/api/connection.h"
#include "server/api/endpoints/battle.h"
#include "server/api/endpoints/collection_event.h"
#include "server/api/endpoints/garden_point.h"
#include "server/api/endpoints/popup_questionnaire.h"
#include "server/api/endpoints/rush_event.h"
#include "server/api/error_events.h"
#include "server/api/hooks.h"
#include "server/api/redaction.h"
#include "server/api/refusal_kinds.h"
#include "server/api/request.h"
#include "server/api/server_config.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "server/context/velmora_logger.h"
#include "services/core/other_users.h"
#include "services/core/session.h"
#include "services/util/calendar_event_util.h"
#include "tests/server/client_test.h"

namespace velmora {
namespace {

using namespace APIConnection;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Reply = ScriptedServer::Reply;

const std::string kFetch = "user/fetch/";
const std::string kSession = "session/new/";

Reply Success(std::string_view result, std::string_view onetimeToken = "once") {
  return {Format(R"({{"status": 1, "endTime": "2030-01-02T03:04:05", "onetimeToken": "{0}", "result": {1}}})",
                 onetimeToken, result)};
}

Reply Refusal(int status, int errorCode, std::string_view message = "") {
  return {Format(R"({{"status": {0}, "error": {{"apiCode": 2, "errorCode": {1}, "message": "{2}"}}}})", status,
                 errorCode, message),
          500};
}

std::string RequestIdOf(const ScriptedServer::Request& request) {
  const auto header = std::ranges::find_if(request.headers, [](const std::string& line) {
    return line.starts_with(Format("{0}: ", VornApiHeaderNames::kRequestId));
  });
  return header == request.headers.end() ? "" : header->substr(header->find(' ') + 1);
}

class Pipeline : public ScriptedClientTest {
 protected:
  Subscription Fetch(RequestOptions options = {}) {
    return Send(UserFetchApiRequest{}, std::move(options))
        .Subscribe([this] { events.push_back("answer"); },
                   [this](std::exception_ptr error) { events.push_back(ErrorMessage(error)); });
  }

  Subscription FetchFromStalledServer() {
    server.Expect(kFetch, {.kind = Reply::Kind::Stall});
    const Subscription stalled = Fetch({.timeOutSeconds = 40});
    RunUntil([&] { return !server.TakePaths().empty(); });
    return stalled;
  }
};

TEST_F(Pipeline, SendsOneRequestAtATimeWithTheExactHeaders) {
  server.Expect(kFetch, Success("{}", "once-1"));
  ApplicationContext::SetCurrentUserGardenId(3);
  Await(WhenAll(UserFetch(), UserFetch()));

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].body, R"({"userId":7,"userGardenId":3})");
  EXPECT_THAT(requests[0].headers, Not(testing::Contains(HasSubstr("Onetime"))));
  // Only an answer that came first can have given the second request its token.
  EXPECT_THAT(Join("\n", requests[1].headers),
              HasSubstr("Content-Type: application/json\nCache-control: no-cache\nAccept-Encoding: gzip\n"
                        "X-Vorn-User-Session-Token: session-1\nX-Vorn-User-Onetime-Token: once-1\n"
                        "X-Vorn-App-Version: " +
                        Device::AppVersion() + "\nX-Vorn-Client-Device-Type: 2\nIn-App-Language: CanadianEnglish\n"));
}

TEST_F(Pipeline, EachFailureHasItsOutcome) {
  AllowError("Error Json Decoding");
  AllowError("【API_ERROR】");
  const std::string notice = Text("[NOTICE]");
  const std::string network = Text("[NETWORK_ERROR_TITLE]");
  const std::string generic = Text("[API_ERROR_CODE]", 2);
  const std::string busy = Text("[SERVER_ERROR_TITLE]");
  static constexpr ApiErrorEntry kErrorMap[] = {{"no more seeds", "[ERROR]"}};
  server.Expect("portal", {"<html>"});
  const std::string elsewhere = Replace(server.Url(), "localhost", "user@localhost") + "portal";

  const struct {
    std::vector<Reply> replies;
    std::vector<std::string> events;
    int resends = 0;
    bool answersYes = true;
    double waitedSeconds = 0;
  } cases[] = {
      {{Refusal(2, -11)}, {"answer"}, 1},
      {{Refusal(2, -12)}, {"answer"}, 1},
      {{Refusal(8, -6)}, {"answer"}, 1},
      {{Refusal(6, -1)}, {"answer"}, 1},
      {{Refusal(3, -2), Refusal(3, -2)}, {network, "answer"}, 2},
      {{Refusal(3, 707, "No more seeds")}, {network}, 0, false},
      {{Refusal(4, 503)}, {busy, "answer"}, 1, true, 10},
      {{Refusal(2, 500, "Unable to connect to any of the specified MySQL hosts.")}, {busy}, 0, false},
      {{Refusal(4, -4, "No More Seeds left")}, {notice, "mapped"}},
      {{Refusal(8, -10)}, {}},
      {{Refusal(4, -4)}, {Text("[NOW_MAINTENANCE]"), "title"}},
      {{Refusal(2, -13)}, {notice, "title"}},
      {{Refusal(9, 0)}, {notice, "title"}},
      {{Refusal(5, 0)}, {"update", "title"}},
      {{Refusal(5, 0)}, {"update"}, 0, false},
      {{Refusal(7, -5)}, {Text("[ACCOUNT_BANNED]"), "title"}},
      {{Refusal(2, -14)}, {generic, "answer"}, 1},
      {{Refusal(2, 500)}, {generic, "title"}, 0, false},
      {{{"<html>", 502}}, {notice, "title"}},
      {{{"null"}}, {notice, "title"}},
      {{{"", 302, "Location: " + elsewhere + "\r\n"}}, {network}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    for (const Reply& reply : row.replies) server.Expect(kFetch, reply);
    answersYes = row.answersYes;
    const double start = Time::RealNow();
    Finish(Fetch({.errorHandler = ErrorMap(kErrorMap, [this] { events.push_back("mapped"); })}));
    Await(NextFrame());

    const std::vector<std::string> paths = server.TakePaths();
    EXPECT_EQ(TakeEvents(), row.events);
    EXPECT_EQ(std::ranges::count(paths, kFetch), 1 + row.resends);
    EXPECT_EQ(std::ranges::count(paths, kSession), row.resends);
    EXPECT_NEAR(Time::RealNow() - start, row.waitedSeconds, 0.5);
    EXPECT_FALSE(IsRunningSendRequest() || loadingView.IsHeld());
  }
  EXPECT_TRUE(LocalPrefsUtil::System::AccountBanned.Get());
}

// The requests that pay a reward once have no refusals of their own: a repeat or a reward not due is a refusal like any
// other, which offers to reconnect or to return to the title.
TEST_F(Pipeline, ARewardRefusedIsTakenByTheCommonEvent) {
  AllowError("【API_ERROR】");
  const std::string generic = Text("[API_ERROR_CODE]", 2);
  const std::pair<std::string, std::function<Subscription()>> requests[] = {
      {"battle/receiveRankingReward/", [] { return BattleReceiveRankingReward().Subscribe(); }},
      {"collectionEvent/receiveMilestoneReward/",
       [] { return CollectionEventReceiveMilestoneReward(1, 10, false).Subscribe(); }},
      {"collectionEvent/receiveRankingReward/", [] { return CollectionEventReceiveRankingReward(1).Subscribe(); }},
      {"gardenPoint/receiveRankingReward/",
       [] { return GardenPointReceiveRankingReward(1, RankingType::GPWithIslandRanking).Subscribe(); }},
      {"rushEvent/receiveRankingReward/", [] { return RushEventReceiveRankingReward(1, 1).Subscribe(); }},
      {"popupQuestionnaire/put/", [] { return PopupQuestionnairePut(1, {1}).Subscribe(); }},
  };
  answersYes = false;
  for (const auto& [path, send] : requests) {
    for (const char* message : {"Already received", "Not ranked for a reward", "Already answered"}) {
      SCOPED_TRACE(path + message);
      server.Expect(path, Refusal(2, 500, message));
      Finish(send());
      Await(NextFrame());
      EXPECT_EQ(TakeEvents(), (std::vector<std::string>{generic, "title"}));
    }
  }
}

// Each kind of refusal that the events tell apart by its status and code is taken by the event that names it, and by
// no event before it: the kinds are what the random pair's faults answer with.
TEST_F(Pipeline, EachKindOfRefusalIsTakenByItsOwnEvent) {
  AllowError("【API_ERROR】[2] Injected");
  constexpr std::string_view kHandled = "Handled error event: ";
  for (const RefusalKind& kind : RefusalKinds::kAll) {
    const APIResponseException refusal(
        HttpRequestState::Finished, kind.SampleStatus(),
        ApiErrorInfo{.apiCode = 2, .errorCode = kind.SampleErrorCode(), .message = "Injected"});
    // Only the choice of the event is looked at; its dialog is never answered.
    const auto outcome = RaiseErrorEvent(std::make_exception_ptr(refusal), {.apiName = "user/fetch"});
    const std::string logged = Logged();
    const size_t line = logged.rfind(kHandled);
    ASSERT_NE(line, std::string::npos);
    const size_t name = line + kHandled.size();
    EXPECT_EQ(logged.substr(name, logged.find('\n', name) - name), kind.event)
        << "status " << static_cast<int>(kind.SampleStatus()) << ", code " << kind.SampleErrorCode();
  }
}

// The one behind gives up at the gate, and its failure goes to the error events as any other would: it is not handed
// to its caller.
TEST_F(Pipeline, AStalledRequestTimesOutAndSoDoesTheOneBehindIt) {
  AllowError("API waiter timed out: 30019");
  // Without a loading view of its own: the dialog of the one behind opens while it is still sent.
  server.Expect(kFetch, {.kind = Reply::Kind::Stall});
  const Subscription stalled = Fetch({.displayLoadingView = false, .timeOutSeconds = 40});
  RunUntil([&] { return !server.TakePaths().empty(); });
  Fetch();
  for (int frame = 0; frame < 2001; ++frame) Scheduler::Advance(0.02);
  Finish(stalled);
  EXPECT_THAT(events, ElementsAre(Text("[NETWORK_ERROR]"), "title", Text("[NETWORK_ERROR_TITLE]"), "answer"));
  EXPECT_TRUE(Contains(Logged(), "Handled error event: CommonErrorEvent"));
}

// A check every 20 ms, counted in single precision: the last check that passes comes to the time-out exactly.
TEST_F(Pipeline, AWaiterAtTheGateGivesUpOnTheFirstCheckPastItsTimeOut) {
  struct Case {
    double timeOutSeconds;
    int checks;
    std::string failure;
  };
  const Hold gate = TakeGate("https://held.example/");
  for (const Case& wait :
       {Case{30, 1501, "API waiter timed out: 30019"}, Case{60, 3001, "API waiter timed out: 60020"}}) {
    std::string failure;
    const Subscription waiting =
        WaitSendRequestWillFinish("https://waiting.example/", wait.timeOutSeconds)
            .Subscribe([] {}, [&](std::exception_ptr error) { failure = ErrorMessage(error); });
    // The first check is made as it is subscribed to, and one more as each 20 ms pass.
    for (int check = 2; check < wait.checks; ++check) Scheduler::Advance(0.02);
    EXPECT_EQ(failure, "") << wait.checks - 1 << " checks of " << wait.timeOutSeconds << " s";
    Scheduler::Advance(0.02);
    EXPECT_EQ(failure, wait.failure);
  }
}

// The first sending may have been applied, so the resend after a new session names the same call; another
// subscription is another call.
TEST_F(Pipeline, ACallKeepsItsRequestIdThroughATimeOutAndTheNewSessionAfterIt) {
  const Subscription stalled = FetchFromStalledServer();
  server.Expect(kFetch, Success("{}"));
  for (int frame = 0; frame < 2100; ++frame) Scheduler::Advance(0.02);
  Finish(stalled);
  Finish(Fetch());
  EXPECT_THAT(events, ElementsAre(Text("[NETWORK_ERROR_TITLE]"), "answer", "answer"));

  std::vector<std::string> ids;
  for (const auto& request : server.Requests()) {
    if (request.path == kFetch) ids.push_back(RequestIdOf(request));
  }
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_THAT(server.TakePaths(), ElementsAre(kSession, kFetch, kFetch));
  EXPECT_EQ(ids[0].size(), 36u);
  EXPECT_EQ(ids[1], ids[0]);
  EXPECT_NE(ids[2], ids[0]);
}

// As when the server closes an idle connection just as the request goes out on it.
TEST_F(Pipeline, ACallCutOffBeforeItsAnswerGoesOnceMoreUnderItsIdAndThenFails) {
  server.Expect(kFetch, Success("{}"));
  Finish(Fetch());
  server.Expect(kFetch, {.kind = Reply::Kind::Drop});
  server.Expect(kFetch, Success("{}"));
  Finish(Fetch());
  EXPECT_THAT(TakeEvents(), ElementsAre("answer", "answer"));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(RequestIdOf(requests[1]), RequestIdOf(requests[2]));
  EXPECT_NE(RequestIdOf(requests[0]), RequestIdOf(requests[1]));

  for (int cut = 0; cut < 2; ++cut) server.Expect(kFetch, {.kind = Reply::Kind::Drop});
  AllowError("Unknown error");  // What the network library says of a connection cut twice.
  Finish(Fetch());
  EXPECT_THAT(TakeEvents(), ElementsAre(Text("[NETWORK_ERROR]"), "title"));
  EXPECT_THAT(server.TakePaths(), ElementsAre(kFetch, kFetch, kFetch, kFetch, kFetch));
  EXPECT_FALSE(IsRunningSendRequest() || loadingView.IsHeld());
}

// What is sent ahead holds the gate until its answer has come, and the first call of the very same request reads that
// answer as its own: the refusal leads to its new session and resend only then, under the same request id. A call that
// would send anything else sends its own, a call made before the answer has come waits for it, and nothing goes ahead
// of a request that runs.
TEST_F(Pipeline, ACallTakesTheAnswerToTheSameRequestSentAhead) {
  server.Expect(kFetch, Refusal(2, -11));
  server.Expect(kFetch, Success("{}"));
  SendAhead(UserFetchApiRequest{});
  EXPECT_TRUE(IsRunningSendRequest());
  RunUntil([] { return !IsRunningSendRequest(); });
  EXPECT_THAT(server.TakePaths(), ElementsAre(kFetch));
  Finish(Fetch());
  EXPECT_THAT(TakeEvents(), ElementsAre("answer"));
  EXPECT_THAT(server.TakePaths(), ElementsAre(kSession, kFetch));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(RequestIdOf(requests[2]), RequestIdOf(requests[0]));

  for (int reply = 0; reply < 3; ++reply) server.Expect(kFetch, Success("{}"));
  SendAhead(UserFetchApiRequest{});
  RunUntil([] { return !IsRunningSendRequest(); });
  ApplicationContext::SetCurrentUserGardenId(3);
  Finish(Fetch());
  Finish(Fetch());
  EXPECT_THAT(TakeEvents(), ElementsAre("answer", "answer"));
  EXPECT_THAT(server.TakePaths(), ElementsAre(kFetch, kFetch, kFetch));
  EXPECT_THAT(server.Requests().back().body, HasSubstr(R"("userGardenId":3)"));

  // A call made while what was sent ahead is still on its way waits for that answer.
  server.Expect(kFetch, Success("{}"));
  SendAhead(UserFetchApiRequest{});
  Finish(Fetch());
  EXPECT_THAT(TakeEvents(), ElementsAre("answer"));
  EXPECT_THAT(server.TakePaths(), ElementsAre(kFetch));
  EXPECT_FALSE(IsRunningSendRequest());

  const Subscription stalled = FetchFromStalledServer();
  SendAhead(UserFetchApiRequest{});
  stalled.Dispose();
  server.Expect(kFetch, Success("{}"));
  Finish(Fetch());
  EXPECT_THAT(server.TakePaths(), ElementsAre(kFetch));
  EXPECT_FALSE(IsRunningSendRequest() || loadingView.IsHeld());
}

// A call holds the gate until its caller has taken the answer and the call has ended: a request that the caller makes
// on the answer waits its turn, and goes out once the gate is free.
TEST_F(Pipeline, TheGateIsLetGoOnlyOnceTheCallerHasTakenTheAnswer) {
  for (int reply = 0; reply < 2; ++reply) server.Expect(kFetch, Success("{}"));
  bool isHeldAtTheAnswer = false;
  Subscription next;
  Finish(Send(UserFetchApiRequest{}).Subscribe([&](const UserFetchApiResponse&) {
    isHeldAtTheAnswer = IsRunningSendRequest();
    next = Fetch();
  }));
  EXPECT_TRUE(isHeldAtTheAnswer);
  Finish(next);
  EXPECT_THAT(TakeEvents(), ElementsAre("answer"));
  EXPECT_THAT(server.TakePaths(), ElementsAre(kFetch, kFetch));
  const std::string url = ServerConfig::Current().endPointURL + kFetch;
  EXPECT_THAT(Logged(), HasSubstr("【Wait】(1)： " + url));
  EXPECT_THAT(Logged(), HasSubstr("【Run】(2)：" + url));
  EXPECT_FALSE(IsRunningSendRequest() || loadingView.IsHeld());
}

TEST_F(Pipeline, ADisposedRequestReleasesOnlyWhatItHolds) {
  const Subscription stalled = FetchFromStalledServer();
  Fetch().Dispose();
  EXPECT_TRUE(IsRunningSendRequest() && loadingView.IsHeld());
  stalled.Dispose();
  EXPECT_FALSE(IsRunningSendRequest() || loadingView.IsHeld() || Scheduler::HasBackgroundWork());
}

TEST_F(Pipeline, WithoutANetworkNothingIsSent) {
  Device::Traits().isNetworkReachable = false;
  Finish(Fetch());
  EXPECT_THAT(events, ElementsAre(Text("[ERROR]"), "title"));
  EXPECT_THAT(server.TakePaths(), IsEmpty());
}

TEST_F(Pipeline, AppliesAnAnswerBeforeItsCallerSeesIt) {
  const auto note = [this](std::string name) {
    return [this, name](const auto&...) {
      events.push_back(name + (ApplicationContext::UserData().user ? "" : " before"));
    };
  };
  ApiHooks().showGPToast = note("points");
  ApiHooks().showLevelUpToast = note("level");
  ApiHooks().syncCurrencyBar = note("currencies");
  ApiHooks().syncGarden = note("garden");
  ApiHooks().activateBadge = note("badge");
  ApiHooks().showQuestCompleteToast = note("quest");
  ApiHooks().executeNotification = note("notification");
  ApiHooks().restackDialogs = note("restack");
  server.Expect(kFetch, Success(R"({"userData": {"userDetail": {}, "userCurrency": {}, "userGardenList": []},
      "questResultInfo": {"completedUserQuestList": [{}]}, "userNotificationList": [{}]})"));
  Finish(Fetch());
  EXPECT_THAT(events, ElementsAre("points before", "level before", "currencies", "garden", "badge", "quest",
                                  "notification", "restack", "answer"));
  const DateTime answered = CurrentTime();
  Scheduler::Advance(60);
  EXPECT_EQ(ToString(answered, "yyyy-MM-dd HH:mm ") + ToString(CurrentTime(), "HH:mm"), "2030-01-02 03:04 03:05");
}

// The server sends a notification once, so the news of an answer that came to a call given up goes with the next answer
// applied, before that answer's own; a player who signs in on the device meanwhile is not told it.
TEST_F(Pipeline, TheNewsOfAnAnswerGivenUpGoesWithTheNextOneToTheSameUser) {
  ApiHooks().executeNotification = [this](const UserNotificationInfo& notification) {
    events.push_back(Format("news {0}", notification.notificationValue));
  };
  ApiHooks().restackDialogs = [this] { events.push_back("restack"); };
  const auto withNews = [](int64_t value) {
    return Success(Format(R"({{"userNotificationList": [{{"notificationValue": {0}}}]}})", value));
  };
  // The call is given up as its request leaves, as by a return to the title: its answer is not applied.
  const auto givenUp = [&](int64_t value) {
    server.Expect(kFetch, withNews(value));
    const auto send = ApiHooks().sendHttp;
    ApiHooks().sendHttp = [send](HttpRequest request) {
      AbandonCallsMadeSoFar();
      return send(std::move(request));
    };
    Finish(Fetch());
    ApiHooks().sendHttp = send;
    EXPECT_THAT(TakeEvents(), IsEmpty()) << "the answer to a call given up is applied";
  };

  givenUp(1);
  givenUp(2);
  server.Expect(kFetch, withNews(3));
  Finish(Fetch());
  EXPECT_THAT(TakeEvents(), ElementsAre("news 1", "news 2", "news 3", "restack", "answer"));
  server.Expect(kFetch, withNews(3));
  Finish(Fetch());
  EXPECT_THAT(TakeEvents(), ElementsAre("news 3", "restack", "answer"));

  givenUp(4);
  ApplicationContext::SetUserId(kUserId + 1);
  server.Expect(kFetch, withNews(3));
  Finish(Fetch());
  EXPECT_THAT(TakeEvents(), ElementsAre("news 3", "restack", "answer"));
}

// The news is the call's user's, whoever has signed in by the time its answer comes: the one who comes back is told it,
// and another is not.
TEST_F(Pipeline, TheNewsOfAnAnswerGivenUpIsForTheUserItsCallWasMadeFor) {
  ApiHooks().executeNotification = [this](const UserNotificationInfo& notification) {
    events.push_back(Format("news {0}", notification.notificationValue));
  };
  const auto send = ApiHooks().sendHttp;
  constexpr int64_t kOther = kUserId + 1;
  const struct {
    int64_t answeredTo;
    std::vector<std::string> told;
  } cases[] = {{kUserId, {"news 5", "answer"}}, {kOther, {"answer"}}};
  for (const auto& [answeredTo, told] : cases) {
    SCOPED_TRACE(answeredTo);
    ApplicationContext::SetUserId(kUserId);
    server.Expect(kFetch, Success(R"({"userNotificationList": [{"notificationValue": 5}]})"));
    // Given up as its request leaves, and another signs in before the answer comes.
    ApiHooks().sendHttp = [send](HttpRequest request) {
      AbandonCallsMadeSoFar();
      ApplicationContext::SetUserId(kOther);
      return send(std::move(request));
    };
    Finish(Fetch());
    ApiHooks().sendHttp = send;
    EXPECT_THAT(TakeEvents(), IsEmpty());

    ApplicationContext::SetUserId(answeredTo);
    server.Expect(kFetch, Success("{}"));
    Finish(Fetch());
    EXPECT_THAT(TakeEvents(), ElementsAreArray(told));
  }
}

TEST_F(Pipeline, AGardenThatIsGoneLeadsBackToTheOwnOne) {
  ApplicationContext::SetUserGardenId(1);
  ApplicationContext::SetCurrentUserGardenId(2);
  ApiHooks().refreshGarden = [] { return Observable<Unit>::Return(); };
  ApiHooks().showOwnGardenAsSelected = [this] { events.push_back("selected"); };
  server.Expect(kFetch, Refusal(8, -10));
  Fetch();
  RunUntil([&] { return !events.empty(); });
  EXPECT_THAT(events, ElementsAre("selected"));
  EXPECT_EQ(server.Requests().back().body, R"({"userId":7,"userGardenId":1})");
  EXPECT_EQ(LocalPrefsUtil::User::CurrentUserGardenId.Get(), 1);
}

TEST_F(Pipeline, AResentRegistrationMakesOneUserWithTheStoredKey) {
  LocalPrefsUtil::User::UserId.Set(0);
  server.Expect("init/user/", Refusal(2, -12));
  server.Expect("init/user/", Success(R"({"userId": 9})"));
  server.Expect(kSession, Success(R"({"userWarningInfoList": [{"warningTitle": "A"}, {"warningTitle": "B"}]})"));
  Await(ApplicationContext::EstablishSession());
  EXPECT_THAT(server.TakePaths(), ElementsAre("init/user/", "init/user/", kSession));
  EXPECT_THAT(server.Requests()[1].body, HasSubstr(ToJson(LocalPrefsUtil::System::ClientKey.Get())));
  EXPECT_EQ(LocalPrefsUtil::User::UserId.Get(), 9);
  EXPECT_THAT(events, ElementsAre("A", "B"));
}

TEST_F(Pipeline, AnInvalidLoginForgetsTheInstallationAndItsGarden) {
  LocalPrefsUtil::Develop::CustomDownloadSettingData.Set("kept");
  ApplicationContext::SetAndSaveCurrentUserGardenId(5);
  UserDataCacheManager::Set(FromJson<UserDataInfo>(R"({"user": {"id": 8}})"));
  server.Expect(kSession, Refusal(2, -1, "invalid login info."));
  ApplicationContext::EstablishSession().Subscribe([this] { events.push_back("signed in"); });
  RunUntil([&] { return events.size() == 2; });
  EXPECT_THAT(events, ElementsAre(Text("[NOTICE]"), "title"));
  EXPECT_EQ(LocalPrefsUtil::User::UserId.Get(), 0);
  EXPECT_EQ(ApplicationContext::currentUserGardenId(), 0);
  EXPECT_EQ(LocalPrefsUtil::Develop::CustomDownloadSettingData.Get(), "kept");
  EXPECT_FALSE(UserDataCacheManager::Get(8)) << "what the forgotten player saw of others is kept";
  EXPECT_EQ(VelmoraLogger::GetLog().size(), 1u) << "only a session that opened empties the client log";
}

TEST_F(Pipeline, KeepsSecretsOutOfTheLog) {
  AllowError("Error Json Decoding[status: incomplete JSON]");
  ApplicationContext::SetAndSaveCurrentUserGardenId(5);
  server.Expect(kSession, Success(R"({"sessionToken": "secret"})", "secret"));
  server.Expect(kFetch, {R"({"onetimeToken": "secret", "status": )"});
  Await(ApplicationContext::EstablishSession());
  Finish(Fetch());
  EXPECT_THAT(server.Requests()[0].body, HasSubstr("GardenChangeUserActivityLog"));
  EXPECT_THAT(VelmoraLogger::GetLog(), IsEmpty());
  EXPECT_THAT(Logged(), HasSubstr(R"(【Input】：{"clientKey":"***","userId":7,"clientLogList":"***"})"));
  EXPECT_THAT(Logged(), Not(HasSubstr("secret")));

  EXPECT_EQ(RedactForLog(R"({"mail":"a@b","name":"\"pass\":1","pass":"x\",}","a":{"imageFileBase64":"QQ=="}})"),
            R"({"mail":"***","name":"\"pass\":1","pass":"***","a":{"imageFileBase64":"***"}})");
  // A broker queue's name lets whoever reads the log listen in on its owner's messages.
  EXPECT_EQ(RedactForLog(R"({"result":{"queueName":"q.7f3a","userId":7}})"),
            R"({"result":{"queueName":"***","userId":7}})");
  // A flag whose name ends like a secret's holds none: the mail-registration choice and its answer stay readable.
  EXPECT_EQ(RedactForLog(R"({"mail":"a@b","pass":"x","ignoreAdMail": true})"),
            R"({"mail":"***","pass":"***","ignoreAdMail": true})");
  EXPECT_EQ(RedactForLog(R"({"result":{"isSucceededSendMail":false,"deviceToken":"t"}})"),
            R"({"result":{"isSucceededSendMail":false,"deviceToken":"***"}})");
}

// The start's log hears each step of the user data's, and those of the calendar badges' refresh that it runs.
TEST_F(Pipeline, TheUserDataTellsItsStepsAndThoseOfTheCalendarBadgesRefresh) {
  ApiHooks().refreshCalendarBadges = [](const auto&... addLogAction) {
    CalendarEventUtil::RefreshBadgePrefs(addLogAction...);
  };
  server.Expect("user/data/", Success(R"({"userData": {"userCalendarEventList": []}})"));
  std::vector<std::string> labels;
  Await(GetUserInfo(
      {.displayLoadingView = false, .addLogAction = [&](std::string_view label) { labels.emplace_back(label); }}));
  EXPECT_THAT(labels, ElementsAre("[1]GetUserInfo", "[2]GetUserInfo", "[3]GetUserInfo", "[4]GetUserInfo",
                                  "[5]GetUserInfo", "[5_1]GetUserInfo", "[1]RefreshBadgePrefs", "[12]RefreshBadgePrefs",
                                  "[19]RefreshBadgePrefs"));
}

// The full refresh carries the push token as the push service gave it, and null while it has given none.
TEST_F(Pipeline, TheUserDataCarriesThePushTokenOrNull) {
  const std::pair<std::string, std::string> cases[] = {{"", R"("deviceToken":null)"},
                                                       {"token-1", R"("deviceToken":"token-1")"}};
  for (const auto& [token, sent] : cases) {
    ApiHooks().deviceToken = [token] { return token; };
    server.Expect("user/data/", Success("{}"));
    Await(GetUserInfo({.displayLoadingView = false}));
    EXPECT_THAT(server.Requests().back().body, HasSubstr(sent)) << token;
  }
}

// The user data is fetched behind the garden without the loading view, unless the caller asks for it.
TEST_F(Pipeline, TheUserDataShowsTheLoadingViewOnlyWhenAsked) {
  const struct {
    GetUserInfoOptions options;
    bool showsLoadingView;
  } cases[] = {
      {{}, false},
      {{.displayLoadingView = false}, false},
      {{.displayLoadingView = true}, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    server.Expect("user/data/", {.kind = Reply::Kind::Stall});
    const Subscription stalled = GetUserInfo(row.options).Subscribe();
    RunUntil([&] { return !server.TakePaths().empty(); });
    EXPECT_EQ(loadingView.IsHeld(), row.showsLoadingView);
    stalled.Dispose();
    EXPECT_FALSE(loadingView.IsHeld());
  }
}

}  // namespace
}  // namespace velmora
