#include "features/battle/battle_main_effect.h"

#include <array>

#include "base/format.h"
#include "base/observable_ops.h"
#include "base/scheduler.h"
#include "context/application_context.h"
#include "context/locale/text.h"
#include "core/sound/sound_manager.h"
#include "features/shop/bonus/achievement_pack_flows.h"
#include "features/shop/bonus/achievement_pack_release_dialog.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "platform/tween/tween.h"
#include "prefs/battle.h"
#include "rules/battle.h"
#include "rules/item.h"
#include "rules/obje_power.h"
#include "server/api/endpoints/battle.h"
#include "ui/cells/icon_item.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/layers.h"
#include "ui/framework/ui_manager.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/thumbnail_icon_button.h"
#include "util/current_player.h"
#include "util/extensions/button_extension.h"

namespace velmora {

namespace {

constexpr int kPlots = BattleUtil::kFarmPlotNum;
constexpr double kPlantInterval = 0.2;
constexpr double kGrowInterval = 0.4;
constexpr double kEndSeconds = 1.5;
constexpr double kOutcomeWait = 2;
constexpr float kFastSpeed = 2;

int Total(const std::vector<UserBattleCropResultInfo>& results) {
  int total = 0;
  for (const auto& result : results) total += result.point;
  return total;
}

// A share of the two totals; with nothing on either side both are 0.
float ShareOf(int mine, int theirs) {
  const int total = mine + theirs;
  return total > 0 ? static_cast<float>(mine) / total : 0;
}

}  // namespace

// One plot's crop, its growth and its points.
class BattleFarmItem : public UIScript {
 public:
  void Reset() {
    _cropIcon->SetIconImage("");
    _cropIcon->SetNumText("");
    _cropIcon->SetRarity(RarityType::None);
    _cropIcon->SetQuality(QualityType::None);
    ShowProgress(false, 0);
    _scoreText.SetText("");
  }
  void Plant(int64_t seedId) { _cropIcon->SetIconImage(IconItemType::Seed, seedId); }
  void Grow(const CropMB& crop) { _cropIcon->SetIconImage(Format("Image/Crop/{0}/Second/second", crop.cropFamily)); }
  void Ripen(const UserBattleCropResultInfo& result) {
    _cropIcon->SetIconImage(IconItemType::Crop, result.cropId);
    _cropIcon->SetRarity(result.rarity);
    _cropIcon->SetQuality(result.quality);
    _cropIcon->SetNum(result.num);
  }
  void ShowProgress(bool isShow, float value) {
    _progressBar.SetActive(isShow);
    _progressBar.Set("value", static_cast<double>(value));
  }
  void ShowScore(int point) { _scoreText.SetText(Text("[BATTLE_SCORE_POINT]", ToString(point, "#,0"))); }
  const Widget& progressBar() const { return _progressBar; }

 private:
  Child<IconItem> _cropIcon{this, "cropIcon"};
  Widget _progressBar{this, "progressBar"};
  Label _scoreText{this, "scoreText"};
};

class BattleResultPanel : public UIScript {
 public:
  static constexpr auto kTemplate = "battle_result_panel";

  void Init(const BattleStageMB& stage, const std::vector<ObjeSetMI>& mine, const std::vector<ObjeSetMI>& enemy) {
    const auto& data = ApplicationContext::UserData();
    if (data.userAvatar) _myThumbnail->SetThumbnail(*data.userAvatar);
    _myNameText.SetText(data.userDetail ? data.userDetail->name : std::string());
    const bool isFemale = data.userDetail && data.userDetail->gender == GenderType::Female;
    int64_t deckId = isFemale ? stage.battleMaleAvatarDeckId : stage.battleFemaleAvatarDeckId;
    if (deckId <= 0) deckId = stage.battleAvatarDeckId;
    if (const BattleAvatarDeckMB* deck = GetMasterOf<BattleAvatarDeckMB>().Get(deckId))
      _enemyThumbnail->SetThumbnail(UserAvatarInfo::Create(*deck));
    _speedToggle.SetOn(LocalPrefsUtil::Battle::PlaySpeed.Get() > 1);
    OnToggleChange(_speedToggle, [this](bool isOn) {
      LocalPrefsUtil::Battle::PlaySpeed.Set(isOn ? kFastSpeed : 1.0f);
      if (_speedHold) ApplySpeed();
    });
    SetFormations(stage, mine, enemy);
  }

  void SetFormations(const BattleStageMB& stage, const std::vector<ObjeSetMI>& mine,
                     const std::vector<ObjeSetMI>& enemy) {
    _enemyNameText.SetText(stage.name());
    const auto show = [](IconItem& icon, const ObjeSetMI& set) {
      icon.SetIconImage(ObjeUtil::CreateUserObje(set), set.build);
      icon.SetNumText(Format("Lv.{0}", set.level));
    };
    _myFormationList.Show(mine, show);
    _enemyFormationList.Show(enemy, show);
  }

  void Reset() {
    for (auto& farm : _myFarms) farm->Reset();
    for (auto& farm : _enemyFarms) farm->Reset();
    _pointBar.Set("value", 0.5);
    _pointPanel.SetActive(false);
    _myTotalScoreText.SetText("");
    _enemyTotalScoreText.SetText("");
    _resultRibbon.SetActive(false);
    _closeButton.SetActive(false);
  }

  void ShowSkipButton(bool isShow) { _skipButton.SetActive(isShow); }
  void ShowChangeSpeedPanel(bool isShow) {
    _changeSpeedPanel.SetActive(isShow);
    if (isShow) return ApplySpeed();
    _speedHold.Release();
  }

  Observable<Unit> FadeInFormations() {
    _myFormationList->widget().Set("opacity", 0.0);
    _enemyFormationList->widget().Set("opacity", 0.0);
    Tween::Fade(_enemyFormationList->widget(), 1, 0.8f);
    co_await Tween::Fade(_myFormationList->widget(), 1, 0.8f).FinishedOrKilled();
    co_return {};
  }

  void SetFormationsShown() {
    _myFormationList->widget().Set("opacity", 1.0);
    _enemyFormationList->widget().Set("opacity", 1.0);
  }

  BattleFarmItem& Farm(bool isMine, int plot) { return *(isMine ? _myFarms : _enemyFarms)[plot]; }

  // The share of points, moved over `seconds`.
  Observable<Unit> ShowPoints(int mine, int theirs, double seconds) {
    _pointPanel.SetActive(true);
    const float share = ShareOf(mine, theirs);
    const auto percent = [](float value) { return Format("{0}%", static_cast<int>(value * 100 + 0.5f)); };
    _myShareText.SetText(percent(share));
    _enemyShareText.SetText(mine + theirs > 0 ? percent(1 - share) : "0%");
    if (seconds <= 0) {
      _pointBar.Set("value", static_cast<double>(share));
      co_return {};
    }
    co_await Tween::Value(_pointBar, 0.5f, share, static_cast<float>(seconds), [bar = _pointBar](float value) {
      bar.Set("value", static_cast<double>(value));
    }).FinishedOrKilled();
    co_return {};
  }

  void ShowOutcome(bool isWin, int mine, int theirs) {
    _resultRibbon.SetActive(true);
    _resultText.SetText(Text(isWin ? "[BATTLE_WIN]" : "[BATTLE_LOSE]"));
    _resultRibbon.Set("tone", isWin ? "gold" : "water");
    _myTotalScoreText.SetText(Text("[BATTLE_SCORE_POINT]", ToString(mine, "#,0")));
    _enemyTotalScoreText.SetText(Text("[BATTLE_SCORE_POINT]", ToString(theirs, "#,0")));
  }

  Observable<Unit> WaitForClose() {
    _closeButton.SetActive(true);
    co_await ButtonExtension::OnClickIntentAsObservable(_closeButton, ButtonClickIntent::OnlyOneTap).First();
    _closeButton.SetActive(false);
    co_return {};
  }

  Observable<Unit> SkipClicks() const { return _skipButton.OnClick(); }
  const Widget& effectRoot() const { return widget(); }

 private:
  void ApplySpeed() { _speedHold = Time::HoldScale(LocalPrefsUtil::Battle::PlaySpeed.Get() > 1 ? kFastSpeed : 1); }

  Child<ThumbnailIconButton> _myThumbnail{this, "myThumbnail"};
  Child<ThumbnailIconButton> _enemyThumbnail{this, "enemyThumbnail"};
  Label _myNameText{this, "myNameText"};
  Label _enemyNameText{this, "enemyNameText"};
  RecyclingList<IconItem> _myFormationList{this, "myFormationList"};
  RecyclingList<IconItem> _enemyFormationList{this, "enemyFormationList"};
  std::array<Child<BattleFarmItem>, kPlots> _myFarms{
      Child<BattleFarmItem>{this, "myFarm0"}, Child<BattleFarmItem>{this, "myFarm1"},
      Child<BattleFarmItem>{this, "myFarm2"}, Child<BattleFarmItem>{this, "myFarm3"},
      Child<BattleFarmItem>{this, "myFarm4"}};
  std::array<Child<BattleFarmItem>, kPlots> _enemyFarms{
      Child<BattleFarmItem>{this, "enemyFarm0"}, Child<BattleFarmItem>{this, "enemyFarm1"},
      Child<BattleFarmItem>{this, "enemyFarm2"}, Child<BattleFarmItem>{this, "enemyFarm3"},
      Child<BattleFarmItem>{this, "enemyFarm4"}};
  Widget _pointPanel{this, "pointPanel"};
  Widget _pointBar{this, "pointBar"};
  Label _myShareText{this, "myShareText"};
  Label _enemyShareText{this, "enemyShareText"};
  Label _myTotalScoreText{this, "myTotalScoreText"};
  Label _enemyTotalScoreText{this, "enemyTotalScoreText"};
  Widget _resultRibbon{this, "resultRibbon"};
  Label _resultText{this, "resultText"};
  Button _skipButton{this, "skipButton"};
  Button _closeButton{this, "closeButton"};
  Widget _changeSpeedPanel{this, "changeSpeedPanel"};
  Toggle _speedToggle{this, "speedToggle"};
  Hold _speedHold;
};

BattleMainEffect::BattleMainEffect() = default;
BattleMainEffect::~BattleMainEffect() { Release(); }

void BattleMainEffect::Init(int64_t battleStageId, std::vector<ObjeSetMI> objeSetList,
                            std::vector<ObjeSetMI> secretObjeSetList) {
  _stage = &GetMasterOf<BattleStageMB>().Require(battleStageId);
  _objeSetList = std::move(objeSetList);
  _secretObjeSetList = std::move(secretObjeSetList);
  _panel = UIManager::CreateContent<BattleResultPanel>(UIManager::WindowParent());
  _panel->Init(*_stage, _objeSetList, _stage->enemyObjeSetList);
  _panel->Reset();
}

Observable<Unit> BattleMainEffect::PlayObjeFadeInAnimationObservable() { return _panel->FadeInFormations(); }
Observable<Unit> BattleMainEffect::OnClickSkipButtonObservable() const { return _panel->SkipClicks(); }
void BattleMainEffect::ShowSkipButton(bool isShow) { _panel->ShowSkipButton(isShow); }
void BattleMainEffect::ShowChangeSpeedPanel(bool isShow) { _panel->ShowChangeSpeedPanel(isShow); }

Observable<Unit> BattleMainEffect::PlayShowObservable(std::vector<UserBattleCropResultInfo> myResults,
                                                      std::vector<UserBattleCropResultInfo> enemyResults) {
  const auto panel = _panel;
  PlayScreenEffect(EffectUtil::PlayBattleStartEffect);
  ShowChangeSpeedPanel(true);
  ShowSkipButton(true);
  // Planting, the player's side first.
  for (const bool isMine : {true, false}) {
    const auto& results = isMine ? myResults : enemyResults;
    for (int plot = 0; plot < std::min<int>(kPlots, std::ssize(results)); ++plot) {
      co_await Delay(kPlantInterval);
      panel->Farm(isMine, plot).ShowProgress(true, 0);
      panel->Farm(isMine, plot).Plant(_stage->seedIdList.empty() ? 0 : _stage->seedIdList.front());
      SoundManager::Sfx().Play("Sound/SE/Garden/Seed");
    }
  }
  // Growth: the longer formation sets the pace.
  const int mine = static_cast<int>(_objeSetList.size());
  const int theirs = static_cast<int>(_stage->enemyObjeSetList.size());
  const double length = std::max({2.0 * mine - 1, 2.0 * theirs, 1.0});
  std::vector<Observable<Unit>> growth;
  for (const bool isMine : {true, false}) {
    const auto& results = isMine ? myResults : enemyResults;
    for (int plot = 0; plot < std::min<int>(kPlots, std::ssize(results)); ++plot) {
      const CropMB* crop = GetMasterOf<CropMB>().Get(results[plot].cropId);
      BattleFarmItem& farm = panel->Farm(isMine, plot);
      farm.ShowProgress(true, 0);
      const double seconds = length + kGrowInterval * plot + (isMine ? 0 : 1);
      growth.push_back(Tween::Value(farm.progressBar(), 0, 1, static_cast<float>(seconds), [&farm, crop](float value) {
                         farm.ShowProgress(true, value);
                         if (value >= 1.f / 3 && crop) farm.Grow(*crop);
                       }).FinishedOrKilled());
    }
  }
  co_await WhenAll(growth);
  ShowSkipButton(false);
  ShowChangeSpeedPanel(false);
  // Harvest.
  PlayScreenEffect(EffectUtil::PlayBattleFinishEffect);
  for (const bool isMine : {true, false}) {
    const auto& results = isMine ? myResults : enemyResults;
    for (int plot = 0; plot < std::min<int>(kPlots, std::ssize(results)); ++plot) {
      panel->Farm(isMine, plot).Ripen(results[plot]);
      panel->Farm(isMine, plot).ShowProgress(false, 1);
      EffectUtil::PlayBattleGrowthCropEffect(results[plot].rarity, UIManager::EffectParent());
    }
  }
  SoundManager::Sfx().Play("Sound/SE/Garden/Harvest");
  co_await Delay(1);
  co_return {};
}

Observable<BattleResultInfo> BattleMainEffect::PlayEffectObservable(std::vector<UserBattleCropResultInfo> myResults,
                                                                    std::vector<UserBattleCropResultInfo> enemyResults,
                                                                    bool isWin, bool isSkip) {
  const auto panel = _panel;
  bool isSkipped = isSkip;
  if (isSkip) DisposeEffect();
  if (!isSkip) {
    isSkipped = co_await Merge(PlayShowObservable(myResults, enemyResults).Select([](Unit) { return false; }),
                               panel->SkipClicks().Select([](Unit) { return true; }))
                    .First();
  }
  ShowSkipButton(false);
  ShowChangeSpeedPanel(false);
  if (isSkipped) DisposeEffect();
  co_return co_await PlayEndObservable(std::move(myResults), std::move(enemyResults), isWin, isSkipped);
}

Observable<BattleResultInfo> BattleMainEffect::PlayEndObservable(std::vector<UserBattleCropResultInfo> myResults,
                                                                 std::vector<UserBattleCropResultInfo> enemyResults,
                                                                 bool isWin, bool isSkipped) {
  const auto panel = _panel;
  const int64_t stageId = _stage->id;
  panel->SetFormationsShown();
  for (const bool isMine : {true, false}) {
    const auto& results = isMine ? myResults : enemyResults;
    for (int plot = 0; plot < std::min<int>(kPlots, std::ssize(results)); ++plot) {
      panel->Farm(isMine, plot).Ripen(results[plot]);
      panel->Farm(isMine, plot).ShowProgress(false, 1);
      panel->Farm(isMine, plot).ShowScore(results[plot].point);
    }
  }
  const int mine = Total(myResults);
  const int theirs = Total(enemyResults);
  co_await panel->ShowPoints(mine, theirs, isSkipped ? 0 : kEndSeconds);
  PlayScreenEffect(isWin ? EffectUtil::PlayBattleWinEffect : EffectUtil::PlayBattleLoseEffect);
  if (!isSkipped) co_await Delay(kOutcomeWait);
  panel->ShowOutcome(isWin, mine, theirs);
  co_await panel->WaitForClose();

  const auto reward = co_await APIConnection::BattleReceiveReward(stageId);
  const auto battles = (co_await APIConnection::BattleGetUserBattleList()).userBattleList;
  BattleUtil::UpdateMaxProgressScorePrefs(battles);
  const UserBattleInfo* record = nullptr;
  for (const UserBattleInfo& battle : battles) {
    if (battle.battleStageId == stageId) record = &battle;
  }
  const bool isFirstClear = isWin && record && record->totalClearNum == 1;
  AfterBattleActionType forced = AfterBattleActionType::None;
  if (isFirstClear) {
    AchievementPackUtil::UpdateReceivableAchievementPackBadgeByBattleStageProgressScore(
        LocalPrefsUtil::Battle::MaxProgressScore.Get());
    const auto pack =
        AchievementPackUtil::GetJustReleaseAchievementPackType(AchievementPackReleaseDialogTimingType::AfterBattle);
    if (pack) {
      const auto answer = co_await AchievementPackReleaseDialogFactory::Create(
          {.achievementPackPropertyType = static_cast<int64_t>(*pack), .isShowShopButton = true});
      if (answer.resultType == AchievementPackReleaseDialogResultType::Shop) forced = AfterBattleActionType::MoveToShop;
    }
  }
  BattleResultInfo result{.actionType = forced};
  if (forced == AfterBattleActionType::None) {
    std::vector<ItemMI> items = reward.rewardItemList;
    for (const ItemMI& item : reward.fastReachRewardItemList) items.push_back(item);
    BattleResultDialogRequest request;
    request.userItemList = ItemUtil::CreateUserItemInfo(items);
    request.isWin = isWin;
    request.challengedNum = reward.dailyChallengeNum;
    request.vipLevel =
        ApplicationContext::UserData().userDetail ? ApplicationContext::UserData().userDetail->vipLevel : 0;
    request.battleStageId = stageId;
    request.userBattleList = battles;
    request.objeSetList = _objeSetList;
    request.secretObjeSetList = _secretObjeSetList;
    result = (co_await BattleResultDialogFactory::Create(std::move(request))).battleResult;
  }
  PropertyManager::SetPropertyGroup(PropertyGroupType::None);
  co_return result;
}

Observable<Unit> BattleMainEffect::ChangeStageObservable(int64_t battleStageId) {
  _stage = &GetMasterOf<BattleStageMB>().Require(battleStageId);
  _panel->SetFormations(*_stage, _objeSetList, _stage->enemyObjeSetList);
  _panel->SetFormationsShown();
  _panel->Reset();
  co_return {};
}

void BattleMainEffect::DisposeEffect() {
  for (Subscription& effect : _effects) effect.Dispose();
  _effects.clear();
  UIManager::EffectParent().DestroyChildren();
}

void BattleMainEffect::PlayScreenEffect(Subscription (*play)(const SceneObject&)) {
  DisposeEffect();
  _effects.push_back(play(UIManager::EffectParent()));
}

void BattleMainEffect::Release() {
  DisposeEffect();
  if (!_panel) return;
  _panel->ShowChangeSpeedPanel(false);
  _panel->widget().Destroy();
  _panel.reset();
}

}  // namespace velmora
