/*
 * Drives the DevServer through ApiUser clients to pin down how sessions, refusals and changed data
 * behave across calls. An ApiUser carries a client key, a session token and a one-time token, so
 * tests copy or overwrite one to play a stale, forged or second client. Typed requests go through
 * Call, Try and RefusalOf, while Post sends raw text where the body itself has to be malformed.
 * Injected faults and a second player's changes show which updates are still delivered by a later
 * answer. Many steps rely on the tokens or pending changes left by the step before, so their order
 * matters.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "devserver/core/endpoint.h"
#include "master/enums/api_function_code.h"
#include "records/endpoints/account.h"
#include "records/endpoints/develop.h"
#include "records/endpoints/login.h"
#include "records/endpoints/user.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The task that opens the love lawn's house and a couple's offers.
constexpr int64_t kLoveHouseTask = 20040018;

constexpr ItemMI Orbs(int32_t num) { return {.itemType = ItemType::Currency, .num = num}; }

TEST(Session, ChecksBothTokensAndTheKey) {
  DevServer server;
  ApiUser mio = server.NewUser();
  const ApiUser ren = server.NewUser("Ren");

  // The copy keeps the one-time token that mio's next call uses up, so the copy's own call arrives
  // with a stale one.
  ApiUser replay = mio;
  mio.Call(UserFetchApiRequest{});
  EXPECT_TRUE(replay.Try(UserFetchApiRequest{}).error->Is(WebApiCommonError::OnetimeTokenDeviated));

  // The tokens are Mio's and valid, but the request names Ren as its user; that mismatch alone is
  // refused.
  UserFetchApiRequest asRen;
  asRen.userId = ren.id();
  EXPECT_TRUE(mio.Try(asRen).error->Is(WebApiCommonError::UserIdIllegalSpecifiedError));

  ApiUser forger = mio;
  // An empty token, Mio's id with nothing after the dot, and Ren's id with a wrong ending: knowing
  // a user's id is not enough to form a token.
  for (const std::string& token : {std::string(), Format("{0}.", mio.id()), Format("{0}.x", ren.id())}) {
    forger.sessionToken = token;
    EXPECT_EQ(forger.Try(UserFetchApiRequest{}).status, WebApiStatusCode::Unauthorized);
  }
  // Still Mio's id, now with Ren's key: a key opens a session for its own account only.
  forger.clientKey = ren.clientKey;
  EXPECT_THAT([&] { forger.OpenSession(); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("invalid login info")));

  // Starting again restarts the server while mio keeps its tokens. An empty refusal means that the
  // call was accepted.
  server.Start();
  EXPECT_EQ(mio.RefusalOf(UserFetchApiRequest{}), "") << "The session survives refusals and a restart";
  server.EndSession(mio.id());
  EXPECT_EQ(mio.Try(UserFetchApiRequest{}).status, WebApiStatusCode::Unauthorized);
}

TEST(Session, MalformedAndForbiddenRequestsChangeNothing) {
  DevServer server;
  ApiUser mio = server.NewUser();
  EXPECT_THAT(mio.RefusalOf(DevelopIncreaseSelectedItemListApiRequest{.itemList = {Orbs(1)}}), HasSubstr("debug user"));
  // Without this the grant cases below would be stopped at the debug check and never reach the
  // checks of their items.
  server.SetDebugUser(mio.id());
  const std::string before = ToJson(mio.Data());

  const std::string grant = "develop/increaseSelectedItemList";
  // The cases with two items begin with a valid grant of 5 orbs, so the comparison with the
  // earlier data also shows that a bad second item leaves nothing of the first behind.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {grant, R"({"itemList":[{"itemType":1,"num":)", "itemList[0].num"},
      {grant, R"({"itemList":[{"itemType":1,"num":"5"}]})", "itemList[0].num"},
      {grant, R"({"itemList":[{"itemType":1,"num":5},{"itemType":3,"itemId":-1,"num":1}]})", "No such item"},
      {grant, R"({"itemList":[{"itemType":1,"num":5},{"itemType":1,"num":-5}]})", "negative"},
      {"init/user", R"({"clientKey":[1,2,3]})", "clientKey"},
      {"tutorial/register", R"({"name":"Eve","gender":1,"countryId":998})", "Already registered"},
      {"no/such", "{}", "no endpoint no/such"},
  };
  for (const auto& [path, body, message] : cases) {
    const auto envelope = FromJson<ApiResponse>(mio.Post(path, body));
    EXPECT_NE(envelope.status, WebApiStatusCode::OK);
    EXPECT_THAT(envelope.error.value().message, HasSubstr(message));
  }
  EXPECT_EQ(ToJson(mio.Data()), before);
  EXPECT_THAT(server.UserIds(), testing::ElementsAre(mio.id()));
  EXPECT_EQ(server.Post("control/listUsers", "{}").status, 400) << "Controls need their token";
}

// The app's notice of a refusal names the function refused by its code, so every path's refusal carries its own.
TEST(Session, EveryEndpointsRefusalNamesItsFunction) {
  DevServer server;
  ApiUser mio = server.NewUser();
  // These pin exact codes, while the other paths need only a code other than 0. The entry with
  // None exempts its path from that wider check.
  const std::map<std::string_view, ApiFunctionCode> spotChecks = {
      {"gacha/exchangeGachaPoint", ApiFunctionCode::ExchangeGachaPoint},
      {"gacha/draw", ApiFunctionCode::DrawGacha},
      {"farm/plant", ApiFunctionCode::FarmPlant},
      {"sysop/capacityManagement/cleanUserTimeline", ApiFunctionCode::CapacityManagementCleanUserTimeline},
      {"avatar/getDeck", ApiFunctionCode::None},
  };
  const std::vector<std::string_view> paths = devserver::EndpointPaths();
  // The loop would pass without testing anything if the list of paths came back empty.
  ASSERT_GT(paths.size(), 200u);
  for (const std::string_view path : paths) {
    // The query for the servers' addresses reads no body, and is no function of the list.
    if (path == EndpointApiRequest::kEndpoint) continue;
    // An unclosed array is no valid JSON, so one body serves for all paths, whatever fields their
    // requests have.
    const auto envelope = FromJson<ApiResponse>(mio.Post(std::string(path), "["));
    if (envelope.status == WebApiStatusCode::OK) {
      ADD_FAILURE() << path << " took a malformed request";
      // An accepted answer need not carry an error, and reading its value below would throw and
      // end the test before the remaining paths are tried.
      continue;
    }
    const int16_t code = envelope.error.value().apiCode;
    const auto spotCheck = spotChecks.find(path);
    if (spotCheck != spotChecks.end()) {
      EXPECT_EQ(code, static_cast<int16_t>(spotCheck->second)) << path;
    } else {
      EXPECT_NE(code, 0) << path << " is refused as no function";
    }
  }
  EXPECT_EQ(FromJson<ApiResponse>(mio.Post("no/such", "{}")).error.value().apiCode, 0);
}

// A fault for each path meets the first call of every path it matches, and only that one, until it is cleared.
TEST(Session, AFaultForEachPathRefusesEachPathsFirstCallOnce) {
  DevServer server;
  ApiUser mio = server.NewUser();
  server.RefuseEachPathOnce("user/*", "Down");
  // One pattern covers two paths, and each is refused on its own first call: the refusal of the
  // fetch in round 0 does not use up that of the data call.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(mio.RefusalOf(UserFetchApiRequest{}), round == 0 ? "Down" : "") << round;
    EXPECT_EQ(mio.RefusalOf(UserDataApiRequest{}), round == 0 ? "Down" : "") << round;
  }
  server.ClearFaults();
  server.RefuseEachPathOnce("user/*", "Down");
  EXPECT_EQ(mio.RefusalOf(UserFetchApiRequest{}), "Down") << "cleared, it starts anew";
}

TEST(Session, SendsTheChangesOfALostAnswerAgain) {
  DevServer server{{.everyoneIsDebugUser = true}};
  ApiUser mio = server.NewUser();
  const int32_t orbs = mio.Call(UserDataApiRequest{}).userData->userCurrency->total();
  const DevelopIncreaseSelectedItemListApiRequest grant{.itemList = {Orbs(5)}};

  // The first grant is lost on its way to the server, the second takes effect but its answer is
  // lost. Both calls throw alike for the client, yet the total grows by 5, not by 0 or 10.
  server.Inject({.path = "develop/*", .kind = FaultKind::DropRequest});
  server.Inject({.path = "develop/*", .kind = FaultKind::DropAnswer});
  EXPECT_ANY_THROW(mio.Call(grant));
  EXPECT_ANY_THROW(mio.Call(grant));

  mio.OpenSession();
  // This answer makes up for the lost one by carrying the new currency. The fetch after it has no
  // user data, because nothing is left to send.
  EXPECT_EQ(mio.Call(UserFetchApiRequest{}).userData->userCurrency->total(), orbs + 5);
  EXPECT_FALSE(mio.Call(UserFetchApiRequest{}).userData);
}

// A partner's change to the shared garden reaches a player whose answers came meanwhile from their own garden, as a
// present's or a position's do: the next answer from the shared garden carries it.
TEST(Session, ChangesToTheSharedGardenWaitForTheNextAnswerFromIt) {
  UseShippedMaster();
  DevServer server{{.everyoneIsDebugUser = true}};
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  ApiUser mio = server.NewUser();
  const int64_t shared = server.Pair(ren.id(), mio.id());
  ren.currentGardenId = mio.currentGardenId = shared;
  // Takes the shared garden's data up to now, so that Ren's change below is what remains to be
  // told.
  mio.Call(UserDataApiRequest{});

  ren.Call(DevelopStageSkipApiRequest{.targetTaskId = kLoveHouseTask});
  // This fetch goes out for Mio's own garden, after Ren's change. It must not count that change as
  // delivered, or the next fetch from the shared garden would lack it.
  mio.currentGardenId = 0;
  mio.Call(UserFetchApiRequest{});
  mio.currentGardenId = shared;

  // Looks at the shared garden alone, since a player's data can hold areas of other gardens as
  // well.
  const auto lawnAreas = [&](const UserDataInfo& data) {
    std::set<int64_t> areas;
    for (const UserAreaInfo& area : data.userAreaList) {
      if (area.userGardenId == shared) areas.insert(area.areaId);
    }
    return areas;
  };
  const std::optional<UserDataInfo> answer = mio.Call(UserFetchApiRequest{}).userData;
  ASSERT_TRUE(answer);
  EXPECT_EQ(lawnAreas(*answer), lawnAreas(ren.Data()));
  // A completion time later than the epoch marks the task as done; the epoch itself stands for a
  // time that is not set.
  EXPECT_TRUE(std::ranges::any_of(answer->userTaskList, [](const UserTaskInfo& task) {
    return task.taskId == kLoveHouseTask && task.completeTime > QenEnv::Epoch();
  }));
}

TEST(Session, AnotherDeviceTakesTheAccountOverAndNoSecretIsStored) {
  DevServer server;
  ApiUser mio = server.NewUser();
  const std::string mail = "mio@example.com";
  const std::string pass = "sunflower";
  mio.Call(AccountRegisterApiRequest{.mail = mail, .pass = pass});

  ApiUser device(server);
  // The address differs from the registered one only in its capitals and still counts as a
  // duplicate.
  EXPECT_THAT(device.RefusalOf(AccountRegisterApiRequest{.mail = "MIO@example.com", .pass = pass}),
              StartsWith("Duplicate"));
  EXPECT_EQ(device.RefusalOf(AccountCheckApiRequest{.mail = mail, .pass = "moonflower"}), "password is mistaken.");
  // Migration binds the device's key to Mio's account, which is why the answer names Mio's id.
  // Mio's old session and old key both stop working from here on.
  EXPECT_EQ(device.Call(AccountMigrateApiRequest{.mail = mail, .pass = pass, .clientKey = device.clientKey}).userId,
            mio.id());
  EXPECT_EQ(mio.Try(UserFetchApiRequest{}).status, WebApiStatusCode::Unauthorized);
  EXPECT_ANY_THROW(mio.OpenSession());
  mio.clientKey = device.clientKey;
  // Opening a session with the new key also renews mio's tokens, so the search below looks for the
  // ones now in use.
  mio.OpenSession();

  for (const std::string& file : ListFiles(server.folder())) {
    const std::string content = ReadFile(server.folder() + "/" + file);
    // The key is searched for in its JSON form, as it would appear if a record holding it were
    // written out.
    for (const std::string& secret : {pass, mio.sessionToken, mio.onetimeToken, ToJson(mio.clientKey)}) {
      EXPECT_FALSE(Contains(content, secret)) << file;
    }
  }
}

}  // namespace
}  // namespace velmora
