/*
 * Plays several users on one server to check how they come together, first by position and then by
 * invitation. Nearby users register a position, find each other and accept, and a pair forms only
 * once both acceptances stand at the same time. Invitations share one link made from the host's
 * player id, and the quests they open count the host's guests for both sides. The order of calls
 * is the subject of the tests, so moving a line changes what is being checked.
 */
#include <gmock/gmock.h>

#include "records/endpoints/gps.h"
#include "records/endpoints/invite.h"
#include "records/endpoints/quest.h"
#include "records/endpoints/tutorial.h"
#include "records/endpoints/user.h"
#include "rules/game_calendar.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

// Of an age to meet someone new.
ApiUser NewAdult(DevServer& server, const std::string& name, GenderType gender = GenderType::Female) {
  // The birthday is reckoned from the server's clock, which can be moved, so the user is 25 in the
  // server's time.
  ApiUser user = server.NewUser(name, gender);
  TutorialRegisterBirthdayApiRequest birthday;
  birthday.birthday = server.Now().AddYears(-25);
  user.Call(birthday);
  return user;
}

// Longitude is fixed, so the difference in latitude alone sets the distance between two users. An
// unlisted user still sends a position but asks not to be registered for others to find.
void StandAt(ApiUser& user, double latitude, bool isUnlisted = false) {
  user.Call(GpsRegisterApiRequest{.latitude = latitude, .longitude = 139.7, .ignoreRegistrationToRedis = isUnlisted});
}

// With the default target of 0 this searches the surroundings; with a user id it asks after that
// one user.
std::vector<int64_t> Found(ApiUser& user, int64_t targetUserId = 0) {
  std::vector<int64_t> ids;
  for (const UserDataInfo& profile : user.Call(GpsFindApiRequest{.targetUserId = targetUserId}).userDataProfileList)
    ids.push_back(profile.user->id);
  return ids;
}

// Returns the partner's id, or 0 while the two acceptances do not yet meet.
int64_t Establish(ApiUser& user) { return user.Call(GpsFindAndEstablishAcceptedUserApiRequest{}).shareUserId; }

TEST(Nearby, TwoWhoAreCloseAndAcceptEachOtherBecomeAPair) {
  DevServer server;
  ApiUser mio = NewAdult(server, "Mio");
  ApiUser ren = NewAdult(server, "Ren", GenderType::Male);
  ApiUser far = NewAdult(server, "Far");
  ApiUser unlisted = NewAdult(server, "Shy");
  // A degree of latitude is about 111 km, so Ren at 0.0005 degrees is some 55 m from Mio, and Far
  // at 0.01 degrees is about 1.1 km away.
  StandAt(mio, 35.6800);
  StandAt(ren, 35.6805);
  StandAt(far, 35.6900);
  StandAt(unlisted, 35.6800, true);
  EXPECT_THAT(Found(mio), testing::ElementsAre(ren.id()));
  EXPECT_NE(mio.RefusalOf(GpsAcceptApiRequest{.targetUserId = far.id()}), "");

  mio.Call(GpsAcceptApiRequest{.targetUserId = ren.id()});
  EXPECT_EQ(Establish(mio), 0);
  // Taking the acceptance back before Ren accepts leaves Ren's as the only one standing, so his
  // attempt also yields 0. A revoked acceptance must not count later.
  mio.Call(GpsRevokeAcceptedUserApiRequest{});
  ren.Call(GpsAcceptApiRequest{.targetUserId = mio.id()});
  EXPECT_EQ(Establish(ren), 0);

  mio.Call(GpsAcceptApiRequest{.targetUserId = ren.id()});
  EXPECT_EQ(Establish(mio), ren.id());
  // The pair exists by now, yet the second side still learns its partner. The garden count below
  // shows that this second call made no further shared garden.
  EXPECT_EQ(Establish(ren), mio.id());
  EXPECT_EQ(std::ranges::count(ren.Data().userGardenList, true, &UserGardenInfo::isFurufuru), 1);

  EXPECT_THAT(Found(mio, ren.id()), testing::ElementsAre(ren.id()));
  // Ren is still found right after the pairing, but an hour later the same targeted search comes
  // back empty.
  server.MoveClock(TimeSpan::FromHours(1));
  EXPECT_THAT(Found(mio, ren.id()), testing::IsEmpty());
}

TEST(Invitations, AGuestIsInvitedOnceAndNeverByThemselves) {
  DevServer server;
  ApiUser host = server.NewUser("Mio");
  ApiUser guest = server.NewUser("Ren");
  // The link carries the host's player id, which is a different field from the user id that the
  // answers are compared with.
  const InviteCompleteApiRequest link{.inviteEventId = 1, .invitingPlayerId = host.Data().user->playerId};

  EXPECT_FALSE(host.Call(link).isInvited);
  EXPECT_TRUE(guest.Call(link).isInvitingInLimitTime);
  // Using the link again is answered without an error, and the host's list still holds one
  // invitation afterwards.
  EXPECT_FALSE(guest.Call(link).isInvited);
  EXPECT_EQ(guest.Call(InviteGetApiRequest{}).invitingUserInvite.value().userId, host.id());
  EXPECT_FALSE(host.Call(InviteGetApiRequest{}).invitingUserInvite);
  EXPECT_EQ(host.Data().userInviteList.size(), 1);
  EXPECT_THAT(guest.Data().userInviteList, testing::IsEmpty()) << "it lists only the invitations one made";
}

// Both hold the invitation's quests, which count the inviter's guests, and each hears when the other receives one.
TEST(Invitations, OpenQuestsForBothThatFollowTheInvitersGuests) {
  constexpr int64_t kOneGuest = 70001, kThreeGuests = 70002;
  DevServer server;
  ApiUser host = server.NewUser("Mio");
  ApiUser guest = server.NewUser("Ren");
  const InviteCompleteApiRequest link{.inviteEventId = 1, .invitingPlayerId = host.Data().user->playerId};
  guest.Call(link);
  // Returns a copy in an optional, since the quest list is a local that ends with the lambda. Each
  // call reads the data again and so sees the latest count.
  const auto quest = [](ApiUser& user, int64_t questId) {
    const auto quests = user.Data().userQuestList;
    const auto found = std::ranges::find(quests, questId, &UserQuestInfo::questId);
    return found == quests.end() ? std::optional<UserQuestInfo>() : *found;
  };
  const auto heardOfQuests = [](ApiUser& user) {
    return std::ranges::count(user.Call(UserDataApiRequest{}).userNotificationList,
                              NotificationNoticeEventType::QuestReceived,
                              &UserNotificationInfo::notificationNoticeEventType);
  };
  for (ApiUser* side : {&host, &guest}) {
    ASSERT_TRUE(quest(*side, kOneGuest));
    // One guest has already come, so the first quest is complete for both, while the second
    // appears only after the first is received.
    EXPECT_TRUE(DateTimeUtil::IsSet(quest(*side, kOneGuest)->completeTime));
    EXPECT_FALSE(quest(*side, kThreeGuests));
  }

  host.Call(QuestReceiveApiRequest{.userQuestId = quest(host, kOneGuest)->id});
  EXPECT_EQ(heardOfQuests(guest), 1);
  // The newly opened quest starts at 1, not 0, because the guest who came before it opened is
  // counted too.
  EXPECT_EQ(quest(host, kThreeGuests).value().num, 1);
  // Another user takes the same link, which raises the host's count from 1 to 2.
  server.NewUser("Aoi").Call(link);
  EXPECT_EQ(quest(host, kThreeGuests).value().num, 2);

  guest.Call(QuestReceiveApiRequest{.userQuestId = quest(guest, kOneGuest)->id});
  // The host has received a quest as well, yet holds one notice: the one for the guest's receipt.
  EXPECT_EQ(heardOfQuests(host), 1);
  EXPECT_EQ(quest(guest, kThreeGuests).value().num, 2) << "the guest follows the inviter's count";
}

}  // namespace
}  // namespace velmora
