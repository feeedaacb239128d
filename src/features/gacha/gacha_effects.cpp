/*
 * Plays the two halves of a draw's show: GachaAnimationFx picks a tree at random, weighted by
 * grade, and plays it to its end, and GachaRewardFx then reveals the reward slots. Icons are set
 * before the slots are shown, and a lone reward uses a slot of its own instead of the list. Trees
 * and circle lights are switched on without clearing earlier ones, so HideEffect has to run
 * between draws; ResetRewardItem does the same for icons and stars.
 */
#include "features/gacha/gacha_effects.h"

#include <array>
#include <map>

#include "base/format.h"
#include "base/observable_ops.h"
#include "base/random.h"
#include "platform/skeleton/skeleton_animation.h"
#include "rules/item.h"
#include "services/core/sound/sound_manager.h"
#include "services/core/vibration/vibration.h"

namespace velmora {
namespace {

// Chances in percent by tree index, one row for each grade; every row sums to 100. Grade 2 gets
// tree 0 for 20, tree 1 for 50 and tree 2 for 30 of 100 rolls.
const std::map<int, std::vector<int>> GRADE_RATE_VALUE_LIST_DICTIONARY = {
    {1, {90, 10, 0, 0}},
    {2, {20, 50, 30, 0}},
    {3, {0, 0, 0, 100}},
};

// The part of the tree's space, in picture units and y up, that fills its view.
const Rect kTreeView{-260, -40, 520, 520};

bool IsLarge(const UserItemInfo& item) {
  return item.itemType() == ItemType::AvatarEquipment || item.itemType() == ItemType::Obje;
}

// Grades count from 1: grade 2 lights marks[1], while 0 or a grade beyond the list leaves all
// marks off.
void ShowMark(const std::vector<Widget>& marks, int grade) {
  for (const Widget& mark : marks) mark.SetActive(false);
  if (grade > 0 && grade <= std::ssize(marks)) marks[grade - 1].SetActive(true);
}

}  // namespace

std::vector<int> GachaAnimationFx::GetRateValueList(int grade) {
  const auto found = GRADE_RATE_VALUE_LIST_DICTIONARY.find(grade);
  return found == GRADE_RATE_VALUE_LIST_DICTIONARY.end() ? std::vector<int>{} : found->second;
}

// Takes the rates off the roll until it falls below zero. For grade 2 a roll of 65 becomes 45 and
// then -5, which gives index 1. A rate of 0 can't be hit by a roll of 0 or more, and an unknown
// grade has no rates and gives 0.
int GachaAnimationFx::GetEffectIndex(int grade, int roll) {
  const std::vector<int> rates = GetRateValueList(grade);
  for (int index = 0; index < std::ssize(rates); ++index) {
    roll -= rates[index];
    if (roll < 0) return index;
  }
  return 0;
}

int GachaAnimationFx::GetEffectIndex(int grade) { return GetEffectIndex(grade, Random::Range(0, 100)); }

// Loads a tree on first use and keeps it, so trees that are not picked are not loaded. Null means
// an index out of range or data that didn't load; a failed load is tried again at the next call.
SkeletonAnimation* GachaAnimationFx::TreeAt(int index) {
  if (index < 0 || index >= std::ssize(_spineTreeList)) return nullptr;
  _trees.resize(_spineTreeList.size());
  if (!_trees[index]) {
    const auto data = SkeletonData::Load(Format("Effect/Gacha/Tree/{0}", index));
    if (data) _trees[index] = _spineTreeList[index].Add<SkeletonAnimation>(data, kTreeView);
  }
  return _trees[index].get();
}

Observable<Unit> GachaAnimationFx::PlayAnimationObservable(int grade) {
  const int index = GetEffectIndex(grade);
  if (index < std::ssize(_treePanelList)) _treePanelList[index].SetActive(true);
  SoundManager::Sfx().ForcePlay(index == VERY_RARE_INDEX ? "Sound/SE/Garden/GachaSE2" : "Sound/SE/Garden/GachaSE1",
                                true);
  if (index < std::ssize(_spineTreeList)) _spineTreeList[index].SetActive(true);
  SkeletonAnimation* tree = TreeAt(index);
  const auto entry = tree ? tree->state().SetAnimation(1, ANIMATION_NAME, false) : nullptr;
  // Without a tree or a track there is nothing to wait for, so the draw goes on to the rewards at
  // once.
  if (!entry) co_return {};
  entry->mixDuration = 0;
  // The callback is stored in the entry itself, so a shared pointer in it would form a cycle; the
  // local entry keeps the track alive during the wait.
  const std::weak_ptr<TrackEntry> playing = entry;
  co_await Observable<Unit>::Create([playing](Observer<Unit> observer) {
    if (const auto entry = playing.lock()) {
      entry->onComplete = [playing, observer] {
        if (const auto entry = playing.lock()) entry->onComplete = nullptr;
        observer.Finish();
      };
    }
  });
  co_return {};
}

void GachaAnimationFx::SetCircleLight(int grade) const {
  if (grade > 0 && grade <= std::ssize(_circleLightPanelList)) _circleLightPanelList[grade - 1].SetActive(true);
}

void GachaAnimationFx::HideEffect() const {
  for (const auto* list : {&_circleLightPanelList, &_treePanelList, &_spineTreeList}) {
    for (const Widget& part : *list) part.SetActive(false);
  }
}

void GachaRewardItem::SetIconImage(const UserItemInfo& userItem, bool isSingle) {
  if (isSingle) {
    const float size = IsLarge(userItem) ? LARGE_ICON_SIZE : SMALL_ICON_SIZE;
    for (const Widget& rect : _iconImageRectList) rect.SetSize({size, size});
  }
  _addIconItem->SetIcon(userItem, true);
  _alphaIconItem->SetIcon(userItem, true);
}

void GachaRewardItem::SetIconImage(std::string_view address) {
  _addIconItem->SetIconImage(address);
  _alphaIconItem->SetIconImage(address);
  _addIconItem->SetNumText("");
}

void GachaRewardItem::SetStarPanel(int grade) const { ShowMark(_starList, grade); }

std::vector<std::shared_ptr<GachaRewardItem>> GachaRewardFx::Slots() const {
  std::vector<std::shared_ptr<GachaRewardItem>> slots;
  for (const Widget& slot : widget().FindAll("gachaRewardItem")) slots.push_back(slot.Add<GachaRewardItem>());
  return slots;
}

void GachaRewardFx::SetRewardItem(const std::vector<UserItemPtr>& rewardItemList) {
  const auto fill = [](GachaRewardItem& slot, const UserItemInfo& item, bool isSingle) {
    slot.SetIconImage(item, isSingle);
    if (IsLarge(item)) {
      slot.SetNumText("");
    } else {
      slot.SetNum(item.num);
    }
  };
  if (rewardItemList.size() == 1) return fill(*_singleGachaRewardItem, *rewardItemList.front(), true);
  // Rewards beyond the slots are not shown, and slots beyond the rewards keep what they had: 12
  // rewards in 10 slots fill 10.
  for (int n = 0; n < std::min(SlotCount(), static_cast<int>(rewardItemList.size())); ++n) {
    fill(*_gachaRewardItemList[n], *rewardItemList[n], false);
  }
}

void GachaRewardFx::SetStarPanel(const std::vector<UserItemPtr>& rewardItemList) {
  if (rewardItemList.size() == 1) return _singleGachaRewardItem->SetStarPanel(ItemUtil::GetGrade(rewardItemList));
  for (int n = 0; n < std::min(SlotCount(), static_cast<int>(rewardItemList.size())); ++n) {
    _gachaRewardItemList[n]->SetStarPanel(ItemUtil::GetGrade(*rewardItemList[n]));
  }
}

Observable<Unit> GachaRewardFx::ShowRewardItemObservable(bool isSingle, float intervalTime) {
  _singleGachaRewardItem->widget().SetActive(false);
  for (const auto& slot : _gachaRewardItemList) slot->widget().SetActive(false);
  if (isSingle) {
    _singleGachaRewardItem->widget().SetActive(true);
    VibrationManager::Vibrate(VibrationConfig::gachaDraw1);
    co_return {};
  }
  // One timer for each slot, all started at once.
  std::vector<Observable<Unit>> timers;
  for (int n = 0; n < SlotCount(); ++n) {
    // Slot n appears after n intervals, so slot 3 at an interval of 0.2 comes at 0.6, and WhenAll
    // ends with the last slot.
    timers.push_back(Delay(intervalTime * n).Do([slot = _gachaRewardItemList[n]] {
      slot->widget().SetActive(true);
      VibrationManager::Vibrate(VibrationConfig::gachaDraw10);
    }));
  }
  co_await WhenAll(timers);
  co_return {};
}

// Needs SetEmptySprite to have been called first. Grade 0 turns all stars off through ShowMark.
void GachaRewardFx::ResetRewardItem() {
  _singleGachaRewardItem->SetIconImage(_emptySprite);
  _singleGachaRewardItem->SetStarPanel(0);
  for (const auto& slot : _gachaRewardItemList) {
    slot->SetIconImage(_emptySprite);
    slot->SetStarPanel(0);
  }
}

}  // namespace velmora
