/*
 * Plays the part of the app against a development server and checks the life of an account: its
 * age document, sign-in, change of name and deletion. Call is used where a request must succeed
 * and RefusalOf where the reason for its failure matters, and Data shows what the server holds for
 * the player afterwards.
 */
#include <gmock/gmock.h>

#include "base/strings.h"
#include "records/endpoints/account.h"
#include "records/endpoints/user.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

using testing::StartsWith;

constexpr ItemMI Orbs(int32_t num) { return {.itemType = ItemType::Currency, .num = num}; }

CertAgeSendImageApiRequest Document(std::string_view bytes, std::string extension = "jpg") {
  return {.imageFileBase64 = ToBase64(bytes), .imageFileExtension = std::move(extension)};
}

TEST(Account, AnAgeDocumentIsReviewedOnceAtATimeAndNeverPublished) {
  DevServer server;
  ApiUser mio = server.NewUser();
  EXPECT_THAT(mio.RefusalOf(Document("pixels", "../../x")), StartsWith("The file's extension"));
  EXPECT_EQ(mio.Data().userDetail->certImageStatusType, CertImageStatusType::Default);

  mio.Call(Document("pixels"));
  EXPECT_EQ(mio.Data().userDetail->certImageStatusType, CertImageStatusType::Uploaded);
  EXPECT_THAT(mio.RefusalOf(Document("again")), StartsWith("Certification work is in progress"));
  // Asked for by its path while the review is still open, the document must not be found.
  EXPECT_EQ(server.Get(Format("ageVerification/{0}", mio.id())).status, 404);

  // The 3 given here comes back as the message of the first notification.
  server.EndAgeReview(mio.id(), CertImageStatusType::DoneNG, 3);
  const UserDataApiResponse data = mio.Call(UserDataApiRequest{});
  EXPECT_EQ(mio.Data().userDetail->certImageStatusType, CertImageStatusType::DoneNG);
  // With the result, the app is told to fetch its user data whole, which holds the new status.
  ASSERT_EQ(data.userNotificationList.size(), 2);
  EXPECT_EQ(data.userNotificationList[0].notificationNoticeEventType,
            NotificationNoticeEventType::AgeVerificationFinished);
  EXPECT_EQ(data.userNotificationList[0].message, "3");
  EXPECT_EQ(data.userNotificationList[1].notificationType, NotificationType::GetUserDataInfo);
  // A failed review lets the player send another document, which an open one did not.
  mio.Call(Document("a better photo", "png"));
}

// The work of the server's queries for a sign-in stays that of one account, however many have registered.
TEST(Account, ASignInCostsTheSameHoweverManyHaveRegistered) {
  DevServer server;
  const auto registerPlayer = [&](int i) {
    server.NewUser().Call(AccountRegisterApiRequest{.mail = Format("player{0}@example.com", i), .pass = "sunflower"});
  };
  // As the newest, whom a walk over the accounts in the order of their making meets last; in any case.
  const auto costOfSigningIn = [&](int i) {
    // The device is made before the count is read, so that its own making is not counted as part
    // of the sign-in.
    ApiUser newDevice(server);
    const int64_t before = server.QueryWork();
    EXPECT_NE(
        newDevice.Call(AccountCheckApiRequest{.mail = Format("Player{0}@Example.com", i), .pass = "sunflower"}).userId,
        0);
    return server.QueryWork() - before;
  };
  for (int i = 0; i < 2; ++i) registerPlayer(i);
  const int64_t amongTwo = costOfSigningIn(1);
  for (int i = 2; i < 40; ++i) registerPlayer(i);
  // A tenth more is allowed: if signing in among two took 200 steps, among forty it may take 220.
  EXPECT_LE(costOfSigningIn(39), amongTwo + amongTwo / 10);
}

TEST(Account, ANameChangesOnceForItsPrice) {
  DevServer server;
  ApiUser mio = server.NewUser();
  // The 1200 orbs would pay the price of 500 twice, so the second change is not refused for want
  // of orbs.
  server.Grant(mio.id(), {Orbs(1200)});
  const AccountChangeNameApiResponse changed = mio.Call(AccountChangeNameApiRequest{.name = "Rio"});
  EXPECT_EQ(changed.consumedOrbNum, 500);
  EXPECT_EQ(mio.Data().userDetail->beforeName, "Mio");
  EXPECT_EQ(mio.RefusalOf(AccountChangeNameApiRequest{.name = "Kai"}), "The name was changed before");
  EXPECT_EQ(mio.Data().userDetail->name, "Rio");
}

TEST(Account, ADeletedAccountOpensNoSession) {
  DevServer server;
  ApiUser mio = server.NewUser();
  mio.Call(AccountDeleteApiRequest{.accountDeleteReasonId = 2});
  EXPECT_EQ(mio.RefusalOf(UserFetchApiRequest{}), "Specified deleted user.");
}

}  // namespace
}  // namespace velmora
