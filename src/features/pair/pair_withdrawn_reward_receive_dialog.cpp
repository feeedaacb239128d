/*
 * Shows the items left over from a dissolved pair, together with a sentence that names both the
 * former partner and the player. The item rows are built during Init from the request, while the
 * sentence is written once the partner's user data has been fetched. Push queues the dialog under
 * a key made from the partner's id, and IsStacked looks for that same key.
 */
#include "features/pair/pair_withdrawn_reward_receive_dialog.h"

#include "features/pair/partner_name.h"
#include "rules/item.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/util/text_util.h"
#include "ui/cells/scroll_items.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

class PairWithdrawnRewardReceiveDialogUIScript
    : public GenericDialogBase<PairWithdrawnRewardReceiveDialogRequest, PairWithdrawnRewardReceiveDialogResponse> {
 public:
  static constexpr auto kTemplate = "pair_withdrawn_reward_receive_dialog";

  void Init() override {
    CloseOnTap(_okButton);
    SetContentText();
    RefreshScrollPanel();
  }

 private:
  void SetContentText() {
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, param().shareUserId)
        .Subscribe([this](const std::optional<UserDataInfo>& partner) {
          // With no data for the partner the sentence is not written, but the items are shown all
          // the same, since RefreshScrollPanel does not depend on this fetch.
          if (!partner) return;
          _contentText.SetText(
              Text("[PAIR_WITHDRAWN_REWARD_RECEIVED_CONTENT]",
                   PartnerName::AtWithdrawal(partner->userDetail.value(), param().pairWithdrawnDateTime),
                   ApplicationContext::UserData().userDetail.value().name));
        })
        .AddTo(bindings());
  }

  void RefreshScrollPanel() {
    // The converted list has to be stored before the two steps below, which both read it. Each
    // call replaces the earlier list.
    _userItemList = ItemUtil::CreateUserItemInfo(param().rewardItemList);
    // The row count comes from the converted list and not from the request, so it agrees with the
    // rows handed to Show. An empty list gives 0.
    _infiniteScroll->widget().Set("rowCount", static_cast<int>(_userItemList.size()));
    _infiniteScroll.Show(_userItemList, [](CommonReceiveScrollItem& cell, const UserItemPtr& item) {
      cell.SetName(TextUtil::GetItemName(*item));
      cell.iconItem().SetIcon(*item, false);
      cell.SetNum(item->num);
      // The balloon is switched off for each item, so a cell that is used again for another row
      // cannot keep one showing.
      cell.ShowBonusBalloon(false);
    });
  }

  Button _okButton{this, "okButton"};
  Label _contentText{this, "contentText"};
  RecyclingList<CommonReceiveScrollItem> _infiniteScroll{this, "infiniteScroll"};
  std::vector<UserItemPtr> _userItemList;
};

// The prefix differs from that of the plain withdrawal notice, so the two can be queued for one
// partner without being taken for each other.
std::string Key(int64_t shareUserId) { return NoticeKey("PairWithdrawnRewardReceiveDialogUIScript", shareUserId); }

}  // namespace

Observable<PairWithdrawnRewardReceiveDialogResponse> PairWithdrawnRewardReceiveDialogFactory::Create(
    PairWithdrawnRewardReceiveDialogRequest request) {
  return ShowDialog<PairWithdrawnRewardReceiveDialogUIScript>(std::move(request));
}

Observable<PairWithdrawnRewardReceiveDialogResponse> PairWithdrawnRewardReceiveDialogFactory::Push(
    PairWithdrawnRewardReceiveDialogRequest request) {
  return StackableDialogManager::Push(Create(request), NoticePriority::PairWithdrawnRewardReceive,
                                      Key(request.shareUserId));
}

bool PairWithdrawnRewardReceiveDialogFactory::IsStacked(int64_t shareUserId) {
  return StackableDialogManager::IsStacked(Key(shareUserId));
}

}  // namespace velmora
