#include <gmock/gmock.h>

#include <map>

#include "base/format.h"
#include "features/pair/notification_with_thumbnail_dialog.h"
#include "features/present/present_box_dialog.h"
#include "features/present/present_dialog.h"
#include "features/present/present_history_box_dialog.h"
#include "features/present/present_receive_dialog.h"
#include "features/present/send_present_dialog.h"
#include "platform/device/settings_store.h"
#include "prefs/keys.h"
#include "prefs/sort.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/util/sort_choices.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "tests/support/profiles.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

constexpr int64_t kRen = 20;

class PresentReceive : public InterfaceTest {
 protected:
  PresentReceive() {
    UserDataInfo ren = ProfileOf(kRen, "Ray");
    ren.userDetail->beforeName = "Ren";
    ren.userDetail->renameTime = parting.AddDays(1);
    UserDataCacheManager::Set(ren);
  }

  // Three objes to give in the garden shared with Ren: a mine obje of initial grade 1 with the lowest id, a farm one of
  // initial grade 2 with the highest, and a space one of initial grade 1 between them, each with its own grade.
  static void HoldThreeObjesInTheSharedGarden() {
    UserDataInfo& data = ApplicationContext::UserData();
    data.user.emplace().id = 10;
    data.userDetail.emplace().name = "Mio";
    UserGardenInfo shared;
    shared.id = 200;
    shared.shareUserId = kRen;
    data.userGardenList = {shared};
    ApplicationContext::SetCurrentUserGardenId(200);
    UserPropertyInfo coins;
    coins.propertyId = PropertyType::Coin;
    coins.num = 5000;
    data.userPropertyList = {coins};
    const auto obje = [](int64_t id, int64_t objeId, int grade) {
      UserObjeInfo held;
      held.id = id;
      held.num = 2;
      held.objeId = objeId;
      held.grade = grade;
      return held;
    };
    data.userObjeList = {obje(1, 300003, 2), obje(2, 300018, 2), obje(3, 300005, 3)};
  }

  const DateTime parting = QenEnv::Now().AddDays(-3);
  const std::vector<ItemMI> items = {{.itemType = ItemType::Fertilizer, .itemId = 1, .num = 5},
                                     {.itemType = ItemType::Property, .itemId = 1, .num = 200}};
};

TEST_F(PresentReceive, NamesThePartnerAsTheyWereCalledAtPartingAndListsTheItems) {
  const struct {
    bool isForcePick;
    DateTime withdrawn;
    std::string line;
  } cases[] = {
      {false, QenEnv::Epoch(), Text("[PRESENT_RECEIVE_DIALOG_CONTENT_2]", "Ray")},
      {true, parting, Text("[PRESENT_RECEIVE_DIALOG_CONTENT_1]", "Ren")},
      {true, parting.AddDays(2), Text("[PRESENT_RECEIVE_DIALOG_CONTENT_1]", "Ray")},
  };
  for (const auto& c : cases) {
    PresentReceiveDialogFactory::Create({.shareUserId = kRen,
                                         .rewardItemList = items,
                                         .isForcePick = c.isForcePick,
                                         .pairWithdrawnDateTime = c.withdrawn})
        .Subscribe();
    Advance(0.6);
    EXPECT_EQ(TextOf("contentText"), c.line);
    EXPECT_TRUE(Sees("=x200"));
    Shot(Format("present_receive_{0}", c.isForcePick));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    Tap("present_receive_dialog/okButton");
    Advance(0.4);
    EXPECT_FALSE(Sees("present_receive_dialog"));
  }
}

TEST_F(PresentReceive, TheBoxListsOnlyItsOwnEntriesInTheStoredOrder) {
  const auto entry = [](int64_t id, ReceiveType type, int days, uint8_t isDeleted = 0) {
    return UserPresentBoxInfo{.id = id,
                              .itemType = ItemType::Property,
                              .itemId = 1,
                              .num = static_cast<int32_t>(id * 100),
                              .display = Format("From entry {0}", id),
                              .isDeleted = isDeleted,
                              .receiveType = type,
                              .modifyAt = QenEnv::Now().AddDays(days)};
  };
  const std::vector<UserPresentBoxInfo> box = {
      entry(1, ReceiveType::Distribute, -2),          entry(2, ReceiveType::Present, 0),
      entry(3, ReceiveType::PurchasePresent, 0),      entry(4, ReceiveType::GPRankingPresent, 0),
      entry(5, ReceiveType::PairWithdrawPresent, -1), entry(6, ReceiveType::Distribute, 0, 1),
  };
  PresentBoxDialogFactory::Create({.userPresentBoxList = box}).Subscribe();
  Advance(0.6);
  EXPECT_EQ(TextOf("receivablePresentNumText"), Text("[COUNT]", 2));
  for (const char* hidden : {"=From entry 2", "=From entry 3", "=From entry 4", "=From entry 6"})
    EXPECT_FALSE(Sees(hidden)) << hidden;
  // Newest first by default; the canvas counts y upwards.
  EXPECT_GT(Look("=From entry 5").at(0).rect.Center().y, Look("=From entry 1").at(0).rect.Center().y);
  Tap("isAscendingOrderToggle");
  EXPECT_LT(Look("=From entry 5").at(0).rect.Center().y, Look("=From entry 1").at(0).rect.Center().y);
  EXPECT_TRUE(LocalPrefsUtil::Sort::PresentBoxIsAscendingOrder.Get());
  Shot("present_box");
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
}

TEST_F(PresentReceive, TheHistoryFiltersEachTabByItsOwnStoredChoice) {
  const DateTime now = QenEnv::Now();
  PresentHistoryBoxDialogFactory::Create(
      {.userPresentHistoryList = {{.itemType = ItemType::AvatarEquipment, .itemId = 1007, .sentTime = now},
                                  {.itemType = ItemType::Obje, .itemId = 300001, .sentTime = now.AddDays(-1)}},
       .userPresentFromOtherHistoryList = {}})
      .Subscribe();
  Advance(0.6);
  EXPECT_EQ(Look("present_history_box_scroll_item/itemName").size(), 2u);
  Tap("filterButton");  // From none to avatar items.
  EXPECT_EQ(LocalPrefsUtil::Sort::SendPresentHistoryBoxFilterByType.Get(),
            static_cast<int>(FilterByType::AvatarEquipment));
  EXPECT_EQ(Look("present_history_box_scroll_item/itemName").size(), 1u);
  Tap("tabToggle", "[PRESENT_HISTORY_RECEIVED]");
  EXPECT_TRUE(Sees("[NO_SEND_PRESENT_HISTORY]"));
  EXPECT_EQ(LocalPrefsUtil::Sort::ReceivePresentHistoryBoxFilterByType.Get(), 0);
}

TEST_F(PresentReceive, ObjesOfOneGradeGoByCategoryWhicheverWayTheGradesRun) {
  // A mine obje with the lower id, a farm one with the higher, and one grade above both.
  HoldThreeObjesInTheSharedGarden();
  LocalPrefsUtil::Sort::SendPresentObjeOrderByType.Set(static_cast<int>(OrderByType::id));
  LocalPrefsUtil::Sort::SendPresentObjeIsAscendingOrder.Set(false);
  PresentDialogFactory::Create({.shareUserId = kRen, .targetUserGardenId = 200, .sentCount = 0}).Subscribe();
  Advance(0.6);
  Tap("=Obje");
  Advance(0.4);
  const auto y = [this](const char* name) { return Look(name).at(0).rect.Center().y; };
  // The canvas counts y upwards: the first row stands highest.
  EXPECT_GT(y("=Teapot Cottage"), y("=Rose Hourglass"));
  EXPECT_GT(y("=Rose Hourglass"), y("=Gem Cart"));
}

// Each tab sorts by its own grade, the obje tab by the grade an obje came with. An order that is not in the tab's
// cycle, such as the avatar items' grade kept for the obje tab, goes by the item id like any other.
TEST_F(PresentReceive, AnOrderOutsideTheTabsCycleGoesByTheItemId) {
  HoldThreeObjesInTheSharedGarden();
  const struct {
    OrderByType order;
    std::vector<std::string> rows;  // From the top.
  } cases[] = {
      {OrderByType::initialGrade, {"=Rose Hourglass", "=Gem Cart", "=Teapot Cottage"}},
      {OrderByType::grade, {"=Rose Hourglass", "=Teapot Cottage", "=Gem Cart"}},
  };
  for (const auto& c : cases) {
    LocalPrefsUtil::Sort::SendPresentObjeOrderByType.Set(static_cast<int>(c.order));
    LocalPrefsUtil::Sort::SendPresentObjeIsAscendingOrder.Set(false);
    PresentDialogFactory::Create({.shareUserId = kRen, .targetUserGardenId = 200, .sentCount = 0}).Subscribe();
    Advance(0.6);
    Tap("=Obje");
    Advance(0.4);
    // The canvas counts y upwards: the first row stands highest.
    const auto y = [this](const std::string& name) { return Look(name).at(0).rect.Center().y; };
    for (size_t n = 1; n < c.rows.size(); ++n)
      EXPECT_GT(y(c.rows[n - 1]), y(c.rows[n])) << ToString(c.order) << ": " << c.rows[n - 1] << " above " << c.rows[n];
    UIManager::CloseDialog(true);
    Advance(0.4);
  }
}

// The direction toggle is bound with the value it shows, and so stores it for the tab that opens; the other tab's
// direction is stored only when it is changed.
TEST_F(PresentReceive, OpeningStoresTheDirectionOfTheTabShown) {
  HoldThreeObjesInTheSharedGarden();
  const auto isStored = [](const LocalPrefsUtil::FlagKey& key) {
    return Device::Settings().HasKey(LocalPrefsUtil::FullKey(key.Name()));
  };
  ASSERT_FALSE(isStored(LocalPrefsUtil::Sort::SendPresentAvatarIsAscendingOrder));
  PresentDialogFactory::Create({.shareUserId = kRen, .targetUserGardenId = 200, .sentCount = 0}).Subscribe();
  Advance(0.6);
  EXPECT_TRUE(isStored(LocalPrefsUtil::Sort::SendPresentAvatarIsAscendingOrder));
  EXPECT_FALSE(LocalPrefsUtil::Sort::SendPresentAvatarIsAscendingOrder.Get());
  EXPECT_FALSE(isStored(LocalPrefsUtil::Sort::SendPresentObjeIsAscendingOrder));
}

// A row gives the count held as a plain number, the row's number and not the icon's "x" count.
TEST_F(PresentReceive, ARowGivesTheCountHeldAsAPlainNumber) {
  HoldThreeObjesInTheSharedGarden();
  PresentDialogFactory::Create({.shareUserId = kRen, .targetUserGardenId = 200, .sentCount = 0}).Subscribe();
  Advance(0.6);
  Tap("=Obje");
  Advance(0.4);
  EXPECT_EQ(TextOf("present_select_scroll_item/itemNum"), "2");
  Shot("present_select_obje_rows");
}

// With nothing to give, the list says so in a row of its own where the first row would stand.
TEST_F(PresentReceive, AnEmptyListSaysSoInARowAtItsTop) {
  HoldThreeObjesInTheSharedGarden();
  PresentDialogFactory::Create({.shareUserId = kRen, .targetUserGardenId = 200, .sentCount = 0}).Subscribe();
  Advance(0.6);
  ASSERT_FALSE(Sees("present_select_scroll_item")) << "no avatar item is held";
  const Rect list = Look("present_dialog/list").at(0).rect;
  const Rect note = Look("present_dialog/[NO_PRESENT_ITEM]").at(0).rect;
  // The canvas counts y upwards.
  EXPECT_LT(list.y + list.height - note.Center().y, 150) << "the note's centre lies below the list's top edge";
  EXPECT_GT(list.height, 600) << "a note in the middle would lie far lower";
  Shot("present_select_empty");
}

// The confirmation sends one piece, whatever is held, and shows its price; at the day's limit the OK is greyed out,
// and an obje carries its caution. Closing answers nothing.
TEST_F(PresentReceive, TheConfirmationReportsOnePieceAndShowsTheDaysLimit) {
  UserDataInfo& data = ApplicationContext::UserData();
  data.user.emplace().id = 10;
  data.userDetail.emplace().vipLevel = 0;  // Five presents a day.
  auto hair = std::make_shared<UserAvatarEquipmentInfo>();
  hair->id = 7;
  hair->avatarEquipmentId = 1007;
  hair->num = 5;
  const struct {
    int sentCount;
    bool isObje;
    bool isOk;
    bool isGreyedOut;
  } cases[] = {{2, false, true, false}, {5, true, false, true}, {4, true, true, false}};
  for (const auto& c : cases) {
    const auto answers = Record(SendPresentDialogFactory::Create(
        {.userItem = hair, .shareUserId = kRen, .sentCount = c.sentCount, .isObje = c.isObje}));
    Advance(0.6);
    EXPECT_EQ(TextOf("send_present_dialog/commentText"), Text("[SEND_PRESENT_CONFIRM_CONTENT]", "Ray"));
    EXPECT_EQ(TextOf("send_present_dialog/sentCountText"), Format("{0}/5", c.sentCount));
    EXPECT_EQ(TextOf("send_present_dialog/costText"), "300") << "the coins that go with the present";
    EXPECT_EQ(Sees("send_present_dialog/okButtonGrayOutPanel"), c.isGreyedOut) << c.sentCount;
    EXPECT_EQ(Sees("send_present_dialog/cautionTextPanel"), c.isObje) << c.sentCount;
    Shot(Format("send_present_{0}_{1}", c.sentCount, c.isObje));
    Tap(c.isOk ? "send_present_dialog/okButton" : "send_present_dialog/closeButton");
    Advance(0.6);
    EXPECT_FALSE(Sees("send_present_dialog"));
    if (c.isOk) {
      ASSERT_EQ(answers->size(), 1u);
      EXPECT_EQ(answers->front().num, 1) << "one piece of the five held";
    } else {
      EXPECT_THAT(*answers, testing::IsEmpty());
    }
  }
}

// The list is as tall as its rows, so no band is left empty below them.
TEST_F(PresentReceive, TheConfirmationAndTheReceiptAreAsTallAsTheirRows) {
  UserDataInfo& data = ApplicationContext::UserData();
  data.user.emplace().id = 10;
  data.userDetail.emplace().vipLevel = 0;
  const auto hair = std::make_shared<UserAvatarEquipmentInfo>();
  hair->id = 7;
  hair->avatarEquipmentId = 1007;
  hair->num = 5;
  const struct {
    const char* dialog;
    const char* row;
    Observable<Unit> open;
  } cases[] = {
      {"send_present_dialog", "send_present_scroll_item",
       SendPresentDialogFactory::Create({.userItem = hair, .shareUserId = kRen, .sentCount = 2}).AsUnit()},
      {"present_receive_dialog", "scroll_item",
       PresentReceiveDialogFactory::Create({.shareUserId = kRen, .rewardItemList = items}).AsUnit()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog);
    c.open.Subscribe();
    Advance(0.6);
    const Rect list = Look(std::string(c.dialog) + "/list").at(0).rect;
    float top = list.y + list.height, bottom = list.y;
    for (const Sighting& row : Look(c.row)) {
      top = std::min(top, row.rect.y);
      bottom = std::max(bottom, row.rect.y + row.rect.height);
    }
    ASSERT_LT(top, bottom);
    EXPECT_LT(list.height - (bottom - top), 40) << "room left empty in the list";
    UIManager::CloseDialog(true);
    Advance(0.4);
  }
}

// Twin buns go with 300 coins. Short of them the buns leave the list, and nothing else of the dialog changes: the
// caution panel is the obje tab's, and the avatar tab has no word of its own on what is left out.
TEST_F(PresentReceive, APresentThatCostsMoreCoinsThanAreHeldIsLeftOut) {
  UserDataInfo& data = ApplicationContext::UserData();
  data.user.emplace().id = 10;
  data.userDetail.emplace().name = "Mio";
  data.userGardenList = {UserGardenInfo{.id = 200, .shareUserId = kRen}};
  UserAvatarEquipmentInfo hair;
  hair.id = 7;
  hair.avatarEquipmentId = 1007;
  hair.num = 2;
  data.userAvatarEquipmentList = {hair};
  UserPropertyInfo coins;
  coins.propertyId = PropertyType::Coin;
  InEachLanguage([&](InAppLanguage language) {
    std::map<int, std::vector<std::string>> words;
    for (const int held : {299, 300}) {
      coins.num = held;
      data.userPropertyList = {coins};
      PresentDialogFactory::Create({.shareUserId = kRen, .targetUserGardenId = 200}).Subscribe();
      Advance(0.6);
      EXPECT_EQ(Sees("present_select_scroll_item"), held >= 300) << held;
      if (held < 300) {
        Shot(Format("present_select_short_of_coins_{0}", language));
        EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
      }
      for (const Sighting& seen : Look())
        if (seen.view == "present_dialog" && !seen.text.empty()) words[held].push_back(seen.text);
      UIManager::CloseDialog(true);
      Advance(0.4);
    }
    // An empty list says so in its own words.
    std::erase(words[299], Text("[NO_PRESENT_ITEM]"));
    EXPECT_EQ(words[299], words[300]);
  });
}

TEST_F(PresentReceive, PresentDialogsFitTheirTextsInFourLanguages) {
  UserDataInfo& data = ApplicationContext::UserData();
  data.user.emplace().id = 10;
  data.userDetail.emplace().name = "Mio";
  UserGardenInfo shared;
  shared.id = 200;
  shared.shareUserId = kRen;
  data.userGardenList = {shared};
  UserPropertyInfo coins;
  coins.propertyId = PropertyType::Coin;
  coins.num = 5000;
  data.userPropertyList = {coins};
  UserAvatarEquipmentInfo hair;
  hair.id = 7;
  hair.avatarEquipmentId = 1007;
  hair.num = 2;
  data.userAvatarEquipmentList = {hair};
  InEachLanguage([&](InAppLanguage language) {
    const std::pair<const char*, Observable<Unit>> dialogs[] = {
        {"select",
         PresentDialogFactory::Create({.shareUserId = kRen, .targetUserGardenId = 200, .sentCount = 5}).AsUnit()},
        // A row of a present sent before carries its badge beside the grade, and its button stays whole.
        {"select_sent_before",
         PresentDialogFactory::Create(
             {.shareUserId = kRen,
              .targetUserGardenId = 200,
              .sentCount = 1,
              .sentUserPresentHistoryList = {{.itemType = ItemType::AvatarEquipment, .itemId = 1007}}})
             .AsUnit()},
        {"confirm", SendPresentDialogFactory::Create({.userItem = std::make_shared<UserAvatarEquipmentInfo>(hair),
                                                      .shareUserId = kRen,
                                                      .sentCount = 2,
                                                      .isObje = true})
                        .AsUnit()},
        {"receive", PresentReceiveDialogFactory::Create({.shareUserId = kRen, .rewardItemList = items}).AsUnit()},
        // The notice of a partner's present, which says where it waits.
        {"arrived",
         NotificationWithThumbnailDialogFactory::Create(
             {.shareUserId = kRen,
              .title = Text("[NOTICE]"),
              .getContentTextFunc = [](const std::string& name) { return Text("[PRESENT_GET_CONTENT]", name); }})
             .AsUnit()},
        {"box", PresentBoxDialogFactory::Create({}).AsUnit()},
        {"history",
         PresentHistoryBoxDialogFactory::Create({.userPresentHistoryList = {{.itemType = ItemType::AvatarEquipment,
                                                                             .itemId = 1007,
                                                                             .sentTime = QenEnv::Now()}}})
             .AsUnit()},
    };
    for (const auto& [name, dialog] : dialogs) {
      dialog.Subscribe();
      Advance(0.6);
      Shot(Format("present_{0}_{1}", name, language));
      EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << name << " " << static_cast<int>(language);
      const auto rows = Look("present_select_scroll_item");
      const auto buttons = Look("present_select_scroll_item/button");
      if (!rows.empty() && !buttons.empty()) {
        const Rect row = rows.front().rect, button = buttons.front().rect;
        EXPECT_LE(button.x + button.width, row.x + row.width) << name << " " << static_cast<int>(language);
      }
      UIManager::CloseDialog(true);
      Advance(0.4);
    }
  });
}

}  // namespace
}  // namespace velmora
