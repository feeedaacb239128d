/*
 * Opens the feed purchase dialog once with no feed out and once with another feed still out, and
 * checks what its buttons answer. Both tests record the answers in a list, so an empty list proves
 * that the dialog is still waiting and one entry that it has closed with a yes or a no.
 */
#include "features/animal/buy_feed_dialog.h"

#include "master/master_record.h"
#include "master/tables/animal.h"
#include "server/context/locale/text.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

class BuyFeed : public InterfaceTest {
 protected:
  static const FeedMB& First() { return GetMasterOf<FeedMB>().GetAll().front(); }
};

TEST_F(BuyFeed, WithNothingOutBuyingAnswersAtOnce) {
  const auto answers = Record(BuyFeedDialogFactory::Create({.feed = &First()}));
  Advance(0.5);
  EXPECT_FALSE(Sees("cautionPanel"));
  EXPECT_TRUE(Sees("=" + First().name()));
  Shot("buy_feed");
  Tap("buyButton");
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_TRUE(answers->at(0).IsYes());
}

TEST_F(BuyFeed, AFeedOutAsksFirstAndNoKeepsTheDialog) {
  // The last feed of the table is the one out and the first is the one to buy, so the confirmation
  // can be told apart by the name it shows.
  const FeedMB& out = GetMasterOf<FeedMB>().GetAll().back();
  const auto answers =
      Record(BuyFeedDialogFactory::Create({.feed = &First(), .userFeed = UserFeedInfo{.num = 40, .feedId = out.id}}));
  Advance(0.5);
  EXPECT_TRUE(Sees("cautionPanel"));
  Tap("buyButton");
  EXPECT_TRUE(Sees("~" + out.name()));
  // A confirmation without a title of its own reads as one.
  EXPECT_EQ(TextOf("common_dialog/titleText"), Text("[CONFIRM]"));
  Shot("buy_feed_replace_confirm");
  // Closing the confirmation counts as a no to the replacement only: the purchase dialog below
  // must neither answer nor go. Only its own cancel button then gives the single no.
  Tap("common_dialog/closeButton");
  EXPECT_TRUE(answers->empty());
  EXPECT_TRUE(Sees("buy_feed_dialog/buyButton"));
  Tap("buy_feed_dialog/cancelButton");
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_FALSE(answers->at(0).IsYes());
}

}  // namespace
}  // namespace velmora
