#include "tests/journeys/steps.h"

namespace velmora {
namespace {

TEST(Start, ANewcomerRegistersAndComesBackToTheSameGarden) {
  DevServer server;
  Player mio(server);
  mio.WaitFor("userRegistrationButton");
  mio.Advance(1);
  mio.Shot("start_title");
  FillInRegistration(mio, "Mio Aoi");
  mio.Shot("start_registration");
  mio.Tap("user_registration_dialog/okButton");
  mio.WaitFor("[HALF_WIDTH_SPACE_CANNOT_BE_USED]");
  mio.Tap("common_dialog/[OK]");
  mio.Type("nameField", "Mio");
  mio.Tap("user_registration_dialog/okButton");
  EnterGarden(mio);
  mio.Shot("start_garden");
  const int64_t userId = mio.UserData().user->id;
  EXPECT_EQ(server.UserData(userId).userDetail->name, "Mio");

  server.ClearRequests();
  mio.Restart();
  EnterGarden(mio);
  EXPECT_EQ(mio.UserData().user->id, userId);
  for (const LoggedRequest& request : server.Requests("contents/")) {
    EXPECT_THAT(request.path, testing::Not(testing::EndsWith(".acp"))) << "downloaded twice";
  }
}

}  // namespace
}  // namespace velmora
