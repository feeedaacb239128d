// Voting in the fashion contest while another call of the garden's holds the line.

#include <gmock/gmock.h>

#include "features/fashion_contest/fashion_contest_dialog.h"
#include "features/fashion_contest/fashion_contest_flows.h"
#include "master/tables/contest.h"
#include "server/api/endpoints/couple.h"
#include "server/api/endpoints/fashion_contest.h"
#include "shell/screen/button_flows.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

using testing::SizeIs;

class ContestVotes : public GardenTest {
 protected:
  // The vote view of the running contest, as the garden's contest button opens it.
  void OpenTheVote() {
    const FashionContestMB* contest = GardenButtonFlows::RunningFashionContest();
    ASSERT_NE(contest, nullptr);
    const auto ballot = Record(APIConnection::FashionContestExtractUserContestList(contest->id));
    Advance(2);
    ASSERT_THAT(*ballot, SizeIs(1));
    const auto units =
        Record(FashionContestUtil::GetFashionContestUnitListObservable(ballot->front().fashionContestCandidateList));
    Advance(2);
    ASSERT_THAT(*units, SizeIs(1));
    FashionContestDialogFactory::CreateVote(
        {.fashionContest = contest,
         .fashionContestUnitList = units->front(),
         .userFashionContestAvatarList = ballot->front().userFashionContestAvatarList,
         .restVoteNum = ballot->front().restVoteNum})
        .Subscribe();
    WaitFor("#voteLeft");
    Advance(1.5);
  }
};

// A call without a loading view, as the garden makes when a partner's message comes, keeps the vote waiting for its
// turn; the player taps one card and then the other. Only the second is sent, once the line is free, and it counts.
TEST_F(ContestVotes, ATapWhileAVoteWaitsForItsTurnVotesOnceInItsPlace) {
  OpenTheVote();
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
