/*
 * Shows the quests of one achievement pack and turns taps into responses for the caller. Init
 * takes the pack and the user's quests from the request, and RenewUserQuest filters, sorts and
 * draws them. A tap on a row reports Receive along with a callback. The caller passes the fresh
 * quest list to that callback, which runs RenewUserQuest again, so the dialog itself never changes
 * a quest's state. Closing ends the exchange with No.
 */
#include "features/shop/bonus/achievement_pack_quest_dialog.h"

#include <algorithm>
#include <tuple>

#include "base/format.h"
#include "base/log.h"
#include "features/shop/bonus/achievement_pack_flows.h"
#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "server/context/locale/addressable_asset_util.h"
#include "server/context/locale/text.h"
#include "ui/cells/quest_scroll_item.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

using AchievementPackUtil::GetAchievementPackQuestState;

// Quests to receive first, then those still to clear, then those received.
int RankOf(AchievementPackQuestState state) {
  switch (state) {
    case AchievementPackQuestState::Completed: return 0;
    case AchievementPackQuestState::NotCleared: return 1;
    default: return 2;
  }
}

class AchievementPackQuestDialogUIScript
    : public GenericDialogBase<AchievementPackQuestDialogRequest, AchievementPackQuestDialogResponse> {
 public:
  static constexpr auto kTemplate = "achievement_pack_quest_dialog";

  void Init() override {
    // The request must carry a pack: the pointer is used on the next line without a check.
    _pack = param().achievementPack;
    _titleText.SetText(_pack->title());
    OnTapOnce(_closeButton, [this] { return CloseLogAndAnswer(); });
    SetBannerImage(_pack->id);
    RenewUserQuest(param().userAchievementPackQuestList);
  }

 private:
  // The close is logged as it is answered, once the dialog has gone.
  Observable<Unit> CloseLogAndAnswer() {
    // Closing may release the last other reference to this dialog. The local lives in the
    // coroutine's frame, so Log and Answer still have an object after the wait.
    const auto self = shared_from_this();
    co_await CloseObservable();
    Log("Close");
    Answer({.result = AchievementPackQuestDialogResultType::No});
    co_return {};
  }

  void SetBannerImage(int64_t packId) const {
    const std::string address =
        AddressableAssetUtil::GetSpriteAddress(Format("Image/Banner/AchievementPack/{0}", packId));
    if (!address.empty()) _bannerImage.SetPicture(address);
  }

  void RenewUserQuest(std::vector<UserAchievementPackQuestInfo> userQuestList) {
    _userQuestList = std::move(userQuestList);
    _rows.clear();
    // The list handed in may cover several packs; only the quests of this one become rows.
    for (const UserAchievementPackQuestInfo& quest : _userQuestList) {
      if (quest.achievementPackId == _pack->id) _rows.push_back(quest);
    }
    // The quest id breaks ties, so the order does not depend on the server's. With 11 not cleared,
    // 12 and 14 completed and 13 received, the rows run 12, 14, 11, 13.
    std::ranges::sort(_rows, {}, [](const UserAchievementPackQuestInfo& quest) {
      return std::tuple(RankOf(GetAchievementPackQuestState(quest)), quest.achievementPackQuestId);
    });
    _list.Show(static_cast<int>(_rows.size()), [this](QuestScrollItem& row, int index) { OnUpdateItem(index, row); });
  }

  void OnUpdateItem(int index, QuestScrollItem& row) {
    if (index < 0 || index >= std::ssize(_rows)) return;
    const UserAchievementPackQuestInfo& quest = _rows[index];
    // A quest without a master record still gets a row, with an empty name and no rewards.
    const AchievementPackQuestMB* master = GetMasterOf<AchievementPackQuestMB>().Get(quest.achievementPackQuestId);
    const AchievementPackQuestState state = GetAchievementPackQuestState(quest);
    // A quest counts as a single step, so the bar shows 0 of 1 or 1 of 1.
    row.SetProgressBarAndText(1, state == AchievementPackQuestState::NotCleared ? 0 : 1);
    row.ShowHintButton(false);
    row.SetQuestName(master ? master->title() : std::string());
    row.SetButtonText(Text(state == AchievementPackQuestState::Received ? "[ALREADY_RECEIVED]" : "[RECEIVE_2]"));
    row.SetRewardItemList(master ? master->rewardItemList : std::vector<ItemMI>{});
    row.ShowCompletedStamp(state != AchievementPackQuestState::NotCleared);
    // Only a quest whose reward is waiting stays bright. A received one has both the stamp and the
    // gray cover, one not cleared just the cover.
    row.ShowGrayOutImage(state != AchievementPackQuestState::Completed);
    // The quest is captured by value because RenewUserQuest rebuilds _rows, which would leave a
    // reference dangling.
    row.SetOnClickAction([this, quest] {
      Log("Receive");
      Report({.userAchievementPackQuest = quest,
              .refreshUserAchievementPackQuestListAction =
                  [this](std::vector<UserAchievementPackQuestInfo> list) { RenewUserQuest(std::move(list)); },
              .result = AchievementPackQuestDialogResultType::Receive});
    });
  }

  const AchievementPackMB* _pack = nullptr;
  std::vector<UserAchievementPackQuestInfo> _userQuestList;
  // The row index of the list points into this filtered and sorted copy, not into _userQuestList.
  std::vector<UserAchievementPackQuestInfo> _rows;
  Label _titleText{this, "titleText"};
  Image _bannerImage{this, "bannerImage"};
  Button _closeButton{this, "closeButton"};
  RecyclingList<QuestScrollItem> _list{this, "infiniteScroll"};
};

}  // namespace

Observable<AchievementPackQuestDialogResponse> AchievementPackQuestDialogFactory::Create(
    AchievementPackQuestDialogRequest request) {
  return ShowDialog<AchievementPackQuestDialogUIScript>(std::move(request));
}

}  // namespace velmora
