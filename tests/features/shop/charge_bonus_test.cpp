// The orb bonus: tiers in the order of what can be done with them, the bar towards the next, and receipts that keep
// the dialog open.
#include "features/shop/bonus/charge_bonus_dialog.h"
#include "platform/ui/controls.h"
#include "server/context/locale/text.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

using ChargeBonus = InterfaceTest;

TEST_F(ChargeBonus, TiersComeReceivableFirstAndTheBarMeasuresTheWayToTheNext) {
  std::vector<ChargeBonusDialogResponse> answers;
  bool isClosed = false;
  // Tiers at 100, 500 and 2000 orbs: the first to receive, the second received.
  ChargeBonusDialogFactory::Create(
      {.paidOrb = 600, .receivedChargeBonusRewardIdList = {2}, .receivableChargeBonusRewardIdList = {1}})
      .Subscribe([&](const ChargeBonusDialogResponse& answer) { answers.push_back(answer); }, {},
                 [&] { isClosed = true; });
  Advance(0.5);
  Shot("charge_bonus_dialog");
  EXPECT_TRUE(Sees("=600"));
  EXPECT_TRUE(Sees(Format("={0}", Text("[CHARGE_BONUS_PROGRESS_BAR_TEXT]", 1400))));
  // The bar runs from the last tier reached to the next, not from zero: 600 orbs are 100 past the
  // tier at 500, out of the 1500 that lead to 2000, so about 36.5 of the full width of 547 is
  // filled.
  EXPECT_NEAR(Widget(SceneObject::FindByName("progressBar")).GetFloat("width"), 100.0f / 1500 * 547, 0.5f);
  const std::vector<Sighting> names = Look("itemName");
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0].text, Text("[CHARGE_BONUS_REWARD_ITEM_TITLE]", 100));
  // The tier still out of reach stands before the one already received, though it asks for more
  // orbs.
  EXPECT_EQ(names[1].text, Text("[CHARGE_BONUS_REWARD_ITEM_TITLE]", 2000));
  EXPECT_EQ(names[2].text, Text("[CHARGE_BONUS_REWARD_ITEM_TITLE]", 500));
  EXPECT_FALSE(Sees("receiveAllButtonGrayOutPanel"));

  Tap("receiveAllButton");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, ChargeBonusDialogResultType::ReceiveChargeBonusReward);
  EXPECT_EQ(answers[0].receiveRewardIdList, std::vector<int64_t>{1});
  // The dialog waits for its caller to hand back the new lists, received ids first and receivable
  // ids second. With tier 1 now received, the tier at 2000 moves to the front.
  answers[0].refreshRewardListAction({1, 2}, {});
  Advance(0.3);
  EXPECT_TRUE(Sees("receiveAllButtonGrayOutPanel")) << "nothing is left to receive";
  EXPECT_EQ(Look("itemName").at(0).text, Text("[CHARGE_BONUS_REWARD_ITEM_TITLE]", 2000));
  EXPECT_FALSE(isClosed);

  Tap("charge_bonus_dialog/closeButton");
  Advance(0.5);
  EXPECT_TRUE(isClosed);
  // The same subscription carries both answers, the receipt and then the close, and completes only
  // with the close.
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].result, ChargeBonusDialogResultType::Close);
  EXPECT_FALSE(answers[1].isExistReceivableReward);
}

}  // namespace
}  // namespace velmora
