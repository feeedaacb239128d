/*
 * Shows avatar cards on a test screen and checks the picture they ask for, their texts and their
 * answer to taps. Time moves only through Advance, so the state halfway through a press or a vote
 * animation can be examined.
 */
#include "avatar/ui/avatar_panel_scroll_item.h"
#include "rules/avatar.h"
#include "server/api/server_config.h"
#include "tests/support/interface_test.h"
#include "ui/framework/overlays.h"

namespace velmora {
namespace {

class AvatarCard : public InterfaceTest {
 protected:
  // The root points to the machine itself, so that no outside server is asked for thumbnails.
  AvatarCard() { ServerConfig::Current().thumbnailLocationRoot = "http://127.0.0.1:1/"; }

  static UserAvatarDeckInfo Deck(int32_t deckNo, GenderType gender) {
    UserAvatarDeckInfo deck{{AvatarUtil::CreateDefaultOutfit(gender)}};
    // The id depends on the gender, which makes the picture addresses of two decks
    // distinguishable. A Female deck gets 12, the number looked for in the addresses below.
    deck.userId = 10 + static_cast<int>(gender);
    deck.deckNo = deckNo;
    return deck;
  }
};

TEST_F(AvatarCard, ShowsItsPartsAndOnlyTheLatestPictureAndStepsThroughDecks) {
  const auto pair = UIManager::CreateContent<AvatarPanelPairScrollItem>();
  pair->widget().SetTopLeft(500, 400);
  pair->leftAvatarPanel().SetAvatarPanel(Deck(1, GenderType::Female));
  pair->rightAvatarPanel().SetAvatarPanel(Deck(1, GenderType::Male));
  pair->ShowScore(true, 12);
  pair->SetInfoText("Mio & Ren");
  pair->ShowVoteButton(true);

  const auto card = UIManager::CreateContent<AvatarPanelScrollItem>();
  const Image picture(card->widget().Find("avatarImage"));
  card->widget().SetTopLeft(100, 400);
  // Two decks are set in a row without a pause. The address has to belong to the second, whatever
  // becomes of the request for the first.
  card->SetAvatarPanel(Deck(1, GenderType::NonBinary));
  card->SetAvatarPanel(Deck(1, GenderType::Female));
  card->ShowExtraInfo(true, AvatarPanelExtraInfoType::WinRate, 53.27f);
  card->ShowAvatarTag(true, 2);
  card->SetDeckChangeButton(2, {Deck(1, GenderType::Female), Deck(2, GenderType::Female)}, 0, 0);
  Advance(1);
  Shot("avatar_panels");
  // 53.27 is shown rounded to one decimal.
  EXPECT_TRUE(Sees("=53.3%"));
  EXPECT_THAT(picture.Address(), testing::HasSubstr("default/12_"));

  Tap("deckChangeButton");
  Advance(1);
  EXPECT_THAT(picture.Address(), testing::HasSubstr("avatarDeck_12_1/"));

  const auto voted = Record(card->PlayVoteAnimationObservable({50, 0}, true, false));
  Advance(1.3);
  EXPECT_EQ(voted->size(), 1u);
  // The card has to stay at the offset it was sent to, not spring back.
  EXPECT_EQ(card->widget().Offset(), (Vec2{50, 0}));
}

TEST_F(AvatarCard, ATapOnTheCardIsPressedLikeAnyButtonBeforeItsActionRuns) {
  const auto card = UIManager::CreateContent<AvatarPanelScrollItem>();
  int taps = 0;
  card->SetOnClickPanelAction([&taps] { ++taps; });
  const Button panel(card->widget().Find("panelButton"));
  panel.Invoke("clicked");
  // At 0.04 seconds the press is still under way: the button is shrunken and other taps are
  // blocked, but the action has not run.
  Advance(0.04);
  EXPECT_LT(panel.Scale(), 1);
  EXPECT_TRUE(UIManager::IsTapBlockerShown());
  EXPECT_EQ(taps, 0);
  Advance(0.5);
  EXPECT_EQ(panel.Scale(), 1);
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace velmora
