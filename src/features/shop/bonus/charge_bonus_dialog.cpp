/*
 * Lists the reward tiers of the running charge bonus and shows how far the paid orbs have come
 * towards the next one. Init copies the server's figures from the request and finds the tiers in
 * the master tables. A tier's state is worked out from the received and receivable id lists, not
 * from the orb count. Receiving goes through the caller: Receive reports the ids with a callback,
 * and the caller gives the new lists to that callback, which redraws the rows. Closing answers
 * whether anything is still left to receive.
 */
#include "features/shop/bonus/charge_bonus_dialog.h"

#include <algorithm>

#include "base/format.h"
#include "features/shop/bonus/charge_bonus_flows.h"
#include "master/master_record.h"
#include "master/tables/bonus.h"
#include "rules/game_calendar.h"
#include "rules/shop.h"
#include "server/context/locale/text.h"
#include "ui/cells/quest_scroll_item.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

// The width of the full bar; SetProgressBarWithText scales it down by the progress.
constexpr float kProgressBarWidth = 547;

class ChargeBonusDialogUIScript : public GenericDialogBase<ChargeBonusDialogRequest, ChargeBonusDialogResponse> {
 public:
  static constexpr auto kTemplate = "charge_bonus_dialog";

  void Init() override {
    _received = param().receivedChargeBonusRewardIdList;
    _receivable = param().receivableChargeBonusRewardIdList;
    _paidOrbNum = param().paidOrb;
    // This can be null when no campaign is running. The list of tiers then stays empty and the
    // date text is not set.
    _bonus = ShopUtil::FindRunningChargeBonus();
    if (_bonus) {
      const int64_t bonusId = _bonus->id;
      _tiers = GetMasterOf<ChargeBonusRewardMB>().FindAll(
          [bonusId](const ChargeBonusRewardMB& tier) { return tier.chargeBonusId == bonusId; });
    }
    _paidOrbNumText.SetText(ToString(_paidOrbNum));
    if (_bonus) {
      // An end date at or past the calendar's marker means a campaign without an end, so no date
      // is shown.
      _dateText.SetText(_bonus->endDate >= DateTimeUtil::AlwaysSessionEndDate()
                            ? Text("[ALWAYS_HOLD]")
                            : Text("[UNTIL]", _bonus->endDate.ToString("M/d H:mm")));
    }
    OnTap(_receiveAllButton, [this] { Receive(_receivable); });
    // The lambda reads _receivable at the moment of the tap, so the answer reflects the last
    // refresh and not the request. The result is left at its default, which is Close.
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({.isExistReceivableReward = !_receivable.empty()}); });
    RefreshPanel();
    SetProgressBarWithText();
  }

 private:
  ChargeBonusRewardState StateOf(const ChargeBonusRewardMB& tier) const {
    return ChargeBonusUtil::GetChargeBonusRewardState(tier.id, _receivable, _received);
  }
  // Reached covers both receivable and received tiers.
  bool IsReached(const ChargeBonusRewardMB& tier) const { return StateOf(tier) != ChargeBonusRewardState::NotReceived; }

  void Receive(std::vector<int64_t> rewardIds) {
    Report({.receiveRewardIdList = std::move(rewardIds),
            .refreshRewardListAction =
                [this](std::vector<int64_t> received, std::vector<int64_t> receivable) {
                  RenewChargeBonusReward(std::move(received), std::move(receivable));
                },
            .result = ChargeBonusDialogResultType::ReceiveChargeBonusReward});
  }

  void RenewChargeBonusReward(std::vector<int64_t> received, std::vector<int64_t> receivable) {
    _received = std::move(received);
    _receivable = std::move(receivable);
    RefreshPanel();
  }

  void RefreshPanel() {
    // Those to receive first, then those still ahead, then those received.
    const auto rank = [this](const ChargeBonusRewardMB* tier) {
      switch (StateOf(*tier)) {
        case ChargeBonusRewardState::CanReceive: return 0;
        case ChargeBonusRewardState::NotReceived: return 1;
        default: return 2;
      }
    };
    // Tiers of equal rank keep the order they had before this sort, which after a refresh is the
    // order last shown.
    std::ranges::stable_sort(_tiers, {}, rank);
    _list.Show(static_cast<int>(_tiers.size()), [this](QuestScrollItem& row, int index) { Fill(row, index); });
    _receiveAllButtonGrayOutPanel.SetActive(_receivable.empty());
    _receivableCountText.SetText(Text("[COUNT]", ToString(std::ssize(_receivable))));
  }

  void Fill(QuestScrollItem& row, int index) {
    if (index < 0 || index >= std::ssize(_tiers)) return;
    const ChargeBonusRewardMB& tier = *_tiers[index];
    const ChargeBonusRewardState state = StateOf(tier);
    const bool isReached = state != ChargeBonusRewardState::NotReceived;
    row.SetProgressBarAndText(1, isReached ? 1 : 0);
    row.ShowHintButton(false);
    row.SetQuestName(Text("[CHARGE_BONUS_REWARD_ITEM_TITLE]", tier.paidOrb));
    row.SetButtonText(Text(state == ChargeBonusRewardState::Received ? "[ALREADY_RECEIVED]" : "[RECEIVE_2]"));
    row.SetRewardItemList(tier.rewardItemList);
    row.ShowCompletedStamp(isReached);
    row.ShowGrayOutImage(state != ChargeBonusRewardState::CanReceive);
    // The id is copied out so that the tap does not depend on the row's index, which a later sort
    // can give to another tier.
    const int64_t tierId = tier.id;
    row.SetOnClickAction([this, tierId] { Receive({tierId}); });
  }

  // Finds the highest tier reached and the lowest one still ahead, and fills the bar by the way
  // covered between them. With 300 orbs paid, a tier at 100 reached and one at 500 ahead, the text
  // gets 200 and the width is 200 / 400 of 547, or 273.5. Receiving does not call this again,
  // since a tier that goes from receivable to received was already reached.
  void SetProgressBarWithText() {
    const ChargeBonusRewardMB* next = nullptr;
    int previous = 0;
    for (const ChargeBonusRewardMB* tier : _tiers) {
      if (IsReached(*tier)) {
        previous = std::max(previous, tier->paidOrb);
      } else if (!next || tier->paidOrb < next->paidOrb) {
        next = tier;
      }
    }
    // With no tier ahead the bar stays full and its text is empty.
    float width = kProgressBarWidth;
    std::string text;
    if (next) {
      text = Text("[CHARGE_BONUS_PROGRESS_BAR_TEXT]", next->paidOrb - _paidOrbNum);
      width =
          static_cast<float>(_paidOrbNum - previous) / static_cast<float>(next->paidOrb - previous) * kProgressBarWidth;
    }
    _progressBarText.SetText(text);
    // Reached tiers come from the server's lists and the amount from the request, so the clamp
    // keeps the bar within its frame if the two disagree.
    _progressBar.Set("width", std::clamp(width, 0.0f, kProgressBarWidth));
  }

  int _paidOrbNum = 0;
  std::vector<int64_t> _received;
  std::vector<int64_t> _receivable;
  const ChargeBonusMB* _bonus = nullptr;
  // Pointers to master records, re-sorted in place by RefreshPanel; the list's row index refers to
  // this order.
  std::vector<const ChargeBonusRewardMB*> _tiers;
  Label _paidOrbNumText{this, "paidOrbNumText"};
  Label _receivableCountText{this, "receivableCountText"};
  Label _dateText{this, "dateText"};
  Button _receiveAllButton{this, "receiveAllButton"};
  Widget _receiveAllButtonGrayOutPanel{this, "receiveAllButtonGrayOutPanel"};
  Button _closeButton{this, "closeButton"};
  RecyclingList<QuestScrollItem> _list{this, "infiniteScroll"};
  Widget _progressBar{this, "progressBar"};
  Label _progressBarText{this, "progressBarText"};
};

}  // namespace

Observable<ChargeBonusDialogResponse> ChargeBonusDialogFactory::Create(ChargeBonusDialogRequest request) {
  return ShowDialog<ChargeBonusDialogUIScript>(std::move(request));
}

}  // namespace velmora
