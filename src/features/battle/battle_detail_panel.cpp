/*
 * Shows one battle stage with its rewards, enemies and prices, and starts or skips it through the
 * callbacks given to Init. Refresh picks the stage and fills the lists; SetInfoPanel then stores
 * cost, limit, orbs and skip price in members. Start and PassSkipChecks judge by those stored
 * figures, so the player is held to what the panel shows.
 */
#include "features/battle/battle_detail_panel.h"

#include "base/format.h"
#include "master/master_record.h"
#include "master/tables/obje.h"
#include "prefs/battle.h"
#include "rules/battle.h"
#include "rules/item.h"
#include "rules/obje_power.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "server/context/user_cache.h"
#include "services/util/extensions/button_extension.h"

namespace velmora {

namespace {

const std::vector<UserBattleInfo>& Battles() { return ApplicationContext::UserCache().userBattle.GetCacheList(); }

}  // namespace

std::vector<int64_t> BattleDetailPanel::GetSelectedUserObjeIdList(const BattleAreaMB& area) {
  return LocalPrefsUtil::Battle::GetSelectedUserObjeIdList(area.maxSetObjeNum);
}

// Goes from each selected user record to its master id, to the secret row based on that id, and
// back to the user's record of that secret. If record 7 is of obje 30 and secret 130 is based on
// 30, the id of the user's record for 130 is added. A miss at any step skips the entry, so the
// result can be shorter and its positions do not match the input.
std::vector<int64_t> BattleDetailPanel::GetSelectedSecretObjeIdList(
    const std::vector<int64_t>& selectedUserObjeIdList) {
  const auto& objes = ApplicationContext::UserData().userObjeList;
  std::vector<int64_t> secrets;
  for (const int64_t userObjeId : selectedUserObjeIdList) {
    const auto owned = std::ranges::find(objes, userObjeId, &UserObjeInfo::id);
    if (owned == objes.end()) continue;
    const ObjeMB* secret =
        GetMasterOf<ObjeMB>().Find([&](const ObjeMB& row) { return row.isSecret && row.baseObjeId == owned->objeId; });
    if (!secret) continue;
    const auto held = std::ranges::find(objes, secret->id, &UserObjeInfo::objeId);
    // A record without a positive id does not count as held.
    if (held != objes.end() && held->id > 0) secrets.push_back(held->id);
  }
  return secrets;
}

// Must run before the buttons can do anything. The challenge count is fixed here and no other
// method changes it, so a new count needs another Init.
void BattleDetailPanel::Init(std::function<void()> onClickOK, int challengedNum, std::function<void(int)> onClickSkip) {
  _onClickOK = std::move(onClickOK);
  _onClickSkip = std::move(onClickSkip);
  _challengedNum = challengedNum;
  OnTap(_battleStartButton, [this] { return Start(); });
  OnTap(_battleSkipButton, [this] { return SkipBattle(); });
  ButtonExtension::OnClickAndHoldAsObservable(_plusButton)
      .Subscribe([this](ButtonTapType) { StepSkipTimes(1); })
      .AddTo(bindings());
  ButtonExtension::OnClickAndHoldAsObservable(_minusButton)
      .Subscribe([this](ButtonTapType) { StepSkipTimes(-1); })
      .AddTo(bindings());
}

void BattleDetailPanel::Refresh(int64_t battleStageId) {
  // An unknown id leaves _battleStage null and the old drawing in place. The other methods check
  // for null, so starting and skipping then work with no stage.
  _battleStage = GetMasterOf<BattleStageMB>().Get(battleStageId);
  if (!_battleStage) return;
  const BattleStageMB& stage = *_battleStage;
  _rewardItemInfiniteScroll.Show(stage.rewardItemList, [](SmallIconItem& icon, const RateFRewardItemMI& reward) {
    icon.SetIcon(static_cast<const ItemMI&>(reward), true);
    icon.SetNum(reward.num);
  });
  const bool isCleared = BattleUtil::GetIsBattleStageCleared(Battles(), stage.id);
  _firstRewardItemInfiniteScroll.Show(stage.firstRewardItemList,
                                      [isCleared](BattleRewardIconItem& icon, const ItemMI& reward) {
                                        icon.SetIcon(reward, true);
                                        icon.SetNum(reward.num);
                                        icon.ShowClearImage(isCleared);
                                      });
  _enemyInfiniteScroll.Show(stage.enemyObjeSetList,
                            [secrets = stage.enemySecretObjeSetList](BattleObjeIconItem& card, const ObjeSetMI& obje) {
                              card.ShowEnemy(obje, secrets);
                            });
  _seedIconItemList.Show(stage.seedIdList, [](SmallIconItem& icon, int64_t seedId) {
    icon.SetIconImage(IconItemType::Seed, seedId);
    icon.SetNumText("");
  });

  const BattleAreaMB& area = GetMasterOf<BattleAreaMB>().Require(stage.battleAreaId);
  const auto selected = GetSelectedUserObjeIdList(area);
  const auto& data = ApplicationContext::UserData();
  _myTotalPowerText.SetText(ToString(
      ObjeUtil::CalculateFormationTotalPower(ObjeUtil::CreateObjeSetMI(data, selected),
                                             ObjeUtil::CreateObjeSetMI(data, GetSelectedSecretObjeIdList(selected))),
      "#,0"));
  _stageNameText.SetText(stage.name());
  // Goes before SetInfoPanel, which works out the skip price and the grey-outs from this number.
  // The other way round, they would follow the count chosen for the previous stage.
  SetSkipTimesNum(kInitialSkipTimesNum);
  _avatarIconItem->SetIconImage(IconItemType::Battle, stage.battleAreaId);
  _avatarIconItem->SetNumText("");
  SetInfoPanel();
  _enemyTotalPowerText.SetText(ToString(stage.totalGP, "#,0"));
}

// Computed anew on each call; without a stage it gives zeros.
BattleCosts::StartCheck BattleDetailPanel::Check() const {
  return _battleStage ? BattleCosts::ForStage(Battles(), _battleStage->id, _challengedNum) : BattleCosts::StartCheck{};
}

void BattleDetailPanel::SetInfoPanel() {
  if (!_battleStage) return;
  const BattleCosts::StartCheck check = Check();
  _battlePurchaseLimitNum = check.limit;
  _costNum = check.cost;
  _orbNum = BattleCosts::UserOrbs();
  _skipCostNum = BattleUtil::CalculateSkipPrice(_challengedNum, _battleTimesNum);
  _battleStartButtonGrayOutPanel.SetActive(BattleCosts::IsStartCovered(check));
  // Needs the limit stored above, from which it takes the battles left.
  RefreshSkipAndChangeNumGrayOutPanel();
  _challengedNumText.SetText(Format("{0}/{1}", _challengedNum, _battlePurchaseLimitNum));
  _costNumText.SetText(std::to_string(_costNum));
  _skipCostNumText.SetText(ToString(_skipCostNum, "#,0"));
}

bool BattleDetailPanel::IsCleared() const {
  return _battleStage && BattleUtil::GetIsBattleStageCleared(Battles(), _battleStage->id);
}

void BattleDetailPanel::RefreshSkipAndChangeNumGrayOutPanel() {
  const bool isCleared = IsCleared();
  // With a limit of 10 and 7 challenges made, 3 are left, so plus greys out at 3 skips and minus
  // at 1.
  const int rest = _battlePurchaseLimitNum - _challengedNum;
  const bool isAtLimit = _challengedNum >= _battlePurchaseLimitNum;
  // At the limit the skip button stays open while a higher VIP level would raise it, so that a tap
  // can offer that shop.
  _battleSkipButtonGrayOutPanel.SetActive(!isCleared ||
                                          (isAtLimit && !BattleUtil::IsHigherLimitReachable(BattleCosts::VipLevel())));
  _plusButtonGrayOutPanel.SetActive(!isCleared || _battleTimesNum >= rest);
  _minusButtonGrayOutPanel.SetActive(!isCleared || _battleTimesNum < 2);
  _challengedNumPanel.SetActive(_battleStage && !BattleUtil::GetIsFreeCost(Battles(), _battleStage->id));
}

// The price depends on the number of skips, so both are always set together here.
void BattleDetailPanel::SetSkipTimesNum(int num) {
  _battleTimesNum = num;
  _skipTimesNumText.SetText(ToString(num, "#,0"));
  _skipCostNum = BattleUtil::CalculateSkipPrice(_challengedNum, _battleTimesNum);
  _skipCostNumText.SetText(ToString(_skipCostNum, "#,0"));
}

// Keeps the number between 1 and the battles left. The buttons also fire while held down, so the
// bounds are checked at each step.
void BattleDetailPanel::StepSkipTimes(int step) {
  const int next = _battleTimesNum + step;
  if (step > 0 && _battleTimesNum >= _battlePurchaseLimitNum - _challengedNum) return;
  if (step < 0 && _battleTimesNum <= 1) return;
  SetSkipTimesNum(next);
  RefreshSkipAndChangeNumGrayOutPanel();
}

Observable<Unit> BattleDetailPanel::Start() {
  BattleCosts::StartCheck check = Check();
  // Puts back the cost on show, so that the price in the question is the one the player saw.
  check.cost = _costNum;
  if (!co_await BattleCosts::PassStartChecks(check, _orbNum)) co_return {};
  if (_onClickOK) _onClickOK();
  co_return {};
}

// Differs from the start checks in two ways: a free stage does not get past the limit, and the
// question is put even when the price is 0, with a text that names no price.
Observable<bool> BattleDetailPanel::PassSkipChecks() {
  // The orbs as last counted: the panel counts again when its dialog comes back from the shop.
  if (_orbNum < _skipCostNum) co_return co_await BattleCosts::OfferOrbShop();
  if (_challengedNum >= _battlePurchaseLimitNum) co_return co_await BattleCosts::OfferVipShop();
  co_return co_await BattleCosts::ConfirmBattleExecute(
      _skipCostNum < 1 ? Text("[BATTLE_SKIP_CONFIRM_CONTENT_1]")
                       : Text("[BATTLE_SKIP_CONFIRM_CONTENT_2]", ToString(_skipCostNum, "#,0")));
}

Observable<Unit> BattleDetailPanel::SkipBattle() {
  // Only a stage already cleared can be skipped; otherwise the tap ends here without a message.
  if (!IsCleared()) co_return {};
  if (!co_await PassSkipChecks()) co_return {};
  // Hands over the number of skips; carrying them out is the callback's part.
  if (_onClickSkip) _onClickSkip(_battleTimesNum);
  co_return {};
}

}  // namespace velmora
