// What the server answers to a client that sends what no app would, or that holds its connections and guesses at
// passwords.

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "base/strings.h"
#include "server/records/endpoints/account.h"
#include "server/records/endpoints/battle.h"
#include "server/records/endpoints/campaign.h"
#include "server/records/endpoints/pair.h"
#include "server/records/endpoints/present.h"
#include "server/records/endpoints/timeline.h"
#include "server/records/endpoints/tutorial.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

using namespace std::string_literals;

// The envelope's error, which must be a plain refusal.
template <class Request>
ApiErrorInfo RefusalOf(ApiUser& user, Request request) {
  const ApiErrorInfo error = user.Try(std::move(request)).error.value_or(ApiErrorInfo());
  EXPECT_FALSE(error.Is(WebApiCommonError::SystemError)) << error.message;
  return error;
}

TEST(Trust, ABadIdIsRefusedBeforeAnythingIsTouched) {
  DevServer server;
  ApiUser mio = server.NewUser("Mio", GenderType::Female);
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  const ApiUser kai = server.NewUser("Kai", GenderType::Male);
  server.Pair(mio.id(), ren.id());
  server.Grant(mio.id(), {{.itemType = ItemType::Currency, .num = 1000}});

  struct Case {
    const char* what;
    std::function<ApiErrorInfo()> send;
    std::string message;
  };
  const auto shareUser = [](int64_t id) {
    PairWithdrawApiRequest request;
    request.shareUserId = id;
    return request;
  };
  const Case cases[] = {
      {"leaving the garden of partner 0", [&] { return RefusalOf(mio, shareUser(0)); }, "UserGarden not found"},
      {"leaving a garden with a stranger", [&] { return RefusalOf(mio, shareUser(kai.id())); }, "UserGarden not found"},
      {"a charge bonus of id -1",
       [&] { return RefusalOf(mio, ChargeBonusReceiveApiRequest{.chargeBonusRewardIdList = {-1}}); },
       "chargeBonusReward not found: -1"},
      {"the reward of stage 0", [&] { return RefusalOf(mio, BattleReceiveRewardApiRequest{.battleStageId = 0}); },
       "battleStage not found: 0"},
      {"a challenge of stage -1", [&] { return RefusalOf(mio, BattleChallengeApiRequest{.battleStageId = -1}); },
       "battleStage not found: -1"},
      {"an action chain with partner 0",
       [&] { return RefusalOf(mio, PairAchieveActionChainApiRequest{.targetUserId = 0, .actionChainId = 1}); },
       "UserGarden not found"},
      {"accepting an offer from 0", [&] { return RefusalOf(mio, PairAcceptApiRequest{.shareUserId = 0}); },
       "UserPairOffer or UserPairOfferSuper not found"},
      {"a present for 0", [&] { return RefusalOf(mio, PresentSendApiRequest{.targetUserId = 0, .num = 1}); },
       "Illegal targetUserId"},
      {"reading the timeline of 0", [&] { return RefusalOf(mio, TimelinePutApiRequest{.shareUserId = 0}); },
       "UserGarden not found"},
  };
  for (const Case& c : cases) {
    const std::string mioBefore = ToJson(mio.Data());
    const std::string renBefore = ToJson(ren.Data());
    EXPECT_EQ(c.send().message, c.message) << c.what;
    EXPECT_TRUE(ToJson(mio.Data()) == mioBefore) << c.what;
    EXPECT_TRUE(ToJson(ren.Data()) == renBefore) << c.what;
  }
  // The server's log holds no error, or the server's end fails the test.
}

TEST(Trust, ANameThatWouldNotShowAsWrittenIsRefused) {
  DevServer server;
  ApiUser mio = server.NewUser("Mio", GenderType::Female);
  server.Grant(mio.id(), {{.itemType = ItemType::Currency, .num = 1200}});
  for (const std::string& name :
       {"Mi\0o"s, "Mi\no"s, "Mio\r"s, "\tMio"s, "\u202EoiM"s, "Mio\u2066"s, "\u200B\u200B"s, "\u3164"s}) {
    ApiUser newcomer(server);
    TutorialRegisterUserApiRequest registration;
    registration.name = name;
    registration.gender = GenderType::Male;
    EXPECT_EQ(RefusalOf(newcomer, registration).message, "name contains unusable characters") << name;
    EXPECT_EQ(RefusalOf(mio, AccountChangeNameApiRequest{.name = name}).message, "name contains unusable characters")
        << name;
  }
  EXPECT_EQ(mio.Data().userDetail->name, "Mio");
  mio.Call(AccountChangeNameApiRequest{.name = "Rio"});
}

// Also where an older server left them open to others.
TEST(Trust, TheDatabaseIsTheUsersAlone) {
  namespace fs = std::filesystem;
  DevServer server;
  server.Stop();
  fs::permissions(server.folder(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(server.folder() + "/velmora.sqlite", fs::perms::others_read, fs::perm_options::add);
  server.Start();
  server.NewUser();
  EXPECT_EQ(fs::status(server.folder()).permissions(), fs::perms::owner_all);
  for (const char* name : {"velmora.sqlite", "velmora.sqlite-wal", "velmora.sqlite-shm"}) {
    EXPECT_EQ(fs::status(server.folder() + "/" + name).permissions(), fs::perms::owner_read | fs::perms::owner_write)
        << name;
  }
}

}  // namespace
}  // namespace velmora
