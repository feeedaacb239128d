#include <map>
#include <thread>

#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "base/process_state.h"
#include "base/scheduler.h"
#include "base/stack_trace.h"
#include "base/strings.h"
#include "base/unhandled_error.h"
#include "platform/device/device_info.h"
#include "platform/device/key_store.h"
#include "prefs/system.h"
#include "server/api/connection.h"
#include "server/api/hooks.h"
#include "server/api/login.h"
#include "server/api/server_config.h"
#include "server/context/application_context.h"
#include "server/context/ini_data.h"
#include "server/context/velmora_logger.h"
#include "services/core/config_data.h"
#include "services/core/core_hooks.h"
#include "services/core/error_reports.h"
#include "services/core/other_users.h"
#include "services/core/scenes/scene_loader.h"
#include "tests/server/client_test.h"
#include "tests/support/log_sink.h"

namespace velmora {
namespace {

using namespace ApplicationContext;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Core = ScriptedClientTest;

// Error reports go to the chat of the scripted server.
void SendErrorReportsTo(const std::string& serverUrl) {
  Settings settings = AppSettings();
  settings.errorReports = {.host = serverUrl + "chat", .token = "bot", .clientErrorChannel = "C1"};
  SetAppSettings(settings);
}

UserDataInfo Seeds(const std::vector<int64_t>& ids, int num) {
  UserDataInfo data;
  for (const int64_t id : ids) {
    UserSeedInfo& seed = data.userSeedList.emplace_back();
    seed.id = id;
    seed.num = num;
  }
  return data;
}

TEST(Context, MergesListsById) {
  const struct {
    std::vector<int64_t> held;
    std::vector<int64_t> incoming;
    std::string merged;
  } cases[] = {
      {{3, 5, 7}, {5, 9}, "3 5* 7 9*"},
      {{8, 2}, {5}, "5* 8 2"},
      {{0}, {0}, "0 0*"},
      {{3}, {}, "3"},
      // Out of order, an element of a held id goes before the first id at least its own that stands ahead of its
      // namesake; a new id goes before the first larger one.
      {{8, 2}, {2}, "2* 8"},
      {{7, 3, 5}, {3, 6}, "3* 6* 7 5"},
      {{4, 9, 6}, {6}, "4 6* 9"},
      {{4, 9, 6}, {-1, 5}, "4 5* 9 6 -1*"},
  };
  for (const auto& [held, incoming, merged] : cases) {
    ClearUserData();
    SetUserData(Seeds(held, 0));
    SetUserData(Seeds(incoming, 1));
    std::vector<std::string> seeds;
    for (const UserSeedInfo& seed : UserData().userSeedList) seeds.push_back(ToString(seed.id) + (seed.num ? "*" : ""));
    EXPECT_EQ(Join(" ", seeds), merged);
  }
  // A record that neither side holds is kept as an empty one; a list stays absent until a merge brings it, as a check
  // for a list that the server has not sent yet relies on.
  EXPECT_TRUE(UserData().userDetail);
  EXPECT_FALSE(UserData().userFarmList.IsPresent());
  SetUserData(FromJson<UserDataInfo>(R"({"userFarmList": []})"));
  EXPECT_TRUE(UserData().userFarmList.IsPresent());
  EXPECT_THAT(UserData().userFarmList, IsEmpty());
  ClearUserData();
  EXPECT_FALSE(UserData().userDetail);
  EXPECT_FALSE(UserData().userFarmList.IsPresent());
}

TEST(Context, TheSimulatedGardenHasAUserOfItsOwn) {
  SetUserData(
      FromJson<UserDataInfo>(R"({"user": {"id": 1}, "userGardenList": [{"id": 4, "shareUserId": 2}, {"id": 6}]})"));
  SetSimulationMode(true);
  SetUserData(FromJson<UserDataInfo>(R"({"user": {"id": 2}})"));
  EXPECT_EQ(std::pair(userId(), currentUserGardenId()), std::pair(2L, 0L));
  SetSimulationMode(false);
  EXPECT_EQ(std::pair(userId(), currentUserGardenId()), std::pair(1L, 6L));
}

TEST_F(Core, FetchesAnotherUserOnlyWhenTheCacheHoldsTooLittle) {
  server.Expect("user/getUserDataCommon/", {R"({"status": 1, "result": {"userDataCommonList": [
      {"user": {"id": 8}, "userDetail": {"name": "Mio"}, "userAvatar": {}, "userOptionSettings": {}}]}})"});
  SetUserData(FromJson<UserDataInfo>(R"({"user": {"id": 7}, "userGardenList": [{"id": 4, "shareUserId": 8}]})"));
  const auto users = Await(FetchUserDataInfoListFromCache(UserDataView::Common, {8, kUserId}));
  ASSERT_EQ(users.size(), 2u);
  EXPECT_EQ(users[0].user->id, kUserId);
  EXPECT_EQ(Await(GetShareUserIdFromName("Mio")), 8);
  EXPECT_FALSE(Await(FetchUserDataInfoFromCache(UserDataView::Share, 8)));
  EXPECT_THAT(server.TakePaths(), ElementsAre("user/getUserDataCommon/", "user/getUserDataShare/"));
}

// The rows of a list that show one face ask for its user together: the server is asked once, and each row has the
// answer.
TEST_F(Core, AskingForAUserWhoseFetchIsOnItsWayWaitsForThatAnswer) {
  // Answers enough for a request from each, so that asking again shows as such rather than as a wait.
  const std::string mio = R"({"status": 1, "result": {"userDataProfileList": [
      {"user": {"id": 8}, "userDetail": {"name": "Mio"}, "userAvatar": {}, "userOptionSettings": {},
       "userProfileList": [], "userAvatarDeckList": []}]}})";
  for (int request = 0; request < 4; ++request) server.Expect("user/getUserDataProfile/", {mio});
  SetUserData(FromJson<UserDataInfo>(R"({"user": {"id": 7}})"));
  std::vector<std::string> names;
  for (int row = 0; row < 3; ++row) {
    FetchUserDataInfoFromCache(UserDataView::Profile, 8).Subscribe([&](const std::optional<UserDataInfo>& user) {
      names.push_back(user ? user->userDetail->name : "none");
    });
  }
  EXPECT_EQ(Await(FetchUserDataInfoFromCache(UserDataView::Profile, 8))->userDetail->name, "Mio");
  EXPECT_THAT(names, ElementsAre("Mio", "Mio", "Mio"));
  EXPECT_THAT(server.TakePaths(), ElementsAre("user/getUserDataProfile/"));
}

// A fetch that ends with neither an answer nor an error, as one given up does, brings nothing: whoever waited for it is
// unwound, as a flow that cannot go on is, and whoever asks next asks the server again. A chat that waits for the
// partner's face to show its lines once waited so for good.
TEST_F(Core, AFetchGivenUpLeavesNoOneWaitingForIt) {
  const std::string profile = "user/getUserDataProfile/";
  const std::string mio = R"({"status": 1, "result": {"userDataProfileList": [
      {"user": {"id": 8}, "userDetail": {"name": "Mio"}, "userAvatar": {}, "userOptionSettings": {},
       "userProfileList": [], "userAvatarDeckList": []}]}})";
  const auto send = ApiHooks().sendHttp;
  const struct {
    std::string way;
    std::function<void()> giveUp;
  } cases[] = {
      {"without a network", [] { Device::Traits().isNetworkReachable = false; }},
      {"turned back to the title",
       [&] {
         server.Expect(profile, {R"({"status": 4, "error": {"apiCode": 2, "errorCode": -4, "message": ""}})", 500});
       }},
      // The answer comes to a sign-in that is over, as the return to the title leaves it: it is neither cached nor
      // given to the next one's askers.
      {"ended with its sign-in before the answer",
       [&] {
         server.Expect(profile, {mio});
         ApiHooks().sendHttp = [send](HttpRequest request) {
           return send(std::move(request)).Do([] {
             APIConnection::AbandonCallsMadeSoFar();
             ProcessState::ForgetSignIn();
           });
         };
       }},
  };
  for (const auto& [way, giveUp] : cases) {
    SCOPED_TRACE(way);
    SetUserData(FromJson<UserDataInfo>(R"({"user": {"id": 7}})"));
    giveUp();
    int unwound = 0;
    std::vector<std::string> names;
    for (int row = 0; row < 2; ++row) {
      FetchUserDataInfoFromCache(UserDataView::Profile, 8)
          .Finally([&] { ++unwound; })
          .Subscribe([&](const std::optional<UserDataInfo>& user) { names.push_back(user ? "Mio" : "none"); });
    }
    int frames = 0;
    RunUntil([&] { return unwound == 2 || ++frames > 200; });
    EXPECT_EQ(unwound, 2);
    EXPECT_THAT(names, IsEmpty());
    EXPECT_FALSE(UserDataCacheManager::Holds(8, UserDataView::Profile));

    Device::Traits().isNetworkReachable = true;
    ApiHooks().sendHttp = send;
    server.TakePaths();
    server.Expect(profile, {mio});
    EXPECT_EQ(Await(FetchUserDataInfoFromCache(UserDataView::Profile, 8))->userDetail->name, "Mio");
    EXPECT_THAT(server.TakePaths(), ElementsAre(profile));
    EXPECT_TRUE(ClearUserDataInfoFromCache(8));
  }
}

// The cache keeps only what a record was sent with, and must give back exactly that: an empty list that was sent
// still satisfies a view, an absent one does not, and a later record replaces the earlier whole.
TEST(Context, TheCacheGivesBackWhatItWasGiven) {
  const auto profile = FromJson<UserDataInfo>(R"({"user": {"id": 8}, "userDetail": {"name": "Mio", "emblemLevel": 3},
      "userAvatar": {"userId": 8}, "userOptionSettings": {}, "userProfileList": [],
      "userAvatarDeckList": [{"name": "Work"}], "userSeedList": [{"id": 5, "num": 1}]})");
  UserDataCacheManager::Set(profile);
  const auto back = UserDataCacheManager::Get(8);
  ASSERT_TRUE(back);
  EXPECT_EQ(ToJson(*back), ToJson(profile));
  EXPECT_TRUE(back->userProfileList.IsPresent() && !back->userPropertyList.IsPresent());
  const std::vector<std::pair<UserDataView, bool>> views = {
      {UserDataView::Common, true}, {UserDataView::Profile, true}, {UserDataView::Share, false}};
  for (const auto& [view, held] : views) {
    EXPECT_EQ(UserDataCacheManager::Holds(8, view), held);
    EXPECT_EQ(UserDataCacheManager::Get(8, view).has_value(), held);
  }
  UserDataCacheManager::Set(FromJson<UserDataInfo>(
      R"({"user": {"id": 8}, "userDetail": {"name": "Mio"}, "userAvatar": {}, "userOptionSettings": {}})"));
  EXPECT_FALSE(UserDataCacheManager::Holds(8, UserDataView::Profile));
  EXPECT_FALSE(UserDataCacheManager::Get(8)->userSeedList.IsPresent());
  EXPECT_TRUE(UserDataCacheManager::Clear(8));
  EXPECT_FALSE(UserDataCacheManager::Get(8));
}

// The garden left is the garden set before, 0 while none was, even though the own garden is shown then.
TEST_F(Core, AGardenChangeTellsTheGardenLeftAndTheGardenEntered) {
  SetUserData(
      FromJson<UserDataInfo>(R"({"user": {"id": 1}, "userGardenList": [{"id": 4, "shareUserId": 2}, {"id": 6}]})"));
  SetAndSaveCurrentUserGardenId(4);
  SetAndSaveCurrentUserGardenId(6);
  std::vector<std::string> changes;
  for (const ClientLog& line : VelmoraLogger::GetLog()) {
    const auto change = FromJson<GardenChangeUserActivityLog>(line.body);
    changes.push_back(ToString(change.fromUserGardenId) + ">" + ToString(change.toUserGardenId));
  }
  EXPECT_THAT(changes, ElementsAre("0>4", "4>6"));
  EXPECT_EQ(currentUserGardenId(), 6);
}

TEST_F(Core, TheClientLogCollectsErrorsAndSurvivesACutLine) {
  AppendToFile(profile.path() + "/log/client-log.txt", R"({"time": "cut sh)");
  VelmoraLogger::Install();
  AllowError("broken");
  LogWarning("not collected");
  LogError("broken");
  VelmoraLogger::AddUserActivityLog(VibrationChangeLog{});
  VelmoraLogger::SetLogOutBitToDebug();
  Log("collected now");

  std::vector<std::string> kinds;
  for (const ClientLog& line : VelmoraLogger::GetLog()) kinds.push_back(line.type + " " + line.subType);
  EXPECT_THAT(kinds, ElementsAre("Error ApplicationLog", "UserActivity VibrationChangeLog", "Log ApplicationLog",
                                 "Log ApplicationLog"));

  // The session took the file and left an empty one in its place: lines go on into that.
  VelmoraLogger::Clear();
  Log("after the session");
  const std::vector<ClientLog> after = VelmoraLogger::GetLog();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_THAT(after.front().body, HasSubstr("after the session"));
}

// The log goes whole with the next session, so one that grew while no session could be made, as when a held call
// keeps the title waiting and every wait is logged, must stay within what a session's call may carry.
TEST_F(Core, TheClientLogKeepsItsNewestLinesWithinItsBound) {
  const std::string path = profile.path() + "/log/client-log.txt";
  std::string old;
  for (int line = 0; line < 20'000; ++line) {
    const ApplicationLog record{Format("old line {0} {1}", line, std::string(300, 'x')), ""};
    old += ClientLogUtil::GetAppendedText(ClientLogUtil::LogType::Log, record);
  }
  AppendToFile(path, old);
  VelmoraLogger::Install();
  VelmoraLogger::AddUserActivityLog(VibrationChangeLog{});

  const std::string text = ReadFile(path);
  EXPECT_LE(text.size(), 4u << 20);
  EXPECT_GE(text.size(), 1u << 20);
  const std::vector<ClientLog> lines = VelmoraLogger::GetLog();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(static_cast<size_t>(std::ranges::count(text, '\n')), lines.size()) << "a line was cut";
  EXPECT_THAT(lines[lines.size() - 2].body, HasSubstr("old line 19999 "));
  EXPECT_EQ(lines.back().subType, "VibrationChangeLog");
}

TEST_F(Core, AStoredServerChoiceKeepsItsPasswordSecretAndReachesDiscovery) {
  AllowError(R"(PravelINI Parse Error: an entry lacks "url")");
  INIData ini;
  ASSERT_TRUE(ini.isParsed);
  EXPECT_FALSE(ini.Parse(R"({"api": [{"name": "no address"}]})"));
  ASSERT_TRUE(
      ini.Parse(R"({"api": [{"name": "A", "url": "", "mqpass": ""}, {"name": "B", "url": "", "mqpass": "secret"}],
      "photon": [{"name": "P", "address": null}], "prefsSuffix": [{"name": "S", "suffix": 2}]})"));
  ini.apiSelector = 1;
  ini.Save();
  EXPECT_EQ(LocalPrefsUtil::System::KeyPrefix.Get(), "B_2");
  EXPECT_THAT(LocalPrefsUtil::System::INI.Get(), testing::Not(HasSubstr("secret")));
  ini.apiSelector = 0;
  ini.Load();
  EXPECT_EQ(ini.apiSelector, 1);

  Await(APIConnection::RequestEndPoint());
  EXPECT_THAT(server.TakePaths(), ElementsAre("endpoint/Android/"));
  EXPECT_EQ(ServerConfig::Current().mqClientPass, "secret");
}

// Discovery takes only the API entry of the stored choice: what the rest of the record holds or lacks is none of its
// business, while a record that is no object or has no such entry fails before anything is sent.
TEST_F(Core, DiscoveryReadsOnlyTheApiEntryOfTheStoredChoice) {
  const std::string api = Format(R"("api": {{"name": "B", "url": "{0}", "mqpass": "{1}"}})",
                                 ServerConfig::Current().endPointURL, Device::Keys().Protect("secret"));
  for (const std::string& stored : {"{" + api + "}", "{" + api + R"(, "photon": {"name": "P", "address": "a"}})"}) {
    LocalPrefsUtil::System::INI.Set(stored);
    ServerConfig::Current().mqClientPass = "built in";
    Await(APIConnection::RequestEndPoint());
    EXPECT_THAT(server.TakePaths(), ElementsAre("endpoint/Android/")) << stored;
    EXPECT_EQ(ServerConfig::Current().mqClientPass, "secret") << stored;
  }
  for (const char* broken : {R"({"photon": {"name": "P", "address": "a"}})", "[1]", "{api"}) {
    LocalPrefsUtil::System::INI.Set(broken);
    EXPECT_THROW(INIData::StoredApi(), JsonError) << broken;
  }
  EXPECT_THAT(server.TakePaths(), IsEmpty());
}

// A stored choice is read whole: one that lacks a member, or is not JSON, fails rather than selecting defaults; with
// nothing stored the selection stays as it was.
TEST_F(Core, LoadingAStoredServerChoiceThatLacksAMemberFails) {
  INIData ini;
  ASSERT_TRUE(ini.Parse(R"({"api": [{"name": "A", "url": "u", "mqpass": ""}], "photon": [{"name": "P", "address": "a"}],
      "prefsSuffix": [{"name": "S", "suffix": "s"}]})"));
  ini.Save();
  ini.apiSelector = ini.photonSelector = ini.prefsSelector = 5;
  ini.Load();
  EXPECT_EQ(ini.apiSelector, 0);
  EXPECT_EQ(ini.photonSelector, 0);
  EXPECT_EQ(ini.prefsSelector, 0);

  const struct {
    const char* lacking;
    std::string stored;
  } broken[] = {
      {"photon", R"({"api": {"name": "A", "url": "u", "mqpass": ""}, "prefsSuffix": {"name": "S", "suffix": "s"},
         "isSkipTutorial": false})"},
      {"prefsSuffix", R"({"api": {"name": "A", "url": "u", "mqpass": ""}, "photon": {"name": "P", "address": "a"},
         "isSkipTutorial": false})"},
      {"isSkipTutorial", R"({"api": {"name": "A", "url": "u", "mqpass": ""}, "photon": {"name": "P", "address": "a"},
         "prefsSuffix": {"name": "S", "suffix": "s"}})"},
      {"api's url", R"({"api": {"name": "A", "mqpass": ""}, "photon": {"name": "P", "address": "a"},
         "prefsSuffix": {"name": "S", "suffix": "s"}, "isSkipTutorial": false})"},
      {"photon's address", R"({"api": {"name": "A", "url": "u", "mqpass": ""}, "photon": {"name": "P"},
         "prefsSuffix": {"name": "S", "suffix": "s"}, "isSkipTutorial": false})"},
      {"everything: not JSON", "{api"},
  };
  for (const auto& c : broken) {
    LocalPrefsUtil::System::INI.Set(c.stored);
    EXPECT_THROW(ini.Load(), JsonError) << c.lacking;
  }
  LocalPrefsUtil::System::INI.Set("");
  ini.apiSelector = 5;
  ini.Load();
  EXPECT_EQ(ini.apiSelector, 5) << "nothing stored";
}

TEST_F(Core, TheShippedConfigurationLeavesNothingEmpty) {
  for (const FieldInfo& field : TypeOf<ConfigData>().fields) {
    EXPECT_FALSE(IsDefault(field.type(), field.In(&ConfigData::Instance()))) << field.name;
  }
}

TEST_F(Core, TheConfigurationTakesOnlyMembersNamedAsItsFields) {
  const ConfigData onlyTheRate = ConfigData::Read(R"({"fpsHigh": 60})");
  EXPECT_EQ(onlyTheRate.fpsHigh, 60);
  EXPECT_EQ(onlyTheRate.velmoraHelpURL, "");
  EXPECT_EQ(onlyTheRate.gardenObjectPath, "");

  const ConfigData otherNames =
      ConfigData::Read(R"({"FpsHigh": 30, "VelmoraHelpURL": "help", "oldBuildsKey": "x", "velmoraNewsURL": "news"})");
  EXPECT_EQ(otherNames.fpsHigh, 0) << "a member in another case is not the field's";
  EXPECT_EQ(otherNames.velmoraHelpURL, "");
  EXPECT_EQ(otherNames.velmoraNewsURL, "news");
}

TEST_F(Core, UnhandledErrorsAreReportedTenTimesAtMostAndNeverTwiceInARow) {
  AllowError("Unhandled error: ");
  AllowError("the app's own line");
  SendErrorReportsTo(server.Url());
  BuildInfo::StartToErrorMonitoringToChatWork();
  LogError("the app's own line");
  for (int error = 0; error < 12; ++error) {
    const std::string message = std::string(350, 'a' + error) + "!";
    // The same error twice from one call site, so that both carry one stack trace also where loops are unrolled.
#pragma GCC unroll 1
    for (int repeat = 0; repeat < 2; ++repeat) Observable<Unit>::Throw(std::runtime_error(message)).Subscribe();
    RunUntil([] { return !Scheduler::HasBackgroundWork(); });
  }
  const auto posts = server.Requests();
  ASSERT_EQ(posts.size(), 10u);
  EXPECT_EQ(posts[0].path, "chat/api/chat.postMessage");
  EXPECT_THAT(UrlUnescape(posts[0].body), testing::AllOf(testing::StartsWith("token=bot&channel=C1&text=```\n◆Ver:"),
                                                         HasSubstr("◆Dialog:なし"), HasSubstr("aaa...1字省略")));
  EXPECT_THAT(posts[1].body, HasSubstr("bbb"));
}

// A scene whose controller has nothing to prepare.
class PlainController : public ISceneLoadable {
 public:
  Observable<Unit> Activate(SceneParameters) override { return Observable<Unit>::Return(); }
  Observable<Unit> Deactivate() override { return Observable<Unit>::Return(); }
  void OnLoadComplete() override {}
};

// The poster lives with the scene it first posted in: one that replaces that scene may post ten more, one over it may
// not. Each poster says in the log that it was made.
TEST_F(Core, ASceneThatReplacesThePostersOwnStartsItsCountAfresh) {
  int made = 0;
  const ScopedLogSink sink([&](LogLevel level, std::string_view line) {
    if (line == "velmora::SlackManager does not exist, create.") ++made;
    sink.PassOn(level, line);
  });
  AllowError("Unhandled error: ");
  SendErrorReportsTo(server.Url());
  CoreHooks().makeController = [](SceneType) { return std::make_shared<PlainController>(); };
  BuildInfo::StartToErrorMonitoringToChatWork();
  int errors = 0;
  const auto report = [&] {
    Observable<Unit>::Throw(std::runtime_error(Format("error {0}", ++errors))).Subscribe();
    RunUntil([] { return !Scheduler::HasBackgroundWork(); });
  };
  const auto changeTo = [&](SceneType type, bool isAdditive) {
    SceneLoader::ChangeScene(type, isAdditive);
    RunUntil([&] { return SceneLoader::activateSceneType() == type; });
  };

  changeTo(SceneType::Garden, false);
  EXPECT_EQ(made, 0) << "made on its first use";
  for (int post = 0; post < 10; ++post) report();
  EXPECT_EQ(made, 1);
  changeTo(SceneType::Battle, true);
  report();
  EXPECT_EQ(server.Requests().size(), 10u) << "a scene over the poster's leaves it as it was";
  EXPECT_EQ(made, 1);
  changeTo(SceneType::Garden, false);
  report();
  EXPECT_EQ(server.Requests().size(), 11u);
  EXPECT_EQ(made, 2);
}

// A deployment without the reports' settings has no build information: each start says so, before it starts
// listening, and still listens.
TEST_F(Core, StartingWithoutTheReportsSettingsWarnsThatTheBuildInformationIsMissing) {
  const struct {
    bool hasSettings;
    std::vector<std::string> warnings;
  } cases[] = {{false, {"buildInfoが存在していない"}}, {true, {}}};
  for (const auto& c : cases) {
    if (c.hasSettings) SendErrorReportsTo(server.Url());
    std::vector<std::string> warnings;
    std::vector<std::string> lines;
    const ScopedLogSink sink([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) warnings.emplace_back(line);
      lines.emplace_back(line);
      sink.PassOn(level, line);
    });
    BuildInfo::StartToErrorMonitoringToChatWork();
    EXPECT_EQ(warnings, c.warnings) << c.hasSettings;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Start monitoring chatwork sending client errors") << c.hasSettings;
  }
}

// Only an answer that is a JSON object counts towards the ten posts: one that is not is a failed post, and the report
// after it may still go out.
TEST_F(Core, AnAnswerThatIsNoJsonObjectLeavesThePostUncounted) {
  AllowError("Unhandled error: ");
  SendErrorReportsTo(server.Url());
  const std::string notAnObject[] = {"ok", "[]", R"("ok")", "", "{"};
  for (int post = 0; post < 10; ++post) server.Expect("chat/api/chat.postMessage", {notAnObject[post % 5]});
  BuildInfo::StartToErrorMonitoringToChatWork();
  for (int error = 0; error < 12; ++error) {
    Observable<Unit>::Throw(std::runtime_error(Format("error {0}", error))).Subscribe();
    RunUntil([] { return !Scheduler::HasBackgroundWork(); });
  }
  EXPECT_EQ(server.Requests().size(), 12u) << "ten answers that were no object, then two that were";
}

// The libraries' own errors reach the chat as errors, the app's own lines do not.
TEST_F(Core, AnErrorThatALibraryReportsIsPostedAsAnError) {
  AllowError("the toolkit's line");
  AllowError("the app's own line");
  SendErrorReportsTo(server.Url());
  BuildInfo::StartToErrorMonitoringToChatWork();
  LogError("the app's own line");
  ReportLibraryError("the toolkit's line");
  RunUntil([&] { return !server.Requests().empty() && !Scheduler::HasBackgroundWork(); });
  const auto posts = server.Requests();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_THAT(UrlUnescape(posts[0].body), HasSubstr("◆type:Error\t◆condition:the toolkit's line\n"));
}

// The rate is one over the last frame's duration: before any frame has passed that duration is 0, and the rate
// infinite.
TEST_F(Core, AReportGivesTheFrameRateOfTheLastFrame) {
  AllowError("Unhandled error: ");
  SendErrorReportsTo(server.Url());
  BuildInfo::StartToErrorMonitoringToChatWork();
  ASSERT_EQ(Time::RealDelta(), 0);
  Observable<Unit>::Throw(std::runtime_error("before a frame")).Subscribe();
  Scheduler::Advance(0.02);
  Observable<Unit>::Throw(std::runtime_error("after a frame")).Subscribe();
  RunUntil([&] { return server.Requests().size() == 2 && !Scheduler::HasBackgroundWork(); });
  // The two posts are sent at once and may arrive in either order.
  std::map<std::string, std::string> rateOf;
  for (const auto& post : server.Requests()) {
    const std::string body = UrlUnescape(post.body);
    const size_t rate = body.find("\t◆FPS: ");
    ASSERT_NE(rate, body.npos);
    rateOf[Contains(body, "before a frame") ? "before" : "after"] = body.substr(rate, body.find('\n', rate) - rate);
  }
  EXPECT_EQ(rateOf["before"], "\t◆FPS: Infinity");
  EXPECT_EQ(rateOf["after"], "\t◆FPS: 50");
}

// A report's stack trace is the one where the error was reported, not that of the main thread that posts it later:
// a library's error from a thread of its own shows that thread's frames.
TEST_F(Core, AReportCarriesTheStackOfTheReportingThread) {
  AllowError("the worker's line");
  SendErrorReportsTo(server.Url());
  BuildInfo::StartToErrorMonitoringToChatWork();
  std::string callers;
  std::thread worker([&callers] {
    const std::string here = CurrentStackTrace();
    // The thread's outermost frames, which start every thread made so and never the main one: the frames inside the
    // body differ from one call to the next, and more so where the body is inlined.
    size_t start = here.size() - 1;
    for (int line = 0; line < 3; ++line) start = here.rfind('\n', start - 1);
    callers = here.substr(start + 1);
    ReportLibraryError("the worker's line");
  });
  worker.join();
  ASSERT_FALSE(callers.empty());
  RunUntil([&] { return !server.Requests().empty() && !Scheduler::HasBackgroundWork(); });
  const auto posts = server.Requests();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_THAT(UrlUnescape(posts[0].body), HasSubstr(callers));
}

}  // namespace
}  // namespace velmora
