// What plays the result of a draw: a tree that grows, picked by chance by the best grade drawn, with the light of that
// grade, and then the rewards, one large or a grid of them appearing one after another.
#pragma once

#include <memory>
#include <vector>

#include "records/user/item.h"
#include "ui/cells/icon_item.h"
#include "ui/framework/ui_script.h"

namespace velmora {

class SkeletonAnimation;

class GachaAnimationFx : public UIScript {
 public:
  static constexpr auto kTemplate = "gacha_animation_fx";
  static constexpr auto ANIMATION_NAME = "animation";
  static constexpr int VERY_RARE_INDEX = 3;

  // Plays when subscribed, and emits once when the tree has grown. Unsubscribing leaves the tree growing.
  Observable<Unit> PlayAnimationObservable(int grade);
  // The tree's chances, in percent, for each grade; none for a grade without them.
  static std::vector<int> GetRateValueList(int grade);
  // `roll` lies from 0 to 99; by default it is drawn.
  static int GetEffectIndex(int grade, int roll);
  static int GetEffectIndex(int grade);

  void SetCircleLight(int grade) const;
  void HideEffect() const;

 private:
  SkeletonAnimation* TreeAt(int index);

  std::vector<Widget> _circleLightPanelList = All<Widget>(this, "circleLightPanel");
  std::vector<Widget> _treePanelList = All<Widget>(this, "treePanel");
  std::vector<Widget> _spineTreeList = All<Widget>(this, "spineTree");
  std::vector<std::shared_ptr<SkeletonAnimation>> _trees;
};

// One slot of the rewards.
class GachaRewardItem : public WidgetScript {
 public:
  static constexpr float LARGE_ICON_SIZE = 512, SMALL_ICON_SIZE = 256;

  void SetIconImage(const UserItemInfo& userItem, bool isSingle);
  void SetIconImage(std::string_view address);
  void SetNum(int num) { _addIconItem->SetNum(num); }
  void SetNumText(std::string_view text) { _addIconItem->SetNumText(text); }
  void SetStarPanel(int grade) const;

 private:
  Child<IconItem> _addIconItem{this, "addIconItem"};
  Child<IconItem> _alphaIconItem{this, "alphaIconItem"};
  std::vector<Widget> _iconImageRectList = All<Widget>(this, "iconImageRect");
  std::vector<Widget> _starList = All<Widget>(this, "star");
};

class GachaRewardFx : public UIScript {
 public:
  static constexpr auto kTemplate = "gacha_reward_fx";

  void SetRewardItem(const std::vector<UserItemPtr>& rewardItemList);
  void SetStarPanel(const std::vector<UserItemPtr>& rewardItemList);
  // Completes when the last slot has appeared: slot n after `intervalTime` times n seconds.
  Observable<Unit> ShowRewardItemObservable(bool isSingle, float intervalTime);
  void ResetRewardItem();
  void SetEmptySprite(std::string address) { _emptySprite = std::move(address); }

  int SlotCount() const { return static_cast<int>(_gachaRewardItemList.size()); }

 private:
  std::vector<std::shared_ptr<GachaRewardItem>> _gachaRewardItemList = Slots();
  Child<GachaRewardItem> _singleGachaRewardItem{this, "singleGachaRewardItem"};
  std::string _emptySprite;

  std::vector<std::shared_ptr<GachaRewardItem>> Slots() const;
};

}  // namespace velmora
