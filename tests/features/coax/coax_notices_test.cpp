/*
 * Opens the notice of received requests and the notice of fulfilled ones, and checks their texts
 * in each language and the height of their lists. The partner's profile is put into the cache
 * before a dialog opens, and the expected texts carry the name from it. Each round creates a
 * dialog, subscribes to it, advances the time until it stands, looks at the screen and closes it
 * with its okButton, so that the next one opens on a clear screen.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "features/coax/coax_present_achieve_dialog.h"
#include "features/coax/coax_receive_dialog.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "tests/support/profiles.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

constexpr int64_t kRen = 20;

class CoaxNotices : public InterfaceTest {
 protected:
  CoaxNotices() { UserDataCacheManager::Set(ProfileOf(kRen, "Ren")); }

  // The room of the list that its rows leave empty.
  float EmptyListRoom(const std::string& dialog, const std::string& cell) {
    const Rect list = Look(dialog + "/list").at(0).rect;
    // Both start at the opposite edge, so the first row sets them. Rows from 110 to 200 and 210 to
    // 390 in a list 300 high leave 300 - 280 = 20; the gap between rows counts as filled. Without
    // any row the result is twice the list's height, which fails the tests' limit of 40.
    float low = list.y + list.height, high = list.y;
    for (const Sighting& cell : Look(cell)) {
      low = std::min(low, cell.rect.y);
      high = std::max(high, cell.rect.y + cell.rect.height);
    }
    return list.height - (high - low);
  }
};

TEST_F(CoaxNotices, NameThePartnerAndListTheEquipmentInOrderInFourLanguages) {
  const std::vector<UserCoaxInfo> fulfilled = {
      {.id = 1, .shareUserId = kRen, .itemType = ItemType::AvatarEquipment, .itemId = 1007},
      {.id = 2, .shareUserId = kRen, .itemType = ItemType::AvatarEquipment, .itemId = 1008}};
  InEachLanguage([&](InAppLanguage language) {
    CoaxReceiveDialogFactory::Create({.shareUserId = kRen, .avatarEquipmentIdList = {1008, 1007, 2007}}).Subscribe();
    Advance(0.6);
    EXPECT_EQ(TextOf("receiveMessageText"), Text("[COAX_RECEIVE_TEXT]", "Ren"));
    const auto names = Look("coax_receive_scroll_item/itemName");
    // A failure leaves this language's lambda here, before the names are indexed.
    ASSERT_EQ(names.size(), 3u);
    // Here y grows upward, so 1008, the first requested, has the larger y although its id is not
    // the smallest.
    EXPECT_GT(names[0].rect.Center().y, names[1].rect.Center().y);  // Request order, from the top.
    Shot(Format("coax_receive_{0}", language));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    Tap("coax_receive_dialog/okButton");
    Advance(0.4);

    CoaxPresentAchieveDialogFactory::Create({.userCoaxList = fulfilled}).Subscribe();
    Advance(0.6);
    EXPECT_EQ(Look(Format("={0}", Text("[COAX_FROM_USER_TEXT]", "Ren"))).size(), 2u);
    Shot(Format("coax_achieve_{0}", language));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    Tap("coax_present_achieve_dialog/okButton");
    Advance(0.4);
  });
}

TEST_F(CoaxNotices, AFrameIsAsTallAsItsRows) {
  // A count may not exceed the three ids below, which are indexed and sliced by it unchecked.
  for (const size_t count : {1u, 3u}) {
    SCOPED_TRACE(count);
    const std::vector<int64_t> ids = {1007, 1008, 2007};
    std::vector<UserCoaxInfo> fulfilled;
    for (size_t i = 0; i < count; ++i) {
      fulfilled.push_back({.id = static_cast<int64_t>(i + 1),
                           .shareUserId = kRen,
                           .itemType = ItemType::AvatarEquipment,
                           .itemId = ids[i]});
    }

    CoaxReceiveDialogFactory::Create({.shareUserId = kRen, .avatarEquipmentIdList = {ids.begin(), ids.begin() + count}})
        .Subscribe();
    Advance(0.6);
    EXPECT_LT(EmptyListRoom("coax_receive_dialog", "coax_receive_scroll_item"), 40);
    Shot(Format("coax_receive_rows_{0}", count));
    Tap("coax_receive_dialog/okButton");
    Advance(0.4);

    CoaxPresentAchieveDialogFactory::Create({.userCoaxList = fulfilled}).Subscribe();
    Advance(0.6);
    EXPECT_LT(EmptyListRoom("coax_present_achieve_dialog", "coax_present_achieve_scroll_item"), 40);
    const std::vector<Sighting> cells = Look("coax_present_achieve_scroll_item");
    // Pictures are not matched to rows by index: each must lie, from its lower to its upper edge,
    // within some one row.
    for (const Sighting& giver : Look("coax_present_achieve_scroll_item/userThumbnailIcon")) {
      EXPECT_TRUE(std::ranges::any_of(cells, [&](const Sighting& cell) {
        return cell.rect.y <= giver.rect.y && giver.rect.y + giver.rect.height <= cell.rect.y + cell.rect.height;
      })) << "the giver's picture hangs out of its row";
    }
    Shot(Format("coax_achieve_rows_{0}", count));
    Tap("coax_present_achieve_dialog/okButton");
    Advance(0.4);
  }
}

}  // namespace
}  // namespace velmora
