/*
 * Looks up a named effect in a constant table and builds it as a root object with short-lived
 * children. Place finds the entry and makes the root, in the world or on the canvas as the parent
 * demands; Emit then starts one tween per particle, which asks PathOf for its position at each
 * step and destroys the particle at the end. Captions appear only on the canvas. The root is not
 * removed here, so the caller has to destroy it.
 */
#include "ui/effects/effect_catalog.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/tween/tween.h"
#include "platform/ui/controls.h"
#include "platform/world/world_object.h"
#include "server/context/locale/text.h"

namespace velmora::EffectCatalog {
namespace {

enum class Motion { Burst, Rise, Rain };
using enum Motion;

// Lengths are in picture units.
struct Shower {
  const char* picture = nullptr;
  Motion motion{};
  int count = 0;
  // A burst flies at most this far from the centre. Rise climbs this far and Rain falls 1.1 times
  // as far, and both take the width of their spread from it too.
  float reach = 0;
  float scale = 0;
  // Flight time of one particle. Rise and Rain stagger their starts, so the whole shower takes
  // longer, though less than 1.6 times this.
  float seconds = 0;
};

struct Effect {
  std::string_view name;
  // A shower left out has a count of 0 and emits nothing, so effects with one shower, or with only
  // a caption, need no special case.
  Shower showers[2];
  const char* captionKey = nullptr;
  // How far above the effect's point its caption stands, clear of what lies there.
  float captionRise = 0;
};

constexpr Shower kGlints{"Icon/sparkle", Burst, 8, 150, 0.4f, 0.7f};
constexpr Shower kRisingGlints{"Icon/sparkle", Rise, 10, 220, 0.4f, 1.1f};
constexpr float kAboveTheShares = 250;
constexpr Shower kFireworks{"Icon/sparkle", Burst, 20, 480, 0.9f, 1.3f};
constexpr Shower kHearts{"Icon/heart", Rise, 10, 320, 0.5f, 1.5f};
constexpr Shower kPetals{"Icon/petal", Rain, 36, 1100, 0.5f, 2.4f};
constexpr Shower Stars(int count) { return {"Icon/star", Burst, count, 240, 0.5f, 1}; }

// Names are matched exactly, and effect_util.cpp assembles some of them from a grade, a build or a
// crop's quality, so a name has to change in both places.
constexpr Effect kEffects[] = {
    {"ExpUpFx", {kRisingGlints}},
    {"LevelUpFx", {kRisingGlints, Stars(6)}, "[EFFECT_LEVEL_UP]"},
    {"RankUpFx", {kRisingGlints, Stars(10)}, "[EFFECT_RANK_UP]"},
    {"GradeUpFx", {kFireworks}, "[EFFECT_GRADE_UP]"},
    {"GradeUpFxStar1", {Stars(1)}},
    {"GradeUpFxStar2", {Stars(2)}},
    {"GradeUpFxStar3", {Stars(3)}},
    {"GradeUpFxStar4", {Stars(4)}},
    {"GradeUpFxStar5", {Stars(5)}},
    {"GradeUpFxStar6", {Stars(6)}},
    {"BuildUpFx", {kFireworks, Stars(12)}},
    {"SeedFx", {{"Icon/seed", Rain, 7, 130, 0.25f, 0.6f}}},
    {"WaterFx", {{"Icon/drop", Rain, 14, 170, 0.3f, 0.7f}}},
    {"FertilizerFx", {{"Icon/glow", Rain, 14, 150, 0.15f, 0.7f}, kRisingGlints}},
    {"GrowthFx", {{"Icon/sprout", Rise, 4, 160, 0.35f, 0.9f}, kGlints}},
    {"HarvestFx", {kGlints, {"Icon/star", Rise, 4, 200, 0.35f, 0.8f}}},
    {"FeedFx", {{"Icon/heart", Rise, 5, 160, 0.3f, 1}}},
    {"AreaCompletedFx", {kFireworks, kPetals}, "[EFFECT_AREA_COMPLETE]"},
    {"TaskClearFx", {kFireworks, Stars(10)}},
    {"WhiteOutFx", {{"Icon/glow", Burst, 1, 0, 40, 1.2f}}},
    {"OfferCongraturation", {kHearts, kPetals}},
    {"CalendarEventFx", {kPetals}},
    {"LoveHouseLevelUp", {kHearts, kFireworks}, "[EFFECT_LEVEL_UP]"},
    {"LoveHouseExpUp", {kHearts}},
    {"StartEffect", {kFireworks}, "[EFFECT_START]"},
    {"FinishEffect", {kFireworks}, "[EFFECT_FINISH]"},
    // The battle's outcome is told above the bar of the shares, which it would hide.
    {"WinEffect", {kFireworks, kPetals}, "[EFFECT_WIN]", kAboveTheShares},
    {"LoseEffect", {{"Icon/drop", Rain, 30, 900, 0.4f, 1.6f}}, "[EFFECT_LOSE]", kAboveTheShares},
    {"BattleGrowthFxQualityC", {kGlints}},
    {"BattleGrowthFxQualityB", {kGlints, Stars(2)}},
    {"BattleGrowthFxQualityA", {kGlints, Stars(4)}},
    {"BattleGrowthFxQualityS", {kRisingGlints, Stars(7)}},
    {"BattleGrowthFxQualitySS", {kFireworks, Stars(10)}},
    {"BattleGrowthFxRarityN", {kGlints}},
    {"BattleGrowthFxRarityR", {kGlints, Stars(3)}},
    {"BattleGrowthFxRaritySR", {kRisingGlints, Stars(7)}},
    {"BattleGrowthFxRarityUR", {kFireworks, Stars(10)}},
    {"ObjeEffectPanelBuild1", {kGlints}},
    {"ObjeEffectPanelBuild2", {kGlints, Stars(5)}},
    {"ObjeEffectPanelBuild3", {kFireworks, Stars(10)}},
    {"FashionContestVSEffectPanel", {kFireworks}, "[EFFECT_VERSUS]"},
    {"PicturebookCompleteFxPanel", {kFireworks, kPetals}},
    {"PicturebookCompleteFxText", {}, "[EFFECT_COMPLETE]"},
    {"VipUpFx", {kFireworks, {"Icon/star", Rise, 8, 300, 0.5f, 1.6f}}, "[EFFECT_VIP_UP]"},
};

constexpr DrawOrder kOverTheGarden{4, 0};
constexpr float kCaptionSeconds = 2.5f;

// Spreads particles evenly but without a pattern, from 0 to 1.
float Scatter(int index) { return std::fmod(index * std::numbers::phi_v<float>, 1.0f); }

// Position relative to the root, in picture units, for a progress from 0 to 1. It depends on its
// arguments alone, so it can be recomputed at every step without keeping state per particle.
Vec2 PathOf(const Shower& shower, int index, float progress) {
  const float across = (Scatter(index) - 0.5f) * shower.reach;
  if (shower.motion == Rise) return {across * 0.8f, shower.reach * progress};
  // Falls from 0.9 to -0.2 of the reach: with a reach of 1100, from 990 down to -220, past the
  // centre.
  if (shower.motion == Rain) return {across, shower.reach * (0.9f - 1.1f * progress)};
  const float angle = 2 * std::numbers::pi_v<float> * index / shower.count;
  // Fast at first, then slowing to a stop at 60 to 100 percent of the reach. Particle 1 with a
  // reach of 150 scatters to 0.618 and ends at 150 * 0.847, about 127.
  const float distance = shower.reach * (0.6f + 0.4f * Scatter(index)) * (1 - (1 - progress) * (1 - progress));
  return {std::sin(angle) * distance, std::cos(angle) * distance};
}

SceneObject CreateParticle(const SceneObject& root, const char* picture) {
  if (const WorldObject inWorld(root); inWorld) {
    const WorldObject particle = inWorld.CreateChild("particle");
    particle.SetSprites({{.address = picture}});
    return particle;
  }
  const Image particle(Widget(root).InstantiateProperty("particle", Widget(root)));
  particle.SetPicture(picture);
  return particle;
}

void Emit(const Shower& shower, int index, const SceneObject& root) {
  const SceneObject particle = CreateParticle(root, shower.picture);
  // Hidden until its tween runs, or a delayed particle would be seen waiting at the centre.
  particle.SetAlpha(0);
  particle.SetScale(shower.scale);
  // Captures copies, as the tween goes on after Emit has returned. One callback serves both kinds
  // of particle: the world handle gets the path in world units, the canvas handle in picture
  // units.
  const auto show = [=, inWorld = WorldObject(particle), onCanvas = Widget(particle)](float progress) {
    const Vec2 at = PathOf(shower, index, progress);
    inWorld.SetLocalPosition(Vec3{at.x, at.y, 0} / kPictureUnitsPerWorldUnit);
    onCanvas.SetOffset(at);
    // Fades in over the first sixth of the flight and out over the last third.
    particle.SetAlpha(std::min({1.0f, progress * 6, (1 - progress) * 3}));
  };
  // Bursts leave together; the others start over 60 percent of the flight time. Of 10 particles
  // flying 1.1 seconds, the one with index 5 waits 0.6 * 1.1 * 5 / 10 = 0.33 seconds.
  Tween::Value(particle, 0, 1, shower.seconds, show)
      .SetEase(Ease::Linear)
      .SetDelay(shower.motion == Burst ? 0 : 0.6f * shower.seconds * index / shower.count)
      .OnComplete([particle] { particle.Destroy(); });
}

void ShowCaption(const char* key, float rise, const Widget& root) {
  root.Set("captionRise", rise);
  const Label caption(root.Find("caption"));
  caption.SetText(Text(key));
  // Starts from nothing so that the first tween can pop it out, a little past full size and back.
  // It has faded after 0.35 + 2.5 + 0.3 = 3.15 seconds, but is not destroyed: it goes with the
  // root.
  caption.SetScale(0);
  Tween::Sequence(caption)
      .Append(Tween::Scale(caption, 1, 0.35f).SetEase(Ease::OutBack))
      .AppendInterval(kCaptionSeconds)
      .Append(Tween::Fade(caption, 0, 0.3f));
}

}  // namespace

SceneObject Place(std::string_view name, const SceneObject& parent) {
  const Effect* effect = std::ranges::find(kEffects, name, &Effect::name);
  // An unknown name and an empty parent give the same empty result, so the caller cannot tell them
  // apart.
  if (effect == std::end(kEffects) || !parent) return {};
  SceneObject root;
  if (const WorldObject inWorld(parent); inWorld) {
    const WorldObject object = inWorld.CreateChild(name, {0, 0.3f, 0});
    object.SetDrawOrder(kOverTheGarden);
    root = object;
  } else {
    root = Widget::Instantiate("effect", Widget(parent));
    root.SetName(name);
    if (effect->captionKey) ShowCaption(effect->captionKey, effect->captionRise, Widget(root));
  }
  for (const Shower& shower : effect->showers) {
    for (int index = 0; index < shower.count; ++index) Emit(shower, index, root);
  }
  return root;
}

}  // namespace velmora::EffectCatalog
