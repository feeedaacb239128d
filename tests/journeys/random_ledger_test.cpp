// The random play's books catch a charge made twice, which a wandering play would otherwise see alike on both sides.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "records/endpoints/quest.h"
#include "records/endpoints/shop.h"
#include "records/endpoints/timeline.h"
#include "records/endpoints/user.h"
#include "tests/journeys/random_ledger.h"
#include "tests/support/dev_server.h"
#include "tests/support/logged_errors.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

constexpr int64_t kTomatoGoods = 1002;           // Seeds, for coins.
constexpr int64_t kLastSharedTaskId = 20040018;  // Opens all of a shared garden.
constexpr int64_t kSendThreeMessages = 20001;    // A pair's quest; it rewards three hearts of the garden.

class Books : public testing::Test {
 protected:
  Books() {
    UseShippedMaster();
    server.Grant(mio.id(), {{.itemType = ItemType::Property, .itemId = 1, .num = 50000}});
    ledger.Open({mio.id()});
  }

  // What the app sends for a tap on the goods' buy button, with the request id that it gives each call.
  void Buy(const std::string& requestId) {
    mio.requestId = requestId;
    mio.Call(ShopBuyApiRequest{.shopItemId = kTomatoGoods, .num = 2});
  }

  DevServer server;
  Chance chance{1};
  Faults faults{server, chance};
  ApiUser mio = server.NewUser();
  Ledger ledger{server, faults};
};

TEST_F(Books, CatchAPurchaseAppliedTwice) {
  // One tap, and the same call sent again after a lost answer, which the server answers as before.
  Buy("tap");
  Buy("tap");
  ledger.Check();
  EXPECT_THAT(ledger.Summary(), testing::HasSubstr("1 sent again after; prices checked: 1 purchase"));
  // Two taps, each answered: two purchases.
  Buy("one"), Buy("two");
  ledger.Check();

  const struct {
    const char* fault;
    std::function<void()> tap;
    const char* caught;
  } kCharges[] = {
      {"a tap sent again under another request id after its answer was lost",
       [&] {
         server.Inject({.path = std::string(ShopBuyApiRequest::kEndpoint), .kind = FaultKind::DropAnswer});
         try {
           Buy("first");
         } catch (const std::exception&) {
           // The answer never came, with the next call's one-time token in it.
           mio.OpenSession();
         }
         Buy("second");
       },
       "charged twice for one tap"},
      // A server that applied a call again that came under one request id: here the second charge comes by the back
      // door, as the books see no second call.
      {"one request id applied twice",
       [&] {
         Buy("once");
         server.CallAs(mio.id(), ShopBuyApiRequest{.shopItemId = kTomatoGoods, .num = 2});
       },
       "the purchase of user"},
  };
  for (const auto& charge : kCharges) {
    SCOPED_TRACE(charge.fault);
    EXPECT_NONFATAL_FAILURE(
        {
          charge.tap();
          ledger.Check();
        },
        charge.caught);
  }
}

// A purchase that a stall held past the app's time-out is applied after the game gave up on it, so that the next that
// the game makes on the balances it read before may be refused for the shortage; one held for less was answered.
TEST_F(Books, AllowAShortageOnlyAfterAPurchaseThatAStallHeldPastTheTimeOut) {
  const std::string shortage =
      "【API_ERROR】[401] No enough coin\n◆API Endpoint:https://localhost/shop/buy/\n◆API Request:{}\n◆API "
      "Response:{}";
  const auto buyHeldFor = [&](int seconds, const std::string& requestId) {
    server.Inject({.path = std::string(ShopBuyApiRequest::kEndpoint),
                   .kind = FaultKind::Stall,
                   .duration = TimeSpan::FromSeconds(seconds)});
    std::thread tap([&] { Buy(requestId); });
    const auto isHeld = [&] {
      return std::ranges::any_of(server.Requests(ShopBuyApiRequest::kEndpoint),
                                 [&](const LoggedRequest& request) { return RequestIdOf(request) == requestId; });
    };
    while (!isHeld()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    server.ClearFaults();
    tap.join();
    ledger.Check();
  };
  buyHeldFor(kTimeOutSeconds - 1, "answered in time");
  EXPECT_FALSE(IsErrorAllowed(shortage));
  buyHeldFor(kTimeOutSeconds + 1, "answered too late");
  EXPECT_TRUE(IsErrorAllowed(shortage));
}

// The pair's quests reward the heart of whichever garden they are taken in; the books must price it so.
TEST_F(Books, PriceTheHeartOfTheGardenThatAQuestRewardsWhereItIsTaken) {
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  const int64_t shared = server.Pair(mio.id(), ren.id());
  server.CompleteTask(mio.id(), kLastSharedTaskId, shared);
  // The pair's quests open as she comes back to the game.
  mio.Call(UserDataApiRequest{});
  mio.currentGardenId = shared;
  for (int message = 0; message < 3; ++message) {
    mio.Call(TimelinePostApiRequest{
        .timelineType = TimelineType::Message, .toUserId = ren.id(), .toUserGardenId = shared, .message = "hello"});
  }
  ledger.Check();
  const UserDataInfo held = server.UserData(mio.id(), shared);
  const auto quest = std::ranges::find(held.userQuestList, kSendThreeMessages, &UserQuestInfo::questId);
  ASSERT_NE(quest, held.userQuestList.end());
  mio.requestId = "reward";
  mio.Call(QuestReceiveApiRequest{.userQuestId = quest->id});
  ledger.Check();
  EXPECT_THAT(ledger.Summary(), testing::HasSubstr("prices checked: 1 quest reward"));
}

}  // namespace
}  // namespace velmora
