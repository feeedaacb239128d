/*
 * Runs the window from opening to answer. Init loads the subject, draws the parts and binds the
 * buttons to them; from then on the parts change the subject and reach back to the window through
 * the hooks. They share that one subject by reference, so a record taken by one is what the others
 * draw at their next refresh. Leaving goes through Leave, which hands the record back unless the
 * player goes to the farm, ends the bindings, and answers once the closing animation is over.
 */
#include "features/obje/obje_detail_window.h"

#include "features/obje/obje_build_up_panel.h"
#include "features/obje/obje_detail_status.h"
#include "features/obje/obje_detail_subject.h"
#include "features/obje/obje_detail_tabs.h"
#include "features/obje/obje_grade_up_panel.h"
#include "features/obje/obje_level_up_panel.h"
#include "features/obje/obje_rank_up_panel.h"
#include "features/obje/obje_status_dialog.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "scene/garden_manager.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"
#include "ui/framework/ui_manager.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {

// Binds the obje detail window together: the obje's head, its tabs, and one panel for each way to strengthen it. What
// each of them shows and does is in its own part; the window leaves, redraws them all, and opens the obje's figures.
class ObjeDetailUIScript : public GenericWindowBase<ObjeDetailUIRequest, ObjeDetailUIResponse> {
 public:
  static constexpr auto kTemplate = "obje_detail_window";

  void Init() override {
    widget().BringToFront();
    GardenManager::ShowOffPanels(true);
    // Comes before the parts are drawn: they read obje(), which dereferences a pointer that is
    // null until Open sets it.
    _subject.Open(param());
    const std::optional<UserAreaInfo>& userArea = _subject.area();
    const AreaMB* area = userArea ? GetMasterOf<AreaMB>().Get(userArea->areaId) : nullptr;
    const bool isLove = area && area->isLove;
    GardenManager::SetGpPanelOperatingStatus(true);
    GardenManager::SetGardenPowerPanel(isLove);

    _status.Show();
    _level.Show();
    OnTap(_level.levelUpButton(), [this] { return _level.OnClickLevelUp(false); });
    OnTap(_level.levelUpAllButton(), [this] { return _level.OnClickLevelUp(true); });
    OnTap(_rank.rankUpButton(), [this] { return _rank.RankUp(); });
    _rank.Refresh();
    OnTap(_grade.rewardButton(), [this] { return _grade.OpenRewards(); });
    OnTap(_grade.gradeUpButton(), [this] { return _grade.GradeUp(); });
    _grade.Show();
    OnTap(_build.rewardButton(), [this] { return _build.OpenRewards(); });
    OnTap(_build.buildUpButton(), [this] { return _build.OnClickBuildUp(); });
    OnTap(_build.skillDetailButton(), [this] { return _build.OpenSkillDetail(); });
    _build.Show();
    // Bound ahead of Select at the end, whose toggle change this handler turns into the panel and
    // the currencies; the badge tests likewise go in before ActivateBadges.
    _tabs.BindChanges(bindings());
    _tabs.SubscribeBadges();
    _grade.SubscribeBadge();
    _build.SubscribeBadge();
    ActivateBadges();
    _status.ShowLock();
    OnToggle(_status.lockToggle(), [this](bool isOn) { return _status.OnLockChanged(isOn); });

    OnTapOnce(_closeButton, [this] { return Leave({.resultType = ObjeDetailDialogResultType::None}); });
    OnTapOnce(_screenButton, [this] { return Leave({.resultType = ObjeDetailDialogResultType::None}); });
    OnTapOnce(_footerDummyButton, [this] { return Leave({.resultType = ObjeDetailDialogResultType::None}); });
    OnTap(_infoButton, [this] { return OpenStatus(); });
    _previousButton.SetActive(param().isActivateChangeButton);
    _nextButton.SetActive(param().isActivateChangeButton);
    if (param().isActivateChangeButton) {
      OnTapOnce(_previousButton, [this] {
        // Moving on carries the current tab along, so the caller can open the next obje on it; the
        // plain answers leave tabType at its first value, Level.
        return Leave({.resultType = ObjeDetailDialogResultType::MoveToPreviousObje, .tabType = _tabs.current()});
      });
      OnTapOnce(_nextButton, [this] {
        return Leave({.resultType = ObjeDetailDialogResultType::MoveToNextObje, .tabType = _tabs.current()});
      });
    }
    _tabs.Select(param().tabType);
    SpotPopupController::DisplaySpotPopupObservable("ObjeDetailUIScript").Subscribe().AddTo(bindings());
  }

  void Open() override {
    // Init has drawn the parts for the first opening, so this one is skipped; later openings
    // redraw from the subject as it stands, without reloading it from the user data.
    if (std::exchange(_isFirstTimeOpen, false)) return;
    _level.Refresh();
    _rank.Refresh();
    _status.Refresh();
    _grade.Refresh();
    ActivateBadges();
  }

  // After a failed request, or a change made on the partner's device.
  void RefreshAll() {
    // Reload comes first because the parts draw from the subject; when the player no longer holds
    // the obje, nothing is redrawn. The area isn't looked up again.
    if (!_subject.Reload()) return;
    _status.Refresh();
    _level.Refresh();
    _rank.Refresh();
    _grade.Refresh();
    _build.Refresh();
    ActivateBadges();
  }

 private:
  std::shared_ptr<ObjeDetailUIScript> self() {
    return std::static_pointer_cast<ObjeDetailUIScript>(shared_from_this());
  }

  void ActivateBadges() const {
    _grade.ActivateBadge();
    _build.ActivateBadge();
    _tabs.ActivateBadges();
  }

  ObjeDetailHooks Hooks() {
    // Hooks is called from the members' initialisers, before a shared_ptr owns the window, so
    // self() may be called only when the lambdas run. The error action takes self() and so keeps
    // the window alive for as long as a request may still fail; the hooks themselves hold a plain
    // this.
    return {.redrawStatus = [this] { _status.Refresh(); },
            .redrawLevel = [this] { _level.Refresh(); },
            .activateBadges = [this] { ActivateBadges(); },
            .refreshAllOnError = [this]() -> ApiErrorAction { return [window = self()] { window->RefreshAll(); }; },
            .hideWindow = [this] { return HideWhileShowingObje(); },
            .bindings = [this]() -> Lifetime& { return bindings(); }};
  }

  // Hides the window and the currencies while the camera shows the obje; the hold keeps the window until it is let go.
  Hold HideWhileShowingObje() {
    PropertyManager::SetPropertyGroup(PropertyGroupType::None);
    _windowPanel.SetActive(false);
    GardenManager::ShowOffPanels(false);
    // The currencies are worked out from the selected tab when the hold is let go, not remembered
    // from before: on the grade tab that gives RainbowCoin.
    return Hold([window = self()] {
      window->_tabs.SetPropertyGroup();
      window->_windowPanel.SetActive(true);
      GardenManager::ShowOffPanels(true);
    });
  }

  Observable<Unit> OpenStatus() {
    const auto onReward = [window = self()](UserObjeInfo userObje) {
      window->_subject.Take(userObje);
      window->ActivateBadges();
    };
    co_await ObjeStatusDialogFactory::Create({.userObje = _subject.userObje(),
                                              .userObjeSkillList = _subject.skills(),
                                              .onClickGradeUpReward = onReward,
                                              .onClickBuildUpReward = onReward});
    co_return {};
  }

  Observable<Unit> Leave(ObjeDetailUIResponse response) {
    if (response.resultType != ObjeDetailDialogResultType::MoveToFarm) _subject.Store();
    GardenManager::SetGpPanelOperatingStatus(false);
    // Ended before the animation is awaited, so the tab handlers no longer act while the window is
    // closing; the answer goes out last.
    bindings().Clear();
    co_await CloseObservable(WindowAnimationType::FooterWindowRight);
    Answer(response);
    co_return {};
  }

  Observable<Unit> LeaveToFarm(std::shared_ptr<GardenFarmProperty> field, PropertyType drop) {
    return Leave({.gardenFarmProperty = std::move(field),
                  .objeCategoryType = PropertyTypeExtends::ObjeCategory(drop),
                  .resultType = ObjeDetailDialogResultType::MoveToFarm});
  }

  // Declared ahead of the parts, since members are built in this order and the parts take a
  // reference to it.
  ObjeDetailSubject _subject;
  bool _isFirstTimeOpen = true;

  ObjeDetailStatus _status{this, _subject};
  ObjeDetailTabs _tabs{this, _subject};
  ObjeLevelUpPanel _level{
      this, _subject, Hooks(),
      [this](std::shared_ptr<GardenFarmProperty> field, PropertyType drop) { return LeaveToFarm(field, drop); }};
  ObjeRankUpPanel _rank{this, _subject, Hooks()};
  ObjeGradeUpPanel _grade{this, _subject, Hooks()};
  ObjeBuildUpPanel _build{this, _subject, Hooks()};

  Button _closeButton{this, "closeButton"};
  Button _screenButton{this, "screenButton"};
  Button _footerDummyButton{this, "footerDummyButton"};
  Button _infoButton{this, "infoButton"};
  Button _previousButton{this, "previousButton"};
  Button _nextButton{this, "nextButton"};
  Widget _windowPanel{this, "windowPanel"};
};

Observable<ObjeDetailUIResponse> ObjeDetailUIFactory::Create(ObjeDetailUIRequest request) {
  const Observable<ObjeDetailUIResponse> window =
      ShowWindow<ObjeDetailUIScript>(std::move(request), {.propertyGroupType = PropertyGroupType::Coin});
  // Runs as the answer passes through, and sets a fixed currency group in place of the one the
  // last tab left.
  return window.Do([] { PropertyManager::SetPropertyGroup(PropertyGroupType::CloverHeartCoinOrb); });
}

// True says that the window is the top one, not that it was redrawn: RefreshAll does nothing if
// the obje is gone from the user data.
bool ObjeDetailUIFactory::RefreshAllIfCurrent() {
  const auto window = std::dynamic_pointer_cast<ObjeDetailUIScript>(UIManager::CurrentWindow());
  if (!window) return false;
  window->RefreshAll();
  return true;
}

}  // namespace velmora
