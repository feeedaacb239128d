/*
 * Plays out, against a development server, what ties two players together and what parts them:
 * couple and buddy offers, quiet pairs, leaving, deleted accounts and meetings by position. Most
 * tests act as one user and then read the effect from the other's data or notices, because both
 * sides have to agree. The fixture pairs Mio with Ren, and Kai serves as a third party. A user's
 * current garden is state that the tests keep by hand, so it has to be reset once that garden has
 * ended. Waits of days are passed by moving the server's clock, and the tests of nearby players
 * build servers of their own.
 */
#include <gmock/gmock.h>

#include "master/constants/matching.h"
#include "master/constants/user.h"
#include "records/endpoints/account.h"
#include "records/endpoints/buddy.h"
#include "records/endpoints/couple.h"
#include "records/endpoints/gps.h"
#include "records/endpoints/pair.h"
#include "records/endpoints/timeline.h"
#include "records/endpoints/tutorial.h"
#include "rules/heartplot.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

// Completed for one garden at a time: a second pair needs it done in its own garden before it can
// make offers there.
constexpr int64_t kOfferableTask = 20040018;

// The result points into the data passed in and is null if the two share no garden. Calling it on
// a temporary, as in SharedWith(mio.Data(), id)->isCouple, works because the temporary lives to
// the end of the full expression; a pointer kept longer would dangle.
const UserGardenInfo* SharedWith(const UserDataInfo& data, int64_t partnerId) {
  const auto found = std::ranges::find(data.userGardenList, partnerId, &UserGardenInfo::shareUserId);
  return found == data.userGardenList.end() ? nullptr : &*found;
}

bool HasEvent(const std::vector<UserNotificationInfo>& notices, NotificationNoticeEventType event, int64_t value) {
  return std::ranges::any_of(notices, [&](const UserNotificationInfo& notice) {
    return notice.notificationNoticeEventType == event && notice.notificationValue == value;
  });
}

// A property without a row counts as 0, so a difference of two counts holds even if the user had
// none at first.
int32_t Count(const UserDataInfo& data, PropertyType type) {
  const auto found = std::ranges::find(data.userPropertyList, type, &UserPropertyInfo::propertyId);
  return found == data.userPropertyList.end() ? 0 : found->num;
}

class Bonds : public testing::Test {
 protected:
  // Pairing comes first, since the task is completed in the garden that it returns. Kai stays
  // unpaired, and tests that need him in a pair make it themselves.
  Bonds() {
    gardenId = server.Pair(mio.id(), ren.id());
    server.CompleteTask(mio.id(), kOfferableTask, gardenId);
    mio.currentGardenId = ren.currentGardenId = gardenId;
  }

  // The notices that the next answer carries to the user.
  static std::vector<UserNotificationInfo> Notices(ApiUser& user) {
    // Any call would do as a carrier; this one names no gardens, so only its notices matter. A
    // test that looks for several notices keeps one result and searches it repeatedly, as a later
    // answer need not carry them again.
    return user.Call(PairCheckWithdrawPenaltyApiRequest{}).userNotificationList;
  }

  DevServer server;
  ApiUser mio = server.NewUser("Mio");
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  ApiUser kai = server.NewUser("Kai", GenderType::Male);
  int64_t gardenId = 0;
};

TEST_F(Bonds, AnAcceptedCoupleOfferMakesBothACoupleAndPaysEachTheOthersEmblem) {
  server.Grant(mio.id(), {{.itemType = ItemType::Property, .itemId = 29, .num = 1}});  // Silver: 6 matching cards.
  // Counted before the offer, so that the 6 cards are measured as a gain, whatever a new user
  // starts with.
  const int32_t cardsBefore = Count(ren.Data(), PropertyType::MatchingCard);

  const auto offer = mio.Call(CoupleOfferApiRequest{.shareUserId = ren.id(), .message = "Will you?"}).userCoupleOffer;
  // The fields are crosswise to what one may expect: userId is the one who gets the offer,
  // shareUserId the one who makes it.
  EXPECT_EQ(offer.userId, ren.id());
  EXPECT_EQ(offer.shareUserId, mio.id());
  EXPECT_TRUE(HasEvent(Notices(ren), NotificationNoticeEventType::CoupleOffered, mio.id()));
  EXPECT_EQ(ren.Call(CoupleGetOfferListApiRequest{}).receivedUserCoupleOfferList.at(0).message, "Will you?");
  EXPECT_EQ(mio.Call(CoupleGetOfferListApiRequest{}).sentUserCoupleOfferList.at(0).userId, ren.id());

  const auto accepted = ren.Call(CoupleAcceptApiRequest{.shareUserId = mio.id(), .message = "Yes!"});
  EXPECT_EQ(accepted.userCoupleOffer.acceptMessage, "Yes!");
  // The level is that of Mio's emblem, granted above, and the payment for it goes to Ren: level 3
  // brings 6 cards.
  EXPECT_EQ(accepted.shareUserEmblemLevel, 3);
  ASSERT_EQ(accepted.rewardItemList.size(), 1);
  EXPECT_EQ(accepted.rewardItemList[0].num, 6);
  EXPECT_EQ(Count(ren.Data(), PropertyType::MatchingCard), cardsBefore + 6);
  // Each player has their own entry for the shared garden, so the flag is checked on both sides.
  EXPECT_TRUE(SharedWith(mio.Data(), ren.id())->isCouple);
  EXPECT_TRUE(SharedWith(ren.Data(), mio.id())->isCouple);
  EXPECT_TRUE(HasEvent(Notices(mio), NotificationNoticeEventType::CoupleAccepted, ren.id()));

  const auto history = mio.Call(CoupleGetAcceptedOfferHistoryListApiRequest{}).acceptedUserCoupleOfferList;
  ASSERT_EQ(history.size(), 1);
  EXPECT_EQ(history[0].shareUserId, mio.id()) << "the sender stands first, as the replay reads it";
  EXPECT_EQ(ren.Call(CoupleGetAcceptedOfferHistoryListApiRequest{}).acceptedUserCoupleOfferList.size(), 1);
  // RefusalOf gives an empty string for a call that succeeds, so this asks for a refusal without
  // fixing its words.
  EXPECT_NE(ren.RefusalOf(CoupleAcceptApiRequest{.shareUserId = mio.id(), .message = "Again"}), "");
}

TEST_F(Bonds, OffersAreRefusedWithTheMessagesTheAppKnows) {
  // Kai is paired with Ren but not with Mio, so Mio's offer to him finds no shared garden, while
  // Kai can still make Ren an offer later on.
  const int64_t otherGarden = server.Pair(kai.id(), ren.id());
  server.CompleteTask(kai.id(), kOfferableTask, otherGarden);
  EXPECT_THAT(mio.RefusalOf(CoupleOfferApiRequest{.shareUserId = kai.id(), .message = "Hi"}),
              testing::StartsWith("ShareUserGarden not found"));
  // A message of nothing but spaces counts as empty.
  EXPECT_THAT(mio.RefusalOf(CoupleOfferApiRequest{.shareUserId = ren.id(), .message = "  "}),
              testing::HasSubstr("empty"));

  // An open offer of one kind blocks an offer of the other kind in the opposite direction. It is
  // denied below before the same rule is tried the other way round, or Mio's couple offer would
  // meet a buddy offer still open.
  mio.Call(BuddyOfferApiRequest{.shareUserId = ren.id()});
  EXPECT_THAT(ren.RefusalOf(CoupleOfferApiRequest{.shareUserId = mio.id(), .message = "Hi"}),
              testing::StartsWith("Already received BuddyOffer"));
  ren.Call(BuddyDenyApiRequest{.shareUserId = mio.id()});
  EXPECT_TRUE(HasEvent(Notices(mio), NotificationNoticeEventType::BuddyDenied, ren.id()));

  mio.Call(CoupleOfferApiRequest{.shareUserId = ren.id(), .message = "Hi"});
  EXPECT_THAT(ren.RefusalOf(BuddyOfferApiRequest{.shareUserId = mio.id()}),
              testing::StartsWith("Already received CoupleOffer"));
  CoupleAcceptApiRequest elsewhere{.shareUserId = mio.id(), .message = "x"};
  // A garden that is not theirs makes the answer fail while the offer stays open, which is why the
  // denial after it still has something to deny.
  elsewhere.userGardenId = 999999;
  EXPECT_THAT(ren.RefusalOf(elsewhere), testing::StartsWith("userGardenId is unavailable"));
  ren.Call(CoupleDenyApiRequest{.shareUserId = mio.id(), .message = "Sorry"});
  EXPECT_FALSE(SharedWith(mio.Data(), ren.id())->isCouple);

  // A couple with Ren leaves no room for another.
  kai.Call(CoupleOfferApiRequest{.shareUserId = ren.id(), .message = "Me?"});
  ren.Call(CoupleAcceptApiRequest{.shareUserId = kai.id(), .message = "Yes"});
  // Mio still shares a garden with Ren here; the refusal comes from Ren being in a couple with
  // Kai.
  EXPECT_THAT(mio.RefusalOf(CoupleOfferApiRequest{.shareUserId = ren.id(), .message = "Hi"}),
              testing::HasSubstr("couple"));
}

TEST_F(Bonds, AnAcceptedBuddyOfferStartsABuddyTermForBoth) {
  mio.Call(BuddyOfferApiRequest{.shareUserId = ren.id()});
  EXPECT_THAT(ren.Call(BuddyGetOfferListApiRequest{}).receivedUserBuddyOfferList, testing::SizeIs(1));
  ren.Call(BuddyAcceptApiRequest{.shareUserId = mio.id()});
  // Reckoned after the acceptance, so it may lie slightly past the true end of the term; the
  // minute taken off below allows for that. If the two are one second apart, the term ends one
  // second before this time and still passes.
  const DateTime until = server.Now().AddDays(ConstBuddy::ApplyPeriodDays());
  for (ApiUser* user : {&mio, &ren}) {
    const UserDataInfo data = user->Data();
    EXPECT_GT(SharedWith(data, user == &mio ? ren.id() : mio.id())->buddyExpirationTime, until.AddMinutes(-1));
  }
  EXPECT_TRUE(HasEvent(Notices(mio), NotificationNoticeEventType::BuddyAccepted, ren.id()));
  // While the term runs, a further offer is refused.
  EXPECT_THAT(mio.RefusalOf(BuddyOfferApiRequest{.shareUserId = ren.id()}), testing::HasSubstr("buddies"));
}

// The chat offers buddies to a couple too, and has no words for a refusal of it.
TEST_F(Bonds, ACoupleMayStillBecomeBuddiesButNotACoupleAgain) {
  mio.Call(CoupleOfferApiRequest{.shareUserId = ren.id(), .message = "Will you?"});
  ren.Call(CoupleAcceptApiRequest{.shareUserId = mio.id(), .message = "Yes!"});
  // Being a couple takes Ren off the list for couple offers but leaves him on the one for buddies.
  EXPECT_THAT(mio.Call(CoupleGetOfferListApiRequest{}).canCoupleOfferShareUserIdList, testing::IsEmpty());
  EXPECT_THAT(mio.Call(BuddyGetOfferListApiRequest{}).canBuddyOfferShareUserIdList, testing::ElementsAre(ren.id()));

  mio.Call(BuddyOfferApiRequest{.shareUserId = ren.id()});
  ren.Call(BuddyAcceptApiRequest{.shareUserId = mio.id()});
  EXPECT_GT(SharedWith(ren.Data(), mio.id())->buddyExpirationTime, server.Now());
  // The buddy term is added beside the couple and does not replace it.
  EXPECT_TRUE(SharedWith(ren.Data(), mio.id())->isCouple);
}

TEST_F(Bonds, OnlyAPairThatHasSharedNothingForSomeDaysIsQuiet) {
  const int32_t days = ConstPair::DaysToIgnoreWithdrawPenalty();
  // Asks afresh at each use, since the answer changes with the clock. The second id is no garden
  // of Mio's and has to be left out of the answer.
  const auto quiet = [&] {
    return mio.Call(PairCheckWithdrawPenaltyApiRequest{.userGardenIdList = {gardenId, 999999}}).userGardenIdList;
  };
  EXPECT_THAT(quiet(), testing::IsEmpty()) << "a pair formed just now";
  server.MoveClock(TimeSpan::FromDays(days) - TimeSpan::FromHours(1));
  EXPECT_THAT(quiet(), testing::IsEmpty()) << "a pair not yet together for the whole of the days";
  // The moves add up: the days less one hour, then two hours more, make one hour past the limit.
  server.MoveClock(TimeSpan::FromHours(2));
  EXPECT_THAT(quiet(), testing::ElementsAre(gardenId)) << "only the player's own gardens";

  // A word from either of them ends the quiet, for the days that follow it.
  ren.Call(TimelinePostApiRequest{
      .timelineType = TimelineType::Message, .toUserId = mio.id(), .toUserGardenId = gardenId, .message = "Hi"});
  EXPECT_THAT(quiet(), testing::IsEmpty());
  // The wait is counted from Ren's message, so the full number of days has to pass again.
  server.MoveClock(TimeSpan::FromDays(days) + TimeSpan::FromHours(1));
  EXPECT_THAT(quiet(), testing::ElementsAre(gardenId));
}

// The one who leaves on the reminder keeps the slot and is given the apology's orbs, which the answer names.
TEST_F(Bonds, LeavingOnTheReminderOfAQuietPairCostsNoSlotButLeavingAnActiveOneDoes) {
  // Leaves as the given user and returns the number of penalties they then hold with the orbs of
  // the apology. The balance is compared inside, so each use also checks that the orbs named in
  // the answer were really paid.
  const auto leave = [&](ApiUser& user, int64_t partnerId, DateTime validationTime) {
    const int orbs = user.Data().userCurrency->free;
    const auto left = user.Call(PairWithdrawApiRequest{.shareUserId = partnerId, .validationTime = validationTime});
    // Reset before the user's data is asked for again, because the garden they were in has just
    // ended.
    user.currentGardenId = 0;
    int apology = 0;
    for (const ItemMI& item : left.ignorePenaltyRewardItemList) {
      EXPECT_EQ(item.itemType, ItemType::Currency);
      apology += item.num;
    }
    EXPECT_EQ(user.Data().userCurrency->free, orbs + apology) << "the apology is paid";
    return std::pair{user.Data().userPenaltyList.size(), apology};
  };
  // Formed before the clock moves, so that both pairs are old enough and quiet. Kai's message is
  // then the one thing that sets the second parting apart.
  const int64_t kaiGarden = server.Pair(kai.id(), ren.id());
  server.MoveClock(TimeSpan::FromDays(ConstPair::DaysToIgnoreWithdrawPenalty() + 1));
  EXPECT_EQ(leave(mio, ren.id(), server.Now()), std::pair(size_t{0}, 10)) << "Mio and Ren have been quiet";

  // Ren was still set to the garden that Mio has left, so both move to the one they share.
  ren.currentGardenId = kai.currentGardenId = kaiGarden;
  kai.Call(TimelinePostApiRequest{
      .timelineType = TimelineType::Message, .toUserId = ren.id(), .toUserGardenId = kaiGarden, .message = "Hi"});
  // The same validation time as Mio gave, but the server weighs the recent message itself: one
  // penalty and no orbs.
  EXPECT_EQ(leave(ren, kai.id(), server.Now()), std::pair(size_t{1}, 0)) << "Kai spoke lately, whatever the app claims";
}

TEST_F(Bonds, LeavingEndsTheGardenForBothAndTellsThePartner) {
  // The pair is quiet by now, but the request below carries no validation time, unlike the one
  // that leaves on the reminder, and so the penalty still applies.
  server.MoveClock(TimeSpan::FromDays(ConstPair::DaysToIgnoreWithdrawPenalty() + 1));
  const int32_t cardsBefore = Count(ren.Data(), PropertyType::MatchingCard);

  const auto left = mio.Call(PairWithdrawApiRequest{.shareUserId = ren.id(), .message = "Take care"});
  mio.currentGardenId = ren.currentGardenId = 0;
  // The one who leaves gets nothing; the garden's worth goes to the partner as matching cards.
  EXPECT_THAT(left.rewardItemList, testing::IsEmpty());
  EXPECT_EQ(SharedWith(mio.Data(), ren.id()), nullptr);
  EXPECT_EQ(SharedWith(ren.Data(), mio.id()), nullptr);
  EXPECT_GT(Count(ren.Data(), PropertyType::MatchingCard), cardsBefore) << "what the garden had come to";
  // Fetched once and searched twice, for the parting word and for the reward.
  const auto notices = Notices(ren);
  const auto parting = std::ranges::find(notices, NotificationNoticeEventType::PairWithdrawn,
                                         &UserNotificationInfo::notificationNoticeEventType);
  // Stops the test here, as the iterator is dereferenced next.
  ASSERT_NE(parting, notices.end());
  EXPECT_EQ(parting->message, "Take care");
  EXPECT_TRUE(HasEvent(notices, NotificationNoticeEventType::PairWithdrawRewardReceived, mio.id()));

  const auto penalties = mio.Data().userPenaltyList;
  ASSERT_EQ(penalties.size(), 1);
  EXPECT_EQ(penalties[0].penaltyType, PenaltyType::CreatingNewHeartplotWithTargetGardenId);
  EXPECT_THAT(ren.Data().userPenaltyList, testing::IsEmpty()) << "only the one who left";
  // The garden is gone, so leaving a second time finds nothing to leave.
  EXPECT_THAT(mio.RefusalOf(PairWithdrawApiRequest{.shareUserId = ren.id()}),
              testing::StartsWith("UserGarden not found"));
}

// Her couple and her other pair end with her account: each partner is told at once as one who is left, without a
// parting word, and neither garden is anyone's any more.
TEST_F(Bonds, ADeletedAccountEndsEachOfItsPairsAndTellsEachPartner) {
  // Gives Mio a second pair, so that the deletion has to end a couple and a plain pair at once.
  server.Pair(mio.id(), kai.id());
  ren.Call(CoupleOfferApiRequest{.shareUserId = mio.id(), .message = "Will you?"});
  mio.Call(CoupleAcceptApiRequest{.shareUserId = ren.id(), .message = "Yes!"});

  mio.Call(AccountDeleteApiRequest{.accountDeleteReasonId = 2});
  ren.currentGardenId = 0;
  // The event depends on the tie: Ren was her couple and Kai merely paired, so each is searched
  // for under a different type.
  for (const auto& [partner, event] : {std::pair{&ren, NotificationNoticeEventType::CoupleWithdrawn},
                                       std::pair{&kai, NotificationNoticeEventType::PairWithdrawn}}) {
    SCOPED_TRACE(partner == &ren ? "Ren" : "Kai");
    const auto notices = Notices(*partner);
    const auto parting = std::ranges::find(notices, event, &UserNotificationInfo::notificationNoticeEventType);
    ASSERT_NE(parting, notices.end()) << "nothing tells the partner";
    EXPECT_EQ(parting->notificationValue, mio.id());
    EXPECT_EQ(parting->message, "");
    EXPECT_TRUE(std::ranges::any_of(notices, [](const UserNotificationInfo& notice) {
      return notice.notificationType == NotificationType::GetUserDataInfo;
    })) << "the partner's app is not told to fetch its pairs anew";
    EXPECT_EQ(SharedWith(partner->Data(), mio.id()), nullptr) << "the partner still shares a garden with her";
  }
}

TEST_F(Bonds, OrbsBuyBackTheSlotThatLeavingBarred) {
  server.MoveClock(TimeSpan::FromDays(ConstPair::DaysToIgnoreWithdrawPenalty() + 1));
  mio.Call(PairWithdrawApiRequest{.shareUserId = ren.id()});
  mio.currentGardenId = ren.currentGardenId = 0;
  // The penalty's value is the id of the garden that was left, and the request to clear it has to
  // name that garden.
  const AccountClearCreatingNewHeartplotPenaltyApiRequest clear{.gardenId =
                                                                    mio.Data().userPenaltyList.at(0).penaltyValue};
  // Grants the price itself, so the purchase does not hang on what a new user starts with.
  server.Grant(mio.id(), {{.itemType = ItemType::Currency, .num = ConstAccount::RequiredOrbClearNewPairCreation()}});
  const auto cleared = mio.Call(clear);
  EXPECT_EQ(cleared.consumedOrbNum, ConstAccount::RequiredOrbClearNewPairCreation());
  EXPECT_THAT(GardenUtil::GetPenalizedHeartplotList(mio.Data(), server.Now()), testing::IsEmpty());
  // The penalty is used up by the first purchase, so the same request now finds none.
  EXPECT_EQ(mio.RefusalOf(clear), "Penalty not found");
}

TEST(Nearby, OnlyThoseOldEnoughToMatchMeet) {
  DevServer server;
  ApiUser mio = server.NewUser("Mio");
  ApiUser young = server.NewUser("Ren", GenderType::Male);
  // Ages of 25 and 16 lie on either side of the age for matching. The birthdays are reckoned from
  // the server's clock, so the ages do not drift with the date of the run.
  for (auto [user, years] : {std::pair(&mio, 25), std::pair(&young, 16)}) {
    TutorialRegisterBirthdayApiRequest birthday;
    birthday.birthday = server.Now().AddYears(-years);
    user->Call(birthday);
  }
  // Both register the same spot, so distance cannot be why Mio finds nobody.
  for (ApiUser* user : {&mio, &young}) user->Call(GpsRegisterApiRequest{.latitude = 35.68, .longitude = 139.7});

  EXPECT_THAT(mio.Call(GpsFindApiRequest{}).userDataProfileList, testing::IsEmpty());
  EXPECT_EQ(young.RefusalOf(GpsFindApiRequest{}), "User cannot match");
  // Accepting is barred in both directions, with separate messages for a caller and for a target
  // who cannot match.
  EXPECT_EQ(young.RefusalOf(GpsAcceptApiRequest{.targetUserId = mio.id()}), "User cannot match");
  EXPECT_EQ(mio.RefusalOf(GpsAcceptApiRequest{.targetUserId = young.id()}), "Target user cannot match");
}

TEST(ShakeChallenge, PartnersWhoStandTogetherEarnTheNextRewardOfTheCycleOncePerWait) {
  DevServer server;
  ApiUser mio = server.NewUser("Mio");
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  mio.currentGardenId = ren.currentGardenId = server.Pair(mio.id(), ren.id());
  // Each names the other as accepted, and both report the same position.
  const auto standTogether = [&] {
    mio.Call(GpsRegisterApiRequest{.latitude = 35.68, .longitude = 139.7, .acceptedUserId = ren.id()});
    ren.Call(GpsRegisterApiRequest{.latitude = 35.68, .longitude = 139.7, .acceptedUserId = mio.id()});
  };
  // Asked before either has registered a position, so being paired is not enough.
  EXPECT_EQ(mio.RefusalOf(GpsChallengeReceiveRewardApiRequest{}), "The partner is not near");

  standTogether();
  const auto first = mio.Call(GpsChallengeReceiveRewardApiRequest{}).rewardItemList;
  ASSERT_EQ(first.size(), 1);
  EXPECT_EQ(first[0].itemType, ItemType::Property);
  EXPECT_EQ(first[0].num, 300) << "the first of the cycle";
  // Ren can still claim after Mio has: the wait and the place in the cycle belong to each player,
  // not to the pair.
  EXPECT_EQ(ren.Call(GpsChallengeReceiveRewardApiRequest{}).rewardItemList.at(0).num, 300) << "each earns their own";
  EXPECT_EQ(mio.RefusalOf(GpsChallengeReceiveRewardApiRequest{}), "The challenge is not open yet");
  // The refused second try is not counted.
  EXPECT_EQ(mio.Call(GpsChallengeGetHistoryApiRequest{}).rewardCount, 1);

  server.MoveClock(TimeSpan::FromDays(1));
  // Both register again after the clock has moved, so the test does not depend on how long a
  // position stays valid.
  standTogether();
  // Mio's second reward is of another type than the first, which shows that the cycle has moved
  // on.
  EXPECT_EQ(mio.Call(GpsChallengeReceiveRewardApiRequest{}).rewardItemList.at(0).itemType, ItemType::Fertilizer);
}

}  // namespace
}  // namespace velmora
