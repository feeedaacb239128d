/*
 * Runs the two picturebook detail dialogs, one for an opened entry and one for a locked entry, and
 * works out the height of the single cell they show. A shared base creates the basket, sets the
 * row height and leaves the contents to the derived dialog through OnUpdateItem. The close button
 * and the trip to a decoration both end in CloseWith, which answers with a garden element id or 0.
 * In the opened dialog a receive button starts OnClickReward, which sends one claim and then grays
 * the button out.
 */
#include "features/picturebook/picturebook_detail_dialog.h"

#include <algorithm>

#include "features/picturebook/picturebook_detail_cells.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/constants/system.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "master/tables/garden.h"
#include "master/tables/material.h"
#include "master/tables/picturebook.h"
#include "prefs/badge.h"
#include "prefs/config.h"
#include "rules/picturebook.h"
#include "scene/element_animation.h"
#include "server/api/endpoints/picturebook.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "ui/cells/condition_info_panel.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/layers.h"
#include "ui/items/harvest_basket_item.h"
#include "ui/items/reward_fly_in.h"

namespace velmora {
namespace {

// The first reward of every cleared row not yet received, each with the score icon at the row's place among the
// cleared rows that have started.
struct ScoreFlight {
  // The two lists are filled in pairs, so rewards[i] flies from icons[i] and both keep the same
  // length.
  std::vector<ItemMI> rewards;
  std::vector<IconItem*> icons;
};

// The place counts received rows too, so that the icons stay in step. With cleared rows 11, 12 and
// 13 of which 11 is received, 12 flies from scoreIcons[1] and 13 from scoreIcons[2].
ScoreFlight ScoreFlightOf(const std::vector<int64_t>& cleared, const std::vector<IconItem*>& scoreIcons) {
  ScoreFlight flight;
  const auto& received = ApplicationContext::UserData().userPicturebookList;
  size_t place = 0;
  for (const int64_t id : cleared) {
    const PicturebookMB* row = GetMasterOf<PicturebookMB>().Get(id);
    // A row that is unknown or not yet started takes no place, so the next row gets the icon it
    // would have had.
    if (!row || row->startDate >= QenEnv::Now()) continue;
    const bool isReceived = std::ranges::find(received, id, &UserPicturebookInfo::picturebookId) != received.end();
    if (!isReceived && !row->rewardItemList.empty() && place < scoreIcons.size()) {
      flight.rewards.push_back(row->rewardItemList.front());
      flight.icons.push_back(scoreIcons[place]);
    }
    ++place;
  }
  return flight;
}

// What both detail dialogs share: the close button, the basket, and going to a decoration's element.
template <class Cell>
class PicturebookDetailDialogUIScript
    : public GenericDialogBase<PicturebookDetailDialogRequest, PicturebookDetailDialogResponse> {
 public:
  void Init() override {
    // The basket is created under the dialog parent and not inside this dialog, so CloseWith and
    // OnDestroy have to remove it themselves.
    _harvestBasket = UIManager::CreateContent<HarvestBasketItem>(UIManager::DialogParent());
    OnTapOnce(_closeButton, [this] { return CloseWith(0); });
    const UserPicturebookStatusInfo& status = param().userPicturebookStatus;
    const bool isLocked = status.num == 0;
    // The height is set before the cell is filled. The base height follows the entry's count, with
    // 0 meaning locked, and not the type of the dialog.
    _detail->widget().Set("rowHeight",
                          static_cast<double>(PicturebookDetailLayout::CalculateScrollItemHeight(status, isLocked)));
    OnUpdateItem(*_detail);
  }

  void OnDestroy() override {
    if (_harvestBasket) _harvestBasket->widget().Destroy();
  }

 protected:
  virtual void OnUpdateItem(Cell& cell) = 0;

  std::function<void(int64_t)> DecorationAction() {
    return [this](int64_t decorationId) { OnClickDecorationIcon(decorationId).Subscribe(); };
  }

  // The question is opened in either case and is told whether the element is in the garden. A
  // decoration without a row gives element id 0, which skips the scene lookup, and then even a yes
  // leaves the dialog open.
  Observable<Unit> OnClickDecorationIcon(int64_t decorationId) {
    const auto self = this->shared_from_this();
    const DecorationMB* decoration = GetMasterOf<DecorationMB>().Get(decorationId);
    const int64_t elementId = decoration ? decoration->elementId : 0;
    const bool isPresent = elementId >= 1 && ElementUtil::GetDecoratableElementProperty(elementId);
    const auto answer = co_await ElementUtil::OpenMoveDecorationDialogObservable(isPresent);
    if (isPresent && answer.IsYes()) co_await CloseWith(elementId);
    co_return {};
  }

  // The flag lets the first caller win: a close tap that follows an accepted decoration neither
  // closes again nor answers a second time. The answer goes out after the closing has finished.
  Observable<Unit> CloseWith(int64_t selectedElementId) {
    if (_isClosed) co_return {};
    _isClosed = true;
    if (_harvestBasket) _harvestBasket->widget().Destroy();
    co_await this->CloseObservable();
    this->Answer({.selectedElementId = selectedElementId});
    co_return {};
  }

  Child<Cell> _detail{this, "detail"};
  std::shared_ptr<HarvestBasketItem> _harvestBasket;

 private:
  Button _closeButton{this, "closeButton"};
  bool _isClosed = false;
};

class PicturebookLockedDialogUIScript : public PicturebookDetailDialogUIScript<PicturebookLockedScrollItem> {
 public:
  static constexpr auto kTemplate = "picturebook_locked_dialog";

 private:
  void OnUpdateItem(PicturebookLockedScrollItem& cell) override {
    cell.SetInfo(param().userPicturebookStatus, param().openState, DecorationAction());
  }
};

class PicturebookUnlockedDialogUIScript : public PicturebookDetailDialogUIScript<PicturebookUnlockedScrollItem> {
 public:
  static constexpr auto kTemplate = "picturebook_unlocked_dialog";

 private:
  void OnUpdateItem(PicturebookUnlockedScrollItem& cell) override {
    cell.SetItemStatus(param().userPicturebookStatus, DecorationAction());
    const bool isPlayingTutorial = TutorialManager::isPlayingTutorial();
    const bool isSkipRewardDialog = LocalPrefsUtil::Config::SkipRewardDialogSetting.Get();
    // Builds the tap handler for one kind of reward. The tutorial state and the dialog setting are
    // read once, when the cell is filled, and stay fixed for later taps.
    const auto claim = [this, isPlayingTutorial, isSkipRewardDialog](PicturebookTargetType type) {
      return [this, type, isPlayingTutorial, isSkipRewardDialog] {
        OnClickReward(type, isSkipRewardDialog, isPlayingTutorial).Subscribe();
      };
    };
    cell.SetOnClickQualityRewardButton(claim(PicturebookTargetType::Quality));
    cell.SetOnClickNumRewardButton(claim(PicturebookTargetType::Num));
  }

  // With the reward dialog skipped, the rewards fly from their stages at the tap, before the claim is sent.
  Observable<Unit> OnClickReward(PicturebookTargetType type, bool isSkipRewardDialog, bool isPlayingTutorial) {
    // A copy, because the claim's callback carries the record along and may run after this call
    // has moved on.
    const UserPicturebookStatusInfo record = param().userPicturebookStatus;
    const std::vector<int64_t> cleared = PicturebookUtil::GetCompletedPicturebookIdList(&record);
    if (cleared.empty()) co_return {};
    const auto self = shared_from_this();
    if (isSkipRewardDialog && !isPlayingTutorial && _harvestBasket) {
      // This has to come before the claim, since ScoreFlightOf leaves out rows that are already in
      // the received list.
      const ScoreFlight flight = ScoreFlightOf(cleared, _detail->scoreIcons(type));
      ItemUtil::PlayRewardReceiveAnimationFromIconItem(flight.rewards, flight.icons, *_harvestBasket);
    }
    // One id is sent for the whole entry, the highest: cleared ids 21, 22 and 23 send 23. The type
    // is not part of the claim; it picks the icons and the button to gray out.
    const int64_t picturebookId = *std::ranges::max_element(cleared);
    const auto answer = co_await APIConnection::PicturebookComplete(picturebookId, [self, this, record, type] {
      APIConnection::GetUserInfo({.displayLoadingView = false}).Subscribe([self, this, record, type](const auto&) {
        // The dialog may have closed while the user data was loading, so the cell is touched only
        // while the widget is still there.
        if (!widget()) return;
        _detail->SetItemStatus(record);
        ShowReceiveGrayOut(type);
      });
    });
    if (!isSkipRewardDialog) {
      co_await CommonReceiveDialogFactory::Create(answer.rewardItemList);
      if (widget()) _detail->SetItemStatus(record);
    }
    // The entry counts as completed once its rewards have been shown.
    if (widget()) ShowReceiveGrayOut(type);
    // Stands outside the widget check, so the entry is noted on the device even if the dialog has
    // gone by now.
    if (PicturebookUtil::IsMax(picturebookId)) {
      LocalPrefsUtil::Badge::PicturebookCompletedUserPicturebookStatusIdList.Add(record.id);
    }
    co_return {};
  }

  void ShowReceiveGrayOut(PicturebookTargetType type) {
    if (type == PicturebookTargetType::Quality) _detail->SetQualityRewardReceiveButtonGrayOutImage(true);
    if (type == PicturebookTargetType::Num) _detail->SetNumRewardReceiveButtonGrayOutImage(true);
  }
};

// The lines of each panel that tells how the entry is found, in the order of the panels.
std::vector<int> ConditionPanelLines(const UserPicturebookStatusInfo& status) {
  // Each number is the line count of one panel; animals and other categories get no panels.
  std::vector<int> lines;
  if (status.category == PicturebookCategoryType::Crop) {
    for (const SeedConditionToEvolutionMB& row : GetMasterOf<SeedConditionToEvolutionMB>()) {
      // One line more than the row has conditions, so two conditions give 3. The tutorial's seed
      // gets no panel.
      if (row.cropId == status.targetId && row.seedId != ConstTutorial::SeedId())
        lines.push_back(static_cast<int>(row.conditionToEvolutionList.size()) + 1);
    }
  } else if (status.category == PicturebookCategoryType::Material) {
    for (const MineMB& mine : GetMasterOf<MineMB>()) {
      if (mine.materialId != status.targetId) continue;
      // One line, a second if more than one object is needed, and one more for a mine limited to
      // buddies or couples. A value of 3 in a buddy-only mine gives 2 + 1 = 3 lines.
      lines.push_back((mine.objeConditionToGenerate.value > 1 ? 2 : 1) +
                      (mine.isBuddyOnly || mine.isCoupleOnly ? 1 : 0));
    }
  }
  return lines;
}

}  // namespace

// A category without a detail cell gets height 0.
float PicturebookDetailLayout::GetScrollItemBaseHeight(PicturebookCategoryType category, bool isLocked) {
  switch (category) {
    case PicturebookCategoryType::Crop: return isLocked ? 602 : 1542;
    case PicturebookCategoryType::Material: return isLocked ? 602 : 1139;
    case PicturebookCategoryType::Animal: return isLocked ? 920 : 1464;
    default: return 0;
  }
}

// Animals keep their base height. For the others the top margin is added even without panels, and
// the space goes between panels only: a locked crop with two panels is 602 + 24 + first + 18 +
// second, that is 644 plus both panel heights.
float PicturebookDetailLayout::CalculateScrollItemHeight(const UserPicturebookStatusInfo& status, bool isLocked) {
  const float base = GetScrollItemBaseHeight(status.category, isLocked);
  if (status.category == PicturebookCategoryType::Animal) return base;
  float height = base + CONDITION_LIST_PANEL_MARGIN_TOP;
  const std::vector<int> panels = ConditionPanelLines(status);
  for (size_t index = 0; index < panels.size(); ++index) {
    if (index > 0) height += CONDITION_INFO_PANEL_SPACE;
    height += ConditionInfoPanel::GetConditionInfoPanelHeight(panels[index]);
  }
  return height;
}

Observable<PicturebookDetailDialogResponse> PicturebookDetailDialogFactory::CreateUnlockedDialog(
    PicturebookDetailDialogRequest request) {
  return ShowDialog<PicturebookUnlockedDialogUIScript>(std::move(request));
}

Observable<PicturebookDetailDialogResponse> PicturebookDetailDialogFactory::CreateLockedDialog(
    PicturebookDetailDialogRequest request) {
  return ShowDialog<PicturebookLockedDialogUIScript>(std::move(request));
}

}  // namespace velmora
