// The developer tools of login bonuses: the daily and special dialogs for random or chosen rows.
#include "base/random.h"
#include "features/matching/transition_to_matching_dialog.h"
#include "master/master_record.h"
#include "master/tables/bonus.h"
#include "records/qen_env.h"
#include "records/user/system.h"
#include "server/context/application_context.h"
#include "shell/debug/actions/action_sets.h"
#include "shell/debug/debug_util.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/login_bonus_dialog.h"

namespace velmora::DebugActionSets {
namespace {

void OpenDailyBonus() {
  const std::vector<DailyLoginBonusMB>& rows = GetMasterOf<DailyLoginBonusMB>().GetAll();
  if (rows.empty()) return;
  // The index is valid only if Range leaves out its upper bound: five rows must draw 0 to 4. The
  // empty check above ensures that there is something to draw.
  const DailyLoginBonusMB& row = rows[Random::Range(0, static_cast<int>(rows.size()))];
  // The row's dialog type chooses between the two dialogs; a row of another type opens nothing.
  if (row.dialogType == LoginBonusDialogType::Normal) {
    LoginBonusDialogFactory::CreateDailyLoginBonus({.dailyLoginBonusId = row.id, .receivedDay = QenEnv::Now()})
        .Subscribe();
  } else if (row.dialogType == LoginBonusDialogType::MatchingCard) {
    TransitionToMatchingDialogFactory::Create(
        {.type = TransitionToMatchingType::GetMatchingCard,
         .isShowOKButton = true,
         .userAvatar = ApplicationContext::UserData().userAvatar.value_or(UserAvatarInfo{})})
        .Subscribe();
  }
}

// The count is drawn among the row's items; a row without items counts its first login.
void OpenSpecialBonus(const SpecialLoginBonusMB& row) {
  const int items = static_cast<int>(row.loginBonusItemList.size());
  // The remainder plus one keeps the count between 1 and the number of items: with 7 items, a draw
  // of 16 gives 16 % 7 + 1 = 3. Testing for items first also avoids a remainder by zero.
  const int32_t count = items > 0 ? Random::Range(0, 1 << 30) % items + 1 : 1;
  LoginBonusDialogFactory::CreateSpecialLoginBonus(
      {.specialLoginBonusId = row.id, .receivedCount = count, .receivedDay = QenEnv::Now()})
      .Subscribe();
}

Observable<Unit> OpenChosenSpecialBonus() {
  const SpecialLoginBonusMB* row = co_await DebugUtil::CreateInputMasterIdDialogObservable<SpecialLoginBonusMB>();
  // A null row means that no row was found for the input, so the flow reports this and stops
  // before the dereference below.
  if (!row) {
    co_await CommonDialogFactory::CreateInformation("該当MBなし");
    co_return {};
  }
  // OpenSpecialBonus subscribes its dialog itself, so this coroutine ends without waiting for it
  // to close.
  OpenSpecialBonus(*row);
  co_return {};
}

EntryList Entries() {
  constexpr DebugCategory kCategory = DebugCategory::Dialog;
  return {
      MakeEntry(kCategory, "デイリーログインボーナステスト", &OpenDailyBonus),
      MakeEntry(kCategory, "スペシャルデイリーログインボーナステスト",
                [] {
                  const std::vector<SpecialLoginBonusMB>& rows = GetMasterOf<SpecialLoginBonusMB>().GetAll();
                  // OpenSpecialBonus takes a reference to a row, so an empty table must be ruled
                  // out before one is chosen.
                  if (!rows.empty()) OpenSpecialBonus(rows[Random::Range(0, static_cast<int>(rows.size()))]);
                }),
      MakeEntry(kCategory, "スペシャルデイリーログインボーナステストID指定",
                [] { OpenChosenSpecialBonus().Subscribe(); }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> LoginBonus() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
