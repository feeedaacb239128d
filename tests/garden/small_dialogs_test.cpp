/*
 * Opens small dialogs straight from their factories and checks the texts they show and the answers
 * their buttons give. Open() subscribes to a dialog, lets it settle, takes a picture and returns a
 * list that is still empty then. A tap on a button puts the answer into that same list, so the
 * tests read at(0) only after the tap. Tests that show several dialogs in turn close one before
 * opening the next, since the button names repeat.
 */
#include "features/advertising/advertising_confirm_dialog.h"
#include "features/age_verification/age_verification_confirm_dialog.h"
#include "features/age_verification/age_verification_result_dialog.h"
#include "features/animal/animal_discovery_dialog.h"
#include "features/pair/notification_with_thumbnail_dialog.h"
#include "features/pair/pair_withdraw_confirm_dialog.h"
#include "features/present/present_history_dialog.h"
#include "features/present/withdraw_present_dialog.h"
#include "features/rush_event/rush_event_entered_dialog.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "master/tables/event.h"
#include "prefs/matching.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SmallDialogs : public GardenTest {
 protected:
  // Opens the dialog, keeps a picture of it, and gives the list of its answers.
  template <class Response>
  auto Open(const std::string& shot, const Observable<Response>& dialog) {
    // Subscribing is what shows the dialog, so this has to come before the clock is advanced. The
    // same observable can be recorded again to show the dialog anew.
    auto answers = Record(dialog);
    Advance(2);
    Shot(shot);
    // A non-fatal check, because the ASSERT form returns void and cannot stand in a function that
    // returns a value.
    EXPECT_THAT(ClippedTexts(), IsEmpty()) << shot;
    return answers;
  }
};

TEST_F(SmallDialogs, OnlyTheUnverifiedAreLedToTheUploadAndAFailedReviewSaysWhy) {
  const auto unverified = Open("age_verification_confirm", AgeVerificationConfirmDialogFactory::Create({}));
  Tap("okButton");
  EXPECT_TRUE(unverified->at(0).IsYes());

  const auto verified =
      Open("age_verification_done", AgeVerificationConfirmDialogFactory::Create({.isAgeVerified = true}));
  EXPECT_FALSE(Sees("okButton"));
  Tap("closeButton");
  EXPECT_FALSE(verified->at(0).IsYes());

  // Both results carry reason 1, so the different texts come from the status: the reason is told
  // only when the status is DoneNG.
  Open("age_verification_failed",
       AgeVerificationResultDialogFactory::Create({.certImageStatus = CertImageStatusType::DoneNG, .ngReason = 1}));
  EXPECT_TRUE(Sees("[AGE_VERIFICATION_RESULT_CONTENT_3]"));
  Tap("okButton");
  Open("age_verification_passed",
       AgeVerificationResultDialogFactory::Create({.certImageStatus = CertImageStatusType::DoneOK, .ngReason = 1}));
  EXPECT_TRUE(Sees("[AGE_VERIFICATION_RESULT_CONTENT_1]"));
}

TEST_F(SmallDialogs, TheWishNotToBeAskedAboutPartingAgainIsKeptOnlyOnStaying) {
  namespace Stored = LocalPrefsUtil::Matching;
  const ApiUser partner = Pair();
  const auto ask = [&](const std::string& shot, WithdrawType type) {
    return Open(shot, PairWithdrawConfirmDialogFactory::Create({.shareUserId = partner.id(), .type = type}));
  };

  // The toggle is on here too, but the answer is to leave, so nothing may be stored. The check
  // waits until after the second dialog, which also shows that staying there does not write to
  // this list.
  const auto leaving = ask("pair_withdraw_confirm", WithdrawType::WithdrawConfirm);
  Tap("skipToggle");
  Tap("okButton");
  EXPECT_TRUE(leaving->at(0).IsYes());

  ask("pair_withdraw_shadowban", WithdrawType::ShadowBan);
  Tap("skipToggle");
  Tap("closeButton");
  EXPECT_THAT(Stored::PairWithdrawConfirmDialogSkipUserGardenIdList.Get(), IsEmpty());
  // Each of the two kinds has its own list, and what is kept is the partner's garden id, not the
  // user id that the dialog was given.
  EXPECT_THAT(Stored::ShadowbanWithdrawConfirmDialogSkipUserGardenIdList.Get(), ElementsAre(partner.currentGardenId));

  ask("pair_withdraw_chat_restriction", WithdrawType::ChatRestriction);
  EXPECT_FALSE(Sees("skipToggle"));
}

TEST_F(SmallDialogs, NewsOfAPartnerNamesThem) {
  const auto content = [](const std::string& name) { return name + " has sent you a present."; };
  // The dialog is given only the partner's id. It finds the name itself and passes it to the
  // callback, which builds the whole sentence.
  const auto answers = Open("notification_with_thumbnail",
                            NotificationWithThumbnailDialogFactory::Create(
                                {.shareUserId = Pair().id(), .title = "A present", .getContentTextFunc = content}));
  EXPECT_TRUE(Sees("=Ren has sent you a present."));
  Tap("okButton");
  EXPECT_EQ(answers->size(), 1u);
}

TEST_F(SmallDialogs, APartingPresentIsChosenOrDeclined) {
  const auto offered = GetMasterOf<ShopItemMB>().FindAll(&ShopItemMB::tabType, ShopTabType::PairWithdraw);
  // The goods are passed in reverse, yet the row for the first of them is expected on top: the
  // dialog sets the order itself.
  const auto dialog = WithdrawPresentDialogFactory::Create(
      {.shopItemPurchaseHistoryList = {{offered.back()->id, 1}},
       .shareUserName = "Ren",
       .selectablePairWithdrawPresentShopItemList = {offered.rbegin(), offered.rend()}});

  const auto chosen = Open("withdraw_present", dialog);
  EXPECT_TRUE(Sees("=2 left"));
  // The row of parting without a present has a shorter panel than a set's: 418 to 640.
  std::vector<Sighting> panels = Look("propertyPanel");
  ASSERT_GE(panels.size(), 2u);
  // The canvas counts upwards: the first row is the highest.
  std::ranges::sort(panels, std::greater{}, [](const Sighting& panel) { return panel.rect.y + panel.rect.height; });
  // Comparing the ratio, about 0.653, keeps the check independent of the scale at which the canvas
  // is drawn.
  EXPECT_NEAR(panels[0].rect.height / panels[1].rect.height, 418.0 / 640.0, 0.01);
  Tap("button", "=プレゼントを贈らない");
  // Giving no present is itself a shop item, so this row answers with a real id. Skipping, below,
  // answers Yes with id 0, and closing does not answer Yes.
  EXPECT_EQ(chosen->at(0).presentShopItemId, offered.front()->id);

  const auto declined = Record(dialog);
  Tap("skipButton");
  EXPECT_TRUE(declined->at(0).IsYes());
  EXPECT_EQ(declined->at(0).presentShopItemId, 0);

  const auto closed = Record(dialog);
  Tap("closeButton");
  EXPECT_FALSE(closed->at(0).IsYes());
}

TEST_F(SmallDialogs, ListsShowTheirEntriesOrSayThatThereAreNone) {
  const UserPresentBoxInfo seeds{.itemType = ItemType::Seed,
                                 .itemId = 10130001,
                                 .num = 3,
                                 .display = "A present from Ren",
                                 .modifyAt = QenEnv::Now()};
  Open("present_history", PresentHistoryDialogFactory::Create({.userPresentBoxList = {seeds, seeds}}));
  EXPECT_EQ(Look("=A present from Ren").size(), 2u);
  Tap("closeButton");
  Open("present_history_empty", PresentHistoryDialogFactory::Create({}));
  EXPECT_TRUE(Sees("[PRESENT_RECEIVE_HISTORY_EMPTY]"));
  Tap("closeButton");

  const auto animals = GetMasterOf<AnimalMB>().FindAll([](const AnimalMB&) { return true; });
  // Three entries go in and two names come out: no animal has the id -1, and such an entry is left
  // out without disturbing its neighbours.
  Open(
      "animal_discovery",
      AnimalDiscoveryDialogFactory::Create(
          {.userAnimalList = {{.animalId = animals.front()->id}, {.animalId = -1}, {.animalId = animals.back()->id}}}));
  EXPECT_EQ(Look("itemName").size(), 2u);
  Tap("okButton");
  Open("animal_discovery_empty", AnimalDiscoveryDialogFactory::Create({}));
  EXPECT_TRUE(Sees("[ANIMAL_DISCOVERY_CONTENT_2]"));
}

TEST_F(SmallDialogs, TheRushNoticeGivesTheRulesOfTheRunningEvent) {
  // The table is replaced before the dialog is created. The end is counted from the present, so
  // the event is running whenever the test is run, and the capacity of 20 is what the text must
  // repeat.
  MasterRecord::SetMasterOf<RushEventMB>({{.id = 1,
                                           .endDate = QenEnv::Now() + TimeSpan::FromDays(1),
                                           .groupRankingEndSeconds = 3600,
                                           .groupMaxCapacity = 20}});
  Open("rush_event_entered", RushEventEnteredDialogFactory::Create({}));
  EXPECT_EQ(TextOf("userNumText"), "20 players");
}

TEST_F(SmallDialogs, TheAdvertisingPromptCanOnlyBeConfirmed) {
  const auto answers = Open("advertising_confirm", AdvertisingConfirmDialogFactory::Create({}));
  // With no close button, OK is the answer left to the player, and it counts as Yes.
  EXPECT_FALSE(Sees("closeButton"));
  Tap("okButton");
  EXPECT_TRUE(answers->at(0).IsYes());
}

}  // namespace
}  // namespace velmora
