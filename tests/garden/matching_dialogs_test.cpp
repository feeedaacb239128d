/*
 * Plays the matching dialogs, the received offers and the matching filter by taps and drags
 * against a test server. A test first puts other users, offers and items on the server, then opens
 * a dialog through Record, which collects its answers, and lets time pass with Advance before
 * looking at it. Results are read in up to three places: the screen, the log of requests, and the
 * user data as the app and the server hold it. Data changed on the server behind the app's back
 * needs a GetUserInfo before the app can show it, and the log is cleared where a later count must
 * leave out earlier calls.
 */
#include "features/matching/condition_info_panel.h"
#include "features/matching/matching_dialog.h"
#include "features/matching/matching_filter_dialog.h"
#include "features/matching/matching_received_pair_offer_dialog.h"
#include "features/matching/matching_shadowban_user_confirm_dialog.h"
#include "features/matching/simulated_matching_dialog.h"
#include "features/matching/transition_to_matching_dialog.h"
#include "master/master_record.h"
#include "master/tables/matching.h"
#include "prefs/system.h"
#include "records/endpoints/pair.h"
#include "records/endpoints/tutorial.h"
#include "rules/item.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/locale/language_util.h"
#include "server/context/locale/text.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class MatchingDialogs : public GardenTest {
 protected:
  MatchingDialogs() {
    // The two extra days put the thirtieth birthday safely in the past: on 10 June the player is
    // born on 8 June thirty years before, and so is 30 already.
    server.CallAs(ApplicationContext::userId(),
                  TutorialRegisterBirthdayApiRequest{.birthday = server.Now().AddYears(-30).AddDays(-2)});
    Run(APIConnection::GetUserInfo().AsUnit());
  }

  // Makes another user of 28 on the server and hands back the handle, with which a test can act as
  // that user or name them by id.
  ApiUser Adult(const std::string& name, GenderType gender = GenderType::Male) {
    ApiUser user = server.NewUser(name, gender);
    user.Call(TutorialRegisterBirthdayApiRequest{.birthday = server.Now().AddYears(-28)});
    return user;
  }

  // Counts the cards in the app's own user data, which can differ from the server's until the app
  // has caught up.
  int Cards() const { return ItemUtil::GetPossessionNum(ApplicationContext::UserData(), PropertyType::MatchingCard); }

  // The requests to that path since the log was last cleared.
  std::vector<LoggedRequest> Sent(const std::string& path) { return server.Requests(path); }

  // From the front card's middle that far right and up; the canvas counts y upward.
  void Swipe(float dx, float dy) {
    // Needs a card on the screen, as at(0) has nothing to give for an empty deck.
    const Vec2 at = Look("matching_swipe_item").at(0).rect.Center();
    // The drag passes through a halfway point: from a middle of 500,800 a swipe of 420,0 goes by
    // 710,800 to 920,800. Fractions are cut off, as the points are written as whole numbers.
    Drag({Format("@{0},{1}", static_cast<int>(at.x), static_cast<int>(at.y)),
          Format("@{0},{1}", static_cast<int>(at.x + dx * 0.5f), static_cast<int>(at.y + dy * 0.5f)),
          Format("@{0},{1}", static_cast<int>(at.x + dx), static_cast<int>(at.y + dy))});
    Advance(1.5);
  }
};

TEST_F(MatchingDialogs, TheDeckOffersPassesAndRefillsAndLeavesAShortSwipeWhereItWas) {
  for (const char* name : {"Ren", "Kai", "Sou"}) Adult(name);
  const int cards = Cards();
  auto answers = Record(MatchingDialogFactory::CreateMatching({}));
  Advance(2);
  Shot("matching_dialog");
  EXPECT_THAT(ClippedTexts(), IsEmpty());
  // Three users can be found, but the deck lays out two cards at a time.
  EXPECT_EQ(Look("matching_swipe_item").size(), 2);

  // 150 units is no swipe, in whichever direction.
  server.ClearRequests();
  Swipe(150, 0);
  EXPECT_THAT(Sent("pair/"), IsEmpty());
  Swipe(420, 0);
  EXPECT_EQ(Sent("pair/offer").size(), 1);
  EXPECT_EQ(Cards(), cards - 1);
  Swipe(-420, 0);
  EXPECT_EQ(Sent("pair/ignore").size(), 1);
  EXPECT_EQ(Cards(), cards - 1) << "a pass spends no card";
  Shot("matching_dialog_last_card");
  // The button passes the third and last candidate, after one went by an offer and one by a swipe
  // to the left.
  Tap("ignoreButton");
  Advance(2);
  EXPECT_TRUE(Sees("[USER_NOT_FOUND_1]"));
  // The log was cleared after the dialog had opened, so a find counted here was sent while the
  // deck was being used and is not the one that first filled it.
  EXPECT_GE(Sent("pair/find").size(), 1) << "the deck asks for more as it runs low";

  Tap("matching_dialog/closeButton");
  Advance(1);
  ASSERT_EQ(answers->size(), 1);
  // Closing without a pairing answers garden 0.
  EXPECT_EQ(answers->front().userGardenId, 0);
}

// A failed call is sent again on "Reconnect"; the server does each thing once, and the app ends up where it is.
TEST_F(MatchingDialogs, AFailedOfferOrAcceptanceIsSentAgainAndDoneOnce) {
  // Ren is there for the deck in the first half. Kai's offer, made before any dialog opens, is the
  // one accepted in the second half.
  ApiUser ren = Adult("Ren");
  ApiUser kai = Adult("Kai");
  kai.Call(PairOfferApiRequest{.shareUserId = ApplicationContext::userId()});
  const int cards = Cards();
  // Reads the server's own count, so a card spent twice there would show even if the app's count
  // looked right.
  const auto serverCards = [this] {
    return ItemUtil::GetPossessionNum(server.UserData(ApplicationContext::userId()), PropertyType::MatchingCard);
  };
  // Confirms the error dialog for as long as one is shown, at most three times, so a call that
  // keeps failing ends in a failed expectation and not in an endless loop.
  const auto reconnect = [this] {
    for (int dialog = 0; dialog < 3 && Sees("common_dialog/okButton"); ++dialog) {
      Tap("common_dialog/okButton");
      Advance(2);
    }
  };
  AllowError("Injected");
  AllowError("Connection closed");
  Record(MatchingDialogFactory::CreateMatching({}));
  Advance(2);
  // Only the next offer is refused, so the one sent again gets through and the two tries together
  // cost one card.
  server.RefuseNext("pair/offer", "Injected");
  Swipe(420, 0);
  Shot("matching_offer_refused");
  reconnect();
  EXPECT_EQ(serverCards(), cards - 1);
  EXPECT_EQ(Cards(), cards - 1);
  EXPECT_TRUE(Sees("[USER_NOT_FOUND_1]")) << "the deck is usable, and empty now";
  Tap("matching_dialog/closeButton");
  Advance(1);

  AllowError("PairingDialogUIScript");
  // Unlike the refusal above, this fault loses the answer and not the request: the server has
  // already accepted when the app sends the call again, and the repeat must not make a second
  // shared garden.
  server.Inject({.path = "pair/accept", .kind = FaultKind::DropAnswer});
  auto answers = Record(MatchingReceivedPairOfferDialogFactory::Create({}));
  Advance(2);
  Tap("matching_received_pair_offer_dialog/acceptButton");
  Tap("common_dialog/okButton");
  Advance(2);
  reconnect();
  Shot("matching_accept_after_lost_answer");
  // A garden counts as shared when its shareUserId is not 0.
  const auto shared = [](const UserDataInfo& data) {
    return std::ranges::count_if(data.userGardenList, [](const UserGardenInfo& garden) { return garden.shareUserId; });
  };
  EXPECT_EQ(shared(server.UserData(ApplicationContext::userId())), 1);
  EXPECT_EQ(shared(ApplicationContext::UserData()), 1);
  // The lost answer ended the acceptance's flow, so the dialog stays; it still closes.
  Tap("matching_received_pair_offer_dialog/closeButton");
  Advance(1);
  EXPECT_EQ(answers->size(), 1);
}

TEST_F(MatchingDialogs, AnUpwardSwipeIsASuperOfferAndWantsASuperCard) {
  ApiUser ren = Adult("Ren");
  ApiUser kai = Adult("Kai");
  Record(MatchingDialogFactory::CreateMatching({}));
  Advance(2);
  // The distance is positive because the canvas counts y upward.
  Swipe(0, 420);
  EXPECT_TRUE(Sees("common_dialog/okButton")) << "without a super card the shop is offered";
  Tap("common_dialog/closeButton");
  Advance(1);
  EXPECT_EQ(Look("matching_swipe_item").size(), 2) << "and the card comes back";

  server.Grant(
      ApplicationContext::userId(),
      {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::SuperMatchingCard), .num = 1}});
  Run(APIConnection::GetUserInfo().AsUnit());
  // The name is read before the swipe takes the card away. Either user may be in front, and the
  // offer has to be looked up with the one who received it.
  const std::string front = TextOf("nameText");
  Swipe(0, 420);
  const ApiUser& target = front == "Ren" ? ren : kai;
  // Asks as the receiver, so the check covers what reached the other user and not merely what the
  // app sent.
  const auto offers = server.CallAs(target.id(), PairViewOfferListApiRequest{});
  EXPECT_EQ(offers.pairOfferSuperUserDataProfileList.size(), 1);
}

TEST_F(MatchingDialogs, WithoutCardsASwipeLeadsToTheShopAndTheCardComesBack) {
  Adult("Ren");
  server.Grant(
      ApplicationContext::userId(),
      {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::MatchingCard), .num = 0}});
  const int cards = Cards();
  // Spends the cards one offer at a time, each to a new user: with 3 cards the offers go to
  // Other0, Other1 and Other2. Ren gets none and so remains for the deck.
  for (int spent = 0; spent < cards; ++spent) {
    ApiUser other = Adult(Format("Other{0}", spent));
    server.CallAs(ApplicationContext::userId(), PairOfferApiRequest{.shareUserId = other.id()});
  }
  // The offers were made past the app, whose count would otherwise still be the old one.
  Run(APIConnection::GetUserInfo().AsUnit());
  ASSERT_EQ(Cards(), 0);
  Record(MatchingDialogFactory::CreateMatching({}));
  Advance(2);
  // Leaves out whatever was logged during the setup, so that an empty log below speaks for the
  // swipe alone.
  server.ClearRequests();
  Swipe(420, 0);
  EXPECT_TRUE(Sees("[MATCHING_FAILURE_REASON]"));
  Tap("common_dialog/closeButton");
  Advance(1);
  EXPECT_THAT(Sent("pair/offer"), IsEmpty());
  EXPECT_EQ(Look("matching_swipe_item").size(), 1);
}

TEST_F(MatchingDialogs, AReceivedOfferIsAcceptedFromTheListAndNamesTheNewGarden) {
  ApiUser ren = Adult("Ren");
  ApiUser kai = Adult("Kai");
  // Kai needs a super card of his own before he can send a super offer.
  server.Grant(
      kai.id(),
      {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::SuperMatchingCard), .num = 1}});
  ren.Call(PairOfferApiRequest{.shareUserId = ApplicationContext::userId()});
  kai.Call(PairOfferApiRequest{.shareUserId = ApplicationContext::userId(), .isPairOfferSuper = true});
  auto answers = Record(MatchingReceivedPairOfferDialogFactory::Create({}));
  Advance(2);
  Shot("received_offers_super");
  EXPECT_THAT(ClippedTexts(), IsEmpty());
  Tap("=All");
  Advance(1);
  Shot("received_offers_list");
  EXPECT_EQ(Look("matching_list_display_scroll_item").size(), 2);

  // Both offers are in the list, so the button is picked by the row that names Ren.
  Tap("acceptButton", "=Ren");
  Tap("common_dialog/okButton");
  Tap("pairing_dialog/closeButton");
  Advance(3);
  ASSERT_EQ(answers->size(), 1);
  const auto& gardens = ApplicationContext::UserData().userGardenList;
  // Looks the garden up by partner, since its id is given by the server and not known beforehand.
  const auto shared = std::ranges::find(gardens, ren.id(), &UserGardenInfo::shareUserId);
  ASSERT_NE(shared, gardens.end());
  EXPECT_EQ(answers->front().userGardenId, shared->id);
}

TEST(MatchingFilterLayout, ASectionIsItsHeaderWithRowsOf54And24BetweenAndAround) {
  // A row adds 54 and a gap 24, with one gap more than there are rows, on top of a header of 90:
  // two rows make 90 + 2 * 54 + 3 * 24 = 270. With no rows, or a negative count, the header stands
  // alone and the outer gap goes too.
  for (const auto& [rows, height] : {std::pair{0, 90.0f}, {-1, 90.0f}, {1, 192.0f}, {2, 270.0f}, {3, 348.0f}}) {
    EXPECT_FLOAT_EQ(MatchingFilterLayout::GetScrollItemHeight(rows), height) << rows;
  }
}

TEST_F(MatchingDialogs, TheFilterAnswersTheDistanceItsSliderShowsAndADistanceAloneIsSaved) {
  Adult("Ren");
  UserMatchingFilterInfo filter{.maxDistanceKilometers = 100};
  auto edited = Record(MatchingFilterDialogFactory::Create(
      {.userMatchingFilter = filter, .dialogType = MatchingFilterDialogType::ReceivedOfferFilter}));
  Advance(2);
  Shot("matching_filter");
  EXPECT_THAT(ClippedTexts(), IsEmpty());
  EXPECT_TRUE(Sees("=Within 100 km"));
  // Sections of conditions take the heights of their rows: the age and the gender here, the refinements below.
  const int refinements = static_cast<int>(GetMasterOf<RefineMB>().GetAll().size());
  // Two rows, the age and the gender, make 270.
  EXPECT_FLOAT_EQ(Look("basicConditionScrollItem").at(0).rect.height, 270);
  EXPECT_FLOAT_EQ(Look("detailConditionScrollItem").at(0).rect.height,
                  MatchingFilterLayout::GetScrollItemHeight(refinements));
  Tap("okButton");
  Advance(1);
  ASSERT_EQ(edited->size(), 1);
  EXPECT_EQ(edited->front().userMatchingFilter->maxDistanceKilometers, 100) << "binding the slider changed nothing";

  // Where the slider is put on another row than the stored distance's, the distance becomes that row's: no stored
  // distance is the default row, one that the table no longer has is told and becomes the nearest, also the nearest
  // on which the slider stood already.
  struct Placed {
    float stored;
    std::string shown;
    float answered;
    bool isTold;
  };
  // A stored 70 lies 20 from the row of 50 and 30 from that of 100, so it becomes 50. A stored 0
  // counts as no distance and becomes the default row without a message.
  for (const auto& [stored, shown, answered, isTold] :
       {Placed{0, "=Anywhere", 40000, false}, Placed{70, "=Within 50 km", 50, true},
        Placed{12, "=Within 10 km", 10, true}}) {
    SCOPED_TRACE(stored);
    auto placed =
        Record(MatchingFilterDialogFactory::Create({.userMatchingFilter = {.maxDistanceKilometers = stored}}));
    Advance(2);
    EXPECT_EQ(Sees("[MATCHING_DISTANCE_FILTER_MISSING_CONTENT]"), isTold);
    // The message lies over the filter and has to be confirmed before the filter's own button is
    // tapped.
    if (isTold) Tap("common_dialog/okButton");
    Advance(1);
    EXPECT_TRUE(Sees(shown));
    Tap("matching_filter_dialog/okButton");
    Advance(1);
    ASSERT_EQ(placed->size(), 1);
    EXPECT_EQ(placed->front().userMatchingFilter->maxDistanceKilometers, answered);
  }

  // From here the filter is opened from within the dialogs, where confirming it also sends it to
  // the server.
  MatchingDialogRequest request;
  request.userMatchingFilter = filter;
  Record(MatchingDialogFactory::CreateMatching(request));
  Advance(2);
  server.ClearRequests();
  Tap("filterButton");
  Advance(1);
  const Rect slider = Look("distanceSlider").at(0).rect;
  // Taps 12 units inside the right end of the slider, so that the distance moves away from the
  // stored 100 and nothing else in the filter is touched.
  Tap(Format("@{0},{1}", static_cast<int>(slider.x + slider.width - 12), static_cast<int>(slider.Center().y)));
  Tap("matching_filter_dialog/okButton");
  Advance(2);
  ASSERT_EQ(Sent("pair/updateMatchingFilter").size(), 1);
  // The lists that were never chosen go back absent, as they came.
  EXPECT_THAT(Sent("pair/updateMatchingFilter").front().body, HasSubstr(R"("genderList":null,)"));
  EXPECT_THAT(Sent("pair/updateMatchingFilter").front().body,
              HasSubstr(R"("ageIdList":null,"residenceIdList":null,"profileFilterList":null})"));
  Tap("matching_dialog/closeButton");
  Advance(1);

  // The same for the filter of the offers received.
  Record(MatchingReceivedPairOfferDialogFactory::Create({}));
  Advance(2);
  Tap("matching_received_pair_offer_dialog/filterButton");
  Advance(1);
  const Rect offerSlider = Look("distanceSlider").at(0).rect;
  // This time near the left end. The filter of received offers is saved through a request of its
  // own, so the update counted above does not enter into this count.
  Tap(Format("@{0},{1}", static_cast<int>(offerSlider.x + 12), static_cast<int>(offerSlider.Center().y)));
  Tap("matching_filter_dialog/okButton");
  Advance(2);
  EXPECT_EQ(Sent("pair/updateOfferFilter").size(), 1);
}

TEST_F(MatchingDialogs, APlantingWindowShowsClockTimesOrWeekdays) {
  // Times of day are seconds since midnight: 9 * 3600 + 1800 = 34200 reads as 9:30.
  EXPECT_EQ(ConditionTexts::PlantedWindow(ConditionToEvolutionType::PlantedTimeOfDay, 6 * 3600, 9 * 3600 + 1800),
            "6:00 to 9:30");
  EXPECT_EQ(ConditionTexts::PlantedWindow(ConditionToEvolutionType::PlantedTimeOfDay, 0, 0), "0:00");
  // Weekdays are numbers, with 1 for Monday and 5 for Friday.
  EXPECT_EQ(ConditionTexts::PlantedWindow(ConditionToEvolutionType::PlantedDayOfWeek, 1, 5),
            Text("[FROM_TO]", Text("[MONDAY]"), Text("[FRIDAY]")));
  // An end of 0 names no second day, so the text is the start alone and not a range.
  EXPECT_EQ(ConditionTexts::PlantedWindow(ConditionToEvolutionType::PlantedDayOfWeek, 6, 0), Text("[SATURDAY]"));
}

TEST_F(MatchingDialogs, InJapaneseTheDialogsFitTheirTexts) {
  Adult("Ren");
  ApiUser kai = Adult("Kai");
  kai.Call(PairOfferApiRequest{.shareUserId = ApplicationContext::userId()});
  // The language is set in the user's options and for the running app before a dialog is made, so
  // the texts are Japanese from the first layout on.
  ApplicationContext::UserData().userOptionSettings->inAppLanguage = static_cast<uint8_t>(InAppLanguage::Japanese);
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Japanese);
  Record(MatchingDialogFactory::CreateMatching({}));
  Advance(2);
  Shot("matching_dialog_ja");
  EXPECT_THAT(ClippedTexts(), IsEmpty());
  Tap("filterButton");
  Advance(1.5);
  Shot("matching_filter_ja");
  EXPECT_THAT(ClippedTexts(), IsEmpty());
  Tap("matching_filter_dialog/closeButton");
  Advance(1);
  Tap("tab", "[MATCHING_TAB_CONDITION_MATCH]");
  Advance(1);
  Shot("matching_condition_tab_ja");
  // Opened while the matching dialog is still there, with Kai's offer to fill it.
  Record(MatchingReceivedPairOfferDialogFactory::Create({}));
  Advance(2);
  Shot("received_offers_ja");
  EXPECT_THAT(ClippedTexts(), IsEmpty());
}

// The nearby tab's panel is made with the dialog and hears the app go to the background before its tab is first shown:
// a process ended there leaves the mark that has the next start turn exclusive mode off.
TEST_F(MatchingDialogs, TheNearbyPanelMarksALeaveForTheBackgroundWhileAnotherTabIsShown) {
  // Starts from false, so the true read below can only come from the pause.
  LocalPrefsUtil::System::ExclusiveModeOff.Set(false);
  Record(MatchingDialogFactory::CreateMatching({}));
  Advance(2);
  Raise("pause");
  EXPECT_TRUE(LocalPrefsUtil::System::ExclusiveModeOff.Get());
  Raise("resume");
  // Coming back takes the mark away again, so it outlasts only a process that ends in the
  // background.
  EXPECT_FALSE(LocalPrefsUtil::System::ExclusiveModeOff.Get());
}

// The nearby panel is set up with the dialog, so whether the player shares a garden is worked out as the dialog opens:
// a partner who leaves while another tab is shown still has exclusive mode refused until the dialog opens again.
TEST_F(MatchingDialogs, TheNearbyPanelJudgesTheSharedGardensAsTheDialogOpens) {
  ApiUser ren = Adult("Ren");
  server.Pair(ren.id(), ApplicationContext::userId());
  // The shared garden has to be in the app's data before the dialog opens, because that is when
  // the panel looks for it.
  Run(APIConnection::GetUserInfo().AsUnit());
  Record(MatchingDialogFactory::CreateMatching({}));
  Advance(2);
  // Removes the shared gardens from the app's data alone, with the dialog already open, so a panel
  // that judged afresh when its tab is shown would find none and let the toggle through.
  std::erase_if(ApplicationContext::UserData().userGardenList,
                [](const UserGardenInfo& garden) { return garden.shareUserId > 0; });
  Tap("tab", "[MATCHING_TAB_NEARBY]");
  Advance(1);
  Tap("exclusiveModeToggle");
  Advance(1);
  EXPECT_TRUE(Sees("[MATCHING_EXCLUSIVE_MODE_USAGE_CONDITIONS]"));
}

}  // namespace
}  // namespace velmora
