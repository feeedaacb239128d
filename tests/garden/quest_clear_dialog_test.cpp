// The notice of the quests that the partner has cleared.
#include <gmock/gmock.h>

#include "features/quest/quest_clear_dialog.h"
#include "master/enums/item_extends.h"
#include "server/context/application_context.h"
#include "services/util/user_gardens.h"
#include "tests/garden/garden_test.h"
#include "ui/cells/icon_item.h"
#include "ui/framework/layers.h"

namespace velmora {
namespace {

class QuestClearDialog : public GardenTest {};

TEST_F(QuestClearDialog, RowsAreFullShowTheSharedGardensHeartsAndTheOkHandsTheIdsBack) {
  const ApiUser partner = Pair();
  // The garden has to exist, because its id decides which property's icon the rows are expected to
  // show.
  const auto garden = UserGardens::SharedWith(partner.id());
  ASSERT_TRUE(garden);
  const auto answers =
      Record(QuestClearDialogFactory::Create({.shareUserId = partner.id(), .questIdList = {20001, 20003}}));
  WaitFor("=Ren has completed quests for the two of you!");
  EXPECT_TRUE(Sees("=3 / 3") && Sees("=x3") && Sees("=x5"));
  const auto heart = static_cast<int64_t>(PropertyTypeExtends::CloverOrHeart(garden->gardenId));
  // The icon that the shared garden's own heart has.
  const auto sample = UIManager::CreateContent<SmallIconItem>(UIManager::DialogParent());
  sample->SetItem(ItemMI{.itemType = ItemType::Property, .itemId = heart, .num = 1});
  const std::string address = sample->GetIconImageSprite();
  // The sample served only to learn the sprite's address. It is removed, and a moment passes,
  // before the icons are counted, or it could be counted as a third.
  sample->widget().Destroy();
  Advance(0.1);
  // One icon for each of the two quests in the request.
  EXPECT_EQ(Look("&" + address).size(), 2u) << address;
  // The quests are already cleared, so each row carries a stamp and no button.
  EXPECT_FALSE(Sees("quest_scroll_item/button"));
  EXPECT_EQ(Look("quest_scroll_item/completeStampImage").size(), 2u);
  Shot("quest_clear_dialog");
  Tap("okButton");
  Advance(0.5);
  ASSERT_EQ(answers->size(), 1u);
  // The ids come back in the order in which they were handed in.
  EXPECT_THAT(answers->front().questIdList, testing::ElementsAre(20001, 20003));
}

}  // namespace
}  // namespace velmora
