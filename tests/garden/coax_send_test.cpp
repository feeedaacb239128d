// The window that asks the partner for a piece of a gacha box, against a real server.
#include "features/coax/coax_send_dialog.h"
#include "server/api/endpoints/gacha.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

class CoaxSend : public GardenTest {};

// A row of the pieces to ask for fits the list across, so that neither its first piece nor its last is cut off by the
// window's edge.
TEST_F(CoaxSend, ARowOfPiecesFitsTheWindow) {
  const ApiUser partner = Pair();
  EnterGarden();
  std::vector<GachaBoxInfo> boxes;
  Run(APIConnection::GachaGetGachaBoxList(false).Select([&boxes](const GachaGetGachaBoxListApiResponse& answer) {
    boxes = answer.gachaBoxList;
    return Unit{};
  }));
  CoaxSendDialogFactory::Create({.shareUserId = partner.id(), .gachaBoxList = boxes}).Subscribe();
  Advance(1);
  Shot("coax_send");
  const Rect list = Look("equipmentList").at(0).rect;
  const std::vector<Sighting> pieces = Look("avatar_parts_icon_item/iconToggle");
  ASSERT_GE(pieces.size(), 5u) << "too few pieces to fill a row";
  for (const Sighting& piece : pieces) {
    EXPECT_GE(piece.rect.x, list.x);
    EXPECT_LE(piece.rect.x + piece.rect.width, list.x + list.width);
  }
}

}  // namespace
}  // namespace velmora
