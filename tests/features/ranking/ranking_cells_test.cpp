// The rows of rankings: places, medals, score lines, reward bands and the table of a ranking's rewards.
#include "features/profile/profile_other_user_dialog.h"
#include "features/ranking/ranking_reward_dialog.h"
#include "features/ranking/ranking_scroll_item.h"
#include "services/core/other_users.h"
#include "tests/support/interface_test.h"
#include "tests/support/profiles.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

// Builds ranking rows and the reward table on the test screen and compares their texts, medals and
// visible parts with what each place, score or pair should give. Tests take a row from Row(), call
// its setters, then read either the row's own text accessors or, after Advance has let time pass,
// what is on screen. Faces are given profiles that already sit in UserDataCacheManager. Where
// wording matters, the language is set before the call that makes the text.
class RankingCells : public InterfaceTest {
 protected:
  // The own id is written both into the user data and into ApplicationContext, and the two must
  // agree. The optional parts are emplaced before anything is stored in them.
  RankingCells() {
    UserDataInfo& me = ApplicationContext::UserData();
    me.user.emplace().id = kMe;
    me.userDetail.emplace().name = "Aki";
    me.userCurrency.emplace();
    ApplicationContext::SetUserId(kMe);
  }

  static UserDataInfo Profile(int64_t userId, std::string name) {
    UserDataInfo profile = ProfileOf(userId, std::move(name));
    // Known already, so that no face needs a server.
    UserDataCacheManager::Set(profile);
    return profile;
  }

  // Creates the row on its own, with no ranking dialog around it, and lets 0.1 seconds pass before
  // handing it over.
  std::shared_ptr<RankingScrollItem> Row() {
    auto row = UIManager::CreateContent<RankingScrollItem>();
    Advance(0.1);
    return row;
  }

  static constexpr int64_t kMe = 10;
};

TEST_F(RankingCells, ThePlaceGetsAMedalOnlyOnThePodium) {
  const auto row = Row();
  // One row takes the ranks in turn, so 4 straight after 3 also proves that the earlier medal is
  // taken away. 0 and -1 hold the lower edge of the podium as 4 holds the upper one.
  const std::pair<int, const char*> cases[] = {
      {0, ""}, {1, "Icon/medal_1"}, {2, "Icon/medal_2"}, {3, "Icon/medal_3"}, {4, ""}, {-1, ""}};
  for (const auto& [rank, medal] : cases) {
    row->SetRank(rank);
    EXPECT_EQ(row->rankImage(), medal) << rank;
  }
}

// Every language puts its word for a place after the number, and after " - " for a place not yet taken; English has
// none to write, and its word draws nothing.
TEST_F(RankingCells, APlaceIsItsNumberAndTheWordForAPlace) {
  const auto row = Row();
  // U+200B is the zero-width space: the English text looks like the bare number but is one
  // character longer, so comparing with "12" alone would fail. 21 is here because an English
  // ordinal would end in "st", and none is written.
  const std::tuple<InAppLanguage, int, const char*> cases[] = {{InAppLanguage::CanadianEnglish, 0, " - \u200b"},
                                                               {InAppLanguage::CanadianEnglish, 1, "1\u200b"},
                                                               {InAppLanguage::CanadianEnglish, 12, "12\u200b"},
                                                               {InAppLanguage::CanadianEnglish, 21, "21\u200b"},
                                                               {InAppLanguage::Japanese, 12, "12位"},
                                                               {InAppLanguage::Japanese, 0, " - 位"},
                                                               {InAppLanguage::Korean, 1, "1위"},
                                                               {InAppLanguage::TraditionalChinese, 3, "3名"}};
  for (const auto& [language, rank, text] : cases) {
    LanguageUtil::SetTempInAppLanguage(language);
    row->SetRank(rank);
    EXPECT_EQ(row->rankText(), text) << rank;
  }
}

TEST_F(RankingCells, ScoreLinesFollowTheKindOfRanking) {
  const auto row = Row();
  // The type inside the optional picks the score line, which is why even the missing score below
  // is spelled as an empty optional of GPRankingInfo. A partner's name, when given, is joined to
  // the first with " & ".
  row->SetNameAndDescriptionText("Aki", std::optional(GPRankingInfo{.gp = 4200}), "Mika");
  EXPECT_EQ(row->nameText(), "Aki & Mika");
  EXPECT_EQ(row->descriptionText(), "4200") << "no digit grouping";
  row->SetNameAndDescriptionText("Aki", std::optional<GPRankingInfo>());
  EXPECT_EQ(row->nameText(), "Aki");
  EXPECT_EQ(row->descriptionText(), " - ");

  // Stage 101 is shown by its name, "1-1", not by its id. An id with no stage falls back to the
  // same " - " as a missing score.
  row->SetNameAndDescriptionText("Aki", std::optional(BattleRankingInfo{.battleStageId = 101}));
  EXPECT_EQ(row->descriptionText(), "1-1");
  row->SetNameAndDescriptionText("Aki", std::optional(BattleRankingInfo{.battleStageId = 999999}));
  EXPECT_EQ(row->descriptionText(), " - ") << "a stage unknown here";

  // The fourth argument is the place to catch up with: 1500 - 1200 = 300 points to place 10.
  // Without it only the own points are written.
  const CollectionEventRankingInfo own{.rank = 14, .point = 1200};
  const CollectionEventRankingInfo mark{.rank = 10, .point = 1500};
  row->SetNameAndDescriptionText("Aki", std::optional(own), "", std::optional(mark));
  EXPECT_EQ(row->descriptionText(), "1200 (300 to #10)");
  row->SetNameAndDescriptionText("Aki", std::optional(own), "");
  EXPECT_EQ(row->descriptionText(), "1200");
  // Here the gap is 8 - 5 = 3 to place 1, and the partner's name stays out of the score line.
  row->SetNameAndDescriptionText("Aki", std::optional(OshamasRankingInfo{.point = 5}), "Mika",
                                 std::optional(OshamasRankingInfo{.rank = 1, .point = 8}));
  EXPECT_EQ(row->descriptionText(), "5 (3 to #1)");
  row->SetNameAndDescriptionText("Aki", std::optional(RushEventRankingUserInfo{.point = 77}));
  EXPECT_EQ(row->descriptionText(), "77");
}

TEST_F(RankingCells, APairRowShowsBothFacesAndTheFashionCheck) {
  const auto row = Row();
  row->ShowFashionCheckButton(true);
  row->SetAvatarPanel(Profile(kMe, "Aki"), Profile(21, "Mika"), true);
  Advance(0.2);
  EXPECT_TRUE(Sees("shareUserThumbnailIcon"));
  EXPECT_TRUE(Sees("heartImage"));
  EXPECT_TRUE(Sees("ranking_scroll_item/button"));

  // The same row is used again without its partner. The second face, the heart and the button must
  // all go, although the fashion check was turned on earlier and never turned off.
  row->SetAvatarPanel(Profile(kMe, "Aki"), std::nullopt, true);
  Advance(0.2);
  EXPECT_FALSE(Sees("shareUserThumbnailIcon"));
  EXPECT_FALSE(Sees("heartImage"));
  EXPECT_FALSE(Sees("ranking_scroll_item/button"));
}

TEST_F(RankingCells, AStrangersFaceOpensTheirProfileWithAnOfferOnlyWhenAlone) {
  // User 30 is the one tapped in both passes: alone he has the first face, in a pair the second,
  // hence the two icon names below.
  for (const bool isPair : {false, true}) {
    const auto row = Row();
    const auto stranger = Profile(30, "Ren");
    if (isPair)
      row->SetAvatarPanel(Profile(31, "Sora"), stranger, true);
    else
      row->SetAvatarPanel(stranger, std::nullopt, true);
    Advance(0.2);
    Tap(isPair ? "shareUserThumbnailIcon" : "myThumbnailIcon");
    WaitFor("profile_other_user_dialog");
    EXPECT_EQ(Sees("profile_other_user_dialog/offerButton"), !isPair) << isPair;
    UIManager::CloseDialog(true);
    Advance(0.5);
    // Removes this pass's row, so that the next pass finds only its own icons when it taps by
    // name.
    row->widget().Destroy();
  }
}

TEST_F(RankingCells, RewardBandsReadTheirRangeOfPlaces) {
  struct Case {
    RankingRewardData data;
    const char* english;
    const char* japanese;
  };
  // The first two numbers are the first and last place of the band. Equal ones read as a single
  // place, and the band ending at 1000000 is written without its last place.
  const Case cases[] = {
      {{1, 1}, "1\u200b: rewards", "1位の報酬"},
      {{11, 1000000}, "11\u200b～: rewards", "11位～の報酬"},
      {{4, 10}, "4～10\u200b: rewards", "4～10位の報酬"},
  };
  for (const Case& test : cases) {
    LanguageUtil::SetTempInAppLanguage(InAppLanguage::CanadianEnglish);
    EXPECT_EQ(RankingRewardRangeText(test.data), test.english);
    LanguageUtil::SetTempInAppLanguage(InAppLanguage::Japanese);
    EXPECT_EQ(RankingRewardRangeText(test.data), test.japanese);
  }
}

TEST_F(RankingCells, TheRewardTableListsEachBandWithItsIconsAndClosesOnce) {
  const ItemMI coins{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Coin), .num = 3000};
  const ItemMI orbs{.itemType = ItemType::Currency, .itemId = 1, .num = 50};
  // The band from 4 to 10 has no rewards, so the table is also laid out with a row that has no
  // icons.
  std::vector<RankingRewardData> bands = {{1, 1, {coins, orbs}}, {2, 3, {coins}}, {4, 10, {}}, {11, 1000000, {orbs}}};
  for (const InAppLanguage language : {InAppLanguage::Japanese, InAppLanguage::CanadianEnglish}) {
    LanguageUtil::SetTempInAppLanguage(language);
    const auto answers = Record(RankingRewardDialogFactory::Create({.rankingRewardDataList = bands}));
    Advance(0.5);
    Shot(Format("ranking_reward_dialog_{0}", language));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    if (language == InAppLanguage::CanadianEnglish) {
      EXPECT_TRUE(Sees("=2～3\u200b: rewards"));
      EXPECT_TRUE(Sees("=x3000"));
    }
    Tap("ranking_reward_dialog/closeButton");
    Advance(0.3);
    // The list of answers is new in each pass, so one press of the close button must give exactly
    // one answer in either language.
    EXPECT_EQ(answers->size(), 1);
  }
}

}  // namespace
}  // namespace velmora
