// Voting in the fashion contest while another call of the garden's holds the line.

#include <gmock/gmock.h>

#include "server/api/endpoints/couple.h"
#include "shell/screen/button_flows.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

using testing::SizeIs;

class ContestVotes : public GardenTest {};

// A call without a loading view, as the garden makes when a partner's message comes, keeps the vote waiting for its
// turn; the player taps one card and then the other. Only the second is sent, once the line is free, and it counts.
TEST_F(ContestVotes, ATapWhileAVoteWaitsForItsTurnVotesOnceInItsPlace) {
  GardenButtonFlows::OpenFashionContest().Subscribe();
  WaitFor("#voteLeft");
  Advance(1.5);
  server.Inject({.path = "couple/getOfferList", .kind = FaultKind::Stall});
  APIConnection::CoupleGetOfferList().Subscribe();
  Advance(0.5);
  server.ClearRequests();
  Tap("#voteLeft");
  Advance(0.6);
  Tap("#voteRight");
  Advance(0.6);
  EXPECT_THAT(server.Requests("fashionContest/voteUserContest"), SizeIs(0)) << "sent past the call that holds the line";
  server.ClearFaults();
  Advance(5);
  EXPECT_THAT(server.Requests("fashionContest/voteUserContest"), SizeIs(1));
  EXPECT_EQ(TextOf("voteCountText"), "1/10");
}

}  // namespace
}  // namespace velmora
