/*
 * Announces quests cleared with a partner, and can queue that announcement as a stackable notice.
 * Push queues ShowIfDue under a key made from the partner's id; ShowIfDue reads the cleared quest
 * ids from local preferences, checks that the notice still applies and then opens the dialog
 * through Create. A direct Create shows the list given in the request instead. Names of quests and
 * of the partner arrive through subscriptions, so the dialog remembers which quest each row shows.
 */
#include "features/quest/quest_clear_dialog.h"

#include <map>

#include "features/pair/partner_notice.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/task.h"
#include "prefs/stackable_dialog.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/util/text_util.h"
#include "services/util/user_gardens.h"
#include "ui/cells/quest_scroll_item.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

// A heart of whichever garden is shown as the one of the garden shared with the partner.
std::vector<ItemMI> RewardsShownIn(std::vector<ItemMI> rewards, int64_t targetGardenId) {
  // Works on its own copy of the list, so the master data stays unchanged.
  for (ItemMI& reward : rewards) {
    if (reward.itemType == ItemType::Property && reward.itemId == static_cast<int64_t>(PropertyType::HeartX)) {
      reward.itemId = static_cast<int64_t>(PropertyTypeExtends::CloverOrHeart(targetGardenId));
    }
  }
  return rewards;
}

class QuestClearDialogUIScript : public GenericDialogBase<QuestClearDialogRequest, QuestClearDialogResponse> {
 public:
  static constexpr auto kTemplate = "quest_clear_dialog";

  void Init() override {
    const int64_t partner = param().shareUserId;
    const auto garden = UserGardens::SharedWith(partner);
    // Zero when no garden is shared with the partner.
    _targetGardenId = garden ? garden->gardenId : 0;
    // The ids from the request go back in the answer, so the opener learns which quests were
    // announced.
    CloseOnTap(_okButton, {param().questIdList});
    RefreshPanel();
    SetShareUserInfo(partner);
  }

 private:
  void RefreshPanel() {
    _list->widget().Set("rowCount", static_cast<int>(param().questIdList.size()));
    _list.Show(param().questIdList, [this](QuestScrollItem& row, int64_t questId) { OnUpdateItem(row, questId); });
  }

  void OnUpdateItem(QuestScrollItem& row, int64_t questId) {
    const QuestMB* quest = GetMasterOf<QuestMB>().Get(questId);
    if (!quest) return;
    row.SetReceivable(true);
    // The quest counts as done, so both values are the goal: with numToClear 5 the row gets 5 of
    // 5.
    row.SetProgressBarAndText(static_cast<float>(quest->numToClear), static_cast<float>(quest->numToClear));
    row.ShowHintButton(false);
    row.button().SetActive(false);
    row.SetName("");
    // Rows are reused. Noting the quest before its name is requested lets a late name for an
    // earlier quest be recognised and dropped.
    _rowQuest[&row] = questId;
    TextUtil::ReplaceQuestNameObservable(quest->name(), ApplicationContext::userId(), param().shareUserId,
                                         quest->category, quest->doingPersonType)
        .Subscribe([this, &row, questId](const std::string& name) {
          if (_rowQuest[&row] == questId) row.SetQuestName(name);
        })
        .AddTo(row.widget());
    row.SetRewardItemList(RewardsShownIn(quest->rewardItemList, _targetGardenId));
  }

  void SetShareUserInfo(int64_t partner) {
    _thumbnail->SetThumbnail(partner, {.isShowLoadingView = true});
    _thumbnail->SetFrameImage(partner);
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, partner)
        .Subscribe([this](const std::optional<UserDataInfo>& data) {
          // If no user detail arrives, the text keeps what it had.
          if (data && data->userDetail) {
            _contentText.SetText(Text("[QUEST_CLEAR_DIALOG_CONTENT]", data->userDetail->name));
          }
        })
        .AddTo(bindings());
  }

  Child<ThumbnailIconButton> _thumbnail{this, "thumbnail"};
  Label _contentText{this, "contentText"};
  RecyclingList<QuestScrollItem> _list{this, "list"};
  Button _okButton{this, "okButton"};
  std::map<const QuestScrollItem*, int64_t> _rowQuest;
  int64_t _targetGardenId = 0;
};

// Push and IsStacked must build the same key, one per partner, or a queued notice would not be
// found.
std::string Key(int64_t shareUserId) { return NoticeKey("QuestClearDialogUIScript", shareUserId); }

Observable<QuestClearDialogResponse> ShowIfDue(QuestClearDialogRequest request) {
  const int64_t partner = request.shareUserId;
  // Overwrites any ids that the caller of Push passed in.
  request.questIdList = LocalPrefsUtil::StackableDialog::ClearedQuestIdList(partner).Get();
  // Each of these early ends gives a response without ids and opens no dialog.
  if (request.questIdList.empty() || PartnerNotice::HasWithdrawn(partner)) co_return {};
  if (!PartnerNotice::SharesGarden(ApplicationContext::UserData().userGardenList, partner)) co_return {};
  co_return co_await QuestClearDialogFactory::Create(request);
}

}  // namespace

Observable<QuestClearDialogResponse> QuestClearDialogFactory::Create(QuestClearDialogRequest request) {
  return ShowDialog<QuestClearDialogUIScript>(std::move(request), {.displayingOnDialog = false});
}

Observable<QuestClearDialogResponse> QuestClearDialogFactory::Push(QuestClearDialogRequest request) {
  return StackableDialogManager::Push(ShowIfDue(request), NoticePriority::QuestClear, Key(request.shareUserId));
}

bool QuestClearDialogFactory::IsStacked(int64_t shareUserId) {
  return StackableDialogManager::IsStacked(Key(shareUserId));
}

}  // namespace velmora
