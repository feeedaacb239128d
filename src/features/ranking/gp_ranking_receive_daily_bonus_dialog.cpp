/*
 * Fills a dialog with the winner or winning pair, the place reached and the items received.
 * Whether the request carries a second profile decides between the single and the pair layout, and
 * `Init` settles this before the text and the avatars, which both depend on it. The dialog only
 * displays what the request holds and gives back an empty answer; the optional offer button starts
 * a pair offer to the first profile's user.
 */
#include "features/ranking/gp_ranking_receive_daily_bonus_dialog.h"

#include "avatar/ui/avatar_panel_scroll_item.h"
#include "features/matching/offer_flows.h"
#include "features/ranking/ranking_scroll_item.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "ui/cells/scroll_items.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

class GPRankingReceiveDailyBonusDialogUIScript
    : public GenericDialogBase<GPRankingReceiveDailyBonusDialogRequest, GPRankingReceiveDailyBonusDialogResponse> {
 public:
  static constexpr auto kTemplate = "gp_ranking_receive_daily_bonus_dialog";

  void Init() override {
    // Set before `SetContentText` and `SetAvatarPanel`, which read it.
    isGPRanking = !param().shareUserDataProfile;
    _offerButton.SetActive(param().isShowOfferButton);
    OnTap(_closeButton, [this] { CloseAndAnswer({}); });
    // The handler holds its own copy of the detail, an empty one if the profile has none.
    OnTap(_offerButton, [detail = param().userDataProfile.userDetail.value_or(UserDetailInfo{})] {
      return MatchingUtil::SendPairOfferObservable(detail, true);
    });
    SetContentText(param().rank);
    SetAvatarPanel();
    RefreshPanel();
  }

 private:
  // First place has a lead sentence of its own; rank 2 and rank 3 share the other. The names
  // follow in a second text, one name or two.
  void SetContentText(int rank) const {
    const std::string lead =
        Text(rank == 1 ? "[GP_RANKING_RECEIVE_DAILY_BONUS_CONTENT_1]" : "[GP_RANKING_RECEIVE_DAILY_BONUS_CONTENT_1_2]");
    const std::string name = ProfileName(param().userDataProfile);
    // The second profile is dereferenced only in the pair branch, where `isGPRanking` being false
    // means that it is present.
    const std::string whom = isGPRanking ? Text("[GP_RANKING_RECEIVE_DAILY_BONUS_CONTENT_2]", name)
                                         : Text("[GP_RANKING_RECEIVE_DAILY_BONUS_CONTENT_3]", name,
                                                ProfileName(*param().shareUserDataProfile));
    _contentText.SetText(lead + whom);
  }

  void SetAvatarPanel() const {
    // Exactly one of the two panels is active, and only that one is filled below.
    _avatarPanel->widget().SetActive(isGPRanking);
    _avatarPanelPair->widget().SetActive(!isGPRanking);
    // A profile without an avatar is shown with a default `UserAvatarInfo`.
    const UserAvatarInfo avatar = param().userDataProfile.userAvatar.value_or(UserAvatarInfo{});
    if (isGPRanking) {
      // The panel is a list cell with votes, tag, score and bonus; here they are all switched off
      // so that just the avatar remains.
      _avatarPanel->ShowVoteButton(false);
      _avatarPanel->ShowAvatarTag(false, 0);
      _avatarPanel->ShowScore(false, 0);
      _avatarPanel->ShowExtraInfo(false, AvatarPanelExtraInfoType::EquipmentPointBonus, 0);
      _avatarPanel->SetInfoText("");
      _avatarPanel->SetAvatarPanel(avatar);
      return;
    }
    _avatarPanelPair->ShowVoteButton(false);
    _avatarPanelPair->ShowScore(false, 0);
    _avatarPanelPair->SetInfoText("");
    _avatarPanelPair->leftAvatarPanel().SetAvatarPanel(avatar);
    _avatarPanelPair->rightAvatarPanel().SetAvatarPanel(
        param().shareUserDataProfile->userAvatar.value_or(UserAvatarInfo{}));
  }

  void RefreshPanel() {
    // Cleared before the check, so that an empty item list leaves no rows behind.
    _infiniteScroll->Clear();
    if (param().userItemList.empty()) return;
    _infiniteScroll.Show(param().userItemList, [](CommonReceiveScrollItem& cell, const UserItemPtr& item) {
      cell.SetName(TextUtil::GetItemName(*item));
      // The number stands in the row's own label, which is why the icon's number is hidden below.
      cell.SetNum(item->num);
      cell.iconItem().SetIcon(*item);
      cell.iconItem().ShowNumText(false);
      cell.ShowBonusBalloon(false);
    });
  }

  // True for a single player, false for a couple.
  bool isGPRanking = true;
  Label _contentText{this, "contentText"};
  Button _closeButton{this, "closeButton"};
  Button _offerButton{this, "offerButton"};
  Child<AvatarPanelScrollItem> _avatarPanel{this, "avatarPanel"};
  Child<AvatarPanelPairScrollItem> _avatarPanelPair{this, "avatarPanelPair"};
  RecyclingList<CommonReceiveScrollItem> _infiniteScroll{this, "infiniteScroll"};
};

}  // namespace

Observable<GPRankingReceiveDailyBonusDialogResponse> GPRankingReceiveDailyBonusDialogFactory::Create(
    GPRankingReceiveDailyBonusDialogRequest request) {
  return ShowDialog<GPRankingReceiveDailyBonusDialogUIScript>(std::move(request));
}

}  // namespace velmora
