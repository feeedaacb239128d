// The feed window against a real server: buying a feed, and the presents the animals left.
#include <gmock/gmock.h>

#include "base/lists.h"
#include "features/animal/feed_window.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "rules/picturebook.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/field/garden_feed_space_property.h"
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
    return OpenInGarden(std::move(history));
  }

  std::shared_ptr<std::vector<FeedUIResponse>> OpenInGarden(std::vector<UserAnimalAppearanceHistoryInfo> history = {}) {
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

// Orb feeds above a million are left out, a million itself is not, and coins have no bound; the rest is ordered by sort
// order, then currency, then id, whatever the order of the file.
TEST_F(FeedWindow, TheListLeavesOutOrbFeedsAboveAMillionAndSortsByOrderCurrencyAndId) {
  const auto feed = [](int64_t id, ShopItemCurrencyType currency, int32_t price, int32_t sortOrder, std::string name) {
    FeedMB row = GetMasterOf<FeedMB>().Require(id);
    row.name = {.forms = {std::move(name)}};
    row.effect = FeedEffectType::None;
    row.currencyType = currency;
    row.price = price;
    row.sortOrder = sortOrder;
    return row;
  };
  using enum ShopItemCurrencyType;
  struct Case {
    std::vector<FeedMB> file;
    std::vector<std::string> listed;
  };
  const Case cases[] = {
      // The orb feed stands before the coin feed of the same sort order, though its id is the larger.
      {{feed(5, Orb, 1'000'001, 1, "Too dear"), feed(3, Coin, 99'999'999, 1, "Coin heap"),
        feed(4, Orb, 1'000'000, 1, "Orb million")},
       {"Orb million", "Coin heap"}},
      // The sort order comes before the currency; two alike go by id.
      {{feed(3, Orb, 20, 1, "Third"), feed(2, Coin, 10, 0, "Second"), feed(1, Coin, 10, 0, "First")},
       {"First", "Second", "Third"}},
  };
  EnterGarden();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.listed.front());
    MasterRecord::SetMasterOf<FeedMB>(test.file);
    OpenInGarden();
    std::vector<Sighting> rows = Look("big_scroll_item/itemName");
    std::ranges::sort(rows, std::greater{}, [](const Sighting& row) { return row.rect.y; });
    std::vector<std::string> names;
    for (const Sighting& row : rows) names.push_back(row.text);
    EXPECT_EQ(names, test.listed);
    Shot("feed_window_order_" + test.listed.front());
    Tap("feed_window/closeButton");
    Advance(1);
  }
}

// A feed bought with coins sparkles not; any other feed shows the new-animal sparkle over it.
TEST_F(FeedWindow, AFeedNotPaidInCoinsShowsTheNewSparkle) {
  EnterGarden();
  const auto space = GardenAnimalManager::GetGardenFeedSpaceProperty();
  ASSERT_TRUE(space);
  struct Case {
    int64_t feedId;
    bool isSparkling;
  };
  for (const Case test : {Case{1, false}, Case{3, true}}) {
    SCOPED_TRACE(test.feedId);
    const UserFeedInfo feed{.num = 100, .feedId = test.feedId};
    space->RefreshFeedObject(&feed);
    EXPECT_EQ(static_cast<bool>(Object("newTwinkle")), test.isSparkling);
    EXPECT_FALSE(Object("twinkle")) << "the plain sparkle is an animal's";
  }
  const Vec3 place = space->object().Position();
  LookAt({place.x, place.z}, 30);
  Advance(1);
  Shot("feed_space_sparkle");
}

TEST_F(FeedWindow, ThePresentsTabSaysSoWhenNoAnimalLeftOne) {
  Open();
  Tap("[ANIMAL_PRESENT_TAB]");
  Advance(1);
  EXPECT_TRUE(Sees("[NO_PRESENT_FROM_ANIMAL]"));
  Shot("feed_window_no_presents");
  Tap("feed_window/closeButton");
}

// A present's animal is tinted as the picturebook tints it: black while never met, grey while only met, and in its own
// colours once obtained.
TEST_F(FeedWindow, APresentsAnimalIsTintedByItsPicturebookState) {
  const AnimalMB& animal = GetMasterOf<AnimalMB>().GetAll().front();
  ASSERT_TRUE(PicturebookUtil::IsStarted(PicturebookCategoryType::Animal, animal.id));
  struct Case {
    std::optional<int32_t> metCount;
    float level;
  };
  EnterGarden();
  for (const Case test : {Case{std::nullopt, 0}, Case{0, 0.55f}, Case{2, 1}}) {
    SCOPED_TRACE(test.level);
    auto& statuses = ApplicationContext::UserData().userPicturebookStatusList;
    statuses.clear();
    if (test.metCount) {
      statuses.push_back({.category = PicturebookCategoryType::Animal, .targetId = animal.id, .num = *test.metCount});
    }
    OpenInGarden({{.id = 1,
                   .animalId = animal.id,
                   .decorationId = animal.targetDecorationList.front().decorationId,
                   .itemType = ItemType::Property,
                   .itemId = 1,
                   .num = 10}});
    Tap("[ANIMAL_PRESENT_TAB]");
    Advance(1);
    const Color tint =
        Widget(SceneObject::FindByName("animalList")).Find("iconItem").Find("iconImage").GetColor("tint");
    EXPECT_NEAR(tint.r, test.level, 0.01);
    EXPECT_NEAR(tint.b, test.level, 0.01);
    if (test.metCount == 0) Shot("feed_window_met_animal_grey");
    Tap("feed_window/closeButton");
    Advance(1);
  }
}

}  // namespace
}  // namespace velmora
