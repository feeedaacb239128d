/*
 * Fills a reward dialog from its request: the user's name in the text, the avatar if there is one,
 * and a row for each item. The offer button sends an offer to that same user, and only the close
 * button answers the dialog.
 */
#include "features/battle/battle_receive_crumb_reward_dialog.h"

#include "avatar/ui/avatar_panel_scroll_item.h"
#include "features/matching/offer_flows.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "ui/cells/scroll_items.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

class BattleReceiveCrumbRewardDialogUIScript
    : public GenericDialogBase<BattleReceiveCrumbRewardDialogRequest, BattleReceiveCrumbRewardDialogResponse> {
 public:
  static constexpr auto kTemplate = "battle_receive_crumb_reward_dialog";

  void Init() override {
    OnTapOnce(_closeButton, [this] { CloseAndAnswer(); });
    OnTap(_offerButton, [this] { return SendOffer(); });
    RefreshPanel();
  }

 private:
  void RefreshPanel() {
    const UserDataInfo& user = param().userDataProfile;
    // The user detail may be null; the text is then built with an empty name.
    const std::string name = user.userDetail ? user.userDetail->name : std::string();
    _contentText.SetText(Text("[BATTLE_RECEIVE_CRUMB_REWARD_DIALOG_CONTENT]", name));
    _offerButton.SetActive(param().isShowOfferButton);
    // Without an avatar the panel is left as it is.
    if (user.userAvatar) _avatarPanel->SetAvatarPanel(*user.userAvatar);
    _infiniteScroll->widget().Set("rowCount", static_cast<int>(param().userItemList.size()));
    _infiniteScroll.Show(param().userItemList, [](CommonReceiveScrollItem& cell, const UserItemPtr& item) {
      cell.SetName(TextUtil::GetItemName(*item));
      cell.SetNum(item->num);
      cell.iconItem().SetIcon(*item);
      // The cell shows the amount in its own number, so the icon's is blanked and the amount does
      // not appear twice.
      cell.iconItem().SetNumText("");
      cell.ShowBonusBalloon(false);
    });
  }

  // The dialog stays open, whatever the offer comes to.
  Observable<Unit> SendOffer() {
    // Without a user detail there is nobody to send the offer to, so the tap ends here; the check
    // also guards the dereference below.
    if (!param().userDataProfile.userDetail) co_return {};
    co_await MatchingUtil::SendPairOfferObservable(*param().userDataProfile.userDetail, true);
    co_return {};
  }

  Button _closeButton{this, "closeButton"};
  Label _contentText{this, "contentText"};
  Button _offerButton{this, "offerButton"};
  Child<AvatarPanelScrollItem> _avatarPanel{this, "avatarPanel"};
  RecyclingList<CommonReceiveScrollItem> _infiniteScroll{this, "infiniteScroll"};
};

}  // namespace

Observable<BattleReceiveCrumbRewardDialogResponse> BattleReceiveCrumbRewardDialogFactory::Create(
    BattleReceiveCrumbRewardDialogRequest request) {
  return ShowDialog<BattleReceiveCrumbRewardDialogUIScript>(std::move(request));
}

}  // namespace velmora
