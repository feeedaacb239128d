// The panels below the chat's line: how they change over, and the stamp panel: which category it opens on, what a tap
// on a category shows, and the history of stamps posted.
#include <algorithm>
#include <optional>

#include "base/format.h"
#include "features/chat/chat_window.h"
#include "master/constants/shop.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "prefs/chat.h"
#include "prefs/develop.h"
#include "records/endpoints/timeline.h"
#include "server/context/application_context.h"
#include "tests/garden/garden_test.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

// The first two of the shipped free stamps, and those of their category in master order.
constexpr int64_t kHello = 101, kThanks = 102;
const std::vector<int64_t> kFreeStamps{101, 102, 103, 104, 105, 106, 107, 108};

class ChatPanels : public GardenTest {
 protected:
  ChatPanels() : partner(Pair()) {
    partnerId = partner.id();
    EnterGarden();
    // The partner's stamps are shown as they are, not under the cover of a pair who have not shown their age.
    LocalPrefsUtil::Develop::AgeVerified.Set(true);
  }

  void OpenChat() {
    ChatUIFactory::Create({.targetUserId = partnerId, .shareUserName = "Ren"}).Subscribe();
    Advance(2);
  }
  void OpenStamps() {
    OpenChat();
    Tap("stampButton");
    Advance(1);
  }
  // A tap, and a tenth of a second into the change that it starts once the button's press has played.
  void TapAndLookSoon(const std::string& button) {
    const float panelTop = Top("inputBase");
    Do("tap", {{"target", button}, {"settle", 0}});
    for (int frame = 0; frame < 60 && Top("inputBase") == panelTop; ++frame) Advance(1.0 / 60);
    Advance(0.1);
  }
  bool ShowsMinus() { return Sees("&Icon/minus"); }
  // The canvas counts from the bottom.
  float Bottom(const std::string& target) { return Look(target).at(0).rect.y; }
  float Top(const std::string& target) {
    const Rect rect = Look(target).at(0).rect;
    return rect.y + rect.height;
  }

  // Left to right, row by row from the top; the canvas counts from the bottom.
  static std::vector<Sighting> InReadingOrder(std::vector<Sighting> found) {
    std::ranges::sort(found, [](const Sighting& a, const Sighting& b) {
      return a.rect.y != b.rect.y ? a.rect.y > b.rect.y : a.rect.x < b.rect.x;
    });
    return found;
  }

  // The stamps that the grid shows, by the id in their picture's address.
  std::vector<int64_t> Grid() {
    std::vector<int64_t> ids;
    for (const Sighting& icon : InReadingOrder(Look("icon_item/iconImage"))) {
      const size_t at = icon.picture.find("Stamp/");
      if (at != std::string::npos) ids.push_back(std::stoll(icon.picture.substr(at + 6)));
    }
    return ids;
  }

  std::vector<Sighting> Categories() { return InReadingOrder(Look("stamp_category_scroll_item/iconButton")); }
  // The place in the strip of the category shown as chosen.
  int ChosenCategory() {
    const std::vector<Sighting> items = Categories();
    const std::vector<Sighting> rings = Look("stamp_category_scroll_item/selectedRing");
    if (rings.size() != 1) return -1;
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].rect.Contains(rings.front().rect.Center())) return static_cast<int>(i);
    }
    return -1;
  }
  void TapCategory(size_t place) {
    const Vec2 centre = Categories().at(place).rect.Center();
    Tap(Format("@{0},{1}", centre.x, centre.y));
    Advance(1);
  }
  void TapStamp(size_t place) {
    const Vec2 centre = InReadingOrder(Look("icon_item/iconButton")).at(place).rect.Center();
    Tap(Format("@{0},{1}", centre.x, centre.y));
    Advance(1);
  }

  ApiUser partner;
  int64_t partnerId = 0;
};

// Over the 0.3 s of a change, the group that leaves fades out rather than vanishing, the one that comes fades in, the
// menu button keeps its sign until half-way, and the list's bottom starts more slowly than the panel's top.
TEST_F(ChatPanels, ThePanelsFadeOverAndTheListFollowsOnACurveOfItsOwn) {
  OpenChat();
  struct Change {
    std::string button;
    std::string leaving;  // Empty when nothing leaves, and the menu grows in from below, uncovered by the panel.
    std::string coming;
    std::optional<bool> isMinusSoon;  // The menu button's sign, where it shows.
    std::optional<bool> isMinusAfter;
  };
  const Change kChanges[] = {
      {"menuButton", "", "", false, true},
      {"stampButton", "sendButton", "stampCloseButton", true, {}},
      {"stampCloseButton", "stampCloseButton", "sendButton", {}, true},
      {"menuButton", "coupleOfferButton", "", true, false},
  };
  for (const Change& change : kChanges) {
    const float listBottom = Bottom("scroller");
    const float panelTop = Top("inputBase");
    TapAndLookSoon(change.button);
    if (!change.leaving.empty()) EXPECT_TRUE(Sees(change.leaving)) << change.button << " let it vanish";
    if (!change.coming.empty()) EXPECT_TRUE(Sees(change.coming)) << change.button;
    const float listMoved = std::abs(Bottom("scroller") - listBottom);
    const float panelMoved = std::abs(Top("inputBase") - panelTop);
    EXPECT_GT(panelMoved, 20) << change.button;
    EXPECT_LT(listMoved, panelMoved / 2) << change.button;
    if (change.isMinusSoon) EXPECT_EQ(ShowsMinus(), *change.isMinusSoon) << change.button;
    Advance(1);
    if (!change.leaving.empty()) EXPECT_FALSE(Sees(change.leaving)) << change.button;
    if (change.isMinusAfter) EXPECT_EQ(ShowsMinus(), *change.isMinusAfter) << change.button;
  }
}

// Once a change has played, the list's bottom stands where the panel type puts it above the bottom of the window, so
// that the newest line shows clear of whichever panel is open.
TEST_F(ChatPanels, TheListEndsAtThePanelTypesOffset) {
  for (int line = 1; line <= 12; ++line) {
    partner.Call(TimelinePostApiRequest{.timelineType = TimelineType::Message,
                                        .toUserId = ApplicationContext::userId(),
                                        .toUserGardenId = partner.currentGardenId,
                                        .message = Format("Line {0}", line)});
  }
  OpenChat();
  EXPECT_TRUE(Sees("=Line 12")) << "the newest line shows";
  Shot("chat_panel_closed");
  EXPECT_FLOAT_EQ(Bottom("scroller"), 290) << "closed";
  struct Change {
    std::string button;
    float listBottom;
    std::string shot;
  };
  const Change kChanges[] = {
      {"menuButton", 590, "chat_panel_menu"},
      {"stampButton", 990, "chat_panel_stamps"},
      {"stampCloseButton", 590, "chat_panel_menu_again"},
      {"menuButton", 290, "chat_panel_closed_again"},
      {"stampButton", 990, "chat_panel_stamps_from_closed"},
  };
  for (const Change& change : kChanges) {
    Tap(change.button);
    Advance(1);
    Shot(change.shot);
    EXPECT_FLOAT_EQ(Bottom("scroller"), change.listBottom) << change.shot;
    EXPECT_GT(Bottom("scroller"), Top("inputBase")) << change.shot;
    EXPECT_TRUE(Sees("=Line 12")) << change.shot;
  }
}

// A player who has never posted a stamp starts on the first category; the history, once chosen, stays chosen even
// while empty; and each tap on it, the chosen one included, lists what was posted since, the latest first.
TEST_F(ChatPanels, TheHistoryListsWhatWasPostedSinceAtEachTap) {
  OpenStamps();
  Shot("chat_stamps_first_category");
  EXPECT_EQ(ChosenCategory(), 1);
  EXPECT_EQ(Grid(), kFreeStamps);

  TapCategory(0);
  EXPECT_EQ(ChosenCategory(), 0);
  EXPECT_TRUE(Grid().empty());
  EXPECT_FALSE(Sees("~No stamps here")) << "the empty history has a word over it";

  TapCategory(1);
  TapStamp(1);
  TapStamp(0);
  TapCategory(0);
  EXPECT_EQ(Grid(), (std::vector<int64_t>{kHello, kThanks}));

  // Posted from the history itself: the grid keeps its order until the history is tapped again.
  TapStamp(1);
  EXPECT_EQ(Grid(), (std::vector<int64_t>{kHello, kThanks}));
  TapCategory(0);
  Shot("chat_stamps_history");
  EXPECT_EQ(Grid(), (std::vector<int64_t>{kThanks, kHello}));
}

// The strip is built as the chat opens, so that a chat left without a look at the stamps stores the category that its
// strip opens on: the first after the history for a player who has never posted one, the history for one who has.
TEST_F(ChatPanels, AChatLeftUnopenedStoresTheCategoryItsStripOpensOn) {
  const int64_t firstCategory = GetMasterOf<StampMB>().Require(kHello).stampCategory;
  for (const auto& [hasPosted, stored] : {std::pair{false, firstCategory}, std::pair{true, int64_t{0}}}) {
    SCOPED_TRACE(hasPosted ? "posted before" : "never posted");
    LocalPrefsUtil::Chat::SelectedStampCategoryId.Set(0);
    auto& stamps = ApplicationContext::UserData().userStampList;
    stamps.clear();
    if (hasPosted) {
      UserStampInfo posted;
      posted.stampId = kHello;
      posted.postedCount = 1;
      posted.lastPostedTime = QenEnv::Now();
      stamps.push_back(posted);
    }
    OpenChat();
    Tap("chat_window/closeButton");
    Advance(1);
    ASSERT_FALSE(Sees("chat_window"));
    EXPECT_EQ(LocalPrefsUtil::Chat::SelectedStampCategoryId.Get(), stored);
  }
}

// A tap on a category shows that category's stamps from the stamps the strip was built from: a stamp gained while the
// panel is open, of a category the strip lacks, waits for the stamp button to build the strip again.
TEST_F(ChatPanels, ACategoryTapRebuildsTheGridOnly) {
  constexpr int64_t kBoughtStamp = 201;
  OpenStamps();
  ASSERT_EQ(Categories().size(), 2u);
  UserStampInfo bought;
  bought.stampId = kBoughtStamp;
  ApplicationContext::UserData().userStampList.push_back(bought);
  for (const size_t place : {size_t{1}, size_t{0}, size_t{1}}) {
    TapCategory(place);
    EXPECT_EQ(Categories().size(), 2u) << "a tap on category " << place << " built the strip anew";
    EXPECT_EQ(ChosenCategory(), static_cast<int>(place));
  }
  EXPECT_EQ(Grid(), kFreeStamps);
  Tap("stampCloseButton");
  Advance(1);
  Tap("stampButton");
  Advance(1);
  EXPECT_EQ(Categories().size(), 3u) << "the stamp button builds the strip from the stamps held now";
}

// With no stamp to show and the shop open, the strip holds the history and the shop button, and the shop button, the
// first entry after the history, is the one chosen.
TEST_F(ChatPanels, WithNoStampTheShopButtonIsTheFirstChoice) {
  MasterRecord::SetMasterOf<StampMB>({});
  CompleteTask(ConstShop::OpenTaskId());
  OpenStamps();
  EXPECT_EQ(Categories().size(), 2u);
  EXPECT_EQ(ChosenCategory(), 1);
  EXPECT_TRUE(Grid().empty());
}

// The shop button asks first, and a "No" leaves the strip as it was: the category chosen is still the one shown.
TEST_F(ChatPanels, TheShopButtonDeclinedLeavesTheChosenCategory) {
  CompleteTask(ConstShop::OpenTaskId());
  OpenStamps();
  ASSERT_EQ(ChosenCategory(), 1);
  TapCategory(Categories().size() - 1);
  ASSERT_TRUE(Sees("common_dialog"));
  Tap("common_dialog/closeButton");
  Advance(1);
  Shot("chat_stamps_shop_declined");
  EXPECT_EQ(ChosenCategory(), 1);
  EXPECT_EQ(Grid(), kFreeStamps);
}

// The strip is built again when the stamp shop answers, from the stamps held then; a shop that never opens, its first
// call given up, leaves the strip as it was.
TEST_F(ChatPanels, TheStripIsBuiltAgainOnlyWhenTheStampShopAnswers) {
  CompleteTask(ConstShop::OpenTaskId());
  for (const bool opens : {true, false}) {
    SCOPED_TRACE(opens ? "the shop answers" : "the shop never opens");
    OpenStamps();
    ASSERT_EQ(Categories().size(), 3u) << "the history, a category and the shop button";
    UserStampInfo bought;
    bought.stampId = 201;
    ApplicationContext::UserData().userStampList.push_back(bought);
    if (!opens) server.Inject({.path = "risingPurchase/getHistory", .error = {.errorCode = 503}});
    TapCategory(Categories().size() - 1);
    Tap("common_dialog/okButton");
    Advance(1);
    if (opens) {
      WaitFor("shop_dialog/closeButton");
      Tap("shop_dialog/closeButton");
    } else {
      WaitFor("[SERVER_ERROR_TITLE]");
      Tap("closeButton");
    }
    Advance(1);
    EXPECT_EQ(Categories().size(), opens ? 4u : 3u);
    server.ClearFaults();
    UIManager::CloseAllWindow(false, WindowAnimationType::None);
    Advance(1);
    std::erase_if(ApplicationContext::UserData().userStampList,
                  [](const UserStampInfo& stamp) { return stamp.stampId == 201; });
  }
}

}  // namespace
}  // namespace velmora
