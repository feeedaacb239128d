#include "avatar/avatar_animation_asset.h"

#include <algorithm>
#include <span>

#include "base/format.h"
#include "base/log.h"
#include "master/master_record.h"
#include "platform/graphics/pictures.h"
#include "platform/skeleton/skeleton.h"
#include "rules/avatar.h"
#include "rules/avatar_regions.h"
#include "server/context/application_context.h"

namespace velmora {
namespace {

using Regions = std::span<const std::string_view>;
using Type = AvatarEquipmentType;
using AvatarRegions::kBodyFolder;

constexpr int64_t kDefaultEyelidsIndex = 3;
const AvatarEquipmentColorMI kDefaultSkin{.name = "Skin1", .code = "#f7e7d7"};

enum class Tint { None, Skin };

// A part whose pictures lie in "<folder>/<id>/<colour>/<body>".
struct PlainPart {
  Type type;
  std::string_view folder;
  Regions regions;
  Tint tint = Tint::None;
};

constexpr PlainPart kPlainParts[] = {
    {Type::Beard, "Beard", AvatarRegions::kBeard},
    {Type::Countours, "Countours", AvatarRegions::kCountours},
    {Type::Nose, "Nose", AvatarRegions::kNose, Tint::Skin},
    {Type::Ear, "Ear", AvatarRegions::kEar},
    {Type::Eyebrow, "Eyebrow", AvatarRegions::kEyebrow},
    {Type::MakeUp, "MakeUp", AvatarRegions::kCheek, Tint::Skin},
    {Type::Tops, "Tops", AvatarRegions::kTops},
    {Type::HeadAccessory, "HeadAccessory", AvatarRegions::kHat},
    {Type::NeckAccessory, "NeckAccessory", AvatarRegions::kNeckItem},
    {Type::BackAccesory, "BackAccessory", AvatarRegions::kBackItem},
    {Type::Socks, "Socks", AvatarRegions::kSocks},
    {Type::Glasses, "Glasses", AvatarRegions::kGlasses},
    {Type::EarItem, "EarItem", AvatarRegions::kEarItem},
    {Type::LeftHandItem, "LeftHandItem", AvatarRegions::kLeftHandItem},
    {Type::Gloves, "Gloves", AvatarRegions::kGloves},
    {Type::Freckles, "Freckles", AvatarRegions::kFreckles, Tint::Skin},
    {Type::Bottoms, "Bottoms", AvatarRegions::kBottoms},
    {Type::Shoes, "Shoes", AvatarRegions::kShoes},
};

// One set of pictures of a part, in "<folder>/<worn>/<variant>".
struct Layer {
  std::string_view folder;
  std::string variant;
  Regions regions;
  Tint tint = Tint::None;
};

std::string_view StepName(int64_t index, std::string_view least, std::string_view middle, std::string_view most) {
  if (index == 0 || index == 2) return middle;
  return index == 1 ? least : index == 3 ? most : "";
}

std::string_view SizeName(int64_t index) { return StepName(index, "Small", "Medium", "Large"); }
std::string_view HeightName(int64_t index) { return StepName(index, "Low", "Middle", "High"); }

// Also true of a file that cannot be read as a picture.
bool IsInCatalogue(const std::string& address) {
  return Pictures::Exists(address) || Pictures::Locate(address, ".svg") || Pictures::Locate(address, ".png");
}

const AvatarEquipmentColorMI& SkinOf(const AvatarOutfit& outfit) {
  const AvatarEquipmentMB* contours = GetMasterOf<AvatarEquipmentMB>().Get(outfit.countoursId);
  const auto* skin = contours ? AvatarUtil::FindColor(contours->colorList, outfit.skinColorListIndex) : nullptr;
  return skin ? *skin : kDefaultSkin;
}

std::string RegionAddress(std::string_view partAddress, std::string_view region) {
  return Format("{0}/{1}/{2}", AvatarRegions::kRootPath, partAddress, region);
}

// One part of an outfit as it is worn, before any of its pictures is looked for.
struct Part {
  // Of a part that gives way to the default of its type when one of its pictures is broken; the body has none.
  std::optional<Type> type;
  // What lies between each layer's folder and its variant: the id worn, or the skin's name for the body. Empty for a
  // part that is not worn, whose regions show the placeholder.
  std::string worn;
  std::vector<Layer> layers;
};

std::string PartAddress(const Layer& layer, std::string_view worn) {
  return Format("{0}/{1}/{2}", layer.folder, worn, layer.variant);
}

// What an outfit puts on, part by part in the order in which a later part covers an earlier one's regions.
struct Plan {
  std::vector<Part> parts;
  Color skinColor;
  // False where the eye, the mouth or the hair is not among the master's rows, and the skeleton's own shows.
  bool hasWholeFace = true;
  // The ids worn that the master does not hold, each with the type whose default shows in its stead.
  std::vector<std::pair<int64_t, Type>> missing;

  std::vector<std::string> Pictures() const {
    std::vector<std::string> pictures;
    for (const Part& part : parts) {
      if (part.worn.empty()) continue;
      for (const Layer& layer : part.layers) {
        for (const std::string_view region : layer.regions)
          pictures.push_back(RegionAddress(PartAddress(layer, part.worn), region));
      }
    }
    return pictures;
  }
};

class Planner {
 public:
  explicit Planner(const AvatarOutfit& outfit) : _outfit(outfit) {
    const AvatarEquipmentColorMI& skin = SkinOf(outfit);
    plan.skinColor = Color::Parse(skin.code).value_or(Color{});
    plan.parts.push_back({.type = std::nullopt,
                          .worn = skin.name,
                          .layers = {{"Base", std::string(kBodyFolder), AvatarRegions::kBase}}});
    PlanEye();
    PlanMouth();
    PlanHair();
    for (const PlainPart& part : kPlainParts) PlanPlainPart(part);
  }

  Plan plan;

 private:
  struct Worn {
    int64_t id;
    std::string color;
  };

  std::optional<Worn> FindWorn(Type type) {
    const int64_t id = AvatarUtil::GetSelectedPartsId(_outfit, type);
    const AvatarEquipmentMB* row = GetMasterOf<AvatarEquipmentMB>().Get(id);
    if (!row) {
      if (id != 0) plan.missing.emplace_back(id, type);
      return std::nullopt;
    }
    const int64_t index = AvatarUtil::GetSelectedColorListIndex(_outfit, type == Type::Ear ? Type::Countours : type);
    return Worn{row->id, AvatarUtil::GetColorPathFromColorList(row->colorList, index)};
  }

  // Without one of these the skeleton's own face or hair shows.
  std::optional<Worn> FindFacePart(Type type) {
    auto worn = FindWorn(type);
    if (!worn) plan.hasWholeFace = false;
    return worn;
  }

  void Add(Type type, int64_t id, std::vector<Layer> layers) {
    plan.parts.push_back({.type = type, .worn = Format("{0}", id), .layers = std::move(layers)});
  }

  void PlanEye() {
    const auto eye = FindFacePart(Type::Eye);
    if (!eye) return;
    const auto variant = [&](const FormatArg& kind) {
      return Format("{0}/{1}/{2}", kind, kBodyFolder, SizeName(_outfit.eyeSizeListIndex));
    };
    const int64_t eyelids = _outfit.eyelidsIndex == 0 ? kDefaultEyelidsIndex : _outfit.eyelidsIndex;
    Add(Type::Eye, eye->id,
        {{"Eye", variant(eye->color), AvatarRegions::kEye},
         {"Eyelashes", variant(_outfit.onEyelashes ? "2" : "0"), AvatarRegions::kEyelashes},
         {"Eyelids", variant(eyelids), AvatarRegions::kEyelids, Tint::Skin}});
  }

  void PlanMouth() {
    const auto mouth = FindFacePart(Type::Mouth);
    if (!mouth) return;
    const std::string tail = Format("/{0}/{1}", kBodyFolder, HeightName(_outfit.mouthHeightIndex));
    Add(Type::Mouth, mouth->id,
        {{"Lip", mouth->color + tail, AvatarRegions::kLip},
         {"Mouth", "NonColor" + tail, AvatarRegions::kMouth, Tint::Skin}});
  }

  void PlanHair() {
    const auto hair = FindFacePart(Type::Hair);
    if (!hair) return;
    Add(Type::Hair, hair->id,
        {{"Hair", Format("{0}/{1}", hair->color, kBodyFolder), AvatarRegions::kHair},
         {"HairShadow", Format("NonColor/{0}", kBodyFolder), AvatarRegions::kHairShadow, Tint::Skin}});
  }

  void PlanPlainPart(const PlainPart& part) {
    const bool comesWithTops =
        part.type == Type::Bottoms && AvatarUtil::IsOnePiece(_outfit.topsId, _outfit.topsColorListIndex);
    const auto worn = FindWorn(comesWithTops ? Type::Tops : part.type);
    if (!worn) {
      plan.parts.push_back({.type = part.type, .worn = "", .layers = {{part.folder, "", part.regions}}});
      return;
    }
    std::string variant = Format("{0}/{1}", worn->color, kBodyFolder);
    if (part.type == Type::Eyebrow) variant += Format("/{0}", HeightName(_outfit.eyebrowHeightIndex));
    if (part.type == Type::Beard) variant += Format("/{0}", _outfit.countoursId);
    Add(part.type, worn->id, {{part.folder, std::move(variant), part.regions, part.tint}});
  }

  const AvatarOutfit& _outfit;
};

// Puts on what a plan names, where its pictures are found.
class Assembly {
 public:
  explicit Assembly(const Plan& plan) : isAsWorn(plan.hasWholeFace), _skinColor(plan.skinColor) {
    for (const auto& [id, type] : plan.missing) {
      LogError(Format("AvatarEquipmentMBに該当データが存在しません。デフォルトデータを表示します。ID：{0}", id));
      if (!GetMasterOf<AvatarEquipmentMB>().Find(&AvatarEquipmentMB::type, type))
        LogError("AvatarEquipmentMBからデフォルトデータが取得できません。");
    }
    for (const Part& part : plan.parts) Put(part);
  }

  std::vector<AttachmentInfo> attachments;
  bool isAsWorn;

 private:
  // One broken picture gives the whole part up for the default of its type, which goes by the player's own gender.
  void Put(const Part& part) {
    if (PutLayers(part.worn, part.layers)) return;
    isAsWorn = false;
    if (!part.type) return;
    const auto& player = ApplicationContext::UserData().userDetail;
    const int64_t fallback =
        AvatarUtil::GetDefaultAvatarEquipmentId(*part.type, player ? player->gender : GenderType::None);
    PutLayers(fallback == 0 ? "" : Format("{0}", fallback), part.layers);
  }

  bool PutLayers(const std::string& worn, const std::vector<Layer>& layers) {
    bool isLoaded = true;
    for (const Layer& layer : layers) {
      isLoaded &= PutRegions(worn.empty() ? "" : PartAddress(layer, worn), layer.regions, layer.tint);
    }
    return isLoaded;
  }

  bool PutRegions(const std::string& partAddress, Regions regions, Tint tint) {
    bool isLoaded = true;
    for (const std::string_view region : regions) {
      std::erase_if(attachments, [&](const AttachmentInfo& attachment) { return attachment.regionName == region; });
      std::string address = RegionAddress(partAddress, region);
      if (partAddress.empty() || !IsInCatalogue(address)) {
        address = kAvatarPlaceholderAddress;
      } else if (!Pictures::Exists(address)) {
        Log("failed load avatarPartsSprite");
        isLoaded = false;
        continue;
      }
      attachments.push_back({std::move(address), tint == Tint::Skin ? _skinColor : Color{}, region});
    }
    return isLoaded;
  }

  Color _skinColor;
};

}  // namespace

std::string AvatarCardAddress(int64_t backgroundId) {
  return Format("{0}/Background/Card/{1}", AvatarRegions::kRootPath, backgroundId);
}

void AnimationNameInfo::SetIdleAnimationName(int64_t actionId) {
  if (const ActionMB* pose = GetMasterOf<ActionMB>().Get(actionId)) idle = pose->animationName;
}

std::vector<std::string> AvatarAnimationAsset::PicturesOf(const AvatarOutfit& outfit) {
  return Planner(outfit).plan.Pictures();
}

Observable<bool> AvatarAnimationAsset::LoadAsync(const AvatarOutfit& outfit, bool isThumbnail) {
  Assembly assembly(Planner(outfit).plan);
  attachments = std::move(assembly.attachments);
  scale = isThumbnail ? kThumbnailScale : kStageScale;
  animationNameInfo = {};
  animationNameInfo.SetIdleAnimationName(outfit.actionId);

  const bool hasSkeleton = Pictures::Locate(kAvatarSkeletonAddress, ".json").has_value();
  if (!hasSkeleton) {
    // While the downloaded art is being replaced the skeleton is yet to come, which is no fault of the content.
    const auto report = Pictures::IsAwaitingArt() ? &Log : &LogError;
    report("failed load SkeletonDataAsset");
  }
  return Observable<bool>::Return(assembly.isAsWorn && hasSkeleton);
}

void AvatarAnimationAsset::Dress(Skeleton& skeleton) const {
  skeleton.SetToSetupPose();
  Skin skin{.name = "NewSkin"};
  for (RegionAttachment region : skeleton.data().defaultSkin().regions) {
    const auto worn = std::ranges::find(attachments, region.name, &AttachmentInfo::regionName);
    if (worn == attachments.end()) continue;
    region.picture = worn->sprite == kAvatarPlaceholderAddress ? "" : worn->sprite;
    skeleton.SetSlotTint(region.slot, worn->color);
    skin.regions.push_back(std::move(region));
  }
  skeleton.SetSkin(std::move(skin));
}

}  // namespace velmora
