/*
 * Shows the quests of one collaboration and turns taps into answers. Create fills in placeholder
 * quests when the request has none and opens the dialog, which filters and sorts the quests into
 * rows and draws them through a recycling list. Receiving a reward only reports the wish along
 * with a callback; whoever serves the answer calls it with a fresh quest list, and the rows are
 * rebuilt. Closing and taking part both end the dialog. The row vector and the list on screen have
 * to change together, since cells find their quest by index.
 */
#include "features/collaboration/lusken_collaboration_optimized_dialog.h"

#include "base/lists.h"
#include "features/collaboration/lusken_collaboration_dialog.h"
#include "features/collaboration/lusken_period.h"
#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "prefs/config.h"
#include "prefs/lusken.h"
#include "records/qen_env.h"
#include "rules/game_calendar.h"
#include "scene/hidden_panels.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/resource_manager.h"
#include "ui/cells/quest_scroll_item.h"
#include "ui/framework/factory.h"
#include "ui/items/harvest_basket_item.h"
#include "ui/items/reward_fly_in.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

// Works on a copy, so the caller's list keeps its order and its received quests. With quest 3
// open, 5 and 4 completed and 1 received, the rows are 4, 5, 3.
UserLuskenCollaborationQuestList LuskenCollaborationQuestRows(const UserLuskenCollaborationQuestList& quests) {
  UserLuskenCollaborationQuestList rows;
  std::ranges::copy_if(quests, std::back_inserter(rows), [](const UserLuskenCollaborationQuestInfo& quest) {
    return !DateTimeUtil::IsSet(quest.receiveTime);
  });
  std::ranges::stable_sort(
      rows, [](const UserLuskenCollaborationQuestInfo& a, const UserLuskenCollaborationQuestInfo& b) {
        const bool aDone = DateTimeUtil::IsSet(a.completeTime), bDone = DateTimeUtil::IsSet(b.completeTime);
        // When just one of the two is completed, that one goes first, whatever the ids.
        if (aDone != bDone) return aDone;
        return a.luskenCollaborationQuestId < b.luskenCollaborationQuestId;
      });
  return rows;
}

namespace {

using Response = LuskenCollaborationOptimizedDialogResponse;

// The two times carry the state: with neither set the quest is open, with only the completion set
// its reward is waiting.
bool IsReceivable(const UserLuskenCollaborationQuestInfo& quest) {
  return DateTimeUtil::IsSet(quest.completeTime) && !DateTimeUtil::IsSet(quest.receiveTime);
}

class LuskenCollaborationOptimizedDialogUIScript
    : public GenericDialogBase<LuskenCollaborationOptimizedDialogRequest, Response> {
 public:
  static constexpr auto kTemplate = "lusken_collaboration_optimized_dialog";

  void Init() override {
    luskenCollaboration = param().luskenCollaboration;
    userLuskenCollaboration = param().userLuskenCollaboration;
    _titleText.SetText(luskenCollaboration ? luskenCollaboration->title() : std::string());
    // Hangs on the parent given by UIManager and not on this dialog's own widget, so DestroyBasket
    // has to remove it explicitly.
    harvestBasket = UIManager::CreateContent<HarvestBasketItem>(UIManager::DialogParent());
    // Read once, so the rows keep showing the same expiry after a refresh.
    expireDateTime = LocalPrefsUtil::Lusken::ExpireDateTime.Get();

    // This one flag decides both which panel is shown and which button is wired below.
    const bool isRegistered = userLuskenCollaboration.has_value();
    _collaborationPanel.SetActive(!isRegistered);
    _retryCollaborationPanel.SetActive(isRegistered);
    if (isRegistered) {
      _luskenUserIdText.SetText(Text("[LUSKEN_COLLABORATION_USER_ID]", userLuskenCollaboration->luskenUserId));
    } else if (luskenCollaboration) {
      const auto texts = LuskenCollaborationUtil::GetPeriodTexts(*luskenCollaboration, ApplicationContext::UserData());
      _periodNameText.SetText(texts.name);
      _periodText.SetText(texts.period);
    }
    OnTapOnce(_closeButton, [this] { Finish({.result = LuskenCollaborationDialogResultType::No}); });
    OnTap(_detailButton, [this] {
      LuskenCollaborationDialogRequest request;
      request.luskenCollaboration = luskenCollaboration;
      request.url = luskenCollaboration ? ResourceManager::GetWebViewUrl(luskenCollaboration->url) : std::string();
      return LuskenCollaborationDialogFactory::Create(std::move(request)).AsUnit();
    });
    // Just one of the two buttons gets a handler, the one that matches the panel chosen above.
    OnTapOnce(isRegistered ? _retryCollaborationButton : _collaborationButton,
              [this] { Finish({.result = LuskenCollaborationDialogResultType::Collaboration}); });
    // Comes last because drawing the rows uses the collaboration, the registration and the expiry
    // set above.
    RenewUserQuest(param().userLuskenCollaborationQuestList.value_or(UserLuskenCollaborationQuestList{}));
  }

  // Covers a close that does not go through Finish. After Finish the pointer is already empty, and
  // DestroyBasket does nothing.
  void OnDestroy() override {
    DestroyBasket();
    GenericDialogBase<LuskenCollaborationOptimizedDialogRequest, Response>::OnDestroy();
  }

 private:
  // The basket goes with the dialog, however it closes.
  void DestroyBasket() {
    if (harvestBasket) harvestBasket->widget().Destroy();
    harvestBasket.reset();
  }

  // Removes the basket first, so it is gone by the time the answer reaches a subscriber.
  void Finish(Response response) {
    DestroyBasket();
    CloseAndAnswer(std::move(response));
  }

  // Runs at the start and again after each refresh. The list is cleared before the vectors are
  // replaced, so no cell drawn from the old rows remains; with no rows left it stays cleared and
  // the placeholder item shows.
  void RenewUserQuest(UserLuskenCollaborationQuestList list) {
    _infiniteScroll->Clear();
    userLuskenCollaborationQuestList = std::move(list);
    targetLuskenCollaborationQuestList = LuskenCollaborationQuestRows(userLuskenCollaborationQuestList);
    _noListScrollItem.SetActive(targetLuskenCollaborationQuestList.empty());
    if (targetLuskenCollaborationQuestList.empty()) return;
    _infiniteScroll.Show(static_cast<int>(targetLuskenCollaborationQuestList.size()),
                         [this](QuestScrollItem& cell, int index) { OnUpdateItem(index, cell); });
    _infiniteScroll->ChangeScrollPositionEdge(true);
  }

  void OnUpdateItem(int index, QuestScrollItem& cell) {
    // std::ssize is signed, so the comparison with an int index does not mix signed and unsigned.
    if (index < 0 || index >= std::ssize(targetLuskenCollaborationQuestList)) return;
    const UserLuskenCollaborationQuestInfo quest = targetLuskenCollaborationQuestList[index];
    const LuskenCollaborationQuestMB* row =
        GetMasterOf<LuskenCollaborationQuestMB>().Get(quest.luskenCollaborationQuestId);
    // A quest without a master row leaves the cell as it was.
    if (row == nullptr) return;
    const bool isReceivable = IsReceivable(quest);
    // A quest counts as a single step: the pair is 1 and 1 for a completed quest, 1 and 0 for an
    // open one.
    cell.SetProgressBarAndText(1, isReceivable ? 1 : 0);
    cell.ShowHintButton(false);
    // The expiry follows the title; its text brings its own opening space where the language wants one.
    std::string name = row->title();
    if (luskenCollaboration)
      name += LuskenCollaborationUtil::GetQuestExpirationText(*luskenCollaboration, expireDateTime);
    cell.SetName(name);
    cell.SetRewardItemList(row->rewardItemList);
    cell.ShowCompletedStamp(isReceivable);
    cell.ShowGrayOutImage(!isReceivable);
    cell.SetButtonUI(QuestScrollItem::ButtonType::Receive);
    // The quest and its rewards are captured by value, since a refresh replaces the rows and a
    // reference into them could dangle by the time of the tap.
    cell.SetOnClickAction([this, quest, rewards = row->rewardItemList, index] { Receive(quest, rewards, index); });
    // Kept after the progress call above, so that the bar ends up hidden for a player who has not
    // registered.
    if (!userLuskenCollaboration) cell.ShowProgressBar(false);
  }

  // The rewards fly into the basket once the server has paid them, which the refresh tells.
  void Receive(UserLuskenCollaborationQuestInfo quest, std::vector<ItemMI> rewards, int index) {
    // Report answers without closing, unlike Finish, so one dialog can send several Receive
    // answers. The callback holds a weak pointer: if the dialog has gone before the refresh
    // arrives, the lock fails and the list is ignored.
    Report({.userLuskenCollaborationQuest = quest,
            .refreshUserLuskenCollaborationQuestListAction =
                [weak = weak_from_this(), rewards, index](UserLuskenCollaborationQuestList list) {
                  const auto self = std::static_pointer_cast<LuskenCollaborationOptimizedDialogUIScript>(weak.lock());
                  if (self) self->AfterReceive(std::move(list), rewards, index);
                },
            .result = LuskenCollaborationDialogResultType::Receive});
  }

  // The animation starts before the rows are rebuilt, because the index belongs to the old rows:
  // once quest 4 is dropped from 4, 5, 3, index 0 means quest 5.
  void AfterReceive(UserLuskenCollaborationQuestList list, const std::vector<ItemMI>& rewards, int index) {
    if (LocalPrefsUtil::Config::SkipRewardDialogSetting.Get() && harvestBasket) {
      if (const auto cell = _infiniteScroll.CellAt(index)) {
        ItemUtil::PlayRewardReceiveAnimationFromIconItem(rewards, cell->rewardIconList(), *harvestBasket);
      }
    }
    RenewUserQuest(std::move(list));
  }

  // Borrowed, so the row must outlive the dialog.
  const LuskenCollaborationMB* luskenCollaboration = nullptr;
  std::optional<UserLuskenCollaborationInfo> userLuskenCollaboration;
  UserLuskenCollaborationQuestList userLuskenCollaborationQuestList;
  // The rows on screen; a cell's index points into this vector and not into the full list above.
  UserLuskenCollaborationQuestList targetLuskenCollaborationQuestList;
  std::shared_ptr<HarvestBasketItem> harvestBasket;
  DateTime expireDateTime;

  Button _closeButton{this, "closeButton"};
  Button _retryCollaborationButton{this, "retryCollaborationButton"};
  RecyclingList<QuestScrollItem> _infiniteScroll{this, "infiniteScroll"};
  Widget _noListScrollItem{this, "noListScrollItem"};
  Label _luskenUserIdText{this, "luskenUserIdText"};
  Label _titleText{this, "titleText"};
  Button _detailButton{this, "detailButton"};
  Widget _collaborationPanel{this, "collaborationPanel"};
  Button _collaborationButton{this, "collaborationButton"};
  Label _periodNameText{this, "periodNameText"};
  Label _periodText{this, "periodText"};
  Widget _retryCollaborationPanel{this, "retryCollaborationPanel"};
};

}  // namespace

Observable<LuskenCollaborationOptimizedDialogResponse> LuskenCollaborationOptimizedDialogFactory::Create(
    LuskenCollaborationOptimizedDialogRequest request) {
  // The collaboration must not be null when the list is absent, as the placeholders are built from
  // it.
  if (!request.userLuskenCollaborationQuestList) {
    request.userLuskenCollaborationQuestList =
        CreateDummyUserLuskenCollaborationQuestList(*request.luskenCollaboration);
  }
  const Observable<LuskenCollaborationOptimizedDialogResponse> dialog =
      ShowDialog<LuskenCollaborationOptimizedDialogUIScript>(std::move(request), {.displayingOnDialog = false});
  // The predicate singles out the answers that end the dialog, No and Collaboration; after Receive
  // it is still open.
  return WithGardenPanelsHidden(dialog, [](const LuskenCollaborationOptimizedDialogResponse& response) {
    return response.result != LuskenCollaborationDialogResultType::Receive;
  });
}

UserLuskenCollaborationQuestList LuskenCollaborationOptimizedDialogFactory::CreateDummyUserLuskenCollaborationQuestList(
    const LuskenCollaborationMB& collaboration) {
  return Map(collaboration.initialLuskenCollaborationQuestIdList, [&collaboration](int64_t questId) {
    UserLuskenCollaborationQuestInfo quest;
    // There is no user record to supply an id, so the master id serves for both.
    quest.id = quest.luskenCollaborationQuestId = questId;
    quest.luskenCollaborationId = collaboration.id;
    // The epoch counts as not set, so these quests pass the filter for rows and sort as open ones,
    // by id alone.
    quest.completeTime = quest.receiveTime = QenEnv::Epoch();
    return quest;
  });
}

}  // namespace velmora
