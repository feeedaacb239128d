#include <gmock/gmock.h>

#include "base/format.h"
#include "features/coax/coax_box_dialog.h"
#include "features/coax/coax_send_confirm_dialog.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/controls.h"
#include "prefs/coax.h"
#include "prefs/sort.h"
#include "records/records_hooks.h"
#include "rules/coax_unit.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/util/sort_choices.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "tests/support/profiles.h"

namespace velmora {
namespace {

constexpr int64_t kRen = 20;
constexpr int64_t kGardenId = 7;
// Box 1 yields the cardigan, the braids and the overalls; box 2 the twin buns.
constexpr int64_t kMeadow = 1, kBerry = 2, kBygone = 7;
constexpr int64_t kCardigan = 2007, kBraids = 1008, kOveralls = 2009, kBuns = 1007;

UserCoaxInfo Coax(int64_t id, CoaxType type, int64_t boxId, int64_t itemId) {
  return {.id = id,
          .userGardenId = kGardenId,
          .shareUserId = kRen,
          .coaxType = type,
          .gachaBoxId = boxId,
          .itemType = ItemType::AvatarEquipment,
          .itemId = itemId};
}

GachaBoxInfo Box(int64_t id, int displayOrder, DateTime endDate = {}) {
  GachaBoxInfo box{.id = id, .type = GachaBoxType::Avatar, .bannerId = id, .displayOrder = displayOrder};
  box.openingCondition.endDate = endDate;
  return box;
}

class CoaxBox : public InterfaceTest {
 protected:
  CoaxBox() {
    UserDataCacheManager::Set(ProfileOf(kRen, "Ren"));
    UserDataInfo& data = ApplicationContext::UserData();
    data.userDetail.emplace().vipLevel = 0;
    data.userGardenList.push_back({.id = kGardenId, .shareUserId = kRen});
    boxes = {Box(kBerry, 2), Box(kMeadow, 1), Box(kBygone, 0, QenEnv::Now().AddDays(-1))};
  }

  std::shared_ptr<std::vector<CoaxBoxDialogResponse>> Open(CoaxBoxTabType tab) {
    auto answers = Record(CoaxBoxDialogFactory::Create(
        {.shareUserId = kRen, .initialTabType = tab, .userCoaxList = coaxes, .gachaBoxList = boxes}));
    Advance(0.6);
    return answers;
  }

  std::vector<std::string> RowNames() {
    std::vector<std::string> names;
    for (const auto& row : Look("coax_box_avatar_equipment_scroll_item/itemName")) names.push_back(row.text);
    return names;
  }

  static std::string NameOf(int64_t equipmentId) {
    return GetMasterOf<AvatarEquipmentMB>().Require(equipmentId).name();
  }

  static void Own(int64_t equipmentId, int num, std::vector<int64_t> owners = {}) {
    UserAvatarEquipmentInfo owned;
    owned.id = equipmentId;
    owned.avatarEquipmentId = equipmentId;
    owned.num = num;
    owned.ownerUserIdList = std::move(owners);
    ApplicationContext::UserData().userAvatarEquipmentList.push_back(owned);
  }

  std::vector<UserCoaxInfo> coaxes = {
      Coax(1, CoaxType::Present, kMeadow, kCardigan), Coax(2, CoaxType::Present, kMeadow, kBraids),
      Coax(3, CoaxType::Present, kBerry, kBuns), Coax(4, CoaxType::Wear, kMeadow, kOveralls),
      Coax(5, CoaxType::Present, kBygone, kBuns)};
  std::vector<GachaBoxInfo> boxes;
};

TEST_F(CoaxBox, ShowsTheFirstBoxFinestFirstAndMarksOnlyWhatIsNew) {
  Open(CoaxBoxTabType::Present);
  // The box that has closed is left out; the others stand in their display order.
  const auto banners = Look("bannerImage");
  ASSERT_EQ(banners.size(), 2u);
  EXPECT_THAT(banners[0].picture, testing::EndsWith(Format("/{0}", kMeadow)));
  EXPECT_THAT(banners[1].picture, testing::EndsWith(Format("/{0}", kBerry)));
  EXPECT_THAT(RowNames(), testing::ElementsAre(NameOf(kBraids), NameOf(kCardigan)));
  const auto badges = [this] { return Look("badge").size(); };
  // Both tabs (a new request of the current kind in another box, and a new one to wear), the second banner and the
  // two rows.
  EXPECT_EQ(badges(), 5u);
  Shot("coax_box_present");
  std::vector<CoaxUnit> seen = LocalPrefsUtil::Coax::ReceivedCoaxUnitList(kGardenId).Get();
  EXPECT_THAT(seen,
              testing::UnorderedElementsAre(CoaxUtil::CreateCoaxUnit(coaxes[0]), CoaxUtil::CreateCoaxUnit(coaxes[1])));

  Tap("=" + Text("[COAX_BOX_TAB_WEAR]"));
  Advance(0.4);
  EXPECT_THAT(RowNames(), testing::ElementsAre(NameOf(kOveralls)));
  EXPECT_EQ(TextOf("coax_box_avatar_equipment_scroll_item/actionButton"), Text("[CHANGE_CLOTHES]"));
  Tap("=" + Text("[COAX_BOX_TAB_PRESENT]"));
  Advance(0.4);
  // Only the twin buns are still new: the present tab's badge, the second banner's and no row's.
  EXPECT_EQ(badges(), 2u);
  const Rect berry = Look("bannerImage")[1].rect;
  Tap(Format("@{0},{1}", berry.x + 60, berry.Center().y));
  Advance(0.4);
  EXPECT_THAT(RowNames(), testing::ElementsAre(NameOf(kBuns)));
  Tap("coax_box_dialog/closeButton");
  Advance(0.4);

  // Everything that can be shown has been seen now.
  coaxes.pop_back();
  auto answers = Open(CoaxBoxTabType::Present);
  EXPECT_EQ(badges(), 0u);
  Tap("coax_box_dialog/closeButton");
  Advance(0.4);
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_EQ(answers->front().resultType, CoaxBoxDialogResultType::Finish);
  EXPECT_FALSE(answers->front().userCoax);
}

// The banners are listed anew on a tab change where they were scrolled to: only the rows start again.
TEST_F(CoaxBox, TheBannersKeepTheirPlaceWhenListedAnew) {
  coaxes.clear();
  boxes.clear();
  for (int64_t box = 1; box <= 8; ++box) {
    boxes.push_back(Box(box, static_cast<int>(box)));
    coaxes.push_back(Coax(box, CoaxType::Present, box, kCardigan));
    coaxes.push_back(Coax(box + 10, CoaxType::Wear, box, kOveralls));
  }
  Open(CoaxBoxTabType::Present);
  const ScrollView banners(Widget(SceneObject::FindByName("coax_box_dialog")).Find("bannerList"));
  ASSERT_GT(banners.ScrollRange().x, 300);
  banners.ScrollTo({300, 0});
  Advance(0.1);
  Tap("=" + Text("[COAX_BOX_TAB_WEAR]"));
  Advance(0.4);
  EXPECT_FLOAT_EQ(banners.Scrolled().x, 300);
}

TEST_F(CoaxBox, CountsWhatCanBeGivenAndGreysOutTheRest) {
  // Three copies, two of them given by others, one worn: none to give.
  Own(kBraids, 3, {0, 12, 15});
  UserAvatarDeckInfo deck;
  deck.hairId = kBraids;
  ApplicationContext::UserData().userAvatarDeckList.push_back(deck);
  Own(kCardigan, 2);
  Open(CoaxBoxTabType::Present);
  const auto counts = Look("coax_box_avatar_equipment_scroll_item/itemNum");
  const auto greyOuts = Look("actionButtonGrayOutPanel");
  ASSERT_EQ(counts.size(), 2u);
  EXPECT_EQ(counts[0].text, "0");
  EXPECT_EQ(counts[1].text, "2");
  EXPECT_EQ(greyOuts.size(), 1u);
  EXPECT_EQ(TextOf("possessHeadingText"), Text("[PRESENTABLE_NUM]"));
  Tap("coax_box_dialog/closeButton");
  Advance(0.4);

  ApplicationContext::UserData().userAvatarDeckList.clear();
  Open(CoaxBoxTabType::Present);
  EXPECT_EQ(Look("coax_box_avatar_equipment_scroll_item/itemNum")[0].text, "1");
  EXPECT_TRUE(Look("actionButtonGrayOutPanel").empty());
}

TEST_F(CoaxBox, TheFilterNarrowsTheRowsAndIsKept) {
  Own(kCardigan, 2);
  Own(kBraids, 1);
  Open(CoaxBoxTabType::Present);
  const std::pair<FilterByType, std::vector<std::string>> steps[] = {
      {FilterByType::Possess, {NameOf(kBraids), NameOf(kCardigan)}},
      {FilterByType::ManyPossess, {NameOf(kCardigan)}},
      {FilterByType::None, {NameOf(kBraids), NameOf(kCardigan)}},
  };
  for (const auto& [filter, names] : steps) {
    Tap("filterButton");
    Advance(0.2);
    EXPECT_EQ(static_cast<FilterByType>(LocalPrefsUtil::Sort::CoaxBoxFilterByType.Get()), filter);
    EXPECT_EQ(TextOf("filterText"), FilterByTypeExtends::Name(filter));
    EXPECT_EQ(RowNames(), names);
  }
  // What nobody owns under a filter that asks for owned pieces.
  Tap("=" + Text("[COAX_BOX_TAB_WEAR]"));
  Tap("filterButton");
  Advance(0.2);
  EXPECT_TRUE(RowNames().empty());
  EXPECT_TRUE(Sees("[NO_SHOWABLE_COAX_BOX]"));
}

// A tap on another box's banner asks again of that banner's badge alone: the banner left keeps its badge hidden, even
// with requests in its box that the filter kept from being seen.
TEST_F(CoaxBox, ATappedBannerAloneAsksAgainOfItsBadge) {
  Own(kCardigan, 1);
  LocalPrefsUtil::Sort::CoaxBoxFilterByType.Set(static_cast<int>(FilterByType::Possess));
  Open(CoaxBoxTabType::Present);
  const auto bannerBadges = [this] { return Look("coax_send_avatar_equipment_scroll_item/badge").size(); };
  ASSERT_THAT(RowNames(), testing::ElementsAre(NameOf(kCardigan)));
  EXPECT_EQ(bannerBadges(), 1u) << "the second box's";
  const Rect berry = Look("bannerImage")[1].rect;
  Tap(Format("@{0},{1}", berry.x + 60, berry.Center().y));
  Advance(0.4);
  Shot("coax_box_second_banner");
  EXPECT_TRUE(RowNames().empty());
  EXPECT_EQ(bannerBadges(), 0u) << "the first box's banner was asked again";
  // A tap on the banner of the box on show changes nothing: no banner is asked again.
  Tap(Format("@{0},{1}", berry.x + 60, berry.Center().y));
  Advance(0.4);
  Shot("coax_box_banner_on_show_tapped");
  EXPECT_EQ(bannerBadges(), 0u) << "a tap on the box on show asked the banners again";
  EXPECT_TRUE(RowNames().empty()) << "the box on show is still the second";
}

// A box that ends while the box is open is gone from the boxes worked out at the next tap, but its banner still
// stands: the tapped banner is the one that is ringed, not the one standing where the tapped box now comes in the list.
TEST_F(CoaxBox, TheTappedBannerIsRingedAfterAnEarlierBoxHasEnded) {
  const DateTime opened = QenEnv::Now();
  boxes = {Box(kMeadow, 1, opened.AddHours(1)), Box(kBerry, 2)};
  Open(CoaxBoxTabType::Present);
  RecordsHooks().serverNow = [opened] { return opened.AddHours(2); };
  const Rect berry = Look("bannerImage")[1].rect;
  Tap(Format("@{0},{1}", berry.x + 60, berry.Center().y));
  Advance(0.4);
  Shot("coax_box_banner_after_an_ended_box");
  EXPECT_THAT(RowNames(), testing::ElementsAre(NameOf(kBuns)));
  const std::vector<Widget> rings = Widget(SceneObject::FindByName("coax_box_dialog")).FindAll("bannerToggle");
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_FALSE(Toggle(rings[0]).IsOn()) << "the ended box's banner";
  EXPECT_TRUE(Toggle(rings[1]).IsOn()) << "the tapped banner";
}

TEST_F(CoaxBox, WithoutAGardenSharedWithThePartnerNothingIsShown) {
  ApplicationContext::UserData().userGardenList.clear();
  Open(CoaxBoxTabType::Wear);
  EXPECT_TRUE(Look("coax_send_avatar_equipment_scroll_item").empty());
  EXPECT_TRUE(RowNames().empty());
  EXPECT_EQ(Look("[NO_COAX_BOX]").size(), 2u);
  Shot("coax_box_empty");
  EXPECT_TRUE(Look("badge").empty());
}

TEST_F(CoaxBox, TheGachaAndWearButtonsCloseWithTheirRequest) {
  const std::pair<CoaxBoxTabType, const char*> buttons[] = {{CoaxBoxTabType::Present, "gachaButton"},
                                                            {CoaxBoxTabType::Wear, "actionButton"}};
  const CoaxBoxDialogResultType expected[] = {CoaxBoxDialogResultType::MoveToGacha,
                                              CoaxBoxDialogResultType::MoveToAvatar};
  Own(kOveralls, 1);
  for (int index = 0; index < 2; ++index) {
    auto answers = Open(buttons[index].first);
    Tap(Format("coax_box_avatar_equipment_scroll_item/{0}", buttons[index].second));
    Advance(0.4);
    ASSERT_EQ(answers->size(), 1u);
    EXPECT_EQ(answers->front().resultType, expected[index]);
    ASSERT_TRUE(answers->front().userCoax);
    EXPECT_EQ(answers->front().userCoax->id, index == 0 ? 2 : 4);
  }
}

TEST_F(CoaxBox, TheConfirmationOfAWishSaysHowManyTheAskerHolds) {
  Own(kCardigan, 2);
  for (const int64_t piece : {kCardigan, kBraids}) {
    CoaxSendConfirmDialogFactory::Create({.shareUserId = kRen,
                                          .shareUserName = "Ren",
                                          .gachaBox = boxes[1],
                                          .avatarEquimpentList = {&GetMasterOf<AvatarEquipmentMB>().Require(piece)}})
        .Subscribe();
    Advance(0.6);
    EXPECT_EQ(TextOf("coax_avatar_equipment_scroll_item/itemNum"), piece == kCardigan ? "2" : "0");
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    Shot("coax_send_confirm_count");
    Tap("coax_send_confirm_dialog/closeButton");
    Advance(0.4);
  }
}

TEST_F(CoaxBox, FitsItsTextsInFourLanguages) {
  Own(kCardigan, 2);
  // A box with a term to the minute, the longest line of a row.
  boxes[1].openingCondition.startDate = {2024, 12, 31, 15, 0};
  boxes[1].openingCondition.endDate = {2099, 12, 30, 15, 0};
  InEachLanguage([&](InAppLanguage language) {
    Open(CoaxBoxTabType::Present);
    Shot(Format("coax_box_{0}", language));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    const Rect list = Look("coax_box_dialog/equipmentList").at(0).rect;
    for (const Sighting& button : Look("coax_box_avatar_equipment_scroll_item/deleteButton")) {
      EXPECT_LE(button.rect.x + button.rect.width, list.x + list.width) << "the buttons stay on the card";
    }
    Tap("coax_box_dialog/closeButton");
    Advance(0.4);
  });
}

}  // namespace
}  // namespace velmora
