// A newcomer's first hour on a slow server: what the garden had started when the game went back to the title.
#include "base/format.h"
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

TEST(FirstHour, AShopWaitingBehindAStalledCallEndsWithTheGardenWhenTheGameGoesBackToTheTitle) {
  DevServer server;
  Player mio(server);
  RegisterPastTask(server, mio, "Mio", kMatchingTaskId);
  DismissNotices(mio);

  // The timeline's loading stalls and holds the one request slot; the shop, opened later, waits behind it.
  server.Inject({.path = "couple/getOfferList", .kind = FaultKind::Stall, .duration = TimeSpan::FromMinutes(5)});
  mio.Tap("chatTab");
  mio.WaitFor("timeline_window");
  mio.Tap("timeline_window/closeButton");
  mio.WaitUntilGone("timeline_window");
  mio.Hurry(8);
  mio.Tap("shopButton");
  mio.Hurry(12);
  for (int step = 0; step < 80 && !mio.Sees("[NETWORK_ERROR_TITLE]"); ++step) mio.Hurry(0.25);
  mio.Shot("first_hour/timed_out_under_the_shop");

  // Back at the title, the server is down for a moment: while the sign-in waits to try again, the slot is free. Then
  // the user data, which the sign-in empties first, is slow to come.
  server.Inject({.path = "endpoint/*", .error = {.errorCode = 503}});
  server.Inject({.path = "user/data", .kind = FaultKind::Stall, .duration = TimeSpan::FromSeconds(8)});
  mio.AllowError("endpoint");
  mio.Tap("common_dialog/closeButton");
  mio.WaitFor("[SERVER_ERROR_TITLE]", 20);
  mio.Tap("common_dialog/okButton");
  mio.Hurry(12);
  mio.Shot("first_hour/title_waiting_for_the_user_data");
  // What a player sees there, they tap.
  if (mio.Sees("shop_dialog")) {
    ADD_FAILURE() << "the shop of the garden left opened over the title";
    mio.Tap("shop_dialog/=Orbs");
  }
  mio.WaitFor("[TAP_TO_START]", 120);
  mio.Advance(2);
  mio.Shot("first_hour/signed_in_again");
  EXPECT_FALSE(mio.Sees("shop_dialog"));
}

}  // namespace
}  // namespace velmora
