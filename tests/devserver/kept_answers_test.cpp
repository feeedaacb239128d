#include <gmock/gmock.h>

#include "records/endpoints/shop.h"
#include "records/endpoints/user.h"
#include "rules/item.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

constexpr int64_t kHundredPaidOrbs = 3201;  // For 1000 coins.
const ShopBuyApiRequest kBuy{.shopItemId = kHundredPaidOrbs, .num = 1};

class KeptAnswers : public testing::Test {
 protected:
  KeptAnswers() {
    UseShippedMaster();
    for (const ApiUser* user : {&mio, &ren})
      server.Grant(user->id(), {{.itemType = ItemType::Property, .itemId = 1, .num = 50000}});
  }

  static int Coins(const ApiUser& user) { return ItemUtil::GetPossessionNum(user.Data(), PropertyType::Coin); }
  static int Orbs(const ApiUser& user) { return user.Data().userCurrency->paid; }

  // The result as text, without the envelope, whose times and token differ from answer to answer.
  static std::string ResultOf(ApiUser& user, const std::string& requestId) {
    user.requestId = requestId;
    const JsonValue envelope = FromJson<JsonValue>(user.Post("shop/buy", ToJson(kBuy)));
    EXPECT_EQ(envelope["status"].AsInteger(), 1) << ToJson(envelope);
    return ToJson(envelope["result"]);
  }

  DevServer server;
  ApiUser mio = server.NewUser();
  ApiUser ren = server.NewUser("Ren");
};

TEST_F(KeptAnswers, ACallSentAgainIsAnsweredAsBeforeAndAppliedOnce) {
  const int coins = Coins(mio);
  const std::string first = ResultOf(mio, "a");
  // As after a time-out that the player answered with Yes: a new session, then the same call again.
  mio.OpenSession();
  EXPECT_EQ(ResultOf(mio, "a"), first);
  EXPECT_EQ(ResultOf(mio, "a"), first);
  EXPECT_EQ(Coins(mio), coins - 1000);
  EXPECT_EQ(Orbs(mio), 100);

  // The token of the repeated answer is good for the next call, which brings the state again.
  mio.requestId.clear();
  const UserFetchApiResponse fetched = mio.Call(UserFetchApiRequest{});
  EXPECT_EQ(ItemUtil::GetPossessionNum(*fetched.userData, PropertyType::Coin), coins - 1000);

  // Another id is another purchase, and a client that sends no id is served as ever.
  EXPECT_NE(ResultOf(mio, "b"), first);
  ResultOf(mio, "");
  ResultOf(mio, "");
  EXPECT_EQ(Orbs(mio), 400);
}

TEST_F(KeptAnswers, AnIdIsTheCallersOwnAndNamesOneCall) {
  const std::string mios = ResultOf(mio, "a");
  const int coins = Coins(mio);

  mio.requestId = "a";
  const ShopBuyApiRequest buyTwo{.shopItemId = kHundredPaidOrbs, .num = 2};
  const auto other = FromJson<ApiResponse>(mio.Post("shop/buy", ToJson(buyTwo)));
  EXPECT_NE(other.status, WebApiStatusCode::OK);
  EXPECT_THAT(other.error.value_or(ApiErrorInfo()).message, testing::HasSubstr("another call"));
  EXPECT_EQ(Coins(mio), coins);

  // Ren's "a" is a purchase of Ren's own, answered with Ren's state.
  const int rensCoins = Coins(ren);
  EXPECT_NE(ResultOf(ren, "a"), mios);
  EXPECT_EQ(Coins(ren), rensCoins - 1000);
  EXPECT_EQ(Orbs(ren), 100);

  // A refused call is not kept: sent again once it can succeed, it does.
  ApiUser kai = server.NewUser("Kai");
  ASSERT_LT(Coins(kai), 1000);
  kai.requestId = "short";
  EXPECT_NE(FromJson<ApiResponse>(kai.Post("shop/buy", ToJson(kBuy))).status, WebApiStatusCode::OK);
  server.Grant(kai.id(), {{.itemType = ItemType::Property, .itemId = 1, .num = 1000}});
  ResultOf(kai, "short");
  EXPECT_EQ(Orbs(kai), 100);
}

// Only answers of calls that changed something are kept, so the calls of a new session before a resend, which change
// nothing, leave the purchase's in place.
TEST_F(KeptAnswers, OnlyTheLatestAnswersOfChangesAreKept) {
  for (int call = 0; call < 20; ++call) ResultOf(mio, Format("call {0}", call));
  for (int call = 0; call < 20; ++call) {
    mio.requestId = Format("look {0}", call);
    mio.Call(UserFetchApiRequest{});
  }
  const int orbs = Orbs(mio);
  ResultOf(mio, "call 19");
  EXPECT_EQ(Orbs(mio), orbs);
  ResultOf(mio, "call 0");
  EXPECT_EQ(Orbs(mio), orbs + 100);
}

}  // namespace
}  // namespace velmora
