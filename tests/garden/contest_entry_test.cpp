// Entering the two avatar contests when the server refuses on the way.

#include <gmock/gmock.h>

#include "features/fashion_contest/fashion_contest_flows.h"
#include "features/oshamas/oshamas_flows.h"
#include "master/constants/event.h"
#include "master/master_record.h"
#include "master/tables/contest.h"
#include "records/records_hooks.h"
#include "records/user/contest.h"
#include "rules/fashion_contest.h"
#include "server/context/application_context.h"
#include "tests/garden/garden_test.h"
#include "tests/support/scoped_value.h"
#include "ui/framework/overlays.h"

namespace velmora {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

struct Refusal {
  std::string path;
  std::string message = "Refused";
  std::string wayOut = "=To title";
};

class ContestEntries : public GardenTest {
 protected:
  static constexpr int64_t kContestId = 1;

  // The tap fails if a blocker lies over the error's dialog.
  void ExpectRefusal(const Observable<Unit>& entry, const Refusal& refusal) {
    const auto& [path, message, wayOut] = refusal;
    server.ClearRequests();
    server.RefuseNext(path, message);
    AllowError(message);  // A refused call is logged with the server's words.
    const auto entered = Record(entry);
    WaitFor(wayOut);
    Advance(1);
    Tap(wayOut);
    Advance(1);
    EXPECT_THAT(server.Requests(path), SizeIs(1));
    EXPECT_THAT(*entered, IsEmpty());
    EXPECT_FALSE(UIManager::IsTapBlockerShown());
  }

  const int64_t gardenId = ApplicationContext::userGardenId();
  const UserAvatarInfo worn = *ApplicationContext::UserData().userAvatar;
};

TEST_F(ContestEntries, AFailedFashionEntryPutsTheOwnOutfitBackOn) {
  UserAvatarInfo outfit = worn;
  outfit.onEyelashes = !worn.onEyelashes;
  const Refusal refusals[] = {
      {"fashionContest/entry", "Entryable fashionContest not found.", "=OK"},
      {"thumbnail/register"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.path);
    ExpectRefusal(FashionContestUtil::SubmitEntryObservable(kContestId, gardenId, outfit, worn), refusal);
    EXPECT_THAT(server.Requests("avatar/update"), SizeIs(2));
    EXPECT_TRUE(server.UserData(worn.userId).userAvatar->IsSameAvatar(worn));
    EXPECT_FALSE(FashionContestUtil::IsEntried(kContestId));
  }
}

TEST_F(ContestEntries, AVoteEntryBlocksTapsWithAHoldOfItsOwn) {
  const auto entry = [&] { return OshamasUtil::SubmitEntryObservable(kContestId, gardenId, {worn}, {}); };
  ExpectRefusal(entry(), {"oshamas/entry"});
  EXPECT_THAT(server.Requests("thumbnail/register"), SizeIs(1));

  Hold anothersBlocker = UIManager::ShowTapBlocker();
  Subscription rendering = entry().Subscribe();
  rendering.Dispose();
  EXPECT_TRUE(UIManager::IsTapBlockerShown());

  rendering = entry().Subscribe();
  anothersBlocker.Release();
  EXPECT_TRUE(UIManager::IsTapBlockerShown());
  rendering.Dispose();
  EXPECT_FALSE(UIManager::IsTapBlockerShown());
}

// At the end of a contest's entry window the confirmation says that the entry period is over rather than sending an
// entry that the server would refuse, as the contest's window no longer offers the contest by then.
TEST_F(ContestEntries, AFashionEntryConfirmedAtTheEndOfItsWindowIsNotSent) {
  constexpr int64_t kSingle = 2;
  const FashionContestMB& contest = GetMasterOf<FashionContestMB>().Require(kSingle);
  const DateTime end = FashionContestUtil::GetEntryEndDate(contest);
  CompleteTask(ConstFashionContest::OpenTaskId());
  server.MoveClock(end - server.Now());
  const ScopedValue clock(RecordsHooks().serverNow, Hook<DateTime()>([end] { return end; }));
  server.ClearRequests();
  const auto entered = Record(FashionContestUtil::ConfirmToEntryFashionContestObservable(&contest, worn, worn));
  WaitFor("fashion_contest_entry_dialog/okButton");
  Tap("fashion_contest_entry_dialog/okButton");
  WaitFor("[FASHION_CONTEST_ENTRY_CONDITION_TEXT_6]");
  EXPECT_THAT(server.Requests("fashionContest/entry"), IsEmpty());
  EXPECT_THAT(server.Requests("avatar/update"), IsEmpty());
}

}  // namespace
}  // namespace velmora
