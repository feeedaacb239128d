/*
 * Tests how a ticket is chosen to pay for a draw, first through the list function alone, then
 * through the dialog on screen. Open shows the dialog for a draw that costs two tickets and hands
 * back the recorded answers, which stay empty until the dialog is confirmed or closed. Each dialog
 * test then reads the total and the grey panel over OK, taps, and checks the single answer.
 */
#include "features/gacha/select_gacha_ticket_dialog.h"

#include "platform/ui/controls.h"
#include "server/context/application_context.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

UserGachaTicketInfo Ticket(int64_t id, int64_t owner, int num, int daysLeft) {
  UserGachaTicketInfo ticket;
  ticket.id = id;
  ticket.ownerUserId = owner;
  ticket.num = num;
  ticket.endDate = QenEnv::Now().AddDays(daysLeft);
  return ticket;
}

class SelectGachaTicket : public InterfaceTest {
 protected:
  SelectGachaTicket() {
    UserData().user.emplace();
    UserData().user->id = 5;
    UserData().userDetail.emplace();
  }
  std::shared_ptr<std::vector<SelectGachaTicketDialogResponse>> Open(std::vector<UserGachaTicketInfo> tickets) {
    auto answers = Record(SelectGachaTicketDialogFactory::Create(
        {.gachaBox = {.id = 5, .name = "Ticket Garden"},
         .gachaBoxDetail = {.id = 51,
                            .display = "Draw once with a gacha ticket?",
                            .count = 1,
                            .requiredItem = {.itemType = ItemType::GachaTicket, .num = 2}},
         .userGachaTicketList = std::move(tickets)}));
    Advance(0.6);
    return answers;
  }
};

TEST_F(SelectGachaTicket, OwnTicketsComeFirstEachGroupLatestFirstWithoutExpiredOnes) {
  // An owner of 0 marks the user's own ticket, 9 someone else's. Ticket 5 ends at the moment it is
  // made, so it has already expired when the list is asked for.
  const std::vector<UserGachaTicketInfo> tickets = {Ticket(1, 9, 1, 3), Ticket(2, 0, 1, 1), Ticket(3, 0, 1, 9),
                                                    Ticket(4, 9, 1, 30), Ticket(5, 0, 4, 0)};
  std::vector<int64_t> order;
  for (const auto& ticket : GetSelectableUserGachaTicketList(tickets, QenEnv::Now())) order.push_back(ticket.id);
  EXPECT_EQ(order, (std::vector<int64_t>{3, 2, 4, 1}));
}

TEST_F(SelectGachaTicket, TheFirstTicketIsChosenAndOneTooSmallForTheDrawGreysOutOk) {
  // The own ticket holds one, the partner's three; a draw costs two. There is no server to name the partner.
  AllowError("Not an HTTPS address");
  const auto answers = Open({Ticket(1, 0, 1, 5), Ticket(2, 9, 3, 9)});
  // The number sums both tickets, 1 + 3, while OK goes by the chosen ticket alone: 1 is short of
  // 2, and the 3 tapped next is enough.
  EXPECT_EQ(TextOf("select_gacha_ticket_dialog/numText"), "4");
  EXPECT_TRUE(Sees("okButtonGlayOutPanel"));
  Shot("select_gacha_ticket");
  Tap("select_gacha_ticket_item/button", "=3");
  EXPECT_FALSE(Sees("okButtonGlayOutPanel"));
  Tap("okButton");
  Tap("[YES]");
  Advance(0.5);
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_EQ(answers->front().userGachaTicketId, 2);
}

TEST_F(SelectGachaTicket, OnlyExpiredTicketsLeaveNothingToChooseAndClosingAnswersNone) {
  const auto answers = Open({Ticket(1, 0, 5, -1)});
  EXPECT_EQ(TextOf("select_gacha_ticket_dialog/numText"), "0");
  EXPECT_TRUE(Sees("okButtonGlayOutPanel"));
  Tap("select_gacha_ticket_dialog/closeButton");
  Advance(0.5);
  // Closing also answers once, with ticket id 0 for no choice.
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_EQ(answers->front().userGachaTicketId, 0);
}

}  // namespace
}  // namespace velmora
