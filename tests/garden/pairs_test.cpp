// The dialogs of a pair's forming, bonds and parting, with a real partner on a real server.
#include "features/matching/search/gps_matching_dialog.h"
#include "features/matching/search/id_search_dialog.h"
#include "features/pair/pairing_dialog.h"
#include "platform/device/device_info.h"
#include "server/records/endpoints/gps.h"
#include "server/records/endpoints/tutorial.h"
#include "server/records/endpoints/user.h"
#include "tests/garden/garden_test.h"
#include "util/locale/language_util.h"

namespace velmora {
namespace {

using testing::IsEmpty;

class PairDialogs : public GardenTest {
 protected:
  // Of an age to meet someone new.
  void Adult(int64_t userId) {
    TutorialRegisterBirthdayApiRequest birthday;
    birthday.birthday = server.Now().AddYears(-27);
    server.CallAs(userId, birthday);
  }
  ApiUser NewAdult(const std::string& name) {
    ApiUser user = server.NewUser(name, GenderType::Male);
    Adult(user.id());
    return user;
  }
  bool IsExclusive() {
    return server.UserData(ApplicationContext::userId()).userOptionSettings.value().enableExclusiveMode;
  }

  static void UseLanguage(InAppLanguage language) {
    ApplicationContext::UserData().userOptionSettings->inAppLanguage = static_cast<uint8_t>(language);
    LanguageUtil::SetTempInAppLanguage(language);
  }

  template <class Response>
  auto Open(const std::string& shot, const Observable<Response>& dialog) {
    auto answers = Record(dialog);
    Advance(2);
    Shot(shot);
    EXPECT_THAT(ClippedTexts(), IsEmpty()) << shot;
    return answers;
  }
};

TEST_F(PairDialogs, ThePairingDialogShowsBothWithTheParentOnTheLeft) {
  const ApiUser partner = Pair();
  server.Grant(partner.id(), {{.itemType = ItemType::Property, .itemId = 42, .num = 1}});
  const int64_t me = ApplicationContext::userId();

  const auto pair = Open("pairing_pair", PairingDialogFactory::Create({.leftUserId = me, .rightUserId = partner.id()}));
  EXPECT_TRUE(Sees("[PAIR_ACCEPTED]"));
  EXPECT_TRUE(Sees("~Ren"));
  Tap("closeButton");
  Advance(1);
  EXPECT_EQ(pair->size(), 1);

  UseLanguage(InAppLanguage::Japanese);
  Open("pairing_couple_ja",
       PairingDialogFactory::Create({.leftUserId = partner.id(), .rightUserId = me, .isCouple = true}));
  EXPECT_TRUE(Sees("[COUPLE_ACCEPT]"));
  EXPECT_TRUE(Sees("&IconImage/Property/42"));
}

TEST_F(PairDialogs, APlayerIdFindsItsUserAndNeverOneself) {
  ApiUser chika = NewAdult("Chika");
  TutorialStepApiRequest tutorialDone;
  tutorialDone.tutorialCategoryType = TutorialCategoryType::End;
  const std::string chikasId = chika.Data().user->playerId;
  Open("id_search", IdSearchDialogFactory::Create({}));
  EXPECT_TRUE(Sees("~" + ApplicationContext::UserData().user->playerId));

  Type("inputField", "no-such-id");
  Tap("okButton");
  WaitFor("[TARGET_USER_NOT_FOUND]");
  Tap("okButton");
  Type("inputField", ApplicationContext::UserData().user->playerId);
  Tap("okButton");
  WaitFor("[ID_SEARCH_FAILURE_REASON_1]");
  Tap("okButton");

  Type("inputField", chikasId);
  Tap("okButton");
  WaitFor("~Chika is not ready");
  Tap("okButton");
  chika.Call(tutorialDone);
  Tap("okButton");
  WaitFor("id_search_confirm_dialog/okButton");
  Advance(1);
  Shot("id_search_confirm");
  EXPECT_TRUE(Sees("=Chika"));
}

TEST_F(PairDialogs, ClosingTheNearbyConfirmationEndsExclusiveModeAndTheNextTryPairs) {
  Adult(ApplicationContext::userId());
  ApiUser fumi = NewAdult("Fumi");
  Device::Traits().location.latitude = 35.68f;
  Device::Traits().location.longitude = 139.70f;
  const auto standBeside = [&] { fumi.Call(GpsRegisterApiRequest{.latitude = 35.68, .longitude = 139.70}); };
  const auto answers = Open("gps_matching", GpsMatchingDialogFactory::Create({}));

  Tap("exclusiveModeToggle");
  standBeside();
  Tap("gpsMatchingButton");
  WaitFor("gps_matching_confirm_dialog/okButton");
  Advance(1);
  Shot("gps_matching_confirm");
  EXPECT_TRUE(IsExclusive());
  Tap("gps_matching_confirm_dialog/closeButton");
  Advance(2);
  EXPECT_FALSE(IsExclusive()) << "a search that ends without a pair leaves exclusive mode off";

  standBeside();
  Tap("gpsMatchingButton");
  WaitFor("gps_matching_confirm_dialog/okButton");
  fumi.Call(GpsAcceptApiRequest{.targetUserId = ApplicationContext::userId()});
  Tap("gps_matching_confirm_dialog/okButton");
  WaitFor("pairing_dialog/closeButton");
  Advance(1);
  Shot("gps_matching_paired");
  const auto& gardens = server.UserData(ApplicationContext::userId()).userGardenList;
  const auto shared = std::ranges::find(gardens, fumi.id(), &UserGardenInfo::shareUserId);
  ASSERT_NE(shared, gardens.end());
  EXPECT_TRUE(shared->isFurufuru);
  EXPECT_EQ(fumi.Call(GpsFindAndEstablishAcceptedUserApiRequest{}).shareUserId, ApplicationContext::userId());
}

}  // namespace
}  // namespace velmora
