// Turns an outfit into what the skeleton that all avatars share needs to show it: a picture and a tint per region.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/observable.h"
#include "platform/geometry.h"
#include "records/user/avatar.h"

namespace velmora {

class Skeleton;

inline constexpr std::string_view kAvatarSkeletonAddress = "Avatar/Skeleton/skeleton";
// What a region holds when nothing that is worn covers it.
inline constexpr std::string_view kAvatarPlaceholderAddress = "Avatar/AvatarEquipments/Dummy/DummyItem";

std::string AvatarCardAddress(int64_t backgroundId);

struct AttachmentInfo {
  std::string sprite;  // the picture's address
  Color color;
  std::string_view regionName;
};

struct AnimationNameInfo {
  std::string idle = "001_Base_1";
  std::string walk = "006_Walking";
  std::string run = "007_Run";

  // Takes the pose of an action row; any other id changes nothing.
  void SetIdleAnimationName(int64_t actionId);
};

struct AvatarAnimationAsset {
  static constexpr float kStageScale = 0.3f;
  static constexpr float kThumbnailScale = 0.552f;

  // Emits whether every part could be drawn as worn. Either way the asset then holds all that can be drawn.
  Observable<bool> LoadAsync(const AvatarOutfit& outfit, bool isThumbnail);

  // The pictures of the parts that LoadAsync looks for first, for them to be read ahead.
  static std::vector<std::string> PicturesOf(const AvatarOutfit& outfit);

  // Regions without a record keep the skeleton's own picture.
  void Dress(Skeleton& skeleton) const;

  std::vector<AttachmentInfo> attachments;
  AnimationNameInfo animationNameInfo;
  float scale = kStageScale;
};

}  // namespace velmora
