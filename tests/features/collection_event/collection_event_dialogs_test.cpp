// The collection event's bonus detail and result dialogs.
#include "base/format.h"
#include "features/collection_event/collection_event_bonus_detail_dialog.h"
#include "features/collection_event/collection_event_result_dialog.h"
#include "rules/item.h"
#include "services/core/other_users.h"
#include "tests/support/interface_test.h"
#include "tests/support/profiles.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

using Coefficient = CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo;

// Checks how bonus pieces become sorted rows and a capped total, first through the plain functions
// and then on the detail dialog, and checks the result dialog by itself. Piece makes one
// coefficient entry; the fixture's five entries feed both the function test and the detail dialog,
// so changing a number there shifts the expectations of both. Each dialog test opens its dialog
// anew in four languages and closes it before the next round.
Coefficient Piece(int64_t id, int64_t box, float bonus, bool isValid) {
  return {.avatarEquipmentId = id, .gachaBoxId = box, .coefficientFloat = bonus, .isValid = isValid};
}

class CollectionEventDialogs : public InterfaceTest {
 protected:
  // User 10 is set as user data, as the current user id and in the profile cache before a dialog
  // opens; the ranking row of the result test carries the same id.
  CollectionEventDialogs() {
    UserDataInfo& me = ApplicationContext::UserData();
    me = ProfileOf(10, "Aki");
    me.userCurrency.emplace();
    ApplicationContext::SetUserId(10);
    UserDataCacheManager::Set(ProfileOf(10, "Aki"));
  }

  // Pieces 1001 and 1002 lie in both boxes with different values, so an entry is told by piece and
  // box together: 1001 is worn as an entry of box 1 and not as one of box 2.
  const std::vector<Coefficient> pieces = {Piece(1001, 2, 5.5f, false), Piece(1002, 1, 2.0f, false),
                                           Piece(1003, 2, 1.5f, true), Piece(1001, 1, 60.0f, true),
                                           Piece(1002, 2, 9.0f, false)};
};

TEST_F(CollectionEventDialogs, BonusRowsPutWornPiecesFirstAndTheTotalStopsAtTheCap) {
  // Box 2 holds 1001 with 5.5 and 1002 with 9, both not worn, and 1003 with 1.5, worn. The worn
  // piece leads despite the smallest bonus, then 9 stands before 5.5.
  const auto rows = CollectionEventBonusRows(pieces, 2);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].avatarEquipmentId, 1003) << "worn first";
  EXPECT_EQ(rows[1].avatarEquipmentId, 1002) << "then the larger bonus";
  EXPECT_EQ(rows[2].avatarEquipmentId, 1001);
  // The total adds the worn pieces of both boxes, 1.5 + 60 = 61.5, and leaves the others out. A
  // cap of 100 lets that through, a cap of 50 cuts it to 50, and an empty list gives 0.
  EXPECT_FLOAT_EQ(CollectionEventTotalBonus(pieces, 100), 61.5f);
  EXPECT_FLOAT_EQ(CollectionEventTotalBonus(pieces, 50), 50.0f);
  EXPECT_FLOAT_EQ(CollectionEventTotalBonus({}, 50), 0.0f);
}

TEST_F(CollectionEventDialogs, TheBonusDetailOpensOnTheWornBoxAndSwitchesBoxByBanner) {
  CollectionEventBonusDetailDialogRequest request{.mainEffectAvatarEquipmentCoefficientList = pieces};
  // Both boxes carry banner id 11, yet two banner items are expected below: there is one for each
  // box, not one for each banner id.
  request.gachaBoxList = {{.id = 1, .bannerId = 11}, {.id = 2, .bannerId = 11}};
  for (const InAppLanguage language : {InAppLanguage::Japanese, InAppLanguage::Korean,
                                       InAppLanguage::TraditionalChinese, InAppLanguage::CanadianEnglish}) {
    LanguageUtil::SetTempInAppLanguage(language);
    CollectionEventBonusDetailDialogFactory::Create(request).Subscribe();
    Advance(0.5);
    Shot(Format("collection_event_bonus_detail_{0}", language));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    UIManager::CloseDialog(true);
    Advance(0.4);
  }
  CollectionEventBonusDetailDialogFactory::Create(request).Subscribe();
  Advance(0.5);
  EXPECT_EQ(TextOf("totalBonusText"), "61.5%");
  EXPECT_EQ(TextOf("numText"), "2");
  // Box 2 has three pieces and box 1 has two, so the number of bonus texts tells which box is
  // open. The first worn entry is 1003 of box 2, although box 1 is listed first and holds the
  // larger worn bonus.
  EXPECT_EQ(Look("bonusText").size(), 3u) << "the first worn piece lies in box 2";
  const auto banners = Look("collection_event_gacha_banner_scroll_item");
  ASSERT_EQ(banners.size(), 2u);
  // Both banners have the same view name, which could not tell them apart, so the tap goes to the
  // centre of the first one's rectangle.
  Tap("@" + Format("{0},{1}", banners[0].rect.Center().x, banners[0].rect.Center().y));
  Advance(0.3);
  EXPECT_EQ(Look("bonusText").size(), 2u);
  EXPECT_EQ(TextOf("totalBonusText"), "61.5%") << "the header stays";
}

TEST_F(CollectionEventDialogs, TheResultNamesTheEventOfTheRequest) {
  CollectionEventResultDialogRequest request;
  request.collectionEventId = 1;
  request.collectionEventRanking = CollectionEventRankingInfo{.groupId = 3, .rank = 2, .userId = 10, .point = 4200};
  request.userItemList =
      ItemUtil::CreateUserItemInfo(std::vector<ItemMI>{{.itemType = ItemType::Currency, .itemId = 1, .num = 100}});
  for (const InAppLanguage language : {InAppLanguage::Japanese, InAppLanguage::Korean,
                                       InAppLanguage::TraditionalChinese, InAppLanguage::CanadianEnglish}) {
    LanguageUtil::SetTempInAppLanguage(language);
    const auto answers = Record(CollectionEventResultDialogFactory::Create(request));
    Advance(0.5);
    Shot(Format("collection_event_result_{0}", language));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    // The event's name is written out in English, so it is compared in that round alone. The
    // request carries no name, just the event's id 1.
    if (language == InAppLanguage::CanadianEnglish) {
      EXPECT_EQ(TextOf("eventNameText"), "Harvest Festival");
      EXPECT_EQ(TextOf("groupText"), "3");
      EXPECT_TRUE(Sees("=4200"));
    }
    UIManager::CloseDialog(true);
    Advance(0.4);
  }
}

}  // namespace
}  // namespace velmora
