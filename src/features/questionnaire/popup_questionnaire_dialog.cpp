/*
 * Shows one questionnaire from the master, as check boxes or as round marks of which one can be
 * chosen, and answers with the chosen values. Taps change the list of chosen values, and the
 * visible cells and the grey image over the OK button are then redrawn from it. Closing gives an
 * empty answer, after a question if a reward would be missed. The dialog can be opened directly or
 * pushed on the dialog stack, where a key made from the questionnaire's id finds it again.
 */
#include "features/questionnaire/popup_questionnaire_dialog.h"

#include <algorithm>

#include "base/random.h"
#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "prefs/config.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "ui/cells/icon_item.h"
#include "ui/cells/toggle_item.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/select_from_list_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/click_binding.h"

namespace velmora {
namespace {

constexpr int INPUT_TYPE_CHECK_BOX_VALUE = 2;

// `Push` and `IsStacked` must build the same key, or a stacked questionnaire would not be found.
std::string Key(int64_t popupQuestionnaireId) {
  return NoticeKey("PopupQuestionnaireDialogUIScript", popupQuestionnaireId);
}

class PopupQuestionnaireDialogUIScript
    : public GenericDialogBase<PopupQuestionnaireDialogRequest, PopupQuestionnaireDialogResponse> {
 public:
  static constexpr auto kTemplate = "popup_questionnaire_dialog";

  void Init() override {
    const PopupQuestionnaireMB* row = GetMasterOf<PopupQuestionnaireMB>().Get(param().popupQuestionnaireId);
    // Any other input type, or a missing row, is treated as a single choice.
    isOnCheckBox = row != nullptr && row->inputType == INPUT_TYPE_CHECK_BOX_VALUE;
    OnTapOnce(_okButton, [this] { CloseAndAnswer({.toggleValueList = SortedChoices()}); });
    OnTap(_closeButton, [this, row] { return CloseAfterAsking(row); });
    // The saved setting is put on the toggle before the change handler is attached, so that
    // showing it does not count as a change by the player.
    _isShowDialogToggle.SetOn(LocalPrefsUtil::Config::SkipQuestionnaire.Get());
    OnToggleChange(_isShowDialogToggle, [](bool isOn) { LocalPrefsUtil::Config::SkipQuestionnaire.Set(isOn); });
    // Without a master row there is no text and no choice to show, but both buttons are already
    // bound and the dialog can be closed.
    if (row == nullptr) return RefreshOkButton();
    SetInfoPanel(*row);
    RefreshPanel(*row);
    RefreshOkButton();
  }

 private:
  // With a reward on offer the player is asked first, by the name and number of the first item;
  // any answer but yes leaves the dialog open. Without a reward it closes at once.
  Observable<Unit> CloseAfterAsking(const PopupQuestionnaireMB* row) {
    if (row != nullptr && !row->rewardItemList.empty()) {
      const ItemMI& reward = row->rewardItemList.front();
      const auto answer = co_await CommonDialogFactory::CreateConfirm(
          Text("[POPUP_QUESTIONNAIRE_CONFIRM_TEXT]", TextUtil::GetItemName(reward), reward.num));
      if (!answer.IsYes()) co_return {};
    }
    CloseAndAnswer({});
    co_return {};
  }

  void SetInfoPanel(const PopupQuestionnaireMB& row) {
    _contentText.SetText(row.title());
    const bool hasReward = !row.rewardItemList.empty();
    _rewardPanel.SetActive(hasReward);
    if (hasReward) _rewardIconItem->SetItem(row.rewardItemList.front());
  }

  void RefreshPanel(const PopupQuestionnaireMB& row) {
    choicesValueAndTextSetList.clear();
    const std::vector<std::string>& texts = row.choicesList();
    // A choice's value is its index in the master row, fixed before the shuffle. If A, B, C are
    // shown as C, A, B, a tap on the first row still answers 2.
    for (int index = 0; index < std::ssize(texts); ++index) choicesValueAndTextSetList.push_back({index, texts[index]});
    if (row.isRandomized) Random::Shuffle(choicesValueAndTextSetList);
    _infiniteScroll->widget().Set("rowCount", static_cast<int>(choicesValueAndTextSetList.size()));
    widget().ResolveLayout();
    _infiniteScroll.Show(static_cast<int>(choicesValueAndTextSetList.size()),
                         [this](ToggleItem& cell, int index) { OnUpdateItem(index, cell); });
  }

  void OnUpdateItem(int index, ToggleItem& cell) {
    // `index` is the row on screen, not the choice's value; rows outside the list are left as they
    // are.
    if (index < 0 || index >= std::ssize(choicesValueAndTextSetList)) return;
    const ChoicesValueAndTextSet choice = choicesValueAndTextSetList[index];
    // A box clicks at every change; a round mark only when it turns on, not when it is the one already chosen.
    cell.Show(
        choice.text, std::ranges::find(choiceValueList, choice.value) != choiceValueList.end(), !isOnCheckBox,
        [this, value = choice.value] { OnTapChoice(value); }, isOnCheckBox || choice.value != currentToggleValue);
  }

  // A box flips at each tap, while a round mark replaces the earlier choice and cannot be turned
  // off by tapping it again. The cells are redrawn afterwards because choosing one mark must clear
  // another.
  void OnTapChoice(int value) {
    if (isOnCheckBox) {
      const bool isOn = std::ranges::find(choiceValueList, value) != choiceValueList.end();
      AddOrRemoveChoiceValueList(!isOn, value);
    } else if (value != currentToggleValue) {
      currentToggleValue = value;
      choiceValueList = {value};
    }
    _infiniteScroll->UpdateCurrentDisplayItems();
    RefreshOkButton();
  }

  void AddOrRemoveChoiceValueList(bool isAdd, int value) {
    // Erasing first in both cases keeps a value from being in the list twice.
    std::erase(choiceValueList, value);
    if (isAdd) choiceValueList.push_back(value);
  }

  // Must run after each change of the choices, as the grey image does not follow the list by
  // itself.
  void RefreshOkButton() const { _okButtonGrayOutImage.SetActive(choiceValueList.empty()); }

  // The choices are kept in the order of the taps; ticking 2 and then 0 is answered as 0, 2.
  std::vector<int> SortedChoices() const {
    std::vector<int> sorted = choiceValueList;
    std::ranges::sort(sorted);
    return sorted;
  }

  std::vector<int> choiceValueList;
  // In the order shown; `OnUpdateItem` looks rows up here.
  std::vector<ChoicesValueAndTextSet> choicesValueAndTextSetList;
  bool isOnCheckBox = false;
  // Used for round marks only; -1 matches no index, so the first tap is taken as a change.
  int currentToggleValue = -1;

  Button _closeButton{this, "closeButton"};
  Button _okButton{this, "okButton"};
  Widget _okButtonGrayOutImage{this, "okButtonGrayOutImage"};
  Widget _rewardPanel{this, "rewardPanel"};
  Child<IconItem> _rewardIconItem{this, "rewardIconItem"};
  RecyclingList<ToggleItem> _infiniteScroll{this, "infiniteScroll"};
  Label _contentText{this, "contentText"};
  Toggle _isShowDialogToggle{this, "isShowDialogToggle"};
};

}  // namespace

Observable<PopupQuestionnaireDialogResponse> PopupQuestionnaireDialogFactory::Create(
    PopupQuestionnaireDialogRequest request) {
  return ShowDialog<PopupQuestionnaireDialogUIScript>(std::move(request), {.displayingOnDialog = false});
}

Observable<PopupQuestionnaireDialogResponse> PopupQuestionnaireDialogFactory::Push(
    PopupQuestionnaireDialogRequest request) {
  // Read before the move: the order in which the arguments of `Push` are evaluated is not fixed,
  // so the key could otherwise be made from a request already moved away.
  const int64_t id = request.popupQuestionnaireId;
  return StackableDialogManager::Push(Create(std::move(request)), NoticePriority::PopupQuestionnaire, Key(id));
}

bool PopupQuestionnaireDialogFactory::IsStacked(int64_t popupQuestionnaireId) {
  return StackableDialogManager::IsStacked(Key(popupQuestionnaireId));
}

bool PopupQuestionnaireUtil::IsInPeriod(const PopupQuestionnaireMB& questionnaire, DateTime now) {
  return questionnaire.startDate <= now && now < questionnaire.endDate;
}

}  // namespace velmora
