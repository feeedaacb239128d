// The panels that the chat lays over itself while an offer between the partners is open.
#include <gmock/gmock.h>

#include "features/couple/offer_panels.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "tests/support/interface_test.h"
#include "tests/support/profiles.h"
#include "ui/framework/layers.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

constexpr int64_t kMe = 7;
constexpr int64_t kRen = 41;

class OfferPanels : public InterfaceTest {
 protected:
  OfferPanels() {
    ApplicationContext::UserData() = ProfileOf(kMe, "Mio");
    UserDataCacheManager::Set(ProfileOf(kRen, "Ren"));
  }

  template <class Panel>
  std::shared_ptr<Panel> Place() {
    const auto panel = UIManager::CreateContent<Panel>(UIManager::DialogParent());
    panel->widget().SetTopLeft(40, 560);
    return panel;
  }
};

// A received offer is answered; a sent one waits, and says so in its own words. The partner is the sender of a
// received offer and the `userId` of a sent one.
TEST_F(OfferPanels, ASentOfferWaitsAndAReceivedOneIsAnswered) {
  for (const bool isReceived : {false, true}) {
    const int64_t userId = isReceived ? kMe : kRen;
    const int64_t shareUserId = isReceived ? kRen : kMe;
    const UserCoupleOfferInfo couple{.userId = userId, .shareUserId = shareUserId, .message = "Together?"};
    const UserBuddyOfferInfo buddy{.userId = userId, .shareUserId = shareUserId};
    const auto panel = Place<CoupleOfferPanel>();
    panel->Init(couple, isReceived, "Ren", {}, {});
    Advance(0.5);
    EXPECT_EQ(TextOf("couple_offer_panel/messageText"),
              isReceived ? Text("[COUPLE_OFFERED_FROM_1]", "Ren") : Text("[WAITING_FOR_MESSAGE]"));
    EXPECT_FLOAT_EQ(Look("couple_offer_panel/panelRect").front().rect.height, isReceived ? 614 : 470);
    for (const char* part : {"couple_offer_panel/okButton", "couple_offer_panel/ngButton"})
      EXPECT_EQ(Sees(part), isReceived) << part;
    panel->widget().Destroy();
    Advance(0.1);

    const auto buddyPanel = Place<BuddyOfferPanel>();
    buddyPanel->Init(buddy, isReceived, "Ren", {}, {}, {});
    Advance(0.5);
    Shot(isReceived ? "buddy_offer_panel_received" : "buddy_offer_panel_sent");
    EXPECT_EQ(TextOf("buddy_offer_panel/messageText"),
              isReceived ? Text("[BUDDY_OFFERED_FROM]", "Ren") : Text("[WAITING_FOR_MESSAGE_TO_BUDDY_OFFER]"));
    EXPECT_EQ(Sees("buddy_offer_panel/okButton"), isReceived);
    buddyPanel->widget().Destroy();
    Advance(0.1);
  }
}

}  // namespace
}  // namespace velmora
