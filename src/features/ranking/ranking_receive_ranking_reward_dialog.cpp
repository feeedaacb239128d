/*
 * Shows the rewards received from a ranking as a list and, in real-time mode, the ranking row that
 * came with them. Init fills the reward list at once, while the ranking row is started separately
 * and completes when its profiles arrive. For a reward, the owner of the item and the kind of
 * ranking decide whose thumbnails appear and which garden supplies their frame.
 */
#include "features/ranking/ranking_receive_ranking_reward_dialog.h"

#include "base/string_util.h"
#include "master/constants/battle.h"
#include "rules/heartplot.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/util/text_util.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

constexpr ThumbnailOptions kReceiptThumbnail{.isShowLoadingView = true};

class RankingReceiveRankingRewardDialogUIScript
    : public GenericDialogBase<RankingReceiveRankingRewardDialogRequest, GPRankingReceiveRankingRewardDialogResponse> {
 public:
  static constexpr auto kTemplate = "ranking_receive_ranking_reward_dialog";

  void Init() override {
    // Without real-time rankings, or for a present, the description names no time and the ranking
    // row is not filled.
    if (!ConstGPRanking::IsEnableRedisCache() || param().isPresent) {
      _descriptionText.SetText(Text("[RECEIVING_RESULT_CONTENT_2]"));
    } else {
      _descriptionText.SetText(
          Text("[RECEIVING_RESULT_CONTENT_3]", StringUtil::GetTimeText(ForeignVersionUtil::GetLocalRefreshTime())));
      SetRankingScrollItem().Subscribe();
    }
    OnTap(_closeButton, [this] { CloseAndAnswer({}); });
    RefreshPanel();
  }

 private:
  // Sets the rank at once and the names and avatars after the profiles have arrived. If a profile
  // is not found, the work ends early and the row keeps just its rank.
  Observable<Unit> SetRankingScrollItem() {
    const std::optional<GPRankingInfo> entry = param().gpRanking;
    // The ranking dialog passes no row for battle rewards, so the panel is hidden for them.
    _rankingScrollItemPanel.SetActive(entry.has_value());
    if (!entry) co_return {};
    RankingScrollItem& row = *_rankingScrollItem;
    row.SetRank(entry->rank);
    row.ShowOfferButton(false);
    row.ShowIconItem(false);
    const auto user = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, entry->userId);
    if (!user) co_return {};
    // A partner id above 0 marks a couple's row, which waits for the second profile before names
    // are written.
    if (entry->shareUserId > 0) {
      const auto partner =
          co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, entry->shareUserId);
      if (!partner) co_return {};
      row.SetNameAndDescriptionText(ProfileName(*user), entry, ProfileName(*partner));
      row.SetAvatarPanel(*user, *partner, false);
      row.ShowFashionCheckButton(false);
      co_return {};
    }
    row.SetNameAndDescriptionText(ProfileName(*user), entry);
    row.SetAvatarPanel(*user, std::nullopt, false);
    co_return {};
  }

  void RefreshPanel() {
    // Cleared before the check, because an empty reward list returns without showing anything in
    // place of the old rows.
    _infiniteScroll->Clear();
    if (param().userItemList.empty()) return;
    _infiniteScroll.Show(static_cast<int>(param().userItemList.size()),
                         [this](RankingReceiveRewardScrollItem& cell, int index) { OnUpdateItem(index, cell); });
  }

  // Draws one reward. A couple's reward has the player on the left and the partner on the right:
  // with owner 42 that is user 42, and with owner 0 it is the user who shares the couple's garden.
  // A garden or battle reward shows one thumbnail on the right, the owner's or, with owner 0, the
  // player's.
  void OnUpdateItem(int index, RankingReceiveRewardScrollItem& cell) const {
    if (index < 0 || index >= std::ssize(param().userItemList)) return;
    // The list holds pointers that are dereferenced without a test, so its entries must not be
    // null.
    const UserItemInfo& item = *param().userItemList[index];
    const int64_t owner = item.ownerUserId;
    const int64_t sender = owner != 0 ? owner : ApplicationContext::userId();
    const RankingReceiveRewardType type = param().rankingReceiveRewardType;
    const bool isCouple = type == RankingReceiveRewardType::Hgp;
    // A couple's reward without an owner is the pair's: from one's own garden, that of the couple garden.
    const UserGardenInfo* frame = owner != 0 ? GardenUtil::FindGardenSharedWith(UserData(), owner) : nullptr;
    // An owner who shares no garden with the player ends up here as well. The frame may still be
    // null afterwards, which is why shareUserId is read below behind a test.
    if (frame == nullptr) {
      frame = isCouple ? HgpRankingGarden(UserData())
                       : GardenUtil::FindGarden(UserData(), ApplicationContext::currentUserGardenId());
    }

    cell.SetName(TextUtil::GetItemName(item));
    cell.iconItem().SetIcon(item);
    cell.iconItem().SetNum(item.num);
    cell.SetText(index, sender, type);

    cell.ShowLeftThumbnailIcon(isCouple);
    cell.ShowHeartImage(isCouple);
    int64_t right = sender;
    if (isCouple) {
      cell.leftThumbnailIcon().SetThumbnail(ApplicationContext::userId(), kReceiptThumbnail);
      cell.leftThumbnailIcon().SetFrameImage(frame);
      right = owner != 0 ? owner : (frame ? frame->shareUserId : 0);
    }
    // Without a partner in the garden there is nobody to show on the right.
    cell.rightThumbnailIcon().widget().SetActive(right != 0);
    if (right == 0) return;
    cell.rightThumbnailIcon().SetThumbnail(right, kReceiptThumbnail);
    cell.rightThumbnailIcon().SetFrameImage(frame);
  }

  Label _descriptionText{this, "descriptionText"};
  Button _closeButton{this, "closeButton"};
  RecyclingList<RankingReceiveRewardScrollItem> _infiniteScroll{this, "infiniteScroll"};
  Child<RankingScrollItem> _rankingScrollItem{this, "rankingScrollItem"};
  Widget _rankingScrollItemPanel{this, "rankingScrollItemPanel"};
};

}  // namespace

Observable<GPRankingReceiveRankingRewardDialogResponse> RankingReceiveRankingRewardDialogFactory::Create(
    RankingReceiveRankingRewardDialogRequest request) {
  return ShowDialog<RankingReceiveRankingRewardDialogUIScript>(std::move(request));
}

}  // namespace velmora
