/*
 * Lists the player's quests by tab and gives each row a button that fits its state: claim the
 * reward, or go where the quest can be advanced. A claim is reported to the opener while the
 * dialog stays open; the report carries two callbacks, one that lets the rewards fly and one that
 * brings in the new quest list. The shortcuts close the dialog and then go on in the garden.
 * CloseQuests gives the final, empty answer. Rows are reused and results arrive late, so _rowQuest
 * and weak references guard the late callbacks that touch a row.
 */
#include "features/quest/quest_dialog.h"

#include <map>

#include "features/collaboration/lusken_flows.h"
#include "features/collaboration/lusken_state.h"
#include "features/matching/offer_flows.h"
#include "features/quest/quest_hint_panel.h"
#include "features/quest/quest_shortcuts.h"
#include "features/quest/quest_state.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/master_record.h"
#include "master/tables/task.h"
#include "master/tables/tutorial.h"
#include "prefs/config.h"
#include "scene/camera_controller.h"
#include "scene/hidden_panels.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/user_gardens.h"
#include "ui/cells/quest_scroll_item.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/layers.h"
#include "ui/items/harvest_basket_item.h"
#include "ui/items/reward_fly_in.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {
namespace {

using namespace QuestState;
using ButtonType = QuestScrollItem::ButtonType;

// Compared with triggerType of the tutorial steps. quest_flow.cpp keeps the same number; if the
// two differed, a reward could both fly and open the dialog, or do neither.
constexpr int kQuestTrigger = 2;

const QuestMB& MasterOf(const UserQuestInfo& userQuest) { return GetMasterOf<QuestMB>().Require(userQuest.questId); }

ButtonType GetButtonType(const UserQuestInfo& userQuest) {
  // Tested first, so a reward that can be claimed takes precedence over any shortcut.
  if (IsReceivable(userQuest)) return ButtonType::Receive;
  const QuestMB& quest = MasterOf(userQuest);
  using enum QuestType;
  switch (quest.questType) {
    case FARM_HARVEST_X_CROPS: return ButtonType::Plant;
    case OBJE_LEVELUP_X_TIMES:
    case OBJE_RANKUP_X_TIMES:
    case OBJE_GRADEUP_X_TIMES:
    case OBJE_LEVELUP_TO_X:
    case OBJE_RANKUP_TO_X:
    case OBJE_GRADEUP_TO_X:
    case OBJE_BUILDUP_X_TIMES:
    case OBJE_BUILDUP_TO_X: {
      using enum QuestCategory;
      const bool hasShortcut = quest.category == Normal || quest.category == Velmora || quest.category == Island;
      // Without a shortcut the row falls back to the receive button, which OnUpdateItem marks as
      // not receivable and Receive ignores.
      return hasShortcut ? ButtonType::ObjeStrengthen : ButtonType::Receive;
    }
    case LUSKEN_COLLABORATION_REGISTER: return ButtonType::Collaboration;
    default: return ButtonType::Receive;
  }
}

// A tutorial that the quest starts shows the reward dialog itself, so nothing flies then.
bool FliesRewards(int64_t questId) {
  if (!LocalPrefsUtil::Config::SkipRewardDialogSetting.Get() || TutorialManager::isPlayingTutorial()) return false;
  const auto& detail = ApplicationContext::UserData().userDetail;
  const int playType = detail ? detail->tutorialPlayType : 0;
  // One step with the player's play type, the quest trigger and this quest as its target is enough
  // to stop the flight.
  return !GetMasterOf<TutorialMB>().Find([&](const TutorialMB& step) {
    return step.playType == playType && step.triggerType == kQuestTrigger && step.triggerTargetId == questId;
  });
}

class QuestDialogUIScript : public GenericDialogBase<QuestDialogRequest, QuestDialogResponse> {
 public:
  static constexpr auto kTemplate = "quest_dialog";

  void Init() override {
    _userQuestList = param().userQuestList;
    // Created under the dialog parent and not under this dialog's own widget, so CloseQuests and
    // OnDestroy destroy it explicitly.
    _harvestBasket = UIManager::CreateContent<HarvestBasketItem>(UIManager::DialogParent());
    OnTapOnce(_closeButton, [this] { return CloseQuests(); });
    OnTapOnce(_screenButton, [this] { return CloseQuests(); });
    for (ToggleWithValueAndBadge& tab : _tabList) {
      // The function reads _userQuestList when it is called, so the badges follow a renewed list.
      tab.SubscribeShowFunc(std::function<bool(int64_t)>(
          [this](int64_t tabValue) { return HasReceivable(_userQuestList, static_cast<int>(tabValue)); }));
    }
    // A garden other than the player's own counts as shared; with the camera in the love area, the
    // love tab is preselected.
    const bool isShared = ApplicationContext::currentUserGardenId() != ApplicationContext::userGardenId();
    if (isShared && CameraController::IsMainCameraInLoveArea()) {
      for (const Toggle& tab : _tabList) {
        if (tab.Value() == LOVE_TAB_VALUE) tab.SetOn(true);
      }
    }
    OnTab(_tabs, [this](int tabValue) {
      _tabValue = tabValue;
      // The parameter is taken by value, so this passes a copy and the member is not moved into
      // itself.
      RenewUserQuest(_userQuestList);
    });
    SpotPopupController::DisplaySpotPopupObservable(widget().Tag()).Subscribe().AddTo(bindings());
  }

  void OnDestroy() override {
    if (_harvestBasket) _harvestBasket->widget().Destroy();
  }

 private:
  void RenewUserQuest(std::vector<UserQuestInfo> userQuestList) {
    // A refresh can arrive after the widget is gone while the object itself is still alive.
    if (!widget()) return;
    _userQuestList = std::move(userQuestList);
    _targetUserQuestList = QuestsOfTab(_userQuestList, _tabValue);
    _list.Show(_targetUserQuestList,
               [this](QuestScrollItem& row, const UserQuestInfo& userQuest) { OnUpdateItem(row, userQuest); });
    _list->FocusIndex(0);
    // Comes after the new list is stored, because the badges are worked out from it.
    for (const ToggleWithValueAndBadge& tab : _tabList) tab.ActivateBadge(static_cast<int64_t>(tab.Value()));
  }

  void OnUpdateItem(QuestScrollItem& row, const UserQuestInfo& userQuest) {
    const QuestMB& quest = MasterOf(userQuest);
    row.SetProgressBarAndText(static_cast<float>(quest.numToClear), static_cast<float>(userQuest.num));
    const bool hasHints = !quest.hintSentenceList().empty();
    row.ShowHintButton(hasHints);
    if (hasHints) row.SetOnClickHintAction([questId = quest.id] { return PlayQuestHintObservable(questId); });
    row.SetName("");
    // Holds the id of the user quest, not of the quest master; Receive compares the same kind of
    // id.
    _rowQuest[&row] = userQuest.id;
    const auto weakRow = std::weak_ptr<Component>(row.shared_from_this());
    FillNamesObservable(quest.name(), quest)
        .Subscribe([&row, weakRow, questId = userQuest.id, this](const std::string& name) {
          // The row is checked first, since its address alone would not show that it has been
          // destroyed. A name requested for an earlier quest is then dropped if the row has moved
          // on.
          if (!weakRow.expired() && _rowQuest[&row] == questId) row.SetQuestName(name);
        })
        .AddTo(row.widget());
    row.SetRewardItemList(quest.rewardItemList);

    const ButtonType type = GetButtonType(userQuest);
    row.SetButtonUI(type);
    switch (type) {
      case ButtonType::Receive:
        row.SetReceivable(IsReceivable(userQuest));
        row.SetOnClickAction([this, &row, userQuest] { Receive(row, userQuest); });
        break;
      case ButtonType::Plant: {
        // Looked up when the row is filled. With no farm the row is grayed out, and a tap ends at
        // once in OnClickPlantButton.
        const auto farm = QuestShortcuts::GetTargetUserFarm(quest);
        row.ShowCompletedStamp(false);
        row.ShowGrayOutImage(!farm);
        row.SetOnClickAction([this, quest, farm] { return OnClickPlantButton(quest, farm); });
        break;
      }
      case ButtonType::ObjeStrengthen:
        row.ShowCompletedStamp(false);
        row.ShowGrayOutImage(false);
        row.SetOnClickAction([this, quest] { return OnClickObjeStrengthenButton(quest); });
        break;
      case ButtonType::Collaboration:
        row.ShowCompletedStamp(false);
        row.ShowGrayOutImage(false);
        row.SetOnClickAction([this] { return OnClickCollaborationButton(); });
        break;
    }
  }

  // The rewards fly only once the server has granted them; until then the row stays as it is.
  void Receive(QuestScrollItem& row, const UserQuestInfo& userQuest) {
    if (!IsReceivable(userQuest)) return;
    const QuestMB& quest = MasterOf(userQuest);
    const auto weakRow = std::weak_ptr<Component>(row.shared_from_this());
    // Weak, as the opener keeps the response for as long as the dialog answers it.
    const std::weak_ptr<QuestDialogUIScript> weak = std::static_pointer_cast<QuestDialogUIScript>(shared_from_this());
    // Holds copies of the rewards and ids, as the server's reply may come after the list has
    // changed.
    const auto received = [weak, &row, weakRow, rewards = quest.rewardItemList, questId = quest.id,
                           userQuestId = userQuest.id] {
      const auto self = weak.lock();
      // If the row shows another quest by now, the rewards would fly from the wrong icons, so the
      // animation is dropped.
      if (!self || weakRow.expired() || self->_rowQuest[&row] != userQuestId || !self->_harvestBasket) return;
      if (FliesRewards(questId)) {
        ItemUtil::PlayRewardReceiveAnimationFromIconItem(rewards, row.rewardIconList(), *self->_harvestBasket);
      }
    };
    // Reports without closing, so several rewards can be claimed in one visit.
    Report({.userQuestId = userQuest.id,
            .receivedAction = received,
            .refreshUserQuestListAction = [weak](std::vector<UserQuestInfo> list) {
              if (const auto self = weak.lock()) self->RenewUserQuest(std::move(list));
            }});
  }

  Observable<Unit> CloseQuests() {
    if (_isClosed) co_return {};
    // Set before the first wait, so a second tap during the closing returns here and the dialog
    // answers once.
    _isClosed = true;
    if (_harvestBasket) _harvestBasket->widget().Destroy();
    co_await CloseObservable();
    // The empty response has userQuestId 0, which marks the end for the opener.
    Answer({});
    co_return {};
  }

  // Takes its arguments by value because it waits in between, and the row's captured values may be
  // gone by the time it resumes.
  Observable<Unit> OnClickPlantButton(QuestMB quest, std::optional<UserFarmInfo> farm) {
    if (!farm || !GardenManager::GetGardenFarmProperty(*farm)) co_return {};
    const auto garden = UserGardens::WithId(ApplicationContext::currentUserGardenId());
    if (!garden) co_return {};
    const PlantConfirmDialogResponse choice = co_await QuestShortcuts::ChoosePlantObservable(quest, *garden);
    // The dialog is still open up to here, so backing out of the choice returns to the quests.
    if (choice.responesType == PlantConfirmDialogResponseType::None) co_return {};
    co_await CloseQuests();
    if (choice.responesType == PlantConfirmDialogResponseType::Plant) {
      co_await QuestShortcuts::PlantObservable(*farm, quest);
    } else if (garden->shareUserId >= 1) {
      // An offer needs a partner in the garden; without one the dialog just closes.
      co_await MatchingUtil::CoupleOfferObservable(choice.coupleOfferMessage, *garden);
    }
    co_return {};
  }

  Observable<Unit> OnClickObjeStrengthenButton(QuestMB quest) {
    co_await CloseQuests();
    co_await QuestShortcuts::ObjeStrengthenObservable(quest);
    co_return {};
  }

  Observable<Unit> OnClickCollaborationButton() {
    // Null when no collaboration is open. The dialog closes in either case, and then a notice
    // takes the place of the camera move.
    const LuskenCollaborationMB* collaboration = LuskenCollaborationUtil::GetOpenedLuskenCollaboration();
    co_await CloseQuests();
    if (!collaboration) {
      co_await CommonDialogFactory::CreateConfirmOverPeriod();
      co_return {};
    }
    co_await CameraController::FocusOnLuskenCollaborationPropertyObservable();
    co_await LuskenCollaborationUtil::OpenLuskenCollaborationDialogObservable(*collaboration);
    co_return {};
  }

  Button _closeButton{this, "closeButton"};
  Button _screenButton{this, "screenButton"};
  // _tabList and _tabs wrap the same tab widgets: the first serves the badges and the
  // preselection, the second reports the chosen value.
  std::vector<ToggleWithValueAndBadge> _tabList = All<ToggleWithValueAndBadge>(this, "tab");
  std::vector<Toggle> _tabs = All<Toggle>(this, "tab");
  RecyclingList<QuestScrollItem> _list{this, "list"};

  std::shared_ptr<HarvestBasketItem> _harvestBasket;
  std::vector<UserQuestInfo> _userQuestList;
  std::vector<UserQuestInfo> _targetUserQuestList;
  // Which user quest each row shows now. The pointers serve as keys and are not dereferenced.
  std::map<const QuestScrollItem*, int64_t> _rowQuest;
  int _tabValue = LOVE_TAB_VALUE;
  bool _isClosed = false;
};

}  // namespace

Observable<QuestDialogResponse> QuestDialogFactory::Create(QuestDialogRequest request) {
  const auto dialog = ShowDialog<QuestDialogUIScript>(
      std::move(request), {.displayingOnDialog = false, .animationType = DialogAnimationType::Right});
  // Singles out the closing answer; a reported wish carries the id of its user quest and leaves
  // the dialog open.
  return WithGardenPanelsHidden(dialog, [](const QuestDialogResponse& response) { return response.userQuestId == 0; });
}

}  // namespace velmora
