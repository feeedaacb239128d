/*
 * Poses an avatar once, outside any scene, and gathers its sprites in a list that Render draws
 * into a bitmap. SetAnimationObject replaces the whole list, so AddPet has to come after it.
 * Rendering changes nothing and can be repeated at other sizes.
 */
#include "avatar/character_thumbnail.h"

#include "base/format.h"
#include "base/log.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "platform/skeleton/animation_state.h"

namespace velmora {
namespace {

constexpr int kMainTrack = 1;
constexpr float kPetScale = 1.84f;
// At this, a unit of the avatar's pictures is one pixel.
constexpr float kPixelsPerWorldUnit = 80 / AvatarAnimationAsset::kThumbnailScale;

std::vector<Sprite> SpritesAtScale(const Skeleton& skeleton, float scale) {
  return skeleton.Sprites(scale * kPixelsPerWorldUnit / skeleton.data().pixelsPerUnit);
}

}  // namespace

bool CharacterThumbnailBase::SetAnimationObject(const AvatarAnimationAsset& asset) {
  const auto data = SkeletonData::Load(kAvatarSkeletonAddress);
  if (!data) return false;
  Skeleton skeleton(data);
  asset.Dress(skeleton);
  AnimationState state(data);
  state.SetAnimation(kMainTrack, asset.animationNameInfo.idle, false);
  // No time passes before the pose is applied, so the picture shows the start of the idle
  // animation.
  state.Apply(skeleton);
  _sprites = SpritesAtScale(skeleton, asset.scale);
  return true;
}

void CharacterThumbnailBase::AddPet(const AvatarOutfit& outfit) {
  const PetMB* pet = GetMasterOf<PetMB>().Get(outfit.petId);
  if (!pet || pet->positionList.empty()) return;
  const std::string address = Format("Garden/Object/Pet/{0}", pet->id);
  const auto data = SkeletonData::Load(address);
  if (!data) return Log("Not found asset. address:" + address);

  const int32_t index = outfit.petPositionListIndex;
  // An index outside the list falls back to the first place: with three places, both -1 and 3 give
  // place 0. The list is known not to be empty here.
  const PetPositionMI& place = pet->positionList[index >= 0 && index < std::ssize(pet->positionList) ? index : 0];
  std::vector<Sprite> sprites = SpritesAtScale(Skeleton(data), kPetScale);
  for (Sprite& sprite : sprites) {
    // Multiplied from the left, the shift comes after the sprite's own transform and is therefore
    // not enlarged by the pet's scale.
    sprite.transform = Affine::Translation(Vec2{place.x, place.y} * kPixelsPerWorldUnit) * sprite.transform;
  }
  _sprites.insert(place.isFront ? _sprites.end() : _sprites.begin(), sprites.begin(), sprites.end());
}

Bitmap CharacterThumbnailBase::Render(int pixelWidth, int pixelHeight) const {
  return Bitmap::Render(_sprites, kView, pixelWidth, pixelHeight);
}

}  // namespace velmora
