// The quest dialog's shortcuts, against a real server.

#include <gmock/gmock.h>

#include "features/quest/quest_shortcuts.h"
#include "master/tables/task.h"
#include "platform/device/device_info.h"
#include "services/util/user_gardens.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class QuestShortcutsTest : public GardenTest {};

// A crop of the strawberry seed that grows only for buddies or a couple.
constexpr int64_t kBuddyOrCoupleCrop = 703;

QuestMB LoveHarvestQuestOf(int64_t cropId) {
  QuestMB quest;
  quest.id = 1;
  quest.category = QuestCategory::Velmora;
  quest.questType = QuestType::FARM_HARVEST_X_CROPS;
  quest.target = TargetValueConditionType::Id;
  quest.value = cropId;
  return quest;
}

// In the own garden there is no partner: the dialog is still filled as for one, the partner's profile first and then
// both lists of offers, and where no age verification is needed the partner counts as verified, so an offer is refused
// for the task that opens it and not for the age.
TEST_F(QuestShortcutsTest, AQuestForPairsInTheOwnGardenAsksTheServerAsForAPartner) {
  Device::Traits().country = "CA";
  ApplicationContext::UserData().userDetail->countryId = 2;
  const auto ownGarden = UserGardens::WithId(ApplicationContext::userGardenId());
  ASSERT_TRUE(ownGarden);
  server.ClearRequests();

  QuestShortcuts::ChoosePlantObservable(LoveHarvestQuestOf(kBuddyOrCoupleCrop), *ownGarden).Subscribe();
  WaitFor("plant_confirm_dialog/coupleOfferButton");
  std::vector<std::string> paths;
  for (const LoggedRequest& request : server.Requests()) paths.push_back(request.path);
  EXPECT_THAT(paths, ElementsAre("user/getUserDataProfile", "couple/getOfferList", "buddy/getOfferList"));

  Tap("plant_confirm_dialog/coupleOfferButton");
  WaitFor("common_dialog/okButton");
  EXPECT_FALSE(Sees("[COUPLE_OFFER_FAILURE_REASON]"));
  EXPECT_TRUE(Sees("~You can ask once you have got further in"));
  Shot("quest_shortcut_offer_in_the_own_garden");
}

}  // namespace
}  // namespace velmora
