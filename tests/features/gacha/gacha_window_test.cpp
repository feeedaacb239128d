#include "features/gacha/gacha_window.h"

#include "master/constants/shop.h"
#include "master/master_record.h"
#include "master/tables/condition.h"
#include "platform/device/settings_store.h"
#include "platform/ui/controls.h"
#include "prefs/keys.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/core_hooks.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "tests/support/scoped_value.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

GachaBoxInfo Box(int64_t id, GachaBoxType type, std::vector<int64_t> options, int64_t conditionId = 0) {
  return {.id = id,
          .type = type,
          .name = Format("Box {0}", id),
          .gachaBoxDetailIdList = std::move(options),
          .pickupItemList = {{.itemType = ItemType::AvatarEquipment, .itemId = 1008, .num = 1}},
          .conditionId = conditionId,
          .bannerId = id};
}

GachaBoxDetailInfo Option(int64_t id, int count, int price, int daily = 0, int permanent = 0) {
  return {.id = id,
          .display = "Draw?",
          .count = count,
          .requiredItem = {.itemType = ItemType::Currency, .itemId = 3, .num = price},
          .permanentLimitCount = permanent,
          .dailyLimitCount = daily,
          .displayOrder = static_cast<int>(id)};
}

class GachaWindow : public InterfaceTest {
 protected:
  GachaWindow() {
    UserData().userDetail.emplace();
    UserData().user.emplace();
    UserData().userCurrency.emplace();
    UserData().userCurrency->free = 800;
    UserData().userCurrency->paid = 20;
    UserData().userGachaPointList.push_back({.id = 1, .gachaBoxId = 1, .num = 95});
  }

  std::shared_ptr<std::vector<GachaUIResponse>> Open(GachaTabType tab = GachaTabType::Avatar, int64_t initialBox = 0) {
    GachaUIRequest request{
        .gachaBoxList = {Box(1, GachaBoxType::Avatar, {12, 11, 13}), Box(2, GachaBoxType::Avatar, {21}),
                         Box(3, GachaBoxType::Avatar, {31}), Box(11, GachaBoxType::Obje, {111}),
                         Box(13, GachaBoxType::Obje, {131}, 202)},
        .gachaBoxDetailList = {Option(11, 1, 50), Option(12, 10, 450), Option(13, 1, 30, 1), Option(21, 1, 50),
                               Option(31, 1, 50, 0, 1), Option(111, 1, 50), Option(131, 1, 100)},
        .userGachaBoxDetailList = {{.id = 1, .gachaBoxDetailId = 13, .permanentCount = 4, .dailyCount = 1},
                                   {.id = 2, .gachaBoxDetailId = 31, .permanentCount = 1}},
        .userCurrency = *UserData().userCurrency,
        .initialTabType = tab,
        .initialGachaBoxId = initialBox};
    auto answers = Record(GachaUIFactory::Create(std::move(request)));
    Advance(0.6);
    return answers;
  }
  static std::vector<std::string> ButtonCaptions() {
    std::vector<std::string> captions;
    for (const Widget& caption : Widget(SceneObject::FindByName("buttonBase")).FindAll("buttonText")) {
      captions.push_back(Label(caption).GetText());
    }
    return captions;
  }
};

TEST_F(GachaWindow, ShowsTheFirstBoxWithItsOptionsInOrderItsPointsAndTheOrbs) {
  Open();
  EXPECT_EQ(Image(SceneObject::FindByName("mainBannerImage")).Address(), "Image/Banner/Gacha/Main/1");
  const std::vector<std::string> expected = {Text("[DRAW_SEVERAL_TIMES]", 1), Text("[DRAW_SEVERAL_TIMES]", 10),
                                             Text("[ONE_DAY_SEVERAL_TIMES_LIMITED]", 1)};
  EXPECT_EQ(ButtonCaptions(), expected);
  // Today's one draw of the daily option is used up.
  const auto covers = Widget(SceneObject::FindByName("buttonBase")).FindAll("grayOutPanel");
  ASSERT_EQ(covers.size(), 3u);
  EXPECT_FALSE(covers[0].IsActive());
  EXPECT_TRUE(covers[2].IsActive());
  EXPECT_EQ(TextOf("pointText"), "95");
  EXPECT_EQ(TextOf("freeCurrencyText"), "800");
  EXPECT_EQ(TextOf("timeText"), Text("[ALWAYS_HOLD]"));
  Shot("gacha_window");
}

// A tab without boxes shows the empty box in the banner's place, and its list of banners stays empty, with no note.
TEST_F(GachaWindow, ATabWithoutBoxesShowsTheEmptyBoxAndAnEmptyBannerList) {
  Open(GachaTabType::GachaRevivalAvatar);
  EXPECT_TRUE(Sees("gachaEmptyPanel"));
  EXPECT_EQ(TextOf("timeText"), "-");
  EXPECT_FALSE(Sees("gacha_banner_scroll_item"));
  const Rect strip = Look("bannerInfiniteScroll").at(0).rect;
  for (const Sighting& seen : Look()) {
    if (!seen.text.empty()) EXPECT_FALSE(strip.Contains(seen.rect.Center())) << seen.text << " in the banners' place";
  }
}

TEST_F(GachaWindow, ABoxWhoseOnlyOptionIsUsedUpForGoodLeavesTheList) {
  Open();
  EXPECT_TRUE(Sees("&Image/Banner/Gacha/Sub/1"));
  EXPECT_TRUE(Sees("&Image/Banner/Gacha/Sub/2"));
  EXPECT_FALSE(Sees("&Image/Banner/Gacha/Sub/3"));
}

TEST_F(GachaWindow, TabsKeepTheirBoxAndTheVipTabVeilsWhatTheLevelDoesNotOpen) {
  Open();
  Tap("&Image/Banner/Gacha/Sub/2");
  EXPECT_EQ(Image(SceneObject::FindByName("mainBannerImage")).Address(), "Image/Banner/Gacha/Main/2");
  Tap("[GACHA_TAB_VIP]");
  EXPECT_EQ(Image(SceneObject::FindByName("mainBannerImage")).Address(), "Image/Banner/Gacha/Main/13");
  EXPECT_TRUE(Sees("grayoutButton"));
  EXPECT_FALSE(Sees("tradeListPanel"));
  EXPECT_TRUE(Widget(SceneObject::FindByName("buttonBase")).FindAll("grayOutPanel").at(0).IsActive());
  Tap("[GACHA_TAB_AVATAR]");
  EXPECT_EQ(Image(SceneObject::FindByName("mainBannerImage")).Address(), "Image/Banner/Gacha/Main/2");
}

// The box is set again whenever the window shows, and a box with the same options keeps the buttons it has.
TEST_F(GachaWindow, ABoxShownAgainKeepsItsButtonsAndAnotherBoxBringsItsOwn) {
  Open();
  const auto buttons = [] { return Widget(SceneObject::FindByName("buttonBase")).FindAll("button"); };
  const std::vector<Widget> first = buttons();
  ASSERT_EQ(first.size(), 3u);
  Tap("&Image/Banner/Gacha/Sub/1");
  EXPECT_EQ(buttons(), first);
  EXPECT_EQ(ButtonCaptions().at(2), Text("[ONE_DAY_SEVERAL_TIMES_LIMITED]", 1));
  Tap("&Image/Banner/Gacha/Sub/2");
  EXPECT_EQ(ButtonCaptions(), std::vector{Text("[DRAW_SEVERAL_TIMES]", 1)});
  Tap("&Image/Banner/Gacha/Sub/1");
  EXPECT_EQ(ButtonCaptions().size(), 3u);
  EXPECT_TRUE(Widget(SceneObject::FindByName("buttonBase")).FindAll("grayOutPanel").at(2).IsActive());
}

TEST_F(GachaWindow, AnInitialObjeBoxIsShownOnItsTab) {
  Open(GachaTabType::Obje, 11);
  EXPECT_EQ(Image(SceneObject::FindByName("mainBannerImage")).Address(), "Image/Banner/Gacha/Main/11");
  EXPECT_TRUE(Sees("scrollListPanel"));
  EXPECT_FALSE(Sees("tradeListPanel"));
}

TEST_F(GachaWindow, AnInitialAvatarBoxIsShownWithItsOwnPoints) {
  UserData().userGachaPointList.push_back({.id = 2, .gachaBoxId = 2, .num = 40});
  Open(GachaTabType::Avatar, 2);
  EXPECT_EQ(Image(SceneObject::FindByName("mainBannerImage")).Address(), "Image/Banner/Gacha/Main/2");
  EXPECT_EQ(TextOf("pointText"), "40");
}

TEST_F(GachaWindow, ADrawThatEndsWithoutAnAnswerBringsTheFrameBack) {
  AllowError("Not an HTTPS address");  // There is no server: the draw's request fails for good.
  Open();
  Tap("=Draw 10");
  Tap("[YES]");
  for (int second = 0; second < 10 && !Sees("framePanel"); ++second) {
    if (Sees("common_dialog/okButton")) Tap("common_dialog/okButton");
    Advance(1);
  }
  EXPECT_TRUE(Sees("framePanel"));
  EXPECT_TRUE(Sees("headerPanel"));
  EXPECT_FALSE(Sees("rewardPanel"));
  Tap("=Draw 1");
  EXPECT_TRUE(Sees("[YES]"));
}

// The items of a draw are shown on its result screen alone: the window opens without a list of items, whatever the
// settings hold from an earlier version that kept a draw's items until they were revealed.
TEST_F(GachaWindow, OpeningShowsNoListOfAnEarlierDrawsItems) {
  Device::Settings().Set(LocalPrefsUtil::FullKey("gacha/unrevealedItemList"),
                         std::string(R"([{"itemType":8,"itemId":2007,"num":1},{"itemType":8,"itemId":2008,"num":1}])"));
  Open();
  Advance(0.6);
  EXPECT_FALSE(Sees("common_receive_dialog/okButton"));
  EXPECT_TRUE(Sees("framePanel"));
}

// A tab clicks as it turns on and the tab it leaves is silent; a tap beside the frame is a tap on the footer's first
// button, which clicks too and leaves for that footer tab.
TEST_F(GachaWindow, ATabClicksOnceAndATapBesideTheFrameIsATapOnTheFootersFirstButton) {
  int clicks = 0;
  const ScopedValue heard(CoreHooks().playClickSound, [&] { ++clicks; });
  const auto answers = Open();
  EXPECT_EQ(clicks, 1) << "the tab that is on, as the tabs are bound";
  for (const char* tab : {"[GACHA_TAB_VIP]", "[GACHA_TAB_AVATAR]"}) {
    clicks = 0;
    Tap(tab);
    EXPECT_EQ(clicks, 1) << tab;
  }
  clicks = 0;
  // Below the buttons beside the boxes, where nothing but the window takes a tap (the canvas counts upwards).
  Tap("@540,270");
  Advance(0.1);
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_EQ(answers->front().selectedTabValue, 1);
}

// Without the revival tab the three others are wider, each a third of what four span; the bar, sized to its tabs,
// stands in the middle of the header either way.
TEST_F(GachaWindow, ThreeTabsAreWiderToSpanWhatFourDo) {
  const struct {
    bool hasRevivalTab;
    size_t tabs;
    float tabWidth;
  } kCases[] = {{true, 4, 245.5f}, {false, 3, 327.33334f}};
  std::vector<float> spans;
  for (const auto& [hasRevivalTab, count, tabWidth] : kCases) {
    // The tab's condition asks for a partner, whom this player has not.
    MasterRecord::SetMasterOf<ConditionMB>(
        {{.id = ConstGacha::ActiveGachaRevivalTabConditionId(), .hasPair = !hasRevivalTab}});
    Open();
    const auto tabs = Look("gacha_window/tab");
    ASSERT_EQ(tabs.size(), count);
    for (const auto& tab : tabs) EXPECT_NEAR(tab.rect.width, tabWidth, 1) << count << " tabs";
    const auto header = Look("gacha_window/headerPanel");
    const auto bar = Look("gacha_window/tabBarRT");
    ASSERT_EQ(header.size(), 1);
    ASSERT_EQ(bar.size(), 1);
    const float left = bar.front().rect.x - header.front().rect.x;
    const float right = header.front().rect.x + header.front().rect.width - bar.front().rect.x - bar.front().rect.width;
    EXPECT_NEAR(left, right, 1) << count << " tabs: the bar is off the header's middle";
    EXPECT_GE(left, 0) << count << " tabs: the bar is wider than the header";
    spans.push_back(tabs.back().rect.x + tabs.back().rect.width - tabs.front().rect.x);
    Shot(hasRevivalTab ? "gacha_four_tabs" : "gacha_three_tabs");
    UIManager::CloseAllWindow(true, WindowAnimationType::None);
    Advance(0.5);
  }
  // Only the gap between two tabs more tells them apart.
  EXPECT_NEAR(spans[0], spans[1], 6);
}

TEST_F(GachaWindow, FitsInFourLanguages) {
  InEachLanguage([&](InAppLanguage language) {
    Open();
    EXPECT_EQ(ClippedTexts(), std::vector<std::string>{}) << static_cast<int>(language);
    Shot(Format("gacha_window_{0}", static_cast<int>(language)));
    SceneObject::FindByName("gacha_window").Destroy();
    Advance(0.1);
  });
}

}  // namespace
}  // namespace velmora
