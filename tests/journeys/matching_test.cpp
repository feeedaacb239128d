// Two players meet through the swipe cards: one makes an offer, the other accepts it from the offers received.
#include "master/constants/matching.h"
#include "master/constants/user.h"
#include "records/endpoints/pair.h"
#include "rules/heartplot.h"
#include "tests/journeys/two_players.h"

namespace velmora {
namespace {

constexpr auto kEmptyPairSlot = "#gardenUIScriptPair1Button";

int CardsOf(const UserDataInfo& data) {
  for (const UserPropertyInfo& property : data.userPropertyList) {
    if (property.propertyId == PropertyType::MatchingCard) return property.num;
  }
  return 0;
}

std::vector<UserGardenInfo> SharedGardens(const UserDataInfo& data) {
  std::vector<UserGardenInfo> gardens;
  for (const UserGardenInfo& garden : data.userGardenList) {
    if (garden.shareUserId != 0) gardens.push_back(garden);
  }
  return gardens;
}

class Matching : public testing::Test, protected TwoPlayers {
 protected:
  Matching() { PairUp({.matchable = true, .paired = false, .backInGardens = true}); }

  // The server gives both the one garden they share, which one of them holds as its parent.
  void ExpectOneSharedGarden() {
    const auto mios = SharedGardens(server.UserData(mioId));
    const auto rens = SharedGardens(server.UserData(renId));
    ASSERT_EQ(mios.size(), 1);
    ASSERT_EQ(rens.size(), 1);
    EXPECT_EQ(mios[0].id, rens[0].id);
    EXPECT_NE(mios[0].isParent, rens[0].isParent);
  }

  bool HasOfferBadge(Player& player) {
    const Rect button = player.Look("receivedPairOfferButton").at(0).rect;
    const Rect area{button.x - 20, button.y - 20, button.width + 40, button.height + 40};
    return std::ranges::any_of(player.Look("badge"),
                               [&](const Sighting& badge) { return area.Contains(badge.rect.Center()); });
  }
};

// A like that comes while Ren swipes through his own deck only renews the deck: no notice comes over it, nor after
// it, and the like waits among the offers received, where the badge points.
TEST_F(Matching, ALikeThatComesOverTheOpenDeckWaitsAmongTheOffers) {
  ren.Tap(kEmptyPairSlot);
  ren.WaitFor("dragArea");
  ren.Advance(2);
  EXPECT_EQ(ren.TextOf("matching_swipe_item/nameText"), "Mio");

  mio.Tap(kEmptyPairSlot);
  mio.WaitFor("dragArea");
  mio.Advance(2);
  SwipeCardRight(mio);
  mio.WaitFor("[USER_NOT_FOUND_1]", 10);
  BothPlay(5);
  EXPECT_FALSE(ren.Sees("transition_to_matching_dialog"));
  EXPECT_FALSE(ren.Sees("=Mio")) << "the renewed deck offers no one who likes him already";

  ren.Tap("matching_dialog/closeButton");
  ren.WaitUntilGone("matching_dialog");
  ren.Advance(3);
  EXPECT_FALSE(ren.Sees("transition_to_matching_dialog"));
  EXPECT_TRUE(HasOfferBadge(ren));
  ren.Tap("receivedPairOfferButton");
  ren.WaitFor("matching_received_pair_offer_dialog/acceptButton");
  EXPECT_EQ(ren.TextOf("matching_swipe_item/nameText"), "Mio");
}

TEST_F(Matching, ASwipeRightIsAcceptedFromTheReceivedOffersAndBothShareOneGarden) {
  const int cards = CardsOf(server.UserData(mioId));
  ASSERT_GE(cards, 1);
  EXPECT_FALSE(HasOfferBadge(ren));

  mio.Tap(kEmptyPairSlot);
  mio.WaitFor("matching_swipe_item");
  // Until the card has come in and nothing blocks it any more.
  mio.WaitFor("dragArea");
  mio.Advance(2);
  mio.Shot("journey_matching_deck");
  EXPECT_EQ(mio.TextOf("matching_swipe_item/nameText"), "Ren");
  SwipeCardRight(mio);
  mio.Advance(2);
  EXPECT_EQ(CardsOf(server.UserData(mioId)), cards - 1);
  EXPECT_EQ(CardsOf(mio.UserData()), cards - 1) << "the app shows what the server holds";
  mio.WaitFor("[USER_NOT_FOUND_1]", 10);

  // Without a restart: the real-time message brings Ren's app the news.
  ren.WaitFor("transition_to_matching_dialog", 20);
  ren.Advance(1);
  ren.Shot("journey_matching_like_arrived");
  ren.Tap("transition_to_matching_dialog/closeButton");
  ren.Advance(1);
  EXPECT_TRUE(HasOfferBadge(ren));

  for (Player* player : {&mio, &ren}) player->AllowError("PairingDialogUIScript");
  ren.Tap("receivedPairOfferButton");
  ren.WaitFor("matching_received_pair_offer_dialog/acceptButton");
  ren.Advance(1);
  ren.Shot("journey_matching_received");
  EXPECT_EQ(ren.TextOf("matching_swipe_item/nameText"), "Mio");
  ren.Tap("matching_received_pair_offer_dialog/acceptButton");
  ren.Tap("common_dialog/okButton");
  ren.Advance(4);
  DismissNotices(ren);

  ExpectOneSharedGarden();
  EXPECT_EQ(SharedGardens(ren.UserData()).size(), 1);

  // Mio hears of it from the queue, without a restart.
  mio.Tap("matching_dialog/closeButton");
  mio.Advance(3);
  DismissNotices(mio, "journey_matching_accepted");
  mio.WaitUntilGone("matching_dialog", 10);
  EXPECT_EQ(SharedGardens(mio.UserData()).size(), 1);

  // Ren's deck never offers Mio again, and a restart keeps it all.
  for (Player* player : {&mio, &ren}) {
    player->Restart();
    EnterGarden(*player);
  }
  EXPECT_EQ(SharedGardens(mio.UserData()).size(), 1);
  EXPECT_EQ(SharedGardens(ren.UserData()).size(), 1);
  EXPECT_FALSE(HasOfferBadge(ren));
  const auto found = server.CallAs(renId, PairFindApiRequest{.count = 10});
  EXPECT_TRUE(std::ranges::none_of(found.userDataProfileList,
                                   [&](const UserDataInfo& profile) { return profile.user->id == mioId; }));
}

// Leaving a pair after its first days bars the slot for a while; Mio buys it back with orbs from the pair buttons.
TEST_F(Matching, ASlotBarredByLeavingIsBoughtBackWithOrbs) {
  server.Pair(mioId, renId);
  server.MoveClock(TimeSpan::FromDays(ConstPair::DaysToIgnoreWithdrawPenalty() + 1));
  server.CallAs(mioId, PairWithdrawApiRequest{.shareUserId = renId});
  const int price = ConstAccount::RequiredOrbClearNewPairCreation();
  server.Grant(mioId, {{.itemType = ItemType::Currency, .num = price}});
  mio.Restart();
  EnterGarden(mio);
  CloseSurveyIfAsked(mio);
  ASSERT_EQ(mio.UserData().userPenaltyList.size(), 1);

  // A barred slot comes after the free ones, at the end of the row.
  const auto slots = mio.Look("pairButton");
  ASSERT_FALSE(slots.empty());
  const Vec2 barred = std::ranges::max(slots, {}, [](const Sighting& slot) { return slot.rect.x; }).rect.Center();
  mio.Tap(Format("@{0},{1}", barred.x, barred.y));
  mio.WaitFor("orb_use_confirm_dialog/acceptButton");
  mio.Advance(1);
  mio.Shot("journey_matching_barred_slot");
  mio.Tap("orb_use_confirm_dialog/acceptButton");
  mio.Tap("[YES]");
  mio.WaitFor("[MATCHING_LIMIT_CANCELED]");
  mio.Shot("journey_matching_slot_bought_back");
  mio.Tap("common_dialog/okButton");
  mio.WaitUntilGone("orb_use_confirm_dialog");
  EXPECT_THAT(GardenUtil::GetPenalizedHeartplotList(server.UserData(mioId), server.Now()), testing::IsEmpty());
  EXPECT_THAT(GardenUtil::GetPenalizedHeartplotList(mio.UserData(), server.Now()), testing::IsEmpty())
      << "the app holds what the server does";

  // The slot is free again.
  mio.Advance(2);
  mio.Tap(Format("@{0},{1}", barred.x, barred.y));
  mio.WaitFor("matching_dialog");
}

// Mio hands on her player id; Ren types it on the id tab and offers; Mio accepts from the list of offers.
TEST_F(Matching, AnIdTypedOnTheIdTabReachesItsPlayerWhoAcceptsFromTheList) {
  // Matching is open for both, which is what it takes to be found by id.
  mio.Tap(kEmptyPairSlot);
  mio.WaitFor("matching_dialog");
  mio.Tap("[MATCHING_TAB_ID_SEARCH]");
  mio.WaitFor("copyButton");
  const std::string mioPlayerId = server.UserData(mioId).user->playerId;
  EXPECT_NE(mio.TextOf("playerIdText").find(mioPlayerId), std::string::npos);
  mio.Tap("copyButton");
  mio.Advance(1);
  mio.Tap("matching_dialog/closeButton");
  mio.WaitUntilGone("matching_dialog");
  const int cards = CardsOf(server.UserData(renId));

  ren.Tap(kEmptyPairSlot);
  ren.WaitFor("matching_dialog");
  ren.Tap("[MATCHING_TAB_ID_SEARCH]");
  ren.Type("inputField", mioPlayerId);
  ren.Tap("matching_dialog/okButton");
  ren.WaitFor("id_search_confirm_dialog/okButton");
  ren.Advance(1);
  ren.Shot("journey_id_search_confirm");
  EXPECT_TRUE(ren.Sees("id_search_confirm_dialog/=Mio"));
  ren.Tap("id_search_confirm_dialog/okButton");
  ren.Advance(2);
  DismissNotices(ren);
  EXPECT_EQ(CardsOf(server.UserData(renId)), cards - 1);
  EXPECT_EQ(CardsOf(ren.UserData()), cards - 1);
  ren.Tap("matching_dialog/closeButton");
  ren.WaitUntilGone("matching_dialog");

  for (Player* player : {&mio, &ren}) player->AllowError("PairingDialogUIScript");
  mio.WaitFor("transition_to_matching_dialog", 20);
  mio.Tap("transition_to_matching_dialog/closeButton");
  mio.Advance(1);
  mio.Tap("receivedPairOfferButton");
  mio.WaitFor("matching_received_pair_offer_dialog");
  mio.Tap("[RECEIVED_PAIR_OFFER_TAB_LIST]");
  mio.WaitFor("matching_list_display_scroll_item/acceptButton");
  mio.Advance(1);
  mio.Shot("journey_id_search_offer_list");
  mio.Tap("matching_list_display_scroll_item/acceptButton");
  mio.Tap("common_dialog/okButton");
  mio.Advance(4);
  DismissNotices(mio);

  ExpectOneSharedGarden();
  EXPECT_EQ(SharedGardens(mio.UserData()).size(), 1);
  ren.Advance(3);
  DismissNotices(ren);
  EXPECT_EQ(SharedGardens(ren.UserData()).size(), 1);
}

// Each request of the swipe and the acceptance fails once: the player is asked to reconnect, the request goes
// again, and the run ends where a smooth one ends, with one card spent and one garden shared.
class MatchingOnAFailingServer : public Matching, public testing::WithParamInterface<const char*> {
 protected:
  // Reconnects, if the refusal came; tells whether it did.
  bool Reconnected(Player& player) {
    player.Advance(2);
    if (!player.Sees("common_dialog/=Reconnect")) return false;
    player.Tap("common_dialog/okButton");
    player.Advance(2);
    return true;
  }
};

TEST_P(MatchingOnAFailingServer, StaysUsableAndInStep) {
  const std::string path = GetParam();
  const int cards = CardsOf(server.UserData(mioId));
  for (Player* player : {&mio, &ren}) player->AllowError("Out of order");
  server.RefuseNext(path, "Out of order");
  int refusals = 0;

  mio.Tap(kEmptyPairSlot);
  mio.WaitFor("matching_dialog");
  refusals += Reconnected(mio);
  mio.WaitFor("dragArea");
  mio.Advance(2);
  EXPECT_EQ(mio.TextOf("matching_swipe_item/nameText"), "Ren");
  SwipeCardRight(mio);
  refusals += Reconnected(mio);
  mio.Advance(2);
  EXPECT_EQ(CardsOf(server.UserData(mioId)), cards - 1) << "one card, however often the offer was sent";
  EXPECT_EQ(CardsOf(mio.UserData()), cards - 1);
  mio.Tap("matching_dialog/closeButton");
  mio.WaitUntilGone("matching_dialog");

  // The news brings Ren's app the offers, which it asks for at once.
  for (int seconds = 0; seconds < 20 && !ren.Sees("transition_to_matching_dialog"); ++seconds) {
    refusals += Reconnected(ren);
    ren.Advance(1);
  }
  ren.WaitFor("transition_to_matching_dialog");
  ren.Tap("transition_to_matching_dialog/closeButton");
  ren.Advance(1);
  for (Player* player : {&mio, &ren}) player->AllowError("PairingDialogUIScript");
  ren.Tap("receivedPairOfferButton");
  ren.WaitFor("matching_received_pair_offer_dialog");
  refusals += Reconnected(ren);
  ren.WaitFor("matching_received_pair_offer_dialog/acceptButton");
  ren.Advance(1);
  EXPECT_EQ(ren.TextOf("matching_swipe_item/nameText"), "Mio");
  ren.Tap("matching_received_pair_offer_dialog/acceptButton");
  ren.Tap("common_dialog/okButton");
  refusals += Reconnected(ren);
  ren.Advance(4);
  DismissNotices(ren);
  mio.Advance(3);
  DismissNotices(mio);
  EXPECT_EQ(refusals, 1) << path;

  ExpectOneSharedGarden();
  EXPECT_EQ(SharedGardens(mio.UserData()).size(), 1);
  EXPECT_EQ(SharedGardens(ren.UserData()).size(), 1);
  EXPECT_EQ(CardsOf(mio.UserData()), CardsOf(server.UserData(mioId)));
  // Nothing is left over the garden.
  ren.Tap("optionSettingsButton");
  ren.WaitFor("option_settings_box_dialog");
}

INSTANTIATE_TEST_SUITE_P(EachRequest, MatchingOnAFailingServer,
                         testing::Values("pair/find", "pair/offer", "pair/viewOfferList", "pair/accept"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = std::string(info.param).substr(5);
                           name[0] = static_cast<char>(std::toupper(name[0]));
                           return name;
                         });

}  // namespace
}  // namespace velmora
