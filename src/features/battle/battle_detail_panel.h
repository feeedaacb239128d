// One battle stage in detail, with the two ways of spending a battle: starting it and skipping it. Part of the stage
// selection and of the next-stage dialog, which pass what a start and a skip do.
#pragma once

#include <functional>
#include <vector>

#include "features/battle/battle_costs.h"
#include "features/battle/cells/battle_obje_icon_item.h"
#include "master/tables/battle.h"
#include "ui/cells/generic_item.h"
#include "ui/cells/icon_item.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

// A first-clear reward, ticked once the stage is cleared.
class BattleRewardIconItem : public SmallIconItem {
 public:
  static constexpr auto kTemplate = "battle_reward_icon_item";

  void ShowClearImage(bool isShow) { _clearImage.SetActive(isShow); }

 private:
  Widget _clearImage{this, "clearImage", Presence::Optional};
};

class BattleDetailPanel : public GenericItemUIScript {
 public:
  static constexpr int kInitialSkipTimesNum = 1;

  void Init(std::function<void()> onClickOK, int challengedNum, std::function<void(int)> onClickSkip);
  void Refresh(int64_t battleStageId);
  // Costs, the count and the covers, as fresh as the user data; call it again when the dialog is back on top.
  void SetInfoPanel();
  int64_t battleStageId() const { return _battleStage ? _battleStage->id : 0; }

  // What the player keeps in a formation of the area's size, and the owned secrets of those objes.
  static std::vector<int64_t> GetSelectedUserObjeIdList(const BattleAreaMB& area);
  static std::vector<int64_t> GetSelectedSecretObjeIdList(const std::vector<int64_t>& selectedUserObjeIdList);

 private:
  Observable<Unit> Start();
  Observable<Unit> SkipBattle();
  Observable<bool> PassSkipChecks();
  void StepSkipTimes(int step);
  void SetSkipTimesNum(int num);
  void RefreshSkipAndChangeNumGrayOutPanel();
  bool IsCleared() const;
  BattleCosts::StartCheck Check() const;

  Child<IconItem> _avatarIconItem{this, "avatarIconItem"};
  Label _stageNameText{this, "stageNameText"};
  Label _myTotalPowerText{this, "myTotalPowerText", Presence::Optional};
  Label _enemyTotalPowerText{this, "enemyTotalPowerText"};
  RecyclingList<SmallIconItem> _seedIconItemList{this, "seedIconItemList"};
  RecyclingList<BattleObjeIconItem> _enemyInfiniteScroll{this, "enemyInfiniteScroll", Presence::Optional};
  RecyclingList<SmallIconItem> _rewardItemInfiniteScroll{this, "rewardItemInfiniteScroll"};
  RecyclingList<BattleRewardIconItem> _firstRewardItemInfiniteScroll{this, "firstRewardItemInfiniteScroll"};
  Button _battleStartButton{this, "battleStartButton"};
  Button _battleSkipButton{this, "battleSkipButton"};
  Button _plusButton{this, "plusButton"};
  Button _minusButton{this, "minusButton"};
  Widget _battleStartButtonGrayOutPanel{this, "battleStartButtonGrayOutPanel"};
  Widget _battleSkipButtonGrayOutPanel{this, "battleSkipButtonGrayOutPanel"};
  Widget _plusButtonGrayOutPanel{this, "plusButtonGrayOutPanel"};
  Widget _minusButtonGrayOutPanel{this, "minusButtonGrayOutPanel"};
  Widget _challengedNumPanel{this, "challengedNumPanel"};
  Label _skipTimesNumText{this, "skipTimesNumText"};
  Label _challengedNumText{this, "challengedNumText"};
  Label _costNumText{this, "costNumText"};
  Label _skipCostNumText{this, "skipCostNumText"};

  std::function<void()> _onClickOK;
  std::function<void(int)> _onClickSkip;
  const BattleStageMB* _battleStage = nullptr;
  int _challengedNum = 0;
  int _battleTimesNum = kInitialSkipTimesNum;
  int _skipCostNum = 0;
  int _orbNum = 0;
  int _costNum = 0;
  int _battlePurchaseLimitNum = 0;
};

}  // namespace velmora
