// The battle screen over the battle ground: both formations, a bar over every plot, the share of points between the
// two sides, and at the end each side's score rows and outcome.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/hold.h"
#include "master/tables/battle.h"
#include "records/user/battle.h"
#include "rules/battle.h"
#include "ui/cells/icon_item.h"
#include "ui/framework/locked_ui.h"
#include "ui/framework/ui_script.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {

// Named here without a definition: this header uses both only as template arguments, of
// `RecyclingList` and `std::shared_ptr`. Code that calls their methods has to include their own
// headers.
class BattleObjeIconItem;
class GardenFarmProperty;

// Hovers over one plot: a bar that the objes fill, and the points each fill brings.
class BattleFarmItem : public UIScript {
 public:
  // The width of a full bar, by which `SetFill` multiplies a fraction. Four classes in this header
  // have a constant of this name with different values (187, 771, 279 and 711), and inside a class
  // the bare name means its own.
  static constexpr float PROGRESS_BAR_WIDTH = 187;

  // Adds `value` of the full width: the leading bar first, the main one after it, while the bar bounces.
  Observable<Unit> UpdateProgressBarObservable(float value, float effectTimeScale);
  // Pops "+points", then lets it rise and fade.
  Observable<Unit> UpdateScoreTextObservable(float value, float effectTimeScale);
  void ResetProgressBar();
  // The bar and the score text hang under separate widgets, so hiding one leaves the other as it
  // is.
  void ShowFarmProgress(bool isShow) { _progressBarPanel.SetActive(isShow); }
  void ShowScoreText(bool isShow) { _scoreTextBase.SetActive(isShow); }
  void SetScoreText(std::string_view text) { _scoreText.SetText(text); }
  float currentValue() const { return _currentValue; }

 private:
  // Clamps before scaling, so a sum of shares that ends above 1 can't draw past the frame and a
  // negative one can't give a negative width. A fill of 0.5 gives 93.5, and 1.2 gives the full
  // 187.
  void SetFill(const Widget& bar, float fill) const { bar.SetWidth(std::clamp(fill, 0.f, 1.f) * PROGRESS_BAR_WIDTH); }

  Widget _mainProgressBar{this, "mainProgressBar"};
  Widget _preProgressBar{this, "preProgressBar"};
  Widget _progressBarPanel{this, "progressBarPanel"};
  Widget _scoreTextBase{this, "scoreTextBase"};
  Label _scoreText{this, "scoreText"};
  // Starts at 0, which `SetFill` would draw as an empty bar. Callers read it through
  // `currentValue()` and can't set it directly.
  float _currentValue = 0;
};

// The two sides' shares of all points, counted up after the harvest.
class BattleProgressBarItem : public UIScript {
 public:
  static constexpr float PROGRESS_BAR_WIDTH = 771;

  void SetThumbnail(const UserAvatarInfo& userAvatar, const UserAvatarInfo& enemyUserAvatar);
  // The lists come by value because the animation goes on after the call has returned, when a
  // reference to the caller's vectors could already dangle. `ShowFinalFigures` returns nothing to
  // wait for and can take references.
  Observable<Unit> PlayProgressBarAnimationObservable(std::vector<UserBattleCropResultInfo> mine,
                                                      std::vector<UserBattleCropResultInfo> enemy);
  // The figures the count ends on, at once.
  void ShowFinalFigures(const std::vector<UserBattleCropResultInfo>& mine,
                        const std::vector<UserBattleCropResultInfo>& enemy);
  Observable<Unit> DOFadeObservable(bool isFadeIn, float time);
  void ResetProgressBar();

 private:
  // Const although it changes what is on screen: the widths belong to the widgets, and the fields
  // here are only handles to them. `SetFigures` is const in the same way.
  void SetBars(float mine, float enemy) const;
  void SetFigures(int myPercent, int enemyPercent, int myPoints, int enemyPoints) const;

  Child<ThumbnailIconButton> _myThumbnailIcon{this, "myThumbnailIcon"};
  Child<ThumbnailIconButton> _enemyThumbnailIcon{this, "enemyThumbnailIcon"};
  Widget _myTotalPointProgressBar{this, "myTotalPointProgressBar"};
  Widget _enemyTotalPointProgressBar{this, "enemyTotalPointProgressBar"};
  Label _myTotalScorePointText{this, "myTotalScorePointText"};
  Label _enemyTotalScorePointText{this, "enemyTotalScorePointText"};
  Label _myPercentText{this, "myPercentText"};
  Label _enemyPercentText{this, "enemyPercentText"};
  Widget _effectParent{this, "effectParent"};
};

// One crop of the final score: its icon and marks, its name and count, and its points against the best crop.
class BattleScoreItem : public UIScript {
 public:
  static constexpr float PROGRESS_BAR_WIDTH = 279;

  void SetResult(const UserBattleCropResultInfo& result, int max);
  // Takes whole points together with the `max` they are measured against, so rows that are to be
  // compared by eye need the same `max`.
  void SetScorePoint(int point, int max);
  Observable<Unit> DOFadeObservable(bool isFadeIn, float time);
  // Along x, from where it waits beside the panel to its place in it.
  Observable<Unit> MoveScorePanelObservable(bool isDefaultPosition, float time);
  // Only stores the offset and moves nothing by itself. Until it is called the offset is 0, which
  // leaves no distance between the waiting place and the place in the panel.
  void SetDefaultPlace(float offsetX) { _defaultOffsetX = offsetX; }

 private:
  Child<IconItem> _cropIcon{this, "cropIcon"};
  Label _cropNameText{this, "cropNameText"};
  Label _cropNumText{this, "cropNumText"};
  Label _scoreText{this, "scoreText"};
  Widget _progressBar{this, "scoreBar"};
  float _defaultOffsetX = 0;
};

class BattleResultPanel : public GenericUIWithLockedUIBase {
 public:
  static constexpr auto kTemplate = "battle_result_panel";
  static constexpr float PROGRESS_BAR_WIDTH = 711;
  static constexpr int FADE_IN_LENGTH = 10;
  static constexpr float FADE_IN_SPEED = 0.5f;
  // Sizes the four arrays of plot items and score rows below. Each of them spells out five named
  // children, so another value of `kFarmPlotNum` needs those lists and the names in the template
  // changed along with it; a smaller value doesn't compile.
  static constexpr int kPlots = BattleUtil::kFarmPlotNum;

  ~BattleResultPanel() override;

  void Init(const UserAvatarInfo& userAvatar, const UserAvatarInfo& enemyUserAvatar);
  // Secret sets travel in lists of their own beside the base sets, and the panel keeps them apart
  // as well. Taking all four by value lets the caller move in lists it no longer needs.
  void SetObjeSetList(std::vector<ObjeSetMI> myObjeSetList, std::vector<ObjeSetMI> mySecretObjeSetList,
                      std::vector<ObjeSetMI> enemyObjeSetList, std::vector<ObjeSetMI> enemySecretObjeSetList,
                      bool isContinue);
  void SetFarmPosition(const std::vector<std::shared_ptr<GardenFarmProperty>>& myFarms,
                       const std::vector<std::shared_ptr<GardenFarmProperty>>& enemyFarms);

  Observable<Unit> PlayObjeFadeInAnimationObservable();
  // The vectors hold shared pointers and are taken by value, so the plots stay alive for as long
  // as the effect keeps its copies, even if the caller drops its own.
  Observable<Unit> PlayObjeEffectObservable(std::vector<UserBattleCropResultInfo> mine,
                                            std::vector<UserBattleCropResultInfo> enemy,
                                            std::vector<std::shared_ptr<GardenFarmProperty>> myFarms,
                                            std::vector<std::shared_ptr<GardenFarmProperty>> enemyFarms);
  Observable<Unit> PlayHarvestCropEffectObservable(std::vector<UserBattleCropResultInfo> mine,
                                                   std::vector<UserBattleCropResultInfo> enemy);
  Observable<Unit> PlayProgressBarAnimationObservable(std::vector<UserBattleCropResultInfo> mine,
                                                      std::vector<UserBattleCropResultInfo> enemy, bool isSkipped);
  void SetTotalScore(const std::vector<UserBattleCropResultInfo>& mine,
                     const std::vector<UserBattleCropResultInfo>& enemy);
  void SetCropPanel(const std::vector<UserBattleCropResultInfo>& mine,
                    const std::vector<UserBattleCropResultInfo>& enemy);
  // One flag settles both sides, because a win for one is a loss for the other. A bool has no
  // third value, so a draw has to be decided one way or the other before this call.
  void SetWinStatus(bool isWin);
  void SetFadeInStatus(bool isFadeIn);
  void RefreshMyPanel();
  void RefreshEnemyPanel();
  void UpdateCurrentDisplayItems();

  Observable<Unit> MoveScorePanelObservable(bool isDefaultPosition, float time, bool isSkipped);
  Observable<Unit> MoveObjePanelObservable(bool isDefaultPosition, float animationTime);
  Observable<Unit> MoveBasePanelObservable(bool isDefaultPosition, float time);
  Observable<Unit> MoveProgressBarItemObservable(bool isDefaultPosition, float time);
  Observable<Unit> DOFadeTotalScorePanelObservable(bool isFadeIn, float time);
  Observable<Unit> DOFadeProgressBarItemObservable(bool isFadeIn, float time);
  Observable<Unit> DOFadeAndMoveProgressBarItemObservable(bool isFadeIn, bool isDefault, float time);

  // Also sets the game clock: to the chosen speed while shown, to 1 while hidden.
  void ShowChangeSpeedPanel(bool isShow);
  void ShowSkipButton(bool isShow) { _skipButtonBase.SetActive(isShow); }
  // Despite the name, this switches only the base of the close button. Win and lose panels and the
  // score rows have their own methods.
  void ShowResult(bool isShow) { _closeButtonBase.SetActive(isShow); }
  void ShowInfiniteScrollTapBlocker(bool isShow);
  void ShowFarmProgress(bool isShow, bool isMine, int index);
  void ShowFarmScoreText(bool isShow, bool isMine, int index);
  void ResetFarmItem();
  void ResetProgressBarItem();
  void ChangeSpeed(float value);

  const Button& closeButton() const { return _closeButton; }
  const Button& skipButton() const { return _skipButton; }
  // Not the speed the player chose, which is `currentPlaySpeed()`. The two are separate factors,
  // and both start at 1.
  float GetEffectTimeScale() const { return _effectTimeScale; }
  float currentPlaySpeed() const { return _currentPlaySpeed; }
  // `isMine` picks the array and `index` the plot. `std::array` doesn't check the index here, so
  // it must lie between 0 and `kPlots - 1`. The reference points at an item owned by this panel
  // and must not be kept longer than the panel lives.
  BattleFarmItem& FarmItem(bool isMine, int index) const {
    return *(isMine ? _myFarmItemList : _enemyFarmItemList)[index];
  }
  int CardsShown(bool isMine) const;

  // One place in a formation together with its animation state. The flag sits beside the set and
  // not in the card, so it doesn't depend on which card the recycling list uses for that index at
  // the moment.
  struct ObjeAnimationDataSet {
    ObjeSetMI objeSet;
    int index = 0;
    bool isFadeIn = false;
  };

 private:
  void Refresh(bool isMine);
  // Base and secret sets are stored in separate lists, so a card that shows both has to look the
  // secret up. The result is a pointer, which leaves room for a set that has none.
  const ObjeSetMI* SecretOf(bool isMine, const ObjeSetMI& set) const;
  std::shared_ptr<BattleObjeIconItem> CardAt(bool isMine, int index) const;
  Observable<Unit> CardFadeInObservable(bool isMine, int index, float slide, float delay);
  Observable<Unit> AutoScrollObservable(bool isMine, float delay);
  // Results and farms are copied into the step for the same reason as in the public animations:
  // with a `delay`, the step outlives the call that started it.
  Observable<Unit> ObjeStepObservable(bool isMine, int index, float share, float delay, float animationTime,
                                      std::vector<UserBattleCropResultInfo> results, int maxPoint,
                                      std::vector<std::shared_ptr<GardenFarmProperty>> farms);
  Observable<Unit> UpdateFarmProgressObservable(float share, std::vector<UserBattleCropResultInfo> results,
                                                int maxPoint, bool isMine);
  std::vector<int> GPs(bool isMine) const;

  Button _closeButton{this, "closeButton"};
  Widget _closeButtonBase{this, "closeButtonBase"};
  Widget _changeSpeedTogglePanel{this, "changeSpeedPanel"};
  // Collected from the template under one shared name, so the number of speed choices isn't fixed
  // in this class.
  std::vector<Toggle> _changeSpeedToggleList = All<Toggle>(this, "speedToggle");
  Button _skipButton{this, "skipButton"};
  Widget _skipButtonBase{this, "skipButtonBase"};
  RecyclingList<BattleObjeIconItem> _myInfiniteScroll{this, "myFormationList"};
  RecyclingList<BattleObjeIconItem> _enemyInfiniteScroll{this, "enemyFormationList"};
  Widget _myInfiniteScrollTapBlocker{this, "myFormationTapBlocker"};
  Widget _enemyInfiniteScrollTapBlocker{this, "enemyFormationTapBlocker"};
  // Element i is bound to the child whose name ends in i, here and in the other three arrays. Code
  // that takes an index relies on this, so the entries must stay in number order.
  std::array<Child<BattleScoreItem>, kPlots> _scoreItemList{
      Child<BattleScoreItem>{this, "myScoreItem0"}, Child<BattleScoreItem>{this, "myScoreItem1"},
      Child<BattleScoreItem>{this, "myScoreItem2"}, Child<BattleScoreItem>{this, "myScoreItem3"},
      Child<BattleScoreItem>{this, "myScoreItem4"}};
  std::array<Child<BattleScoreItem>, kPlots> _enemyScoreItemList{
      Child<BattleScoreItem>{this, "enemyScoreItem0"}, Child<BattleScoreItem>{this, "enemyScoreItem1"},
      Child<BattleScoreItem>{this, "enemyScoreItem2"}, Child<BattleScoreItem>{this, "enemyScoreItem3"},
      Child<BattleScoreItem>{this, "enemyScoreItem4"}};
  Widget _myObjePanel{this, "myObjePanel"};
  Widget _enemyObjePanel{this, "enemyObjePanel"};
  Widget _myBasePanel{this, "myBasePanel"};
  Widget _enemyBasePanel{this, "enemyBasePanel"};
  Widget _myTotalScorePanel{this, "myTotalScorePanel"};
  Widget _enemyTotalScorePanel{this, "enemyTotalScorePanel"};
  // `BattleProgressBarItem` has fields of the same name bound to `myThumbnailIcon` and
  // `enemyThumbnailIcon`. These two are other children, `myThumbnail` and `enemyThumbnail`, so
  // setting one pair doesn't fill the other.
  Child<ThumbnailIconButton> _myThumbnailIcon{this, "myThumbnail"};
  Child<ThumbnailIconButton> _enemyThumbnailIcon{this, "enemyThumbnail"};
  std::array<Child<BattleFarmItem>, kPlots> _myFarmItemList{
      Child<BattleFarmItem>{this, "myFarm0"}, Child<BattleFarmItem>{this, "myFarm1"},
      Child<BattleFarmItem>{this, "myFarm2"}, Child<BattleFarmItem>{this, "myFarm3"},
      Child<BattleFarmItem>{this, "myFarm4"}};
  std::array<Child<BattleFarmItem>, kPlots> _enemyFarmItemList{
      Child<BattleFarmItem>{this, "enemyFarm0"}, Child<BattleFarmItem>{this, "enemyFarm1"},
      Child<BattleFarmItem>{this, "enemyFarm2"}, Child<BattleFarmItem>{this, "enemyFarm3"},
      Child<BattleFarmItem>{this, "enemyFarm4"}};
  // Again not the bars inside `_progressBarItem`, whose fields share these names: these belong to
  // the panel itself and are bound to `myTotalPointBar` and `enemyTotalPointBar`.
  Widget _myTotalPointProgressBar{this, "myTotalPointBar"};
  Widget _enemyTotalPointProgressBar{this, "enemyTotalPointBar"};
  Label _myTotalScorePointText{this, "myTotalScoreText"};
  Label _enemyTotalScorePointText{this, "enemyTotalScoreText"};
  Child<BattleProgressBarItem> _progressBarItem{this, "progressBarItem"};
  Widget _myWinPanel{this, "myWinPanel"};
  Widget _myLosePanel{this, "myLosePanel"};
  Widget _enemyWinPanel{this, "enemyWinPanel"};
  Widget _enemyLosePanel{this, "enemyLosePanel"};

  std::vector<ObjeAnimationDataSet> _myObjeAnimationSetList;
  std::vector<ObjeAnimationDataSet> _enemyObjeAnimationSetList;
  std::vector<ObjeSetMI> _mySecretObjeSetList;
  std::vector<ObjeSetMI> _enemySecretObjeSetList;
  // Kept apart from the game clock, so the choice survives while the speed panel is hidden and the
  // clock runs at 1.
  float _currentPlaySpeed = 1;
  float _effectTimeScale = 1;
  // Declared last and therefore destroyed first, while the widgets and lists above still exist.
  Hold _speedHold;
};

namespace BattleResultPanelRules {
// E: shortens the obje and farm animations for long formations.
float EffectTimeScale(int myCount, int enemyCount);
// The shares that the total-points bar ends on, in whole percent; they add up to 100 unless both are 0.
std::pair<int, int> FinalPercents(int myPoints, int enemyPoints);
}  // namespace BattleResultPanelRules

}  // namespace velmora
