/*
 * Tests how players find each other and become a pair: the candidates, the filters, offers,
 * passes, acceptance, denial and the boost. The fixture registers three grown-up players on one
 * server, and the tests let them call the pair endpoints in turn. What one player sends is then
 * checked in the other's lists, or in the data that the server holds for either. Earlier calls
 * shape later answers, because whoever was passed over or sent an offer leaves the caller's
 * candidates, so the order of the calls within a test matters.
 */
#include <gmock/gmock.h>

#include "records/endpoints/pair.h"
#include "records/endpoints/settings.h"
#include "records/endpoints/tutorial.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Registers a birthday that lies the given years and one more day before the server's time, so the
// player has already reached that age. It counts from the server's clock, not the machine's. In
// spite of the name, an age of 17 makes a minor.
ApiUser Adult(DevServer& server, const std::string& name, GenderType gender, int age = 30) {
  ApiUser user = server.NewUser(name, gender);
  user.Call(TutorialRegisterBirthdayApiRequest{.birthday = server.Now().AddYears(-age).AddDays(-1)});
  return user;
}

std::vector<int64_t> IdsOf(const std::vector<UserDataInfo>& profiles) {
  std::vector<int64_t> ids;
  for (const UserDataInfo& profile : profiles) ids.push_back(profile.user->id);
  return ids;
}

// A conditionMatchId of 0 asks for no condition. The count of 10 is above the number of players in
// these tests, so nobody is missing from the list for lack of room.
std::vector<int64_t> Candidates(ApiUser& user, int64_t conditionMatchId = 0) {
  return IdsOf(user.Call(PairFindApiRequest{.count = 10, .conditionMatchId = conditionMatchId}).userDataProfileList);
}

// Reads the data on the server instead of making a call as the player. A property without a row
// counts as 0.
int Cards(DevServer& server, ApiUser& user, PropertyType type = PropertyType::MatchingCard) {
  for (const UserPropertyInfo& property : server.UserData(user.id()).userPropertyList) {
    if (property.propertyId == type) return property.num;
  }
  return 0;
}

class Matching : public testing::Test {
 protected:
  // Must stay above the players, whose initializers make calls to it.
  DevServer server;
  ApiUser mio = Adult(server, "Mio", GenderType::Female);
  ApiUser ren = Adult(server, "Ren", GenderType::Male);
  // The age of 45 sets aoi apart from the other two, who are 30, for the age filter.
  ApiUser aoi = Adult(server, "Aoi", GenderType::Female, 45);
};

TEST_F(Matching, CandidatesLeaveOutTheMinorTheCoupledTheExclusiveAndWhoeverWasAnsweredOnce) {
  ApiUser young = Adult(server, "Young", GenderType::Male, 17);
  ApiUser solo = Adult(server, "Solo", GenderType::Male);
  // This player gets no name and no birthday here, and must not turn up among the candidates.
  ApiUser unnamed(server);
  EXPECT_THAT(Candidates(mio), UnorderedElementsAre(ren.id(), aoi.id(), solo.id()));
  EXPECT_THAT(Candidates(young), IsEmpty()) << "a minor is proposed nobody";

  solo.Call(OptionSettingsUpdateApiRequest{.userOptionSettings = {.enableExclusiveMode = true}});
  mio.Call(PairIgnoreApiRequest{.shareUserId = aoi.id()});
  // Solo is now exclusive and aoi was passed over, which leaves ren alone.
  EXPECT_THAT(Candidates(mio), ElementsAre(ren.id()));
  const int cards = Cards(server, mio);
  mio.Call(PairOfferApiRequest{.shareUserId = ren.id()});
  EXPECT_EQ(Cards(server, mio), cards - 1) << "an offer spends a card, a pass only needs one";
  mio.Call(PairOfferApiRequest{.shareUserId = ren.id()});
  EXPECT_EQ(Cards(server, mio), cards - 1) << "an offer sent again spends nothing";
  EXPECT_THAT(Candidates(mio), IsEmpty());
  // Of the others, mio has already made ren an offer, solo is exclusive and young is a minor.
  EXPECT_THAT(Candidates(ren), ElementsAre(aoi.id())) << "whoever offered waits in the received offers";

  // Partners are nobody's candidates.
  server.Pair(aoi.id(), young.id());
  ApiUser kai = Adult(server, "Kai", GenderType::Male);
  // Kai is new and has answered nobody, so aoi is proposed too, although she has a partner by now.
  // Solo and young stay out for the same reasons as before.
  EXPECT_THAT(Candidates(kai), UnorderedElementsAre(mio.id(), ren.id(), aoi.id()));
}

// The ignore list holds whom the player passed over, not whom the player made an offer to nor who passed the player.
TEST_F(Matching, TheIgnoreListHoldsThosePassedOver) {
  // This answer holds plain user rows, not whole profiles, so IdsOf does not fit it.
  const auto ignored = [](ApiUser& user) {
    std::vector<int64_t> ids;
    for (const UserInfo& other : user.Call(PairViewIgnoreListApiRequest{}).userList) ids.push_back(other.id);
    return ids;
  };
  EXPECT_THAT(ignored(mio), IsEmpty());
  mio.Call(PairIgnoreApiRequest{.shareUserId = aoi.id()});
  mio.Call(PairOfferApiRequest{.shareUserId = ren.id()});
  ren.Call(PairIgnoreApiRequest{.shareUserId = aoi.id()});
  EXPECT_THAT(ignored(mio), ElementsAre(aoi.id()));
  EXPECT_THAT(ignored(ren), ElementsAre(aoi.id()));
  EXPECT_THAT(ignored(aoi), IsEmpty());
}

TEST_F(Matching, TheFilterAndTheConditionMatchNarrowTheCandidates) {
  mio.Call(
      PairUpdateMatchingFilterApiRequest{.userMatchingFilter = {.genderList = std::vector{GenderType::Female},
                                                                .ageIdList = std::vector<int64_t>{6}}});  // 40 to 49
  EXPECT_THAT(Candidates(mio), ElementsAre(aoi.id()));
  // An update replaces the whole filter, so an empty one lifts both the gender and the age limit.
  mio.Call(PairUpdateMatchingFilterApiRequest{.userMatchingFilter = {}});
  constexpr int64_t kNoPairYet = 3;
  server.Pair(ren.id(), aoi.id());
  // Without the condition both are still proposed, which shows that it is the condition, and not
  // the new pair as such, that empties the next list.
  EXPECT_THAT(Candidates(mio), UnorderedElementsAre(ren.id(), aoi.id()));
  EXPECT_THAT(Candidates(mio, kNoPairYet), IsEmpty());
}

TEST_F(Matching, AnOfferIsRefusedWithTheReasonTheAppShows) {
  EXPECT_THAT(mio.RefusalOf(PairOfferApiRequest{.shareUserId = mio.id()}), testing::StartsWith("shareUser"));
  // Once ren has made an offer, mio cannot make one back, neither an ordinary one nor, further
  // down, a super one.
  ren.Call(PairOfferApiRequest{.shareUserId = mio.id()});
  EXPECT_THAT(mio.RefusalOf(PairOfferApiRequest{.shareUserId = ren.id()}),
              testing::StartsWith("Already received PairOffer"));
  aoi.Call(OptionSettingsUpdateApiRequest{.userOptionSettings = {.enableExclusiveMode = true}});
  EXPECT_THAT(mio.RefusalOf(PairOfferApiRequest{.shareUserId = aoi.id()}),
              testing::StartsWith("shareUser set exclusive mode"));
  EXPECT_THAT(mio.RefusalOf(PairOfferApiRequest{.shareUserId = ren.id(), .isPairOfferSuper = true}),
              testing::StartsWith("Already received PairOffer"));

  // The id search and the nearby search reach the offer without the deck's age check.
  ApiUser young = Adult(server, "Young", GenderType::Male, 17);
  const int cards = Cards(server, young);
  EXPECT_NE(young.RefusalOf(PairOfferApiRequest{.shareUserId = mio.id()}), "");
  EXPECT_EQ(Cards(server, young), cards) << "a refused offer spends nothing";

  ApiUser broke = Adult(server, "Broke", GenderType::Male);
  EXPECT_NE(broke.RefusalOf(PairOfferApiRequest{.shareUserId = aoi.id(), .isPairOfferSuper = true}), "")
      << "no super card";
}

TEST_F(Matching, AnAcceptedOfferFoundsOneGardenWithOneParentAndTellsTheSender) {
  // A super offer is paid with a card of its own kind, which aoi has to be given first.
  server.Grant(
      aoi.id(),
      {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::SuperMatchingCard), .num = 1}});
  ren.Call(PairOfferApiRequest{.shareUserId = mio.id()});
  aoi.Call(PairOfferApiRequest{.shareUserId = mio.id(), .isPairOfferSuper = true});
  const auto offers = mio.Call(PairViewOfferListApiRequest{});
  // The two kinds of offer arrive in separate lists, so each sender must appear in the one that
  // fits.
  EXPECT_THAT(IdsOf(offers.userDataProfileList), ElementsAre(ren.id()));
  EXPECT_THAT(IdsOf(offers.pairOfferSuperUserDataProfileList), ElementsAre(aoi.id()));
  EXPECT_GT(offers.lastUpdateTime, QenEnv::Epoch());
  // A sent offer names its sender as userId and the one it went to as shareUserId, with the empty heartplots that
  // the receiver still has.
  const auto sentSuperOffer = [&] {
    const auto sent = aoi.Call(PairViewOfferListApiRequest{}).sentUserPairOfferSuperList;
    // An EXPECT, because an ASSERT cannot be used in a lambda that returns a value. The next line
    // therefore has to handle an empty list itself, or front() would have no element.
    EXPECT_THAT(sent, testing::SizeIs(1));
    return sent.empty() ? UserPairOfferSuperInfo{} : sent.front();
  };
  const UserPairOfferSuperInfo before = sentSuperOffer();
  EXPECT_EQ(before.userId, aoi.id());
  EXPECT_EQ(before.shareUserId, mio.id());
  EXPECT_GE(before.blankGardenNum, 1);

  mio.Call(PairAcceptApiRequest{.shareUserId = ren.id()});
  // The offer was not sent again, yet its number went down by one: it follows the receiver's
  // present state, not the one at the time of sending.
  EXPECT_EQ(sentSuperOffer().blankGardenNum, before.blankGardenNum - 1) << "the new pair fills one heartplot";
  // Finds the garden that the player shares with the partner, which must exist. The row is
  // returned as a copy, because the data passed in is a temporary.
  const auto shared = [](const UserDataInfo& data, int64_t partner) {
    return *std::ranges::find(data.userGardenList, partner, &UserGardenInfo::shareUserId);
  };
  const UserGardenInfo mios = shared(server.UserData(mio.id()), ren.id());
  const UserGardenInfo rens = shared(server.UserData(ren.id()), mio.id());
  // Both players hold a row for the same garden, and exactly one of the two is marked as its
  // parent.
  EXPECT_EQ(mios.id, rens.id);
  EXPECT_NE(mios.isParent, rens.isParent);
  // Notices come along with the answer to a call about something else, here a search for
  // candidates.
  const auto notices = ren.Call(PairFindApiRequest{.count = 10}).userNotificationList;
  EXPECT_EQ(std::ranges::count(notices, NotificationNoticeEventType::PairAccepted,
                               &UserNotificationInfo::notificationNoticeEventType),
            1);
  mio.Call(PairAcceptApiRequest{.shareUserId = ren.id()});
  // A shareUserId of 0 means a garden without a partner, so only shared gardens are counted.
  EXPECT_EQ(std::ranges::count_if(server.UserData(mio.id()).userGardenList,
                                  [](const UserGardenInfo& garden) { return garden.shareUserId != 0; }),
            1)
      << "an acceptance sent again founds nothing more";
  // No player with this id made an offer, so there is nothing to accept.
  EXPECT_THAT(mio.RefusalOf(PairAcceptApiRequest{.shareUserId = aoi.id() + 100}), testing::Not(testing::IsEmpty()));

  mio.Call(PairDenyApiRequest{.shareUserId = aoi.id()});
  // Unlike a repeated acceptance, which is let through without effect, a repeated denial is
  // refused, since the first one removed the offer.
  EXPECT_THAT(mio.RefusalOf(PairDenyApiRequest{.shareUserId = aoi.id()}),
              testing::StartsWith("UserPairOffer not found"));
  EXPECT_THAT(mio.Call(PairViewOfferListApiRequest{}).pairOfferSuperUserDataProfileList, IsEmpty());
}

TEST_F(Matching, TheReceivedOfferFilterHidesOffersButKeepsThem) {
  ren.Call(PairOfferApiRequest{.shareUserId = mio.id()});
  aoi.Call(PairOfferApiRequest{.shareUserId = mio.id()});
  mio.Call(PairUpdateOfferFilterApiRequest{.userOfferFilter = {.gender = GenderType::Male}});
  EXPECT_EQ(mio.Call(PairGetOfferFilterApiRequest{}).userOfferFilter->gender, GenderType::Male);
  EXPECT_THAT(IdsOf(mio.Call(PairViewOfferListApiRequest{}).userDataProfileList), ElementsAre(ren.id()));
  // With the filter emptied, aoi's offer shows up again without being sent anew, so the filter
  // acts on the view and deletes nothing.
  mio.Call(PairUpdateOfferFilterApiRequest{.userOfferFilter = {}});
  EXPECT_THAT(IdsOf(mio.Call(PairViewOfferListApiRequest{}).userDataProfileList),
              UnorderedElementsAre(ren.id(), aoi.id()));
}

TEST_F(Matching, ABoostTicketLengthensTheBoostAndMarksTheOffersMadeMeanwhile) {
  // Without a ticket the boost is refused.
  EXPECT_NE(mio.RefusalOf(PairUseMatchingBoostTicketApiRequest{}), "");
  server.Grant(
      mio.id(),
      {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::MatchingBoostTicket), .num = 2}});
  const auto first = mio.Call(PairUseMatchingBoostTicketApiRequest{});
  const auto second = mio.Call(PairUseMatchingBoostTicketApiRequest{});
  EXPECT_EQ(second.restBoostTicketNum, 0);
  // The second ticket adds its 60 minutes to the end of the running boost. Counted from the moment
  // of use, the two ends would lie only as far apart as the two calls.
  EXPECT_EQ(second.boostExpirationTime - first.boostExpirationTime, TimeSpan::FromMinutes(60));
  mio.Call(PairOfferApiRequest{.shareUserId = ren.id()});
  // The mark is seen by the receiver, whose list of offers names mio as one who offered during a
  // boost.
  EXPECT_THAT(ren.Call(PairViewOfferListApiRequest{}).offeredAsMatchingBoostUserIdList, ElementsAre(mio.id()));
}

}  // namespace
}  // namespace velmora
