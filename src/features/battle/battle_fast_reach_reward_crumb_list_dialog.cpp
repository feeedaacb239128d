/*
 * Draws one cell per first-reach reward row and reports each wish to receive a crumb. Init copies
 * the received ids out of the request, FetchProfiles loads the profiles that Receive will need,
 * and the list is drawn once they arrive, or at once when none are needed. A tap leads to Receive,
 * which reports the row together with a callback. Calling that callback with a new id list
 * replaces _receivedIdList and redraws, so the dialog stays open between receipts.
 */
#include "features/battle/battle_fast_reach_reward_crumb_list_dialog.h"

#include <algorithm>

#include "base/lists.h"
#include "master/master_record.h"
#include "master/tables/battle.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "ui/cells/quest_scroll_item.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

BattleCrumbRewardState GetBattleCrumbRewardState(const BattleFastReachRewardMB& row,
                                                 const std::vector<UserBattleFastReachRewardInfo>& reached,
                                                 const std::vector<int64_t>& receivedIdList) {
  // Tested before the reached list, because a received row can be in both. With the order turned
  // round, a row already received would come out as Completed and be offered again.
  if (Contains(receivedIdList, row.id)) return BattleCrumbRewardState::Received;
  // An entry of any rank counts as reached here, while Receive looks for the entry of rank 1.
  const bool isReached = std::ranges::any_of(
      reached, [&](const UserBattleFastReachRewardInfo& info) { return info.battleFastReachRewardId == row.id; });
  return isReached ? BattleCrumbRewardState::Completed : BattleCrumbRewardState::NotCleared;
}

namespace {

using Response = BattleFastReachRewardCrumbListDialogResponse;
using ResultType = BattleFastReachRewardCrumbListDialogResultType;

class BattleFastReachRewardCrumbListDialogUIScript
    : public GenericDialogBase<BattleFastReachRewardCrumbListDialogRequest, Response> {
 public:
  static constexpr auto kTemplate = "battle_fast_reach_reward_crumb_list_dialog";

  void Init() override {
    _receivedIdList = param().receivedCrumpBattleFastReachRewardIdList;
    CloseOnTap(_closeButton, {.result = ResultType::No});
    FetchProfiles();
  }

  // The refresh callback handed out with each receipt.
  void UpdateReceivedCrumpBattleFastReachRewardIdList(std::vector<int64_t> receivedIdList) {
    _receivedIdList = std::move(receivedIdList);
    RefreshPanel();
  }

 private:
  // The first to reach a row are those whose crumbs may still be received; the others need no profile.
  void FetchProfiles() {
    // Each user is asked for once: a player who was first on two open rows gives a single id.
    std::vector<int64_t> userIdList;
    for (const UserBattleFastReachRewardInfo& info : param().userBattleFastReachRewardInfoList) {
      if (!Contains(_receivedIdList, info.battleFastReachRewardId) && !Contains(userIdList, info.userId))
        userIdList.push_back(info.userId);
    }
    if (userIdList.empty()) return RefreshPanel();
    // The callback uses a plain this, so the subscription is tied to the dialog's bindings.
    ApplicationContext::FetchUserDataInfoListFromCache(UserDataView::Profile, userIdList)
        .Subscribe([this](const std::vector<UserDataInfo>& profiles) {
          _profileList = profiles;
          RefreshPanel();
        })
        .AddTo(bindings());
  }

  BattleCrumbRewardState StateOf(const BattleFastReachRewardMB& row) const {
    return GetBattleCrumbRewardState(row, param().userBattleFastReachRewardInfoList, _receivedIdList);
  }

  void RefreshPanel() {
    std::vector<const BattleFastReachRewardMB*> rows;
    for (const BattleFastReachRewardMB& row : GetMasterOf<BattleFastReachRewardMB>()) rows.push_back(&row);
    // The enum's numbers are the sort keys, and the stable sort keeps table order within a state.
    // Rows 1 Received, 2 Completed, 3 NotCleared, 4 Completed are shown as 2, 4, 3, 1. Renumbering
    // the enum changes the list.
    std::ranges::stable_sort(rows, {}, [this](const BattleFastReachRewardMB* row) { return StateOf(*row); });
    _infiniteScroll.Show(rows,
                         [this](QuestScrollItem& cell, const BattleFastReachRewardMB* row) { ShowRow(cell, *row); });
    _infiniteScroll->ChangeScrollPositionEdge(true);
  }

  void ShowRow(QuestScrollItem& cell, const BattleFastReachRewardMB& row) {
    const BattleCrumbRewardState state = StateOf(row);
    // Received counts as reached too, so such a row shows a full bar and the stamp, and is greyed
    // out like an unreached one.
    const bool isReached = state != BattleCrumbRewardState::NotCleared;
    cell.SetProgressBarAndText(1, isReached ? 1 : 0);
    cell.ShowHintButton(false);
    cell.SetName(row.crumbRewardMessage);
    cell.SetButtonText(Text(state == BattleCrumbRewardState::Received ? "[ALREADY_RECEIVED]" : "[RECEIVE_2]"));
    cell.SetRewardItemList(row.crumbRewardItemList);
    cell.ShowCompletedStamp(isReached);
    cell.ShowGrayOutImage(state != BattleCrumbRewardState::Completed);
    // The closure keeps the id by value and not the reference to the row.
    const int64_t rowId = row.id;
    cell.SetOnClickAction([this, rowId] { Receive(rowId); });
  }

  // Needs the first to reach the row and their profile; the caller receives and then refreshes the list.
  void Receive(int64_t rowId) {
    const UserBattleFastReachRewardInfo* first = nullptr;
    for (const UserBattleFastReachRewardInfo& info : param().userBattleFastReachRewardInfoList) {
      if (info.battleFastReachRewardId == rowId && info.rank == 1) first = &info;
    }
    // A row that nobody has reached has no entry and ends here without a report.
    if (!first) return;
    const UserDataInfo* profile = nullptr;
    for (const UserDataInfo& data : _profileList) {
      // userDetail can be null, so it is checked before its id is read.
      if (data.userDetail && data.userDetail->userId == first->userId) profile = &data;
    }
    if (!profile) return;
    auto self = std::static_pointer_cast<BattleFastReachRewardCrumbListDialogUIScript>(shared_from_this());
    // The callback may be kept longer than the dialog lives. A weak pointer neither keeps the
    // dialog alive nor touches it once it is gone; a late call then does nothing.
    std::weak_ptr<BattleFastReachRewardCrumbListDialogUIScript> weak = self;
    Report({.targetBattleFastReachRewardId = rowId,
            .fastReachUserProfile = *profile,
            .refreshListAction =
                [weak](std::vector<int64_t> receivedIdList) {
                  if (const auto dialog = weak.lock())
                    dialog->UpdateReceivedCrumpBattleFastReachRewardIdList(std::move(receivedIdList));
                },
            .result = ResultType::Receive});
  }

  Button _closeButton{this, "closeButton"};
  RecyclingList<QuestScrollItem> _infiniteScroll{this, "infiniteScroll"};
  std::vector<int64_t> _receivedIdList;
  std::vector<UserDataInfo> _profileList;
};

}  // namespace

Observable<Response> BattleFastReachRewardCrumbListDialogFactory::Create(
    BattleFastReachRewardCrumbListDialogRequest request) {
  return ShowDialog<BattleFastReachRewardCrumbListDialogUIScript>(std::move(request));
}

}  // namespace velmora
