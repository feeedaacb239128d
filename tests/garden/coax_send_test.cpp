// The window that asks the partner for a piece of a gacha box, against a real server.
#include <algorithm>

#include "features/coax/coax_send_dialog.h"
#include "master/constants/shop.h"
#include "server/api/endpoints/gacha.h"
#include "services/core/other_users.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

class CoaxSend : public GardenTest {
 protected:
  // Opens the window on the partner's boxes as the server has them.
  ApiUser Open(std::vector<UserTaskInfo> tasks = {}) {
    const ApiUser partner = Pair();
    EnterGarden();
    std::vector<GachaBoxInfo> boxes;
    Run(APIConnection::GachaGetGachaBoxList(false).Select([&boxes](const GachaGetGachaBoxListApiResponse& answer) {
      boxes = answer.gachaBoxList;
      return Unit{};
    }));
    CoaxSendDialogFactory::Create({.shareUserId = partner.id(), .gachaBoxList = boxes, .userTaskList = tasks})
        .Subscribe();
    Advance(1);
    return partner;
  }
};

// A row of the pieces to ask for fits the list across, so that neither its first piece nor its last is cut off by the
// window's edge.
TEST_F(CoaxSend, ARowOfPiecesFitsTheWindow) {
  Open();
  Shot("coax_send");
  const Rect list = Look("equipmentList").at(0).rect;
  std::vector<Sighting> pieces = Look("avatar_parts_icon_item/iconToggle");
  std::ranges::sort(pieces, {}, [](const Sighting& piece) { return std::pair(piece.rect.y, piece.rect.x); });
  ASSERT_GE(pieces.size(), 6u) << "too few pieces to fill a row";
  for (const Sighting& piece : pieces) {
    EXPECT_GE(piece.rect.x, list.x);
    EXPECT_LE(piece.rect.x + piece.rect.width, list.x + list.width);
  }
  // Five pieces a row: the sixth starts the second row, under the first.
  EXPECT_FLOAT_EQ(pieces.at(4).rect.y, pieces.at(0).rect.y);
  EXPECT_GT(pieces.at(5).rect.y, pieces.at(0).rect.y);
  EXPECT_FLOAT_EQ(pieces.at(5).rect.x, pieces.at(0).rect.x);
}

// The window opens on the first box, chosen, and its banner shows whole at the top of the list.
TEST_F(CoaxSend, OpensOnTheChosenBannerInFull) {
  Open();
  const Rect list = Look("bannerList").at(0).rect;
  const std::vector<Sighting> banners = Look("coax_send_avatar_equipment_scroll_item/bannerToggle");
  ASSERT_GE(banners.size(), 2u) << "too few boxes to scroll";
  // The canvas counts upwards: the top banner is the one highest up.
  const auto top = std::ranges::max_element(banners, {}, [](const Sighting& banner) { return banner.rect.y; });
  EXPECT_LE(top->rect.y + top->rect.height, list.y + list.height) << "the first banner is scrolled out at the top";
  EXPECT_GE(top->rect.y, list.y);
}

// A piece tapped asks the partner's profile for the name that the confirmation shows.
TEST_F(CoaxSend, APieceTappedFetchesThePartnersProfileForTheConfirmation) {
  const ApiUser partner = Open({{.taskId = ConstCoax::OpenTaskId(), .completeTime = server.Now()}});
  // What the garden fetched of the partner is forgotten, so that the confirmation's own fetch shows.
  ApplicationContext::ClearUserDataInfoFromCache(partner.id());
  server.ClearRequests();
  Tap("avatar_parts_icon_item/iconButton");
  WaitFor("coax_send_confirm_dialog/presentButton");
  std::vector<std::string> fetched;
  for (const LoggedRequest& request : server.Requests("user/getUserData")) fetched.push_back(request.path);
  EXPECT_THAT(fetched, testing::ElementsAre("user/getUserDataProfile"));
  EXPECT_TRUE(Sees("~Ren"));
}

}  // namespace
}  // namespace velmora
