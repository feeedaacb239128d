/*
 * Plays the end of a battle: formation cards fade in, the objes take turns adding their share to
 * the bars over the plots, and the points become percentages, score rows and totals. The caller
 * runs the steps in order. Init puts the parts at their hidden starting places, SetObjeSetList
 * supplies the lists and the time scale that the card steps read, and the Move and Fade steps
 * bring panels in and out. Both sides share the code through an isMine flag.
 */
#include "features/battle/battle_result_panel.h"

#include <cmath>

#include "base/format.h"
#include "base/observable_ops.h"
#include "base/scheduler.h"
#include "features/battle/cells/battle_obje_icon_item.h"
#include "master/constants/obje.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "platform/tween/tween.h"
#include "prefs/battle.h"
#include "rules/obje_power.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_farm_property.h"
#include "server/context/locale/text.h"
#include "services/core/sound/sound_manager.h"
#include "services/core/vibration/vibration.h"
#include "services/util/extensions/button_extension.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/ui_manager.h"

namespace velmora {

namespace {

// Positive y is up in these offsets, so the bounce and the score text go upwards.
constexpr float kFarmBarBounce = 15;
constexpr float kScoreRise = 40;
// How far the base panels wait off their place, and the score rows beside theirs.
constexpr float kBasePanelAway = 620;
constexpr float kScoreRowAway = 760;
// The formation panels move out towards the edges for the result, the rival's no further than its name allows; the
// bar item rises from below.
constexpr float kMyObjePanelResultShift = 60;
constexpr float kEnemyObjePanelResultShift = 20;
constexpr float kProgressBarItemDefaultShift = -260;
constexpr float kCardRise = 50;
// Formations smaller than this are not scrolled through during the fade-in.
constexpr int kAutoScrollMinimum = 6;

int Sum(const std::vector<UserBattleCropResultInfo>& results) {
  int total = 0;
  for (const auto& result : results) total += result.point;
  return total;
}

// The best single plot of both sides together, so that the bars of the two sides share one scale.
// Empty lists give 0, so callers check before dividing.
int MaxPoint(const std::vector<UserBattleCropResultInfo>& a, const std::vector<UserBattleCropResultInfo>& b) {
  int best = 0;
  for (const auto* side : {&a, &b}) {
    for (const auto& result : *side) best = std::max(best, result.point);
  }
  return best;
}

// Ends quietly on a failure, so that one plot or one obje does not stop the others.
Observable<Unit> Quietly(Observable<Unit> step) {
  // The exception is swallowed and replaced by a normal completion, so a WhenAll holding this step
  // still waits for the others and finishes.
  return step.Catch([](std::exception_ptr) { return Observable<Unit>::Return(); });
}

Observable<Unit> Fade(const Widget& widget, bool isFadeIn, float time) {
  // A time of 0 sets the end state on the spot without a tween, so a skipped step is finished when
  // the call returns.
  if (time <= 0) {
    widget.SetAlpha(isFadeIn ? 1 : 0);
    return Observable<Unit>::Return();
  }
  return Tween::Fade(widget, isFadeIn ? 1 : 0, time).FinishedOrKilled();
}

// The offset is the place to end at, measured from the widget's layout position, not a distance to
// add to the current one.
Observable<Unit> ShiftTo(const Widget& widget, Vec2 offset, float time, Ease ease) {
  if (time <= 0) {
    widget.SetOffset(offset);
    return Observable<Unit>::Return();
  }
  return Tween::Shift(widget, offset, time).SetEase(ease).FinishedOrKilled();
}

}  // namespace

// Shortens the effects according to the longer formation: up to 15 objes play at full length, 20
// at 0.75 and 30 or more at half. With no objes at all the scale is 1, which also avoids a
// division by zero.
float BattleResultPanelRules::EffectTimeScale(int myCount, int enemyCount) {
  const int longest = std::max(myCount, enemyCount);
  if (longest <= 0) return 1;
  return std::clamp(15.f / static_cast<float>(longest), 0.5f, 1.f);
}

// Both shares are rounded down, so they can add up to 99, and the larger side then takes the
// missing point. Points of 2 against 1 give 66 and 33, which become 67 and 33.
std::pair<int, int> BattleResultPanelRules::FinalPercents(int myPoints, int enemyPoints) {
  const int total = myPoints + enemyPoints;
  // With no points on either side there is no share to show.
  if (total <= 0) return {0, 0};
  const double mine = static_cast<double>(myPoints) / total;
  int a = static_cast<int>(std::floor(100 * mine));
  int b = static_cast<int>(std::floor(100 * (1 - mine)));
  if (a + b <= 99) (a > b ? a : b) += 1;
  return {a, b};
}

// --- The bar over a plot.

Observable<Unit> BattleFarmItem::UpdateProgressBarObservable(float value, float effectTimeScale) {
  // The value is an increment, so the bar goes on from where the last obje left it: at 0.2, a
  // value of 0.1 fills it from 0.2 to 0.3.
  const float from = _currentValue;
  const float to = from + value;
  const float e = effectTimeScale;
  // The shared pointer keeps the item alive until the bar animation has ended.
  const auto self = std::static_pointer_cast<BattleFarmItem>(shared_from_this());
  // The item is a parameter and not a capture because a coroutine copies its parameters into its
  // own frame, while captures stay in the lambda object and are lost with it.
  const auto bars = [](std::shared_ptr<BattleFarmItem> item, float from, float to, float e) -> Observable<Unit> {
    const Widget pre = item->_preProgressBar;
    const Widget main = item->_mainProgressBar;
    // The pre bar reaches the new level first; the main bar then follows in twice the time.
    co_await Tween::Value(pre, from, to, 0.1f * e, [item, pre](float fill) {
      item->SetFill(pre, fill);
    }).FinishedOrKilled();
    co_await Tween::Value(main, from, to, 0.2f * e, [item, main](float fill) {
      item->SetFill(main, fill);
    }).FinishedOrKilled();
    // Stored only when both bars have arrived. A call made before that would start from the old
    // value, so calls on one item must not overlap.
    item->_currentValue = to;
    co_return {};
  };
  const Widget panel = _progressBarPanel;
  // The bounce ends where the panel was at the start of the call, so the panel must be in its
  // place by then or it settles beside it.
  const Vec2 rest = panel.Offset();
  const Tween bounce = Tween::Sequence(panel)
                           .Append(Tween::Shift(panel, rest + Vec2{0, kFarmBarBounce}, 0.05f * e))
                           .Append(Tween::Shift(panel, rest, 0.05f * e))
                           .Append(Tween::Shift(panel, rest + Vec2{0, kFarmBarBounce}, 0.05f * e))
                           .Append(Tween::Shift(panel, rest, 0.05f * e));
  co_await WhenAll(std::vector{bars(self, from, to, e), bounce.FinishedOrKilled()});
  co_return {};
}

Observable<Unit> BattleFarmItem::UpdateScoreTextObservable(float value, float effectTimeScale) {
  const float e = effectTimeScale;
  const Widget text = _scoreText;
  const Widget base = _scoreTextBase;
  // The cast drops the fraction: 0.3 of 55 points is 16.5 and shows as +16.
  _scoreText.SetText(Format("+{0}", static_cast<int>(value)));
  const Vec2 rest = base.Offset();
  // The fade at the end of an earlier call leaves the text at alpha 0, so it has to be made
  // visible again.
  text.SetAlpha(1);
  co_await Tween::Sequence(text)
      .Append(Tween::Scale(text, 1.5f, 0.13f * e).SetEase(Ease::OutCubic))
      .Append(Tween::Scale(text, 1, 0.13f * e).SetEase(Ease::InCubic))
      .Append(Tween::Scale(text, 1.15f, 0.07f * e).SetEase(Ease::OutCubic))
      .Append(Tween::Scale(text, 1, 0.07f * e).SetEase(Ease::InCubic))
      .FinishedOrKilled();
  co_await Delay(0.5 * e);
  co_await WhenAll(
      std::vector{Tween::Shift(base, rest + Vec2{0, kScoreRise}, 0.35f * e).SetEase(Ease::InCubic).FinishedOrKilled(),
                  Tween::Fade(text, 0, 0.2f * e).SetDelay(0.2f * e).FinishedOrKilled()});
  // Moved back only after the text has faded, so the jump is not seen and the next call starts
  // from the right place.
  base.SetOffset(rest);
  co_return {};
}

void BattleFarmItem::ResetProgressBar() {
  // Running tweens are killed first, or they would go on overwriting the values set below.
  for (const Widget& part : {_progressBarPanel, _scoreTextBase, Widget(_scoreText)}) Tween::KillAll(part);
  _progressBarPanel.SetOffset({0, 0});
  _scoreTextBase.SetOffset({0, 0});
  SetFill(_preProgressBar, 0);
  SetFill(_mainProgressBar, 0);
  _currentValue = 0;
}

// --- The total-points bar item.

void BattleProgressBarItem::SetThumbnail(const UserAvatarInfo& userAvatar, const UserAvatarInfo& enemyUserAvatar) {
  _myThumbnailIcon->SetThumbnail(userAvatar);
  _enemyThumbnailIcon->SetThumbnail(enemyUserAvatar);
}

// Rates are held within 0 to 1, so a bar never gets wider than PROGRESS_BAR_WIDTH.
void BattleProgressBarItem::SetBars(float mine, float enemy) const {
  _myTotalPointProgressBar.SetWidth(std::clamp(mine, 0.f, 1.f) * PROGRESS_BAR_WIDTH);
  _enemyTotalPointProgressBar.SetWidth(std::clamp(enemy, 0.f, 1.f) * PROGRESS_BAR_WIDTH);
}

void BattleProgressBarItem::SetFigures(int myPercent, int enemyPercent, int myPoints, int enemyPoints) const {
  _myPercentText.SetText(Format("{0}%", myPercent));
  _enemyPercentText.SetText(Format("{0}%", enemyPercent));
  _myTotalScorePointText.SetText(Text("[POINT_NUM]", myPoints));
  _enemyTotalScorePointText.SetText(Text("[POINT_NUM]", enemyPoints));
}

// Shows at once the state in which the animation below ends. With no points in total both bars are
// empty, and the check avoids a division by zero.
void BattleProgressBarItem::ShowFinalFigures(const std::vector<UserBattleCropResultInfo>& mine,
                                             const std::vector<UserBattleCropResultInfo>& enemy) {
  const int my = Sum(mine), their = Sum(enemy);
  const auto [a, b] = BattleResultPanelRules::FinalPercents(my, their);
  SetFigures(a, b, my, their);
  const int total = my + their;
  SetBars(total > 0 ? static_cast<float>(my) / total : 0, total > 0 ? static_cast<float>(their) / total : 0);
}

// Counts both sides up alike for a second, waits another second, then lets the bars part to the
// real shares in 0.1 seconds. With 200 points in all, both sides read 60 at the end of the count,
// whatever each has scored.
Observable<Unit> BattleProgressBarItem::PlayProgressBarAnimationObservable(
    std::vector<UserBattleCropResultInfo> mine, std::vector<UserBattleCropResultInfo> enemy) {
  const auto self = std::static_pointer_cast<BattleProgressBarItem>(shared_from_this());
  const int my = Sum(mine), their = Sum(enemy);
  const int total = my + their;
  // The count runs to 30% on both sides, showing the same points on each; with no points at all it stays at 0.
  const float top = total > 0 ? 0.3f : 0;
  co_await Tween::Value(widget(), 0, top, 1, [self, total](float x) {
    self->SetBars(x, x);
    // The small addition keeps a product that lands just below a whole number, such as 29.99999,
    // from being floored to 29.
    const int percent = static_cast<int>(std::floor(100 * x + 1e-4f));
    const int points = static_cast<int>(std::floor(static_cast<double>(total) * x));
    self->SetFigures(percent, percent, points, points);
  }).FinishedOrKilled();
  co_await Delay(1);
  const auto [a, b] = BattleResultPanelRules::FinalPercents(my, their);
  // The final figures appear at once, just before the bars start to move.
  SetFigures(a, b, my, their);
  const float rateMine = total > 0 ? static_cast<float>(my) / total : 0;
  // Taken as the rest of the other share, so the two bars together make up one full width.
  const float rateEnemy = total > 0 ? 1 - rateMine : 0;
  co_await WhenAll(std::vector{
      Tween::Value(_myTotalPointProgressBar, top, rateMine, 0.1f,
                   [bar = _myTotalPointProgressBar](float rate) { bar.SetWidth(rate * PROGRESS_BAR_WIDTH); })
          .SetEase(Ease::InSine)
          .FinishedOrKilled(),
      Tween::Value(_enemyTotalPointProgressBar, top, rateEnemy, 0.1f,
                   [bar = _enemyTotalPointProgressBar](float rate) { bar.SetWidth(rate * PROGRESS_BAR_WIDTH); })
          .SetEase(Ease::InSine)
          .FinishedOrKilled()});
  EffectUtil::PlayBattleObjeEffect(_effectParent, ConstObje::MaxBuild());
  co_return {};
}

Observable<Unit> BattleProgressBarItem::DOFadeObservable(bool isFadeIn, float time) {
  return Fade(widget(), isFadeIn, time);
}

// The figures are cleared along with the bars, so no earlier numbers are left when the item fades
// in.
void BattleProgressBarItem::ResetProgressBar() {
  SetBars(0, 0);
  SetFigures(0, 0, 0, 0);
}

// --- A score row.

void BattleScoreItem::SetResult(const UserBattleCropResultInfo& result, int max) {
  _cropIcon->SetIconImage(IconItemType::Crop, result.cropId);
  _cropIcon->SetNumText("");
  // None is not passed on, so a crop without a quality or rarity leaves the icon as it is.
  if (result.quality != QualityType::None) _cropIcon->SetQuality(result.quality);
  if (result.rarity != RarityType::None) _cropIcon->SetRarity(result.rarity);
  // The row can be null for an unknown crop id; the name is then left empty and the rest of the
  // row is still filled.
  const CropMB* crop = GetMasterOf<CropMB>().Get(result.cropId);
  _cropNameText.SetText(crop ? crop->name() : std::string());
  _cropNumText.SetText(Format("x{0}", result.num));
  SetScorePoint(result.point, max);
}

// SetResult passes on the best plot of both sides as max, so 40 points against a best of 80 fill
// half the bar.
void BattleScoreItem::SetScorePoint(int point, int max) {
  _scoreText.SetText(Text("[POINT_NUM]", point));
  // Against nothing, the bar stays full.
  _progressBar.SetWidth(max >= 1 ? static_cast<float>(point) / max * PROGRESS_BAR_WIDTH : PROGRESS_BAR_WIDTH);
}

Observable<Unit> BattleScoreItem::DOFadeObservable(bool isFadeIn, float time) { return Fade(widget(), isFadeIn, time); }

// The default place is the waiting place at the side: true sends the row back there, false brings
// it in to offset 0.
Observable<Unit> BattleScoreItem::MoveScorePanelObservable(bool isDefaultPosition, float time) {
  return ShiftTo(widget(), {isDefaultPosition ? _defaultOffsetX : 0, 0}, time, kDefaultEase);
}

// --- The panel.

BattleResultPanel::~BattleResultPanel() {
  // Keeps the chosen speed for the next time. Only a value above 0 is written, so an unset speed
  // cannot replace the stored one.
  if (_currentPlaySpeed > 0) LocalPrefsUtil::Battle::PlaySpeed.Set(_currentPlaySpeed);
}

// Brings the parts to their hidden starting state: base panels and score rows away from their
// places, alphas at 0, bars empty. The later Move and Fade steps start from here.
void BattleResultPanel::Init(const UserAvatarInfo& userAvatar, const UserAvatarInfo& enemyUserAvatar) {
  WithLockedUI::Init();
  _myThumbnailIcon->SetThumbnail(userAvatar);
  _enemyThumbnailIcon->SetThumbnail(enemyUserAvatar);
  _progressBarItem->SetThumbnail(userAvatar, enemyUserAvatar);
  _currentPlaySpeed = LocalPrefsUtil::Battle::PlaySpeed.Get();
  for (const Toggle& toggle : _changeSpeedToggleList) {
    const auto value = static_cast<float>(toggle.GetInt("value"));
    // Set before the subscription below, so restoring the saved choice plays no click sound and
    // changes no speed.
    toggle.SetOn(value == _currentPlaySpeed);
    toggle.OnChange()
        .Where([](bool isOn) { return isOn; })
        .Subscribe([this, value](bool) {
          ButtonExtension::PlayClickSound();
          _currentPlaySpeed = value;
          // While the panel is hidden the choice is only remembered; ShowChangeSpeedPanel applies
          // it when the panel appears.
          if (_changeSpeedTogglePanel.IsActive()) ChangeSpeed(value);
        })
        .AddTo(widget());
  }
  for (int row = 0; row < kPlots; ++row) {
    // The player's rows wait on the left and the rival's on the right. These stored places must
    // agree with the offsets set further down, since the rows return to them.
    _scoreItemList[row]->SetDefaultPlace(-kScoreRowAway);
    _enemyScoreItemList[row]->SetDefaultPlace(kScoreRowAway);
  }
  _myBasePanel.SetActive(false);
  _enemyBasePanel.SetActive(false);
  _myBasePanel.SetOffset({0, -kBasePanelAway});
  _enemyBasePanel.SetOffset({0, kBasePanelAway});
  _progressBarItem->widget().SetOffset({0, kProgressBarItemDefaultShift});
  _progressBarItem->widget().SetAlpha(0);
  for (const Widget& panel : {_myTotalScorePanel, _enemyTotalScorePanel}) panel.SetAlpha(0);
  for (auto* rows : {&_scoreItemList, &_enemyScoreItemList}) {
    for (auto& row : *rows) {
      row->widget().SetAlpha(0);
      row->widget().SetOffset({rows == &_scoreItemList ? -kScoreRowAway : kScoreRowAway, 0});
    }
  }
  ShowResult(false);
  ShowSkipButton(false);
  _changeSpeedTogglePanel.SetActive(false);
  ResetFarmItem();
  ResetProgressBarItem();
}

// Must run before the fade-in and effect steps, which read the lists and the time scale set here.
void BattleResultPanel::SetObjeSetList(std::vector<ObjeSetMI> myObjeSetList, std::vector<ObjeSetMI> mySecretObjeSetList,
                                       std::vector<ObjeSetMI> enemyObjeSetList,
                                       std::vector<ObjeSetMI> enemySecretObjeSetList, bool isContinue) {
  const auto sets = [isContinue](const std::vector<ObjeSetMI>& list) {
    std::vector<ObjeAnimationDataSet> result;
    for (int index = 0; index < std::ssize(list); ++index) {
      // Cards from FADE_IN_LENGTH on count as shown from the start, because the fade-in step
      // covers only those before it. When continuing, the whole formation is shown without waiting
      // for that step.
      result.push_back({.objeSet = list[index], .index = index, .isFadeIn = index >= FADE_IN_LENGTH || isContinue});
    }
    return result;
  };
  _myObjeAnimationSetList = sets(myObjeSetList);
  _enemyObjeAnimationSetList = sets(enemyObjeSetList);
  _mySecretObjeSetList = std::move(mySecretObjeSetList);
  _enemySecretObjeSetList = std::move(enemySecretObjeSetList);
  // The visible lists were only read above, not moved, so their sizes are still good here.
  _effectTimeScale = BattleResultPanelRules::EffectTimeScale(static_cast<int>(myObjeSetList.size()),
                                                             static_cast<int>(enemyObjeSetList.size()));
  ShowInfiniteScrollTapBlocker(true);
  RefreshMyPanel();
  RefreshEnemyPanel();
}

// Places the bars over the plots from the camera view at the time of the call, so it has to be
// called again if the camera moves. The farms in the lists must not be null.
void BattleResultPanel::SetFarmPosition(const std::vector<std::shared_ptr<GardenFarmProperty>>& myFarms,
                                        const std::vector<std::shared_ptr<GardenFarmProperty>>& enemyFarms) {
  // Along the far edge of each plot, so that the crops show beneath.
  constexpr Vec3 kOverPlot{0, 0.3f, 2.3f};
  for (const bool isMine : {true, false}) {
    const auto& farms = isMine ? myFarms : enemyFarms;
    // Stops at the shorter of the plot items and the farms given.
    for (int index = 0; index < std::min<int>(kPlots, std::ssize(farms)); ++index) {
      FarmItem(isMine, index)
          .widget()
          .SetCanvasPosition(CameraController::GetOnUIPosition(farms[index]->object().Position() + kOverPlot));
    }
  }
}

// A secret is matched through the baseObjeId of its master row, not its own id: one whose row has
// base 12 belongs to the card of obje 12. The result is null if there is none, and the pointer
// lasts only until SetObjeSetList replaces the list.
const ObjeSetMI* BattleResultPanel::SecretOf(bool isMine, const ObjeSetMI& set) const {
  for (const ObjeSetMI& secret : isMine ? _mySecretObjeSetList : _enemySecretObjeSetList) {
    const ObjeMB* row = GetMasterOf<ObjeMB>().Get(secret.objeId);
    if (row && row->baseObjeId == set.objeId) return &secret;
  }
  return nullptr;
}

void BattleResultPanel::RefreshMyPanel() { Refresh(true); }
void BattleResultPanel::RefreshEnemyPanel() { Refresh(false); }

void BattleResultPanel::Refresh(bool isMine) {
  const auto& list = isMine ? _myInfiniteScroll : _enemyInfiniteScroll;
  // The scroll and the card animations are stopped before the cells are filled again, or an old
  // one could go on moving a cell that now shows another obje.
  list->DisposeFocusAnimation();
  for (int index = 0; index < list->CellCount(); ++index) {
    if (const auto card = list.CellAt(index)) {
      Tween::KillAll(card->widget());
      card->KillFadeAnimation();
    }
  }
  const auto& sets = isMine ? _myObjeAnimationSetList : _enemyObjeAnimationSetList;
  list.Show(static_cast<int>(sets.size()), [this, isMine](BattleObjeIconItem& card, int index) {
    // Looked up again because this callback can run later, when a cell comes into view, and must
    // see the current list and fade state.
    const auto& sets = isMine ? _myObjeAnimationSetList : _enemyObjeAnimationSetList;
    // Guards against a cell asking for an index that the current list no longer has.
    if (index < 0 || index >= std::ssize(sets)) return;
    const ObjeAnimationDataSet& set = sets[index];
    card.SetIndex(index);
    // A card stopped halfway through its rise comes back to its place.
    card.widget().SetOffset({0, 0});
    card.SetObjeIconImage(set.objeSet);
    card.SetClickableGrayOutPanel(false);
    card.ShowObjeIcon(set.isFadeIn);
    const ObjeSetMI* secret = SecretOf(isMine, set.objeSet);
    // Set both ways, since a reused cell may still show the secret of another obje.
    card.ShowSubObjeIconItem(secret != nullptr);
    if (secret) {
      card.subObjeIconItem().SetObjeIconImage(*secret);
      card.subObjeIconItem().ShowObjeInfo(false);
    }
    // The rival's power is left blank. A player's card with a secret shows the combined power in
    // yellow; without one the color goes back to white, as a reused card may still be yellow.
    if (!isMine) {
      card.SetObjePowerText("");
    } else if (secret) {
      card.SetObjePowerText(std::to_string(ObjeUtil::CalculateTotalPower(set.objeSet, *secret)));
      card.SetObjePowerTextColor(TextColorType::Yellow);
    } else {
      card.SetObjePowerTextColor(TextColorType::White);
    }
  });
  // An empty list has no first card to scroll to.
  if (!sets.empty()) list->FocusIndex(0, {.enableAnimation = true, .animationTime = 1, .delayTime = 0});
}

// Changes only the stored state; the cards take it over when their cells are filled again, as the
// binding in Refresh reads it.
void BattleResultPanel::SetFadeInStatus(bool isFadeIn) {
  for (auto* sets : {&_myObjeAnimationSetList, &_enemyObjeAnimationSetList}) {
    for (auto& set : *sets) set.isFadeIn = isFadeIn;
  }
}

void BattleResultPanel::UpdateCurrentDisplayItems() {
  _myInfiniteScroll->UpdateCurrentDisplayItems();
  _enemyInfiniteScroll->UpdateCurrentDisplayItems();
}

// Counts the objes marked as shown, so the number grows one by one during the fade-in.
int BattleResultPanel::CardsShown(bool isMine) const {
  const auto& sets = isMine ? _myObjeAnimationSetList : _enemyObjeAnimationSetList;
  return static_cast<int>(std::ranges::count(sets, true, &ObjeAnimationDataSet::isFadeIn));
}

// Searches by the index stored in the card, because cells are reused and a cell's position need
// not match its obje.
std::shared_ptr<BattleObjeIconItem> BattleResultPanel::CardAt(bool isMine, int index) const {
  const auto& list = isMine ? _myInfiniteScroll : _enemyInfiniteScroll;
  for (int cell = 0; cell < list->CellCount(); ++cell) {
    const auto card = std::static_pointer_cast<BattleObjeIconItem>(list->CellAt(cell));
    if (card && card->GetIndex() == index && card->widget().IsActive()) return card;
  }
  // No active cell carries the index, so the list is asked directly. This can still give null, and
  // callers check for it.
  return list.CellAt(index);
}

Observable<Unit> BattleResultPanel::CardFadeInObservable(bool isMine, int index, float slide, float delay) {
  // Cards start 0.15 seconds apart: with a delay of 0.5, the card at index 3 starts after 0.95
  // seconds.
  co_await Delay(delay + 0.15 * index);
  SoundManager::Sfx().Play("Sound/SE/Battle/MyCardInSE");
  auto& sets = isMine ? _myObjeAnimationSetList : _enemyObjeAnimationSetList;
  // Marked before the card is looked up, so an obje without a cell right now is already shown when
  // it gets one.
  if (index < std::ssize(sets)) sets[index].isFadeIn = true;
  const auto card = CardAt(isMine, index);
  if (!card) co_return {};
  card->KillFadeAnimation();
  const Widget root = card->widget();
  // The card starts away from its place, below it for a negative slide, and moves to offset 0
  // while it fades in.
  root.SetOffset({0, slide});
  co_await WhenAll(std::vector{card->DoFadeAsObservable(true, FADE_IN_SPEED),
                               Tween::Shift(root, {0, 0}, FADE_IN_SPEED).FinishedOrKilled()});
  co_return {};
}

// Scrolls through a longer formation to its last card and back to the first. It waits 1 second,
// scrolls for 3 and allows 1.25 for the way back, so it ends 5.25 seconds after the delay.
Observable<Unit> BattleResultPanel::AutoScrollObservable(bool isMine, float delay) {
  const auto& sets = isMine ? _myObjeAnimationSetList : _enemyObjeAnimationSetList;
  const int count = static_cast<int>(sets.size());
  if (count < kAutoScrollMinimum) co_return {};
  const auto& list = isMine ? _myInfiniteScroll : _enemyInfiniteScroll;
  co_await Delay(delay + 1);
  list->FocusIndex(count - 1, {.enableAnimation = true, .animationTime = 3, .delayTime = 0});
  co_await Delay(3);
  list->FocusIndex(0, {.enableAnimation = true, .animationTime = 1, .delayTime = 0});
  co_await Delay(1.25);
  co_return {};
}

// Runs both sides at the same time, the rival's half a second behind. It ends when the last card
// is in place and both scrolls are over.
Observable<Unit> BattleResultPanel::PlayObjeFadeInAnimationObservable() {
  std::vector<Observable<Unit>> steps;
  for (const bool isMine : {true, false}) {
    const auto& sets = isMine ? _myObjeAnimationSetList : _enemyObjeAnimationSetList;
    // The player's cards rise into place, the rival's come down into theirs.
    const float slide = isMine ? -100.f : 100.f;
    const float delay = isMine ? 0.f : 0.5f;
    for (int index = 0; index < std::min<int>(FADE_IN_LENGTH, std::ssize(sets)); ++index)
      steps.push_back(CardFadeInObservable(isMine, index, slide, delay));
    steps.push_back(AutoScrollObservable(isMine, delay));
  }
  co_await WhenAll(std::move(steps));
  co_return {};
}

// The GP of each obje with its secret counted in, in list order, so that entry k belongs to card
// k.
std::vector<int> BattleResultPanel::GPs(bool isMine) const {
  std::vector<int> gps;
  for (const ObjeAnimationDataSet& set : isMine ? _myObjeAnimationSetList : _enemyObjeAnimationSetList) {
    const NatureSetMI own = ObjeUtil::CreateUserObje(set.objeSet).natureSet;
    const ObjeSetMI* secret = SecretOf(isMine, set.objeSet);
    const NatureSetMI secretNature = secret ? ObjeUtil::CreateUserObje(*secret).natureSet : NatureSetMI{};
    gps.push_back(ObjeUtil::CalculateBattleNatureSet(own, secret ? &secretNature : nullptr).GP());
  }
  return gps;
}

// An obje's share is its GP over the total of its side: 30, 50 and 20 give 0.3, 0.5 and 0.2. The
// shares add up to 1, so a side's bars have its full points once its last obje has played.
Observable<Unit> BattleResultPanel::PlayObjeEffectObservable(
    std::vector<UserBattleCropResultInfo> mine, std::vector<UserBattleCropResultInfo> enemy,
    std::vector<std::shared_ptr<GardenFarmProperty>> myFarms,
    std::vector<std::shared_ptr<GardenFarmProperty>> enemyFarms) {
  const float e = _effectTimeScale;
  const float animationTime = 0.5f * e;
  // One maximum for both sides, so bars of equal height mean equal points.
  const int maxPoint = MaxPoint(mine, enemy);
  std::vector<Observable<Unit>> steps;
  for (const bool isMine : {true, false}) {
    const std::vector<int> gps = GPs(isMine);
    int total = 0;
    for (const int gp : gps) total += gp;
    for (int k = 0; k < std::ssize(gps); ++k) {
      // A side whose objes bring nothing grows nothing.
      const float share = total > 0 ? static_cast<float>(gps[k]) / static_cast<float>(total) : 0;
      // The sides take turns: the player's objes start at 0, 2 and 4 seconds, the rival's at 1, 3
      // and 5, times the scale. The two seconds between objes of one side leave a plot's bar time
      // to fill before it is raised again.
      const float delay = (2.f * k + (isMine ? 0 : 1)) * e;
      steps.push_back(Quietly(ObjeStepObservable(isMine, k, share, delay, animationTime, isMine ? mine : enemy,
                                                 maxPoint, isMine ? myFarms : enemyFarms)));
    }
  }
  co_await WhenAll(std::move(steps));
  co_return {};
}

Observable<Unit> BattleResultPanel::ObjeStepObservable(bool isMine, int index, float share, float delay,
                                                       float animationTime,
                                                       std::vector<UserBattleCropResultInfo> results, int maxPoint,
                                                       std::vector<std::shared_ptr<GardenFarmProperty>> farms) {
  co_await Delay(delay);
  const auto& list = isMine ? _myInfiniteScroll : _enemyInfiniteScroll;
  // Scrolls only if the card is out of view, and this step does not wait for the scroll to end.
  list->FocusIndexIfOutOfViewport(index, {.enableAnimation = true, .animationTime = 0.4f, .delayTime = 0});
  const auto card = CardAt(isMine, index);
  if (!card) co_return {};
  const Widget root = card->widget();
  const auto& sets = isMine ? _myObjeAnimationSetList : _enemyObjeAnimationSetList;
  // Falls back to build 1 if the index is past the current list.
  EffectUtil::PlayBattleObjeEffect(root, index < std::ssize(sets) ? sets[index].objeSet.build : 1);
  SoundManager::Sfx().Play(isMine ? "Sound/SE/Battle/MyCardAttackSE" : "Sound/SE/Battle/EnemyCardAttackSE");
  // The player's card rises towards the field, the rival's sinks towards it.
  co_await Tween::Shift(root, {0, isMine ? kCardRise : -kCardRise}, animationTime)
      .SetEase(Ease::InOutCubic)
      .FinishedOrKilled();
  for (const auto& farm : farms) {
    // Plots without a farm are passed over; the bars are still updated below.
    if (farm) EffectUtil::PlayGrowthCropEffect(farm->object(), false);
  }
  // The card stays in its shifted place until the bars and score texts are done, and only then
  // goes back.
  co_await UpdateFarmProgressObservable(share, std::move(results), maxPoint, isMine);
  co_await Tween::Shift(root, {0, 0}, animationTime).SetEase(Ease::InOutCubic).FinishedOrKilled();
  co_return {};
}

// Adds one obje's share to the plots of its side. It ends when the last plot's bar and score text
// have finished.
Observable<Unit> BattleResultPanel::UpdateFarmProgressObservable(float share,
                                                                 std::vector<UserBattleCropResultInfo> results,
                                                                 int maxPoint, bool isMine) {
  VibrationManager::Vibrate(VibrationConfig::battleProgressIncrease);
  const float e = _effectTimeScale;
  std::vector<Observable<Unit>> fills;
  for (int j = 0; j < std::min<int>(kPlots, std::ssize(results)); ++j) {
    const int point = results[j].point;
    // The share of the plot's points, measured against the best plot of either side: a share of
    // 0.5 with 40 points and a best of 80 adds 0.25.
    const float fill = maxPoint > 0 ? share * static_cast<float>(point) / static_cast<float>(maxPoint) : 0;
    // The callback below runs after a delay, so it holds a shared pointer to keep the item alive
    // until then.
    const auto item = FarmItem(isMine, j).shared_from_this();
    // The plots follow one another 0.06 seconds apart, shortened by the time scale.
    fills.push_back(Delay(0.06 * j * e)
                        .SelectMany([item, fill, share, point, e](Unit) {
                          auto& farm = static_cast<BattleFarmItem&>(*item);
                          return WhenAll(
                              std::vector{farm.UpdateProgressBarObservable(fill, e),
                                          farm.UpdateScoreTextObservable(share * static_cast<float>(point), e)});
                        })
                        .AsUnit());
  }
  co_await WhenAll(std::move(fills));
  co_return {};
}

Observable<Unit> BattleResultPanel::PlayHarvestCropEffectObservable(std::vector<UserBattleCropResultInfo> mine,
                                                                    std::vector<UserBattleCropResultInfo> enemy) {
  std::vector<Observable<Unit>> flights;
  // Into the middle of the screen, where the total-points bar is about to come in.
  const Vec2 origin = kCanvasSize / 2.f;
  for (const bool isMine : {true, false}) {
    const auto& results = isMine ? mine : enemy;
    for (int j = 0; j < std::min<int>(kPlots, std::ssize(results)); ++j) {
      // Created inside the plot's item, so the flight starts from the plot. The icon exists only
      // for the flight and is destroyed on arrival.
      const auto icon = UIManager::CreateContent<IconItem>(FarmItem(isMine, j).widget());
      icon->SetIconImage(IconItemType::Crop, results[j].cropId);
      icon->SetNumText("");
      const Widget root = icon->widget();
      flights.push_back(Tween::MoveOnCanvas(root, origin, 1)
                            .SetEase(Ease::InCubic)
                            .OnComplete([root] { root.Destroy(); })
                            .FinishedOrKilled());
    }
  }
  co_await WhenAll(std::move(flights));
  co_return {};
}

// When skipped, the final figures are set during the call and the returned step is already
// complete, so the caller can await both cases alike.
Observable<Unit> BattleResultPanel::PlayProgressBarAnimationObservable(std::vector<UserBattleCropResultInfo> mine,
                                                                       std::vector<UserBattleCropResultInfo> enemy,
                                                                       bool isSkipped) {
  if (isSkipped) {
    _progressBarItem->ShowFinalFigures(mine, enemy);
    return Observable<Unit>::Return();
  }
  return _progressBarItem->PlayProgressBarAnimationObservable(std::move(mine), std::move(enemy));
}

// The bars are measured against the better side, not the sum: 60 against 80 gives a bar of three
// quarters and a full one.
void BattleResultPanel::SetTotalScore(const std::vector<UserBattleCropResultInfo>& mine,
                                      const std::vector<UserBattleCropResultInfo>& enemy) {
  const int my = Sum(mine), their = Sum(enemy);
  const int most = std::max(my, their);
  // With nothing scored on either side both bars stay empty.
  _myTotalPointProgressBar.SetWidth(most > 0 ? static_cast<float>(my) / most * PROGRESS_BAR_WIDTH : 0);
  _enemyTotalPointProgressBar.SetWidth(most > 0 ? static_cast<float>(their) / most * PROGRESS_BAR_WIDTH : 0);
  _myTotalScorePointText.SetText(Text("[BATTLE_SCORE_POINT]", my));
  _enemyTotalScorePointText.SetText(Text("[BATTLE_SCORE_POINT]", their));
}

void BattleResultPanel::SetCropPanel(const std::vector<UserBattleCropResultInfo>& mine,
                                     const std::vector<UserBattleCropResultInfo>& enemy) {
  const int maxPoint = MaxPoint(mine, enemy);
  for (const bool isMine : {true, false}) {
    const auto& results = isMine ? mine : enemy;
    auto& rows = isMine ? _scoreItemList : _enemyScoreItemList;
    for (int k = 0; k < kPlots; ++k) {
      // Rows without a result are hidden, so a battle with fewer plots leaves no stale rows.
      rows[k]->widget().SetActive(k < std::ssize(results));
      if (k < std::ssize(results)) rows[k]->SetResult(results[k], maxPoint);
    }
  }
}

// There is no draw here: whatever is not a win for the player is shown as one for the rival.
void BattleResultPanel::SetWinStatus(bool isWin) {
  _myWinPanel.SetActive(isWin);
  _myLosePanel.SetActive(!isWin);
  _enemyWinPanel.SetActive(!isWin);
  _enemyLosePanel.SetActive(isWin);
}

Observable<Unit> BattleResultPanel::MoveScorePanelObservable(bool isDefaultPosition, float time, bool isSkipped) {
  // A skip turns the time into 0, which makes the fade and the move below set their end state at
  // once.
  const float seconds = isSkipped ? 0 : time;
  std::vector<Observable<Unit>> moves;
  for (auto* rows : {&_scoreItemList, &_enemyScoreItemList}) {
    for (int k = 0; k < kPlots; ++k) {
      const auto row = std::static_pointer_cast<BattleScoreItem>((*rows)[k]->shared_from_this());
      // Rows come in one after another, 0.3 seconds apart, so the third starts after 0.6. On the
      // way out, or when skipped, they start together.
      const double delay = !isDefaultPosition && !isSkipped ? 0.3 * k : 0;
      moves.push_back(Delay(delay)
                          .SelectMany([row, isDefaultPosition, seconds](Unit) {
                            // Opposite flags on purpose: a row going to its default place fades
                            // out, and one coming in fades in.
                            return WhenAll(std::vector{row->DOFadeObservable(!isDefaultPosition, seconds),
                                                       row->MoveScorePanelObservable(isDefaultPosition, seconds)});
                          })
                          .AsUnit());
    }
  }
  co_await WhenAll(std::move(moves));
  co_return {};
}

// For the result the player's panel goes down and the rival's up; the default position is offset 0
// for both.
Observable<Unit> BattleResultPanel::MoveObjePanelObservable(bool isDefaultPosition, float animationTime) {
  const float mine = isDefaultPosition ? 0 : kMyObjePanelResultShift;
  const float theirs = isDefaultPosition ? 0 : kEnemyObjePanelResultShift;
  return WhenAll(std::vector{ShiftTo(_myObjePanel, {0, -mine}, animationTime, Ease::InOutCubic),
                             ShiftTo(_enemyObjePanel, {0, theirs}, animationTime, Ease::InOutCubic)})
      .AsUnit();
}

Observable<Unit> BattleResultPanel::MoveBasePanelObservable(bool isDefaultPosition, float time) {
  // Switched before the move starts: coming in, the panels must be active to be seen, and going
  // back they disappear at once.
  _myBasePanel.SetActive(!isDefaultPosition);
  _enemyBasePanel.SetActive(!isDefaultPosition);
  const float away = isDefaultPosition ? kBasePanelAway : 0;
  return WhenAll(std::vector{ShiftTo(_myBasePanel, {0, -away}, time, Ease::InOutCubic),
                             ShiftTo(_enemyBasePanel, {0, away}, time, Ease::InOutCubic)})
      .AsUnit();
}

// Here the default position is the waiting place below, so false brings the item up to offset 0.
Observable<Unit> BattleResultPanel::MoveProgressBarItemObservable(bool isDefaultPosition, float time) {
  return ShiftTo(_progressBarItem->widget(), {0, isDefaultPosition ? kProgressBarItemDefaultShift : 0}, time,
                 Ease::InOutCubic);
}

Observable<Unit> BattleResultPanel::DOFadeTotalScorePanelObservable(bool isFadeIn, float time) {
  return WhenAll(std::vector{Fade(_myTotalScorePanel, isFadeIn, time), Fade(_enemyTotalScorePanel, isFadeIn, time)})
      .AsUnit();
}

Observable<Unit> BattleResultPanel::DOFadeProgressBarItemObservable(bool isFadeIn, float time) {
  return _progressBarItem->DOFadeObservable(isFadeIn, time);
}

// The two flags are independent: to bring the item in, pass true for the fade and false for the
// default place.
Observable<Unit> BattleResultPanel::DOFadeAndMoveProgressBarItemObservable(bool isFadeIn, bool isDefault, float time) {
  return WhenAll(std::vector{DOFadeProgressBarItemObservable(isFadeIn, time),
                             MoveProgressBarItemObservable(isDefault, time)})
      .AsUnit();
}

// The chosen speed holds only while the panel is shown. Hiding it releases the time scale, or the
// sped-up time would go on after the battle.
void BattleResultPanel::ShowChangeSpeedPanel(bool isShow) {
  _changeSpeedTogglePanel.SetActive(isShow);
  if (isShow) return ChangeSpeed(_currentPlaySpeed);
  _speedHold.Release();
}

// The new hold replaces the one kept in the field, so a single Release is enough to undo it.
void BattleResultPanel::ChangeSpeed(float value) { _speedHold = Time::HoldScale(value); }

// Covers both formation lists, so taps do not get in the way of the automatic scrolling.
void BattleResultPanel::ShowInfiniteScrollTapBlocker(bool isShow) {
  _myInfiniteScrollTapBlocker.SetActive(isShow);
  _enemyInfiniteScrollTapBlocker.SetActive(isShow);
}

// An index outside the plots is ignored, so callers may pass one without checking it.
void BattleResultPanel::ShowFarmProgress(bool isShow, bool isMine, int index) {
  if (index >= 0 && index < kPlots) FarmItem(isMine, index).ShowFarmProgress(isShow);
}

void BattleResultPanel::ShowFarmScoreText(bool isShow, bool isMine, int index) {
  if (index >= 0 && index < kPlots) FarmItem(isMine, index).ShowScoreText(isShow);
}

// Leaves the score text switched on but blank, so UpdateScoreTextObservable only has to set it,
// while the progress bar stays hidden until ShowFarmProgress is called.
void BattleResultPanel::ResetFarmItem() {
  for (const bool isMine : {true, false}) {
    for (int index = 0; index < kPlots; ++index) {
      BattleFarmItem& item = FarmItem(isMine, index);
      item.ResetProgressBar();
      item.SetScoreText("");
      item.ShowScoreText(true);
      item.ShowFarmProgress(false);
    }
  }
}

void BattleResultPanel::ResetProgressBarItem() { _progressBarItem->ResetProgressBar(); }

}  // namespace velmora
