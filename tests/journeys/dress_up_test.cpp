// Dressing up in a shared garden: the partner's app sees the new outfit, the server publishes its picture, and a
// restart brings back the outfit, the filter, the marks and the locks.
#include <algorithm>

#include "base/lists.h"
#include "tests/journeys/two_players.h"

namespace velmora {
namespace {

constexpr int64_t kCardigan = 2007;

void TapNth(Player& player, const std::string& name, size_t n) {
  std::vector<Sighting> found = player.Look(name);
  std::ranges::sort(found, {}, [](const Sighting& each) { return each.rect.Center().x; });
  ASSERT_GT(found.size(), n) << name;
  const Vec2 centre = found[n].rect.Center();
  player.Tap(At(centre));
}

class DressUpJourney : public testing::Test, protected TwoPlayers {};

TEST_F(DressUpJourney, ASavedOutfitReachesThePartnerTheServerAndTheNextStart) {
  PairUp();
  server.Grant(mioId, {{.itemType = ItemType::AvatarEquipment, .itemId = kCardigan, .num = 1}});
  BothOnTheSharedLawn();
  // Mio walks onto the shared lawn, where Ren sees her.
  mio.Tap(Lawn(mio, {-100, 260}));
  mio.Advance(8);
  ren.WaitFor(kPartnersAvatar, 5);
  const std::string picture = Format("contents/thumbnail-data/default/{0}.png", mioId);
  const std::string pictureBefore = server.Get(picture).body;

  mio.Tap("avatarTab");
  mio.WaitFor("avatar_window/changeButton");
  server.ClearRequests();
  mio.Tap(Format("avatar_parts_icon_item/&IconImage/Avatar/{0}", kCardigan));
  TapNth(mio, "color_toggle_item/choiceButton", 2);
  mio.Tap("avatar_window/undoAvatarEquipmentButton");
  mio.Tap("avatar_window/redoAvatarEquipmentButton");
  mio.Tap("avatar_window/changeButton");
  mio.WaitFor("[AVATAR_SAVED]");
  mio.Tap("common_dialog/okButton");
  EXPECT_EQ(server.Requests("avatar/update").size(), 1u);
  EXPECT_EQ(server.Requests("thumbnail/register").size(), 1u);
  EXPECT_EQ(server.Get(picture).status, 200);
  EXPECT_NE(server.Get(picture).body, pictureBefore);
  const UserAvatarInfo saved = *server.UserData(mioId).userAvatar;
  EXPECT_EQ(saved.topsId, kCardigan);
  EXPECT_EQ(saved.topsColorListIndex, 2);

  // Ren's app hears of it and fetches Mio's outfit anew.
  ren.Advance(3);
  const auto fetches = server.Requests("user/getUserDataCommon");
  EXPECT_TRUE(std::ranges::any_of(fetches, [&](const LoggedRequest& request) {
    return request.body.find(Format("\"userId\":{0}", renId)) != std::string::npos &&
           request.body.find(std::to_string(mioId)) != std::string::npos;
  }));
  ren.Shot("dress_up_partner_redressed");

  // Marks, locks and the filter come back after a restart.
  mio.Tap("avatar_window/lockToggle");
  mio.Tap("avatar_window/favoriteDropdown");
  mio.Tap("&Icon/heart_off");
  mio.Tap("avatar_window/avatarFilterButton");
  mio.Tap("grade_filter_scroll_item/=2");
  mio.Tap("avatar_filter_dialog/okButton");
  mio.Advance(1);
  // Sent to the background, the app keeps its settings, and may then be ended.
  mio.Raise("pause");
  mio.Restart();
  EnterGarden(mio);
  DismissNotices(mio);
  const UserDataInfo data = mio.UserData();
  EXPECT_EQ(data.userAvatar->topsId, kCardigan);
  EXPECT_EQ(data.userAvatar->topsColorListIndex, 2);
  const auto* record = FindBy(data.userAvatarEquipmentList, &UserAvatarEquipmentInfo::avatarEquipmentId, kCardigan);
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->isLocked);
  EXPECT_EQ(record->itemFavoriteTypeList, std::vector<ItemFavoriteType>{ItemFavoriteType::Heart});
  mio.Tap("avatarTab");
  mio.WaitFor("avatar_window/changeButton");
  EXPECT_TRUE(mio.Sees("avatar_window/[FILTER_ON]"));
  EXPECT_TRUE(mio.Sees("avatar_window/lockToggle"));
  EXPECT_TRUE(mio.Sees("&Icon/heart"));
  mio.Shot("dress_up_after_restart");
}

}  // namespace
}  // namespace velmora
