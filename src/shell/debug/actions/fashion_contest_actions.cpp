// The developer tools of the fashion contests: the vote and result dialogs, an entry, and the check of resources.
#include "base/random.h"
#include "features/account/user_registration_dialog.h"
#include "features/fashion_contest/fashion_contest_dialog.h"
#include "features/fashion_contest/fashion_contest_flows.h"
#include "master/master_record.h"
#include "master/tables/contest.h"
#include "server/api/endpoints/fashion_contest.h"
#include "server/api/endpoints/tutorial.h"
#include "server/context/application_context.h"
#include "server/context/locale/language_util.h"
#include "shell/debug/actions/action_sets.h"
#include "shell/debug/tools/avatar_contest_resource_check_dialog.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora::DebugActionSets {
namespace {

// Opens the contest dialogs with data fetched from the server, and sends a test entry. The vote
// and the result dialog both go through RequestFor, which fetches the candidates, turns them into
// units and packs them with the contest row and the remaining votes. The two differ in the row
// they pass: the vote takes a loaded row of the wanted type, the result a local copy with a random
// type. The entry flow is separate and registers the user first where the gender is still unset.
constexpr int64_t kTestEntryContestId = 9999999;

// The entrants of the contest; in a contest of pairs a lone entrant stands beside themself.
Observable<FashionContestDialogRequest> RequestFor(const FashionContestMB* contest) {
  const auto answer = co_await APIConnection::FashionContestExtractUserContestList(contest->id);
  std::vector<FashionContestUnit> units =
      co_await FashionContestUtil::GetFashionContestUnitListObservable(answer.fashionContestCandidateList);
  // Applies to every type but Single. A unit that already has a second profile keeps it; one
  // without gets its first profile in both places, so the dialog finds two.
  if (contest->type != FashionContestType::Single) {
    for (FashionContestUnit& unit : units) {
      if (!unit.shareUserDataProfile) unit.shareUserDataProfile = unit.userDataProfile;
    }
  }
  co_return FashionContestDialogRequest{.fashionContest = contest,
                                        .fashionContestUnitList = std::move(units),
                                        .userFashionContestAvatarList = answer.userFashionContestAvatarList,
                                        .restVoteNum = answer.restVoteNum};
}

Observable<Unit> OpenVote(FashionContestType type) {
  // Takes the first row of the type; without one the tool ends quietly and asks the server
  // nothing.
  const FashionContestMB* contest = GetMasterOf<FashionContestMB>().Find(&FashionContestMB::type, type);
  if (!contest) co_return {};
  co_await FashionContestDialogFactory::CreateVote(co_await RequestFor(contest));
  co_return {};
}

Observable<Unit> OpenResult() {
  const FashionContestMB* first = GetMasterOf<FashionContestMB>().GetAt(0);
  if (!first) co_return {};
  // A copy of the row with a drawn type; the loaded row keeps its own.
  FashionContestMB contest = *first;
  contest.type = static_cast<FashionContestType>(Random::Range(1, 4));
  // The request carries a pointer to the local copy. It stays valid while the dialog is awaited,
  // because the copy lives in the coroutine's frame until the flow ends.
  co_await FashionContestDialogFactory::CreateResult(co_await RequestFor(&contest));
  co_return {};
}

Observable<Unit> EnterContest() {
  const UserDataInfo& data = ApplicationContext::UserData();
  // Missing details and an unset gender are treated alike: the registration dialog comes first. A
  // user who has a gender goes straight to the confirmation.
  if (!data.userDetail || data.userDetail->gender == GenderType::None) {
    const UserRegistrationDialogResponse answer = co_await UserRegistrationDialogFactory::Create({});
    // An answer without a gender ends the flow before anything is registered or entered.
    if (answer.gender == GenderType::None) co_return {};
    // The dialog's answer supplies only name and gender here, so the country is carried over from
    // the existing details, or sent as 0 when there are none.
    const int64_t countryId = data.userDetail ? data.userDetail->countryId : 0;
    co_await APIConnection::TutorialRegisterUser(answer.name, answer.gender, LanguageUtil::GetInAppLanguage(),
                                                 countryId);
  }
  // Any answer but yes leaves the contest unentered, though a registration made just above stays.
  if (!(co_await CommonDialogFactory::CreateConfirm("ファッションコンテストに出場します")).IsYes()) co_return {};
  co_await APIConnection::FashionContestEntry(kTestEntryContestId, std::vector<int64_t>{1, 2, 3});
  co_return {};
}

EntryList Entries() {
  constexpr DebugCategory kCategory = DebugCategory::FashionContest;
  return {
      MakeEntry(kCategory, "ファッションコンテスト投票ダイアログ(シングル)",
                [] { OpenVote(FashionContestType::Single).Subscribe(); }),
      MakeEntry(kCategory, "ファッションコンテスト投票ダイアログ(フレンド)",
                [] { OpenVote(FashionContestType::Pair).Subscribe(); }),
      MakeEntry(kCategory, "ファッションコンテスト履歴ダイアログ", [] { OpenResult().Subscribe(); }),
      MakeEntry(kCategory, "ファッションコンテスト出場", [] { EnterContest().Subscribe(); }),
      MakeEntry(kCategory, "ファッションコンテスト素材確認",
                [] {
                  AvatarContestResourceCheckDialogFactory::Create(
                      {.dialogType = AvatarContestResourceCheckDialogType::FashionContest})
                      .Subscribe();
                }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> FashionContest() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
