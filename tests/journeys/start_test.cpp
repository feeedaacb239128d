#include <chrono>
#include <ctime>
#include <regex>
#include <thread>

#include "base/files.h"
#include "base/strings.h"
#include "records/endpoints/farm.h"
#include "records/endpoints/settings.h"
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

TEST(Start, ANewcomerRegistersAndComesBackToTheSameGarden) {
  DevServer server;
  Player mio(server);
  mio.WaitFor("userRegistrationButton");
  mio.Advance(1);
  mio.Shot("start_title");
  FillInRegistration(mio, "Mio Aoi");
  mio.Shot("start_registration");
  mio.Tap("user_registration_dialog/okButton");
  mio.WaitFor("[HALF_WIDTH_SPACE_CANNOT_BE_USED]");
  mio.Tap("common_dialog/[OK]");
  mio.Type("nameField", "Mio");
  mio.Tap("user_registration_dialog/okButton");
  EnterGarden(mio);
  mio.Shot("start_garden");
  const int64_t userId = mio.UserData().user->id;
  EXPECT_EQ(server.UserData(userId).userDetail->name, "Mio");
  // The texts that the app ships speak the player's language: neither the way in of a newcomer nor that of a player
  // who returns asks the server for its texts.
  const auto textTablesAskedFor = [&server] {
    std::vector<std::string> paths;
    for (const LoggedRequest& request : server.Requests("contents/text-resource-data")) paths.push_back(request.path);
    return paths;
  };
  EXPECT_THAT(textTablesAskedFor(), testing::IsEmpty());

  server.ClearRequests();
  mio.Restart();
  EnterGarden(mio);
  EXPECT_EQ(mio.UserData().user->id, userId);
  EXPECT_THAT(server.Requests("init/user"), testing::IsEmpty());
  EXPECT_THAT(textTablesAskedFor(), testing::IsEmpty());
  // A player who was never banned has no ban to lift, and the settings keep no word of one.
  mio.SaveSettings();
  EXPECT_THAT(ReadFile(mio.profileFolder() + "/preferences.json"), testing::Not(testing::HasSubstr("accountBanned")));
  // The sign-in's first request reaches the server once and in the title's language.
  const auto endpoints = server.Requests("endpoint");
  ASSERT_THAT(endpoints, testing::SizeIs(1));
  EXPECT_EQ(endpoints[0].headers.at("in-app-language"), "CanadianEnglish");
  ASSERT_THAT(server.Requests(), testing::Not(testing::IsEmpty()));
  for (const LoggedRequest& request : server.Requests()) {
    EXPECT_THAT(request.path, testing::Not(testing::EndsWith(".acp"))) << "downloaded twice";
  }
}

// A name that the server refuses is told in a notice, and the title's menu comes back only once it is closed.
TEST(Start, ARefusedNameBringsTheMenuBackOnceItsNoticeIsClosed) {
  DevServer server;
  Player mio(server);
  mio.WaitFor("userRegistrationButton");
  server.RefuseNext("tutorial/register", "name contains ngword");
  FillInRegistration(mio, "Mio");
  mio.Tap("user_registration_dialog/okButton");
  mio.WaitFor("[TUTORIAL_REGISTER_USER_API_ERROR_REASON]");
  mio.Advance(1);
  mio.Shot("start_refused_name");
  EXPECT_FALSE(mio.Sees("userRegistrationButton")) << "the menu came back under the notice";
  mio.Tap("common_dialog/[OK]");
  mio.WaitFor("userRegistrationButton");
  Register(mio, "Mio");
  EXPECT_EQ(server.UserData(mio.UserData().user->id).userDetail->name, "Mio");
}

TEST(Start, ANewcomerIsWelcomedOnceAndTheServerHearsOfIt) {
  DevServer server;
  Player kai(server);
  kai.WaitFor("userRegistrationButton");
  FillInRegistration(kai, "Kai");
  kai.Tap("user_registration_dialog/okButton");
  kai.WaitFor("[TAP_TO_START]", 120);
  kai.Tap("[TAP_TO_START]");
  kai.WaitUntilGone("dummy_title_canvas");
  kai.WaitFor("tutorial_screen/tutorialBalloon");
  kai.Advance(0.6);
  kai.Tap("tutorial_screen/tutorialBalloon");
  EXPECT_EQ(kai.TextOf("tutorial_screen/text"), "Welcome to your garden, Kai!");
  kai.Shot("tutorial_welcome");
  EXPECT_FALSE(kai.Sees("[OK]")) << "notices wait for the tutorial";
  WalkThroughTutorial(kai);
  EXPECT_FALSE(kai.Sees("tutorial_screen"));
  EXPECT_THAT(server.Requests("tutorial/step"), testing::SizeIs(1));
  DismissNotices(kai);

  kai.Restart();
  EnterGarden(kai);
  EXPECT_FALSE(kai.Sees("tutorial_screen"));
}

TEST(Start, TheJapaneseEditionAsksForNoCountryAndRegistersOnlyWithAGender) {
  DevServer server;
  Player haru(server, {.language = "ja"});
  haru.Tap("userRegistrationButton");
  haru.Tap("termsButton");
  haru.WaitFor("web_view_dialog");
  haru.Advance(1);
  haru.Shot("start_terms_ja");
  haru.Tap("web_view_dialog/closeButton");
  haru.Type("nameField", "はる");
  haru.Tap("agreementToggle");
  EXPECT_FALSE(haru.Sees("[GENDER_TYPE_NAME_NON_BINARY]"));
  // Without a gender the form answers none, and the title registers nobody: it offers the way in again.
  haru.Tap("user_registration_dialog/okButton");
  haru.WaitUntilGone("user_registration_dialog");
  haru.Tap("userRegistrationButton");
  haru.Type("nameField", "はる");
  haru.Tap("agreementToggle");
  haru.Tap("[GENDER_TYPE_NAME_MALE]");
  haru.Shot("start_registration_ja");
  haru.Tap("user_registration_dialog/okButton");
  EnterGarden(haru);
  haru.Shot("start_garden_ja");
  EXPECT_EQ(haru.UserData().userDetail->gender, GenderType::Male);
}

TEST(Start, BackAtTheTitleAsThePlayerTheAppWasStartedWith) {
  DevServer server;
  Player mio(server);
  mio.WaitFor("=Start a garden");
  Register(mio, "Mio");
  const int64_t userId = mio.UserData().user->id;

  server.Inject({.path = "user/fetch",
                 .error = {.errorCode = static_cast<int16_t>(WebApiCommonError::FirstAccessAfterMaintenance)}});
  mio.AllowError("user/fetch");
  mio.Raise("pause");
  mio.Raise("resume");
  mio.WaitFor("[RETURN_TO_TITLE_FOR_UPDATING_DATA]");
  mio.Tap("common_dialog/[OK]");
  mio.WaitFor("=Tap to start", 120);
  mio.Shot("start_back_at_title");
  EXPECT_FALSE(mio.Sees("userRegistrationButton"));
  EnterGarden(mio);
  EXPECT_EQ(mio.UserData().user->id, userId);
  EXPECT_EQ(server.UserIds().size(), 1);
}

// A table that comes damaged is told by the download's caller. One that does not come whole is told by the download
// itself, which asks to start again from the title, and then by its caller too, whose notice comes over the question.
// The notice in front is the download's error, and its answer leads to the title.
TEST(Start, DamagedOrMissingTablesAreToldByTheDownloadsCallerAndLoadOnceMended) {
  const struct {
    FaultKind kind;
    const char* content;
    const char* answer;
    size_t dialogs;
  } cases[] = {
      {FaultKind::Garble, "[DATA_DOWNLOAD_FAILED]", "common_dialog/[OK]", 1},
      {FaultKind::Error, "[DOWNLOAD_ERROR]", "common_dialog/[OK]", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(EnumName(c.kind));
    DevServer server;
    server.Inject({.path = "master-data/c*", .kind = c.kind, .times = Fault::kUntilCleared});
    Player mio(server);
    mio.AllowError("download");
    mio.AllowError("DownloadException");
    mio.AllowError("Invalid hash");
    FillInRegistration(mio, "Mio");
    mio.Tap("user_registration_dialog/okButton");
    mio.WaitFor(c.content, 120);
    mio.Advance(2);
    EXPECT_EQ(mio.Look("common_dialog").size(), c.dialogs);
    mio.Shot(Format("start_table_failed_{0}", c.kind));
    server.ClearFaults();
    mio.Tap(c.answer);
    EnterGarden(mio);
  }
}

// The art's catalogue cannot be read: the log tells it as the loader's hook and its completion do, each with the
// status and then with the cause and a stack, the failure is shown, and once the server is sound again the next start
// gets in.
TEST(Start, AFailedArtUpdateIsLoggedAsTheLoaderTellsIt) {
  DevServer server;
  server.Inject({.path = "contents/asset-data/*", .kind = FaultKind::Garble, .times = Fault::kUntilCleared});
  Player mio(server);
  mio.AllowErrorLike("velmora::JsonError: *");
  FillInRegistration(mio, "Mio");
  mio.Tap("user_registration_dialog/okButton");
  mio.WaitFor("[DATA_DOWNLOAD_FAILED]", 120);

  const std::string log = ReadFile(mio.profileFolder() + "/driven.log");
  const std::string hook = "InitAddressable Failed: ";
  const size_t failed = log.find(hook + "Failed\n");
  ASSERT_NE(failed, std::string::npos) << log;
  const size_t told = log.find(hook, failed + hook.size());
  ASSERT_NE(told, std::string::npos);
  const size_t end = log.find('\n', told);
  const std::string cause = log.substr(told + hook.size(), end - told - hook.size());
  size_t at = log.find("InitAddressable Ready");
  for (const std::string& line :
       {hook + "Failed\n", hook + cause + "\n", std::string("InitAddressable Completed: Failed\n"),
        "InitAddressable Completed: " + cause + "\n"}) {
    const size_t found = log.find(line, at);
    ASSERT_NE(found, std::string::npos) << "\"" << line << "\" after " << log.substr(at, 300);
    at = found + line.size();
    // The cause is followed by the frames of the stack, each a module and an offset.
    if (line.ends_with(cause + "\n")) {
      EXPECT_NE(log.substr(at, log.find('\n', at) - at).find("+0x"), std::string::npos) << log.substr(at, 200);
    }
  }
  // The failure's own line: the exception's description, its type and message, followed by the message.
  EXPECT_NE(log.find("velmora::JsonError: " + cause + cause), std::string::npos) << cause;
  server.ClearFaults();
  mio.Tap("common_dialog/[OK]");
  EnterGarden(mio);
}

TEST(Start, MaintenanceStopsAtItsNotice) {
  DevServer server;
  server.Inject(
      {.path = "info/status", .status = WebApiStatusCode::Maintenance, .error = {.errorInfo = "Back at noon"}});
  Player mio(server);
  mio.AllowError("info/status");
  mio.WaitFor("=Back at noon");
  mio.Tap("common_dialog/[OK]");
  mio.Advance(5);
  EXPECT_FALSE(mio.Sees("userRegistrationButton"));
}

// The start stops at the error, as at maintenance: the title offers no way on until the app starts again. An answer
// that cannot be read is told as such; a call that times out brings no text of the server's to tell.
TEST(Start, AStatusThatCannotBeReadOrNeverComesStopsAtItsError) {
  const struct {
    FaultKind kind;
    std::string shot;
    std::string text;
  } cases[] = {
      {FaultKind::Garble, "start_status_unreadable", "~Returning to the title screen."},
      {FaultKind::Stall, "start_status_timed_out", ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.shot);
    DevServer server;
    server.Inject({.path = "info/status", .kind = row.kind});
    Player mio(server);
    mio.AllowError("info/status");
    mio.AllowError("Json Decoding");
    if (row.kind == FaultKind::Stall) {
      // Hurried only once the status waits on its stall: the calls before it, hurried, would time out instead.
      for (int step = 0; step < 200 && server.Requests("info/status").empty(); ++step) mio.Advance(0.1);
      mio.Hurry(35);
    }
    mio.WaitFor("common_dialog/[ERROR]", 120);
    mio.Advance(1);
    mio.Shot(row.shot);
    EXPECT_EQ(mio.Look("common_dialog").size(), 1);
    if (!row.text.empty()) EXPECT_TRUE(mio.Sees("common_dialog/" + row.text));
    mio.Tap("common_dialog/[OK]");
    mio.Advance(5);
    EXPECT_FALSE(mio.Sees("common_dialog") || mio.Sees("userRegistrationButton") || mio.Sees("[TAP_TO_START]"));
    server.ClearFaults();
  }
}

TEST(Start, GetsInOnceTheServerIsBack) {
  DevServer server;
  server.Stop();
  Player mio(server);
  mio.AllowError("Connection refused");
  mio.WaitFor("common_dialog", 120);
  mio.Advance(1);
  mio.Shot("start_server_down");
  server.Start();
  mio.Tap("common_dialog/[OK]");
  mio.WaitFor("userRegistrationButton");
}

TEST(Start, GivingUpTheBattleCountWhileTheGardenStartsStillOpensTheGarden) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");

  server.Inject({.path = "risingPurchase/getHistory", .error = {.errorCode = 503}});
  mio.AllowError("risingPurchase/getHistory");
  mio.Restart();
  mio.WaitFor("[SERVER_ERROR_TITLE]", 120);
  mio.Tap("common_dialog/[NO]");
  EnterGarden(mio);
  mio.Advance(2);
  mio.Shot("start_garden_without_the_battle_count");
  EXPECT_TRUE(mio.Sees("taskButton"));
  EXPECT_FALSE(mio.Sees("common_dialog"));
}

// As the app stores the garden that it showed last: the player's own, where a start with the exclusive mode on must
// choose the shared garden instead, and fetch it.
void StoreOwnGardenAsShown(Player& player, int64_t ownGardenId) {
  player.SaveSettings();
  player.Kill();
  const std::string path = player.profileFolder() + "/preferences.json";
  JsonValue settings = FromJson<JsonValue>(ReadFile(path));
  JsonValue texts = settings["texts"];
  // Under the prefix of the installation.
  const auto stored = std::ranges::find_if(texts.members(), [](const JsonValue::Member& member) {
    return member.key.ends_with("_user/currentUserGardenId");
  });
  ASSERT_NE(stored, texts.members().end());
  texts.Set(stored->key, ToString(ownGardenId));
  settings.Set("texts", texts);
  WriteFileAtomically(path, ToJson(settings));
}

// Each way in which the player gives up a call that the garden makes as it starts, on the calls that it waits for
// before it shows: the garden opens without what the call would have brought. The fetch of a newly chosen garden
// alone cannot be done without, as the garden would be built on the user data of the one left: its start begins
// again at the title, and then shows the garden chosen.
TEST(Start, GivingUpACallOfTheStartStillOpensTheGarden) {
  // The task after which the style vote opens.
  constexpr int64_t kStyleVoteOpenTask = 10030012;
  struct GivenUp {
    const char* name;
    WebApiStatusCode status;
    int16_t errorCode;
    int32_t times;       // A refused sign-in is tried again once before it asks.
    const char* notice;  // Where the player answers no; none where the app gives up without asking.
  };
  const GivenUp kinds[] = {
      {"bad gateway", WebApiStatusCode::Error, 502, 1, "[SERVER_ERROR_TITLE]"},
      {"server down", WebApiStatusCode::Error, 503, 1, "[SERVER_ERROR_TITLE]"},
      {"gateway time-out", WebApiStatusCode::Error, 504, 1, "[SERVER_ERROR_TITLE]"},
      {"signed out", WebApiStatusCode::Unauthorized, 500, 2, "[NETWORK_ERROR_TITLE]"},
      {"garden gone", WebApiStatusCode::InvalidRequest,
       static_cast<int16_t>(WebApiCommonError::UserGardenIdUnavailableError), 1, nullptr},
  };

  DevServer server;
  Player mio(server);
  const PairIds pair = PairUp(server, mio, "Mio", nullptr, "Ren");
  const int64_t ownGardenId = mio.ShownGardens().own;
  server.CompleteTask(pair.firstId, kStyleVoteOpenTask);
  server.SetEventPhase("oshamas", 1, devserver::EventPhase::Running);
  const auto shareHeart = [&] {
    server.DeliverToPresentBox(pair.firstId, {.itemType = ItemType::Property,
                                              .itemId = static_cast<int64_t>(PropertyType::Heart1),
                                              .ownerUserId = pair.secondId,
                                              .num = 3});
  };
  const auto leaveForTheSharedGarden = [&] {
    UserOptionSettingsInfo options = server.UserData(pair.firstId).userOptionSettings.value();
    options.enableExclusiveMode = true;
    server.CallAs(pair.firstId, OptionSettingsUpdateApiRequest{.userOptionSettings = options});
    StoreOwnGardenAsShown(mio, ownGardenId);
  };
  struct Call {
    const char* path;
    std::function<void()> makeItsState;
    int32_t callsBefore;      // Those of the title, which are not the start's.
    bool isAfterTheStartTap;  // Once the garden fades in; the others are made while the start loads.
  };
  const Call calls[] = {
      // Today's battle count beside the garden's build; the style vote's state, before it, while the votes run.
      {"risingPurchase/getHistory", [] {}, 0, false},
      {"oshamas/getDetail", [] {}, 0, false},
      // The hearts that the partner shared.
      {"present/receiveList", shareHeart, 0, true},
      // The garden chosen instead of the one shown last; the title has fetched the user data once before.
      {"user/data", leaveForTheSharedGarden, 1, false},
  };
  for (const Call& call : calls) {
    mio.AllowError(call.path);
    for (const GivenUp& kind : kinds) {
      SCOPED_TRACE(Format("{0} on {1}", kind.name, call.path));
      call.makeItsState();
      server.ClearRequests();
      server.Inject({.path = call.path,
                     .status = kind.status,
                     .error = {.errorCode = kind.errorCode, .message = "Injected"},
                     .times = kind.times,
                     .letThrough = call.callsBefore});
      mio.Restart();
      if (call.isAfterTheStartTap) {
        mio.WaitFor("[TAP_TO_START]", 120);
        mio.Tap("[TAP_TO_START]");
      }
      if (kind.notice) {
        mio.WaitFor(kind.notice, 120);
        mio.Tap("common_dialog/[NO]");
      }
      if (call.isAfterTheStartTap) {
        mio.WaitUntilGone("dummy_title_canvas");
        DismissNotices(mio);
      } else {
        EnterGarden(mio);
      }
      mio.Advance(2);
      EXPECT_TRUE(mio.Sees("taskButton"));
      EXPECT_FALSE(mio.Sees("common_dialog"));
      const auto requests = server.Requests(call.path);
      ASSERT_GT(requests.size(), static_cast<size_t>(call.callsBefore));
      EXPECT_TRUE(requests[call.callsBefore].faultMet.has_value());
      if (call.path == std::string_view("user/data")) EXPECT_EQ(mio.ShownGardens().shown, pair.gardenId);
      server.ClearFaults();
    }
    mio.Shot("start_garden_after_giving_up_" + Replace(call.path, "/", "_"));
  }
  // The hearts whose call was given up waited in the box, and a later start took them.
  EXPECT_TRUE(std::ranges::none_of(
      server.UserData(pair.firstId).userPresentBoxList,
      [](const UserPresentBoxInfo& entry) { return entry.receiveType == ReceiveType::Share && !entry.isDeleted; }));
}

// The way in as the app's log tells it, with the phone's screen kept awake for the download alone.
TEST(Start, TheWayInLogsItsStepsInOrderAndKeepsTheScreenAwakeWhileItDownloads) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");

  const std::string log = ReadFile(mio.profileFolder() + "/driven.log");
  size_t at = 0;
  for (const std::string_view line :
       {"PreloadScene: Garden", "The analytics service has started.", "InitAddressable Ready",
        "InitAddressable Completed: Succeeded", "InitAddressable Finished: http", "The art has been prepared in time.",
        "ChangeScene LoadScene: Garden"}) {
    const size_t found = log.find(line, at);
    ASSERT_NE(found, std::string::npos) << "\"" << line << "\" after " << log.substr(at, 200);
    at = found;
  }
  // The server hears of the app only once the title is up and the analytics and the push service have started.
  const size_t firstCall = log.find("【API】：");
  ASSERT_NE(firstCall, std::string::npos);
  for (const std::string_view before :
       {"PreloadScene: Garden", "The analytics service has started.", "GetTokenAsync completed"}) {
    EXPECT_LT(log.find(before), firstCall) << before;
  }
  // The registration tells the device's time, and the same time with its zone's offset.
  const std::regex device(
      R"(System Language: \w+, Device DateTime: ([0-9/: ]+), Device DateTimeOffset: \1 [+-]\d\d:\d\d, Time Zone ID: )");
  EXPECT_TRUE(std::regex_search(log, device));
  const std::string screen = TryReadFile(mio.profileFolder() + "/device/screen.jsonl").value_or("");
  std::vector<std::string> timeouts;
  for (const std::string_view value : {"NeverSleep", "SystemSetting"}) {
    for (size_t from = screen.find(value); from != std::string::npos; from = screen.find(value, from + 1))
      timeouts.emplace_back(value);
  }
  EXPECT_THAT(timeouts, testing::ElementsAre("NeverSleep", "SystemSetting"));
  EXPECT_LT(screen.find("NeverSleep"), screen.find("SystemSetting"));
}

TEST(Start, RemindersAreScheduledInTheBackgroundAndCancelledOnReturn) {
  DevServer server;
  // Reminders keep quiet at the device's night, so its clock reads midday wherever the machine is.
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  Player mio(server, {.timeZone = Format("MID{0}", utc.tm_hour - 12)});
  Register(mio, "Mio");
  const UserDataInfo data = mio.UserData();
  FarmPlantListApiRequest planting;
  planting.plantSeedSetList = {
      {.userSeedId = data.userSeedList.front().id, .userFarmId = data.userFarmList.front().id}};
  server.CallAs(data.user->id, planting);
  mio.Restart();
  EnterGarden(mio);
  const auto count = [&mio](const std::string& action) {
    const std::string journal = ReadFile(mio.profileFolder() + "/device/notifications.jsonl");
    return std::ranges::count_if(Split(journal, "\n"), [&](auto& line) { return Contains(line, '"' + action + '"'); });
  };
  mio.Raise("pause");
  const auto scheduled = count("schedule");
  EXPECT_GT(scheduled, 0);
  server.ClearRequests();
  mio.Raise("resume");
  mio.Advance(2);
  EXPECT_EQ(count("cancel"), scheduled);
  EXPECT_THAT(server.Requests("user/fetch"), testing::SizeIs(1));
}

// The loading bar tells of the master data's download, and of the first tables once they are loaded; the art between
// leaves it where the master data left it, however many bundles have arrived. The master data leave it at their share
// or past it, as each report of a file's progress counts: a slow connection reports a file in several parts.
TEST(Start, TheLoadingBarWaitsAtTheMasterDataShareWhileTheArtDownloads) {
  DevServer server;
  Player mio(server);
  // The catalogue and three bundles arrive; every later bundle, and every retry of one that the app gave up on, is
  // held back until the faults are cleared, however long the app takes to ask for them on a busy machine.
  server.Inject({.path = "contents/asset-data/*",
                 .kind = FaultKind::Stall,
                 .duration = TimeSpan::FromSeconds(120),
                 .times = Fault::kUntilCleared,
                 .letThrough = 4});
  FillInRegistration(mio, "Mio");
  mio.Tap("user_registration_dialog/okButton");
  for (int wait = 0; wait < 200 && server.Requests("contents/asset-data/").size() < 8; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    mio.Advance(0.05);
  }
  ASSERT_THAT(server.Requests("contents/asset-data/"), testing::SizeIs(8));
  // The art is asked for once the master data are in: the bar stands where they left it, short of the first tables.
  const std::string afterMasterData = mio.TextOf("progressText");
  EXPECT_GE(std::stoi(afterMasterData), 10) << afterMasterData;
  EXPECT_LT(std::stoi(afterMasterData), 60) << afterMasterData;
  for (int wait = 0; wait < 10; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    mio.Advance(0.05);
  }
  EXPECT_EQ(mio.TextOf("progressText"), afterMasterData);
  server.ClearFaults();
  EnterGarden(mio);
}

// A return to the app asks the server what changed while it was away, also while the return before it is still at
// work.
TEST(Start, EachReturnToTheAppFetchesTheUserDataAnew) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  server.ClearRequests();
  server.Inject({.path = "user/fetch", .kind = FaultKind::Stall, .duration = TimeSpan::FromSeconds(2)});

  mio.Raise("pause");
  mio.Raise("resume");
  mio.Advance(0.5);
  mio.Raise("pause");
  mio.Raise("resume");
  // The stall is the server's, in real time.
  for (int wait = 0; wait < 100 && server.Requests("user/fetch").size() < 2; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    mio.Advance(0.1);
  }
  EXPECT_THAT(server.Requests("user/fetch"), testing::SizeIs(2));
  mio.Advance(2);
  EXPECT_TRUE(mio.Sees("taskButton"));
}

}  // namespace
}  // namespace velmora
