// The short card of a user who is neither the player nor a partner.
#include <gmock/gmock.h>

#include "avatar/avatar_thumbnail_manager.h"
#include "features/profile/profile_other_user_dialog.h"
#include "master/constants/event.h"
#include "master/master_record.h"
#include "master/tables/battle.h"
#include "master/tables/matching.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/controls.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "tests/support/interface_test.h"
#include "tests/support/profiles.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {
namespace {

UserAvatarDeckInfo Deck(int64_t battleDeckId, int32_t deckNo) {
  UserAvatarDeckInfo deck;
  static_cast<UserAvatarInfo&>(deck) = UserAvatarInfo::Create(GetMasterOf<BattleAvatarDeckMB>().Require(battleDeckId));
  deck.userId = 41;
  deck.deckNo = deckNo;
  deck.headAccessoryId = 7001;
  deck.neckAccessoryId = 8001;
  deck.backAccessoryId = 6001;
  return deck;
}

using ProfileOtherUserDialog = InterfaceTest;

// Its avatar is the one that lists of users share, and its worn list stays where it was scrolled as the decks change.
TEST_F(ProfileOtherUserDialog, ShowsTheSharedAvatarAndKeepsTheWornListWhereItIs) {
  ApplicationContext::UserData() = ProfileOf(7, "Mio");
  UserDataInfo seen = ProfileOf(41, "Ren");
  seen.userAvatarDeckList = std::vector{Deck(1, 1), Deck(2, 2)};
  seen.userAvatar = seen.userAvatarDeckList.front();
  UserDataCacheManager::Set(seen);

  ProfileOtherUserDialogFactory::Create({.userDataProfile = seen}).Subscribe();
  Advance(1);
  const std::string key = AvatarThumbnailManager::GetUserThumbnailUniqueKey(*seen.userAvatar);
  EXPECT_TRUE(AvatarThumbnailManager::GetFromCache(AvatarThumbnailManager::kDefaultQueueKey, key));
  EXPECT_FALSE(AvatarThumbnailManager::GetFromCache(AvatarThumbnailManager::AvatarDeckQueueKey(41, 1), key));

  const ScrollView worn(Widget(SceneObject::FindByName("profile_other_user_dialog")).Find("equipmentList"));
  ASSERT_GT(worn.ScrollRange().y + worn.ScrollRange().x, 0) << "the worn list must be longer than its view";
  worn.ScrollTo(worn.ScrollRange());
  Advance(0.2);
  const Vec2 scrolled = worn.Scrolled();
  Tap("profile_other_user_dialog/deckChangeButton");
  Advance(1);
  Shot("profile_other_user_second_deck");
  EXPECT_EQ(worn.Scrolled().x, scrolled.x);
  EXPECT_EQ(worn.Scrolled().y, scrolled.y);
}

// An answer is cut by its length as the app counts text elsewhere, in UTF-16 units, and never inside a character: a
// choice of nine strawberries counts 18 and loses its last, while 17 plain letters stand whole.
TEST_F(ProfileOtherUserDialog, ShortensEachAnswerToSeventeenUnitsAndAnEllipsis) {
  const std::string berry = "\xF0\x9F\x8D\x93";
  std::string nineBerries;
  for (int count = 0; count < 9; ++count) nineBerries += berry;
  struct Case {
    std::string choice;
    std::string shown;
  };
  const Case kCases[] = {
      {"abcdefghijklmnopq", "abcdefghijklmnopq"},
      {"abcdefghijklmnopqr", "abcdefghijklmnopq..."},
      {"abcdefgh\nijklmnop", "abcdefgh ijklmnop"},
      {nineBerries, nineBerries.substr(0, 8 * berry.size()) + "..."},
  };
  std::vector<ProfileMB> rows = GetMasterOf<ProfileMB>().GetAll();
  ProfileMB* first = nullptr;
  for (ProfileMB& row : rows) {
    if (row.id == ConstFashionContest::FirstProfileId()) first = &row;
  }
  ASSERT_NE(first, nullptr);
  for (const Case& test : kCases) {
    first->choicesList.forms.fill({test.choice});
    MasterRecord::SetMasterOf<ProfileMB>(rows);
    ApplicationContext::UserData() = ProfileOf(7, "Mio");
    UserDataInfo seen = ProfileOf(41, "Ren");
    seen.userProfileList.push_back({.userId = 41,
                                    .profileId = ConstFashionContest::FirstProfileId(),
                                    .profileValueList = std::vector<int32_t>{0},
                                    .answerTime = QenEnv::Now()});
    UserDataCacheManager::Set(seen);
    ProfileOtherUserDialogFactory::Create({.userDataProfile = seen}).Subscribe();
    Advance(1);
    const Label answer(Widget(SceneObject::FindByName("profile_other_user_dialog")).Find("profileText"));
    EXPECT_EQ(answer.GetText(), test.shown) << test.choice;
    // The last case stands in the picture.
    Shot("profile_other_user_short_answer");
    Tap("profile_other_user_dialog/closeButton");
    Advance(1);
  }
}

// The currency bar shows the matching cards while the card offers a pair, and nothing otherwise, also once a dialog
// opened over the card has closed.
TEST_F(ProfileOtherUserDialog, KeepsItsCurrencyGroupWhenADialogAboveCloses) {
  PropertyManager::Init();
  const std::pair<bool, PropertyGroupType> kCases[] = {{true, PropertyGroupType::MatchingCard},
                                                       {false, PropertyGroupType::None}};
  for (const auto& [isShowOfferButton, group] : kCases) {
    ApplicationContext::UserData() = ProfileOf(7, "Mio");
    const UserDataInfo seen = ProfileOf(41, "Ren");
    UserDataCacheManager::Set(seen);
    ProfileOtherUserDialogFactory::Create({.userDataProfile = seen, .isShowOfferButton = isShowOfferButton})
        .Subscribe();
    Advance(1);
    EXPECT_EQ(PropertyManager::GetCurrentPropertyGroupType(), group) << "opened, offer " << isShowOfferButton;
    CommonDialogFactory::CreateNotice("Above").Subscribe();
    Advance(1);
    Tap("common_dialog/okButton");
    Advance(1);
    EXPECT_EQ(PropertyManager::GetCurrentPropertyGroupType(), group) << "uncovered, offer " << isShowOfferButton;
    Tap("profile_other_user_dialog/closeButton");
    Advance(1);
  }
}

}  // namespace
}  // namespace velmora
