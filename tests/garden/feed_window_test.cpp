// The feed window against a real server: buying a feed, and the presents the animals left.
#include <gmock/gmock.h>

#include "base/lists.h"
#include "features/animal/feed_window.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "scene/field/garden_animal_manager.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

constexpr int64_t kAnimalOpenTask = 20020012;

class FeedWindow : public GardenTest {
 protected:
  FeedWindow() {
    Pair();
    CompleteTask(kAnimalOpenTask);
    server.Grant(ApplicationContext::userId(),
                 {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Coin), .num = 5000}});
    Run(APIConnection::GetUserInfo().AsUnit());
  }

  std::shared_ptr<std::vector<FeedUIResponse>> Open(std::vector<UserAnimalAppearanceHistoryInfo> history = {}) {
    EnterGarden();
    FeedUIRequest request;
    request.property = GardenAnimalManager::GetGardenFeedSpaceProperty();
    request.userFeed = Served();
    request.userAnimalAppearanceHistoryList = std::move(history);
    const auto answers = Record(FeedUIFactory::Create(std::move(request)));
    WaitFor("feed_window/feedList");
    Advance(1);
    return answers;
  }

  UserFeedInfo Served() {
    const UserDataInfo data = server.UserData(ApplicationContext::userId(), ApplicationContext::currentUserGardenId());
    const UserFeedInfo* feed =
        FindBy(data.userFeedList, &UserFeedInfo::userGardenId, ApplicationContext::currentUserGardenId());
    return feed ? *feed : UserFeedInfo{};
  }
};

TEST_F(FeedWindow, BuyingAFeedFillsTheBarAndTheServerKeepsIt) {
  Open();
  EXPECT_TRUE(Sees("[FEED_NOT_SET]"));
  Shot("feed_window");
  const FeedMB& first = GetMasterOf<FeedMB>().GetAll().front();
  Tap("[BUY]", "=" + first.name());
  Tap("buy_feed_dialog/buyButton");
  Advance(1);
  EXPECT_EQ(Served().feedId, first.id);
  EXPECT_GT(Served().num, 0);
  EXPECT_EQ(TextOf("feed_window/feedNameText"), first.name());
  Tap("feed_window/closeButton");
}

TEST_F(FeedWindow, ThePresentsTabSaysSoWhenNoAnimalLeftOne) {
  Open();
  Tap("[ANIMAL_PRESENT_TAB]");
  Advance(1);
  EXPECT_TRUE(Sees("[NO_PRESENT_FROM_ANIMAL]"));
  Shot("feed_window_no_presents");
  Tap("feed_window/closeButton");
}

}  // namespace
}  // namespace velmora
