/*
 * Builds marks from small pictures and starts endless tweens on them, so a mark goes on moving for
 * as long as its object exists. AddTwinkle takes its star from AddBubble, as a child of the
 * twinkle.
 */
#include "scene/field/field_marks.h"

#include "platform/tween/tween.h"
#include "scene/garden_scenery.h"

namespace velmora {
namespace {

constexpr DrawOrder kOverTheScenery{.layer = 1};

struct Glint {
  Vec2 place;
  float size;
  float delay;
};
// The delays stagger the start, so that the three sparks do not swell together.
constexpr Glint kGlints[] = {{{-0.8f, 0.1f}, 0.45f, 0}, {{0.75f, 0.5f}, 0.55f, 0.35f}, {{-0.1f, 0.9f}, 0.35f, 0.7f}};

}  // namespace

WorldObject AddTwinkle(const WorldObject& parent, float height, bool isNew) {
  const WorldObject twinkle = parent.CreateChild(isNew ? "newTwinkle" : "twinkle", {0, height, 0});
  twinkle.SetDrawOrder(kOverTheScenery);
  for (const Glint& glint : kGlints) {
    const WorldObject spark = twinkle.CreateChild("spark", {glint.place.x, glint.place.y, 0});
    spark.SetSprites({{.address = "Icon/sparkle"}});
    // Unseen at scale 0 until its delay has passed; the tween then swings between 0 and the
    // glint's size.
    spark.SetScale(0);
    Tween::Scale(spark, glint.size, 0.55f)
        .SetEase(Ease::InOutSine)
        .SetDelay(glint.delay)
        .SetLoops(kLoopForever, LoopType::Yoyo)
        .SetStepsPerSecond(kAmbientStepsPerSecond);
  }
  // The height counts from the twinkle: with a `height` of 2 the star floats between 3.1 and 3.35
  // above the parent.
  if (isNew) AddBubble(twinkle, "Icon/star", 1.1f).SetScale(0.7f);
  return twinkle;
}

WorldObject AddBubble(const WorldObject& parent, std::string_view picture, float height) {
  const WorldObject bubble = parent.CreateChild("bubble", {0, height, 0});
  bubble.SetPicture(picture);
  bubble.SetDrawOrder(kOverTheScenery);
  Tween::MoveLocal(bubble, {0, height + 0.25f, 0}, 0.7f)
      .SetEase(Ease::InOutSine)
      .SetLoops(kLoopForever, LoopType::Yoyo)
      .SetStepsPerSecond(kAmbientStepsPerSecond);
  return bubble;
}

}  // namespace velmora
