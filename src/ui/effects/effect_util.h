// How each game event is made felt: a visual effect on a parent, with its sound and its vibration.
//
// A parent is an object of the world or a widget; the effect plays on its centre and ends with it.
#pragma once

#include <string>

#include "base/observable.h"
#include "master/enums/item.h"
#include "master/enums/progress.h"
#include "platform/scene/scene_object.h"

namespace velmora {

class Widget;

namespace EffectUtil {

inline constexpr float kEffectSeconds = 10;

// Places an effect of effect_catalog.cpp and removes it after the time, unless the subscription is disposed first. An
// unknown name is only logged.
Subscription PlayEffect(std::string_view name, const SceneObject& parent, float animationTime = kEffectSeconds);

void PlayExpUpEffect(const SceneObject& parent);
void PlayLevelUpEffect(const SceneObject& parent);
void PlayRankUpEffect(const SceneObject& parent);
// Blocks taps until it emits.
Observable<Unit> PlayGradeUpEffectObservable(SceneObject parent, int grade);
void PlayBuildUpEffect(const SceneObject& parent);

void PlayPlantSeedEffect(const SceneObject& parent, bool hasVibration);
void PlaySprinkleWaterEffect(const SceneObject& parent);
void PlayUseFertilizerEffect(const SceneObject& parent);
void PlayGrowthCropEffect(const SceneObject& parent, bool isStopCurrentSfx);
void PlayHarvestCropEffect(const SceneObject& parent, bool isGarden);
void PlaySetFeedEffect(const SceneObject& parent);

void PlayAreaCompletedEffect(const SceneObject& parent);
void PlayTaskClearedEffect(const SceneObject& parent);
void PlayWhiteOutEffect(const SceneObject& parent);
void PlayOfferCongraturation(const SceneObject& parent);
void PlayCalendarEvent(const SceneObject& parent);
void PlayLoveHouseLevelUp(const SceneObject& parent);
void PlayLoveHouseExpUp(const SceneObject& parent);

Subscription PlayBattleStartEffect(const SceneObject& parent);
Subscription PlayBattleFinishEffect(const SceneObject& parent);
Subscription PlayBattleWinEffect(const SceneObject& parent);
Subscription PlayBattleLoseEffect(const SceneObject& parent);
Subscription PlayBattleGrowthCropEffect(QualityType quality, const SceneObject& parent);
void PlayBattleGrowthCropEffect(RarityType rarity, const SceneObject& parent);
void PlayBattleObjeEffect(const SceneObject& parent, int build);

void PlayFashionContestVSEffect(const SceneObject& parent);
void PlayFashionContestReceiveRewardEffect(const Widget& parent, const std::string& text);
// These emit once they have played.
Observable<Unit> PlayPicturebookCompleteEffectObservable(SceneObject parent);
Observable<Unit> PlayGetNewItemEffectObservable(PicturebookCategoryType category, int64_t targetId);
Observable<Unit> PlayGetNewPetEffectObservable(int64_t petId);

// The emblem with a lasting glitter, behind the parent's other children. A size of 0 is the picture's own.
void PlayEmblemEffect(const Widget& parent, const std::string& emblemImage, float width = 0, float height = 0);

}  // namespace EffectUtil

}  // namespace velmora
