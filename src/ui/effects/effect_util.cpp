/*
 * Turns game events into an effect from the catalogue, a sound and, for some, a vibration.
 * Functions with a sound mostly go through Play, which takes these from a Cue and ends in
 * PlayEffect; the silent ones call PlayEffect directly. PlayEffect places the effect and sets a
 * timer that removes it again. The functions returning an Observable<Unit> are for flows that must
 * wait, either for a fixed time or for a tap on a panel that they create and destroy themselves.
 */
#include "ui/effects/effect_util.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "platform/tween/tween.h"
#include "platform/ui/controls.h"
#include "services/core/sound/sound_manager.h"
#include "services/core/vibration/vibration.h"
#include "ui/effects/effect_catalog.h"
#include "ui/effects/emblem_fx.h"
#include "ui/effects/new_item_get_panel.h"
#include "ui/framework/layers.h"
#include "ui/framework/overlays.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_script.h"
#include "ui/toast/toast_manager.h"

namespace velmora::EffectUtil {
namespace {

using namespace VibrationConfig;

constexpr float kGradeUpSeconds = 5;
constexpr float kPicturebookCompleteSeconds = 3.5f;
// Where the content keeps an effect of a name, as the log names one that is missing.
constexpr std::string_view kEffectFolder = "Assets/Contents/VelmoraResources/Effect/Prefab/";
constexpr std::string_view kEffectExtension = ".prefab";

// What goes with an effect besides its looks. The callers fill it by position, so the order of the
// fields matters; what they leave out means no vibration, and a sound that stops the current one.
struct Cue {
  const char* sound = "";
  VibrationConfigItem vibration = {};
  bool isStopCurrentSfx = true;
};

// Sound and vibration come first and do not depend on the effect: with an unknown name or an empty
// parent they still play, and only the visual is missing. A Cue without a sound would still ask
// for one, so silent effects must not come through here.
Subscription Play(std::string_view name, const SceneObject& parent, const Cue& cue) {
  SoundManager::Sfx().ForcePlay(Format("Sound/SE/{0}", cue.sound), cue.isStopCurrentSfx);
  if (cue.vibration.androidTime > 0) VibrationManager::Vibrate(cue.vibration);
  return PlayEffect(name, parent);
}

// Only the grades of a crop have growth effects; any other value names none, which is logged as missing.
std::string GrowthEffectName(QualityType quality) {
  return quality <= QualityType::SS ? Format("BattleGrowthFxQuality{0}", quality) : "";
}
std::string GrowthEffectName(RarityType rarity) {
  return RarityType::N <= rarity && rarity <= RarityType::UR ? Format("BattleGrowthFxRarity{0}", rarity) : "";
}

// The function is taken by value because the coroutine has to keep it in its own frame until the
// panel is ready and the wait is over.
Observable<Unit> PlayOnNewItemPanel(std::function<Observable<Unit>(NewItemGetPanel&)> play) {
  const auto panel = UIManager::CreateContent<NewItemGetPanel>(UIManager::ToastParent());
  // Also when the flow is unwound: the panel covers the screen.
  Lifetime shown;
  // Runs when the coroutine's frame goes, whether by the return below or by being abandoned while
  // it waits for the tap.
  shown.Add([widget = panel->widget()] { widget.Destroy(); });
  // Behind the toasts, which go on showing over it.
  panel->widget().SendToBack();
  // Awaiting here, not returning the inner observable, keeps `shown` and the panel alive until OK
  // is tapped.
  co_return co_await play(*panel);
}

}  // namespace

// The time is not derived from the showers or the caption, so one that is too short cuts them off.
Subscription PlayEffect(std::string_view name, const SceneObject& parent, float animationTime) {
  const SceneObject effect = EffectCatalog::Place(name, parent);
  if (!effect) {
    Log(Format("Not found effect. address:{0}{1}{2}", kEffectFolder, name, kEffectExtension));
    return {};
  }
  // Tied to the effect's own lifetime: if the parent takes the effect with it earlier, the timer
  // goes too and does not fire on a destroyed object.
  return Delay(animationTime).Subscribe([effect] { effect.Destroy(); }).AddTo(effect.lifetime());
}

void PlayExpUpEffect(const SceneObject& parent) { Play("ExpUpFx", parent, {"Garden/ExpUp"}); }
void PlayLevelUpEffect(const SceneObject& parent) { Play("LevelUpFx", parent, {"Garden/LevelUp", objeLevelUp}); }
void PlayRankUpEffect(const SceneObject& parent) { Play("RankUpFx", parent, {"Garden/RankUp", objeRankUp}); }
void PlayBuildUpEffect(const SceneObject& parent) { Play("BuildUpFx", parent, {"Garden/BuildUp", objeBuildUp}); }

Observable<Unit> PlayGradeUpEffectObservable(SceneObject parent, int grade) {
  // Held in the coroutine's frame, so taps are released when the flow ends or is dropped.
  const Hold blocker = UIManager::ShowTapBlocker();
  Play("GradeUpFx", parent, {"Garden/GradeUp", objeGradeUp});
  // A second effect on the same parent, with as many stars as the grade. The catalogue has 1 to 6;
  // any other grade is logged and leaves only the fireworks and the caption.
  PlayEffect(Format("GradeUpFxStar{0}", grade), parent);
  co_await Delay(kGradeUpSeconds);
  co_return {};
}

void PlayPlantSeedEffect(const SceneObject& parent, bool hasVibration) {
  // An item without an Android time makes Play skip the vibration, while the sound and the seeds
  // stay the same.
  Play("SeedFx", parent, {"Garden/Seed", hasVibration ? plantSeed : VibrationConfigItem()});
}
void PlaySprinkleWaterEffect(const SceneObject& parent) { Play("WaterFx", parent, {"Garden/Water", sprinkleWater}); }
void PlayUseFertilizerEffect(const SceneObject& parent) {
  Play("FertilizerFx", parent, {"Garden/Fertilizer", useFertilizer});
}
void PlayGrowthCropEffect(const SceneObject& parent, bool isStopCurrentSfx) {
  Play("GrowthFx", parent, {"Garden/GrowUp", {}, isStopCurrentSfx});
}
void PlayHarvestCropEffect(const SceneObject& parent, bool isGarden) {
  Play("HarvestFx", parent, {"Garden/Harvest", isGarden ? harvestCrop : battleHarvestCrop, false});
}
// No sound and no vibration belong to this one, hence PlayEffect and not Play.
void PlaySetFeedEffect(const SceneObject& parent) { PlayEffect("FeedFx", parent); }

void PlayAreaCompletedEffect(const SceneObject& parent) {
  Play("AreaCompletedFx", parent, {"Garden/AreaClear", areaComplete});
}
void PlayTaskClearedEffect(const SceneObject& parent) { Play("TaskClearFx", parent, {"Garden/TaskClear", taskClear}); }
void PlayWhiteOutEffect(const SceneObject& parent) { PlayEffect("WhiteOutFx", parent); }
void PlayOfferCongraturation(const SceneObject& parent) { PlayEffect("OfferCongraturation", parent); }
void PlayCalendarEvent(const SceneObject& parent) { PlayEffect("CalendarEventFx", parent); }
void PlayLoveHouseLevelUp(const SceneObject& parent) { Play("LoveHouseLevelUp", parent, {"Garden/LoveHouseLevelUp"}); }
void PlayLoveHouseExpUp(const SceneObject& parent) { Play("LoveHouseExpUp", parent, {"Garden/LoveHouseExpUp"}); }

Subscription PlayBattleStartEffect(const SceneObject& parent) {
  // The battle effects pass false so as not to stop the sound already playing, and return the
  // subscription so that the caller can call off the timed removal.
  return Play("StartEffect", parent, {"Battle/BattleStartSE", {}, false});
}
Subscription PlayBattleFinishEffect(const SceneObject& parent) {
  return Play("FinishEffect", parent, {"Battle/BattleFinishSE", {}, false});
}
Subscription PlayBattleWinEffect(const SceneObject& parent) {
  return Play("WinEffect", parent, {"Battle/WinSE", battleEnd, false});
}
Subscription PlayBattleLoseEffect(const SceneObject& parent) {
  return Play("LoseEffect", parent, {"Battle/LoseSE", battleEnd, false});
}
Subscription PlayBattleGrowthCropEffect(QualityType quality, const SceneObject& parent) {
  return Play(GrowthEffectName(quality), parent, {"Garden/GrowUp", {}, false});
}
// Unlike the overload for a quality, this one vibrates and gives the caller no subscription.
void PlayBattleGrowthCropEffect(RarityType rarity, const SceneObject& parent) {
  Play(GrowthEffectName(rarity), parent, {"Garden/GrowUp", battleGrowCrop, false});
}
void PlayBattleObjeEffect(const SceneObject& parent, int build) {
  // Builds 1 and 2 give effect 1, build 3 gives 2, and build 4 or more gives 3, so the name is
  // always one that the catalogue has.
  PlayEffect(Format("ObjeEffectPanelBuild{0}", std::clamp(build - 1, 1, 3)), parent);
}

void PlayFashionContestVSEffect(const SceneObject& parent) { PlayEffect("FashionContestVSEffectPanel", parent); }
namespace {

// Says what a vote with the majority earned, and takes itself away.
class FashionContestReceiveRewardToastItem : public UIScript {
 public:
  static constexpr auto kTemplate = "fashion_contest_receive_reward_toast_item";
  static constexpr float PLAY_ANIMATION_TIME = 10;

  void SetText(std::string_view text) const { _text.SetText(text); }

 protected:
  void Awake() override {
    // The timer captures the object, not `this`, and ends with the item's lifetime, so an item
    // removed earlier leaves nothing behind to fire.
    Delay(PLAY_ANIMATION_TIME).Subscribe([object = sceneObject()] { object.Destroy(); }).AddTo(lifetime());
  }

 private:
  Label _text{this, "text"};
};

}  // namespace

void PlayFashionContestReceiveRewardEffect(const Widget& parent, const std::string& text) {
  // No handle is kept: the item's own timer removes it.
  UIManager::CreateContent<FashionContestReceiveRewardToastItem>(parent)->SetText(text);
}

Observable<Unit> PlayPicturebookCompleteEffectObservable(SceneObject parent) {
  // The showers and the caption are separate catalogue entries on the same parent. Play is not
  // used, as it cannot pass on a time and would start a sound for each; here both share one sound
  // and one duration, the same that the flow waits for.
  PlayEffect("PicturebookCompleteFxPanel", parent, kPicturebookCompleteSeconds);
  PlayEffect("PicturebookCompleteFxText", parent, kPicturebookCompleteSeconds);
  SoundManager::Sfx().ForcePlay("Sound/SE/UI/PicturebookComplete", true);
  co_await Delay(kPicturebookCompleteSeconds);
  co_return {};
}

Observable<Unit> PlayGetNewItemEffectObservable(PicturebookCategoryType category, int64_t targetId) {
  // Captured by copy, since the function may run after this call has returned and its parameters
  // are gone.
  return PlayOnNewItemPanel([=](NewItemGetPanel& panel) { return panel.PlayEffectObservable(category, targetId); });
}

Observable<Unit> PlayGetNewPetEffectObservable(int64_t petId) {
  return PlayOnNewItemPanel([=](NewItemGetPanel& panel) { return panel.PlayGetNewPetEffectObservable(petId); });
}

// An empty parent is ignored. No timer is set, so the emblem stays until it or its parent is
// destroyed.
void PlayEmblemEffect(const Widget& parent, const std::string& emblemImage, float width, float height) {
  if (!parent) return;
  const auto emblem = UIManager::CreateContent<EmblemFx>(parent);
  emblem->widget().SendToBack();
  emblem->SetImage(emblemImage);
  // Both sizes must be above 0; with only one given, the picture keeps its own size.
  if (width > 0 && height > 0) emblem->SetImageSize(width, height);
}

}  // namespace velmora::EffectUtil
