// Partners ask each other for equipment from the gacha boxes, from the chat.
#include <algorithm>

#include "base/lists.h"
#include "records/endpoints/coax.h"
#include "records/endpoints/present.h"
#include "tests/journeys/two_players.h"

namespace velmora {
namespace {

// Drives two players against one server through the wishes for equipment that a partner sends from
// the chat. The fixture pairs Mio and Ren, opens the feature by its task, stocks Ren and puts both
// in the shared garden. Mio then asks, through the app or by a direct server call, and in all but
// the first test Ren opens the requests and gives, deletes or follows them to another window. What
// the screens show is checked against the server's records. Ren's notice is dismissed before the
// chat is opened, since it can lie over the garden.
constexpr int64_t kCoaxOpenTaskId = 20030017;
// What the first avatar box yields.
constexpr int64_t kMeadowBox = 1;
// The list has to cover the piece that stands first in the send dialog, because the giving test
// expects Ren to hold two of it.
constexpr int64_t kMeadowPieces[] = {1008, 2007, 2009, 3006, 5006, 6002, 7004, 14003, 19003, 20002};

class CoaxJourney : public testing::Test, protected TwoPlayers {
 protected:
  CoaxJourney() {
    // Pairing comes first, as the steps below need both user ids and the shared garden's id.
    PairUp();
    // Asking opens with a task of the shared garden.
    server.CompleteTask(mioId, kCoaxOpenTaskId, gardenId);
    server.CompleteTask(renId, kCoaxOpenTaskId, gardenId);
    // Two of each, so that one is spare to give whatever Ren wears, and the coins the presents cost.
    std::vector<ItemMI> pieces = {
        {.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Coin), .num = 5000}};
    for (const int64_t piece : kMeadowPieces)
      pieces.push_back({.itemType = ItemType::AvatarEquipment, .itemId = piece, .num = 2});
    // One grant carries the coins and all ten pieces, and it is made before either player is
    // started in the garden.
    server.Grant(renId, pieces);
    for (Player* player : {&mio, &ren}) StartInSharedGarden(*player);
  }

  // A wish for a present comes to the partner as a notice, when the notices' turn comes: over the garden or a window.
  static void DismissWishNotice(Player& player) {
    player.Advance(2);
    // No notice is no failure, and one call closes at most one, so a test calls this again
    // wherever another may turn up.
    if (player.Sees("coax_receive_dialog")) player.Tap("coax_receive_dialog/okButton");
  }

  // The partner's wishes, by the chat's button; the menu opens by itself while a wish is new.
  static void TapCoaxBoxButton(Player& player) {
    // The menu button is tapped only when the requests button is out of view, so this works
    // whether or not the menu has opened by itself.
    if (!player.Sees("coaxReceiveButton")) player.Tap("menuButton");
    player.Advance(1);
    player.Tap("coaxReceiveButton");
  }

  int HeldBy(int64_t userId, int64_t pieceId) {
    // The data stays in a local because the pointer found below points into its list. A piece
    // without an entry counts as 0.
    const UserDataInfo data = server.UserData(userId);
    const auto* held = FindBy(data.userAvatarEquipmentList, &UserAvatarEquipmentInfo::avatarEquipmentId, pieceId);
    return held ? static_cast<int>(held->num) : 0;
  }

  // Asks the server directly as Ren, so the answer does not depend on what either app has loaded.
  std::vector<UserCoaxInfo> WishesToRen() {
    return server.CallAs(renId, CoaxGetApiRequest{.targetUserGardenId = gardenId}).userCoaxList;
  }
};

TEST_F(CoaxJourney, AWishSentFromTheChatIsStoredForThePartnerAndShownInTheChat) {
  OpenChat(mio, "Ren");
  mio.Tap("menuButton");
  mio.Tap("coaxSendButton");
  mio.WaitFor("coax_send_dialog");
  mio.Advance(1);
  mio.Shot("coax_send");
  // Each box's banner stands at its own size, as it is drawn.
  const auto banners = mio.Look("coax_send_avatar_equipment_scroll_item/bannerImage");
  // This has to stop the test, since the next lines read the first element.
  ASSERT_FALSE(banners.empty());
  EXPECT_FLOAT_EQ(banners[0].rect.width, 384);
  EXPECT_FLOAT_EQ(banners[0].rect.height, 183);
  mio.Tap("avatar_parts_icon_item/iconButton");
  mio.WaitFor("coax_send_confirm_dialog");
  mio.Shot("coax_send_confirm");
  mio.Tap("coax_send_confirm_dialog/presentButton");
  mio.WaitFor("=You asked Ren for it.");
  mio.Tap("common_dialog/okButton");
  mio.Advance(0.5);
  mio.Tap("coax_send_dialog/closeButton");
  mio.WaitUntilGone("coax_send_dialog");

  const auto stored = WishesToRen();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].coaxType, CoaxType::Present);
  EXPECT_EQ(stored[0].shareUserId, mioId);
  EXPECT_TRUE(mio.Sees("chat_present_receive_scroll_item"));
}

TEST_F(CoaxJourney, ThePartnerGivesWhatWasWishedForFromTheCoaxBoxAndTheAskerSeesIt) {
  OpenChat(mio, "Ren");
  mio.Tap("menuButton");
  mio.Tap("coaxSendButton");
  WishForFirstPiece(mio, "Ren");
  const std::vector<UserCoaxInfo> wishes = WishesToRen();
  ASSERT_EQ(wishes.size(), 1u);
  // The piece was picked on screen, so its id is taken from the stored wish and not assumed.
  const int64_t piece = wishes[0].itemId;

  DismissWishNotice(ren);
  OpenChat(ren, "Mio");
  EXPECT_TRUE(ren.Sees("chat_window/badge")) << "a new wish marks the requests button";
  TapCoaxBoxButton(ren);
  ren.WaitFor("coax_box_dialog");
  ren.Advance(1);
  ren.Shot("coax_box_by_button");
  EXPECT_EQ(ren.Look("coax_box_avatar_equipment_scroll_item").size(), 1u);
  // Both granted copies are still there, as nothing has been given yet.
  EXPECT_EQ(ren.TextOf("coax_box_avatar_equipment_scroll_item/itemNum"), "2");
  ren.Tap("coax_box_dialog/closeButton");
  ren.WaitUntilGone("coax_box_dialog");
  // Seen once, the wish no longer calls for attention.
  EXPECT_FALSE(ren.Sees("chat_window/badge"));

  // The box is opened a second way, from the wish's row in the chat.
  ren.Tap("chat_present_receive_scroll_item");
  ren.WaitFor("coax_box_dialog");
  ren.Advance(1);
  ren.Tap("coax_box_avatar_equipment_scroll_item/actionButton");
  ren.WaitFor("send_present_dialog");
  ren.Shot("coax_box_send_present");
  ren.Tap("send_present_dialog/okButton");
  ren.WaitFor("[SENT_PRESENT]", 10);
  ren.Tap("common_dialog/okButton");
  ren.WaitFor("coax_box_dialog/noListText");
  ren.Shot("coax_box_after_present");
  ren.Tap("coax_box_dialog/closeButton");
  ren.WaitUntilGone("coax_box_dialog");

  EXPECT_TRUE(WishesToRen().empty());
  // One of the two granted copies is gone: 2 - 1 = 1.
  EXPECT_EQ(HeldBy(renId, piece), 1);
  const UserDataInfo rensApp = ren.UserData();
  const auto* held = FindBy(rensApp.userAvatarEquipmentList, &UserAvatarEquipmentInfo::avatarEquipmentId, piece);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->num, 1) << "the app holds what the server does";
  // The gift arrives in Mio's present box, with Ren as its owner, so her equipment list is not
  // where to look.
  const auto box = server.UserData(mioId).userPresentBoxList;
  EXPECT_TRUE(std::ranges::any_of(box, [&](const UserPresentBoxInfo& entry) {
    return entry.itemType == ItemType::AvatarEquipment && entry.itemId == piece && entry.ownerUserId == renId;
  }));
  // Mio's own wish reads as one, and the answer is in the chat when she comes back to it.
  EXPECT_TRUE(mio.Sees("~You asked Ren") || mio.Sees("~Mio asked Ren")) << "the wish's row is worded";
  mio.Tap("chat_window/closeButton");
  mio.WaitFor("timeline_window");
  mio.Tap("=Ren");
  mio.WaitFor("chat_window");
  mio.WaitFor("~granted", 10);
  mio.Shot("coax_answered");
}

TEST_F(CoaxJourney, EachRequestOfTheCoaxBoxFailingOnceLeavesItUsable) {
  const auto wish = [](int64_t piece) {
    return ItemGachaBoxSetMI{.item = {.itemType = ItemType::AvatarEquipment, .itemId = piece},
                             .GachaBoxId = kMeadowBox};
  };
  // Two wishes go out in one request: one is deleted below and the other is given.
  server.CallAs(mioId, CoaxSendApiRequest{.targetUserGardenId = gardenId,
                                          .coaxType = CoaxType::Present,
                                          .itemGachaBoxSetList = {wish(kMeadowPieces[0]), wish(kMeadowPieces[1])}});
  DismissWishNotice(ren);
  OpenChat(ren, "Mio");
  // The app says so, and asks again once the error has been seen.
  FailOnce(server, ren, "coax/get");
  TapCoaxBoxButton(ren);
  RetryAfterError(ren);
  ren.WaitFor("coax_box_dialog");
  ASSERT_EQ(ren.Look("coax_box_avatar_equipment_scroll_item").size(), 2u);

  ren.Tap("coax_box_avatar_equipment_scroll_item/deleteButton");
  ren.WaitFor("[COAX_RECEIVE_DELETE]");
  // The fault is set just before the tap that sends the request, so that it meets this deletion.
  FailOnce(server, ren, "coax/delete");
  ren.Tap("[YES]");
  RetryAfterError(ren);
  ren.WaitFor("[COAX_DELETE_COMPLETE_TEXT]", 10);
  // Closing the completion message makes the box fetch its list again, and that fetch is the one
  // to fail.
  FailOnce(server, ren, "coax/get");
  ren.Tap("common_dialog/okButton");
  RetryAfterError(ren);
  ren.Advance(1);
  ASSERT_EQ(ren.Look("coax_box_avatar_equipment_scroll_item").size(), 1u);
  EXPECT_EQ(WishesToRen().size(), 1u);

  // The test does not assume which of the two wishes was deleted; the server tells which one is
  // left.
  const int64_t piece = WishesToRen()[0].itemId;
  // The count of presents sent is requested before the present dialog opens, so its failure comes
  // ahead of that dialog.
  FailOnce(server, ren, "present/getSendingCount");
  ren.Tap("coax_box_avatar_equipment_scroll_item/actionButton");
  RetryAfterError(ren);
  ren.WaitFor("send_present_dialog");
  FailOnce(server, ren, "present/send");
  ren.Tap("send_present_dialog/okButton");
  RetryAfterError(ren);
  ren.WaitFor("[SENT_PRESENT]", 10);
  ren.Tap("common_dialog/okButton");
  ren.WaitFor("coax_box_dialog/noListText");
  ren.Shot("coax_box_after_faults");
  ren.Tap("coax_box_dialog/closeButton");
  ren.WaitUntilGone("coax_box_dialog");

  EXPECT_TRUE(WishesToRen().empty());
  EXPECT_EQ(HeldBy(renId, piece), 1);
  // The refused try leaves no trace: one copy is spent and one sending is counted, not two.
  EXPECT_EQ(server.CallAs(renId, PresentGetSendingCountApiRequest{}).count, 1);
  EXPECT_TRUE(ren.Sees("chat_window"));
}

TEST_F(CoaxJourney, AWishLeadsToTheGachaOfItsBoxAndAWishToSeeItWornToTheDressUp) {
  const ItemGachaBoxSetMI braids{.item = {.itemType = ItemType::AvatarEquipment, .itemId = kMeadowPieces[0]},
                                 .GachaBoxId = kMeadowBox};
  // The same piece is asked for in two ways. Present goes first, so the wish to see it worn is the
  // later row in the chat.
  for (const CoaxType type : {CoaxType::Present, CoaxType::Wear}) {
    server.CallAs(
        mioId, CoaxSendApiRequest{.targetUserGardenId = gardenId, .coaxType = type, .itemGachaBoxSetList = {braids}});
  }
  DismissWishNotice(ren);
  OpenChat(ren, "Mio");
  TapCoaxBoxButton(ren);
  ren.WaitFor("coax_box_dialog");
  ren.Advance(1);
  ren.Tap("coax_box_avatar_equipment_scroll_item/gachaButton");
  ren.WaitFor("gacha_window");
  // A notice can also come up over the gacha window, so it is cleared before the screenshot.
  DismissWishNotice(ren);
  ren.Shot("coax_box_to_gacha");
  ren.Tap("footerDummyLeaveButton", "homeTab");
  ren.WaitUntilGone("gacha_window");
  DismissNotices(ren);

  // The wish to see it worn opens the box on its own tab.
  OpenChat(ren, "Mio");
  const auto rows = ren.Look("chat_present_receive_scroll_item/messageButton");
  ASSERT_EQ(rows.size(), 2u);
  // A smaller y is lower on the screen: of rows at 320 and 200, the one at 200 is taken.
  const Rect wear = rows[0].rect.y < rows[1].rect.y ? rows[0].rect : rows[1].rect;  // The later one, lower down.
  // Both rows have the same name, so the tap goes to a point, such as "@300,200" for a centre at x
  // 300 and y 200.
  ren.Tap(Format("@{0},{1}", wear.Center().x, wear.Center().y));
  ren.WaitFor("coax_box_dialog");
  ren.Advance(1);
  // The button's wording shows that the box opened on the tab for wearing and not on the one for
  // presents.
  EXPECT_EQ(ren.TextOf("coax_box_avatar_equipment_scroll_item/actionButton"), "Wear it");
  ren.Tap("coax_box_avatar_equipment_scroll_item/actionButton");
  ren.WaitFor("avatar_window");
  ren.Shot("coax_box_to_dress_up");
  // Both the Present and the Wear wish are still stored.
  EXPECT_EQ(WishesToRen().size(), 2u) << "leaving for a window answers no wish";
}

}  // namespace
}  // namespace velmora
