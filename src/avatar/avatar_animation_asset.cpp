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

// One set of pictures of a part, in "<folder>/<id>/<variant>".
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

const AvatarEquipmentMB* TryGetAvatarPart(int64_t id, Type type) {
  const auto& table = GetMasterOf<AvatarEquipmentMB>();
  const AvatarEquipmentMB* row = table.Get(id);
  if (row || id == 0) return row;
  LogError(Format("AvatarEquipmentMBに該当データが存在しません。デフォルトデータを表示します。ID：{0}", id));
  if (!table.Find(&AvatarEquipmentMB::type, type)) LogError("AvatarEquipmentMBからデフォルトデータが取得できません。");
  return nullptr;
}

const AvatarEquipmentColorMI& SkinOf(const AvatarOutfit& outfit) {
  const AvatarEquipmentMB* contours = GetMasterOf<AvatarEquipmentMB>().Get(outfit.countoursId);
  const auto* skin = contours ? AvatarUtil::FindColor(contours->colorList, outfit.skinColorListIndex) : nullptr;
  return skin ? *skin : kDefaultSkin;
}

class Assembly {
 public:
  // With `named`, only names there the pictures that it would look for first, each taken to be there.
  explicit Assembly(const AvatarOutfit& outfit, std::vector<std::string>* named = nullptr)
      : _outfit(outfit), _named(named) {
    const AvatarEquipmentColorMI& skin = SkinOf(outfit);
    _skinColor = Color::Parse(skin.code).value_or(Color{});
    isAsWorn = LoadRegions(Format("Base/{0}/{1}", skin.name, kBodyFolder), AvatarRegions::kBase, Tint::None);
    LoadEye();
    LoadMouth();
    LoadHair();
    for (const PlainPart& part : kPlainParts) LoadPlainPart(part);
  }

  std::vector<AttachmentInfo> attachments;
  bool isAsWorn = true;

 private:
  struct Worn {
    int64_t id;
    std::string color;
  };

  std::optional<Worn> FindWorn(Type type) const {
    const int64_t id = AvatarUtil::GetSelectedPartsId(_outfit, type);
    // What is missing is told once, when the parts are put on.
    const AvatarEquipmentMB* row = _named ? GetMasterOf<AvatarEquipmentMB>().Get(id) : TryGetAvatarPart(id, type);
    if (!row) return std::nullopt;
    const int64_t index = AvatarUtil::GetSelectedColorListIndex(_outfit, type == Type::Ear ? Type::Countours : type);
    return Worn{row->id, AvatarUtil::GetColorPathFromColorList(row->colorList, index)};
  }

  // Without one of these the skeleton's own face or hair shows.
  std::optional<Worn> FindFacePart(Type type) {
    auto worn = FindWorn(type);
    if (!worn) isAsWorn = false;
    return worn;
  }

  void LoadEye() {
    const auto eye = FindFacePart(Type::Eye);
    if (!eye) return;
    const auto variant = [&](const FormatArg& kind) {
      return Format("{0}/{1}/{2}", kind, kBodyFolder, SizeName(_outfit.eyeSizeListIndex));
    };
    const int64_t eyelids = _outfit.eyelidsIndex == 0 ? kDefaultEyelidsIndex : _outfit.eyelidsIndex;
    LoadPart(Type::Eye, eye->id,
             {{"Eye", variant(eye->color), AvatarRegions::kEye},
              {"Eyelashes", variant(_outfit.onEyelashes ? "2" : "0"), AvatarRegions::kEyelashes},
              {"Eyelids", variant(eyelids), AvatarRegions::kEyelids, Tint::Skin}});
  }

  void LoadMouth() {
    const auto mouth = FindFacePart(Type::Mouth);
    if (!mouth) return;
    const std::string tail = Format("/{0}/{1}", kBodyFolder, HeightName(_outfit.mouthHeightIndex));
    LoadPart(Type::Mouth, mouth->id,
             {{"Lip", mouth->color + tail, AvatarRegions::kLip},
              {"Mouth", "NonColor" + tail, AvatarRegions::kMouth, Tint::Skin}});
  }

  void LoadHair() {
    const auto hair = FindFacePart(Type::Hair);
    if (!hair) return;
    LoadPart(Type::Hair, hair->id,
             {{"Hair", Format("{0}/{1}", hair->color, kBodyFolder), AvatarRegions::kHair},
              {"HairShadow", Format("NonColor/{0}", kBodyFolder), AvatarRegions::kHairShadow, Tint::Skin}});
  }

  void LoadPlainPart(const PlainPart& part) {
    const bool comesWithTops =
        part.type == Type::Bottoms && AvatarUtil::IsOnePiece(_outfit.topsId, _outfit.topsColorListIndex);
    const auto worn = FindWorn(comesWithTops ? Type::Tops : part.type);
    if (!worn) {
      isAsWorn &= LoadRegions("", part.regions, Tint::None);
      return;
    }
    std::string variant = Format("{0}/{1}", worn->color, kBodyFolder);
    if (part.type == Type::Eyebrow) variant += Format("/{0}", HeightName(_outfit.eyebrowHeightIndex));
    if (part.type == Type::Beard) variant += Format("/{0}", _outfit.countoursId);
    LoadPart(part.type, worn->id, {{part.folder, variant, part.regions, part.tint}});
  }

  // One broken picture gives the whole part up for the default of its type, which goes by the player's own gender.
  void LoadPart(Type type, int64_t id, std::initializer_list<Layer> layers) {
    if (LoadLayers(id, layers)) return;
    isAsWorn = false;
    const auto& player = ApplicationContext::UserData().userDetail;
    LoadLayers(AvatarUtil::GetDefaultAvatarEquipmentId(type, player ? player->gender : GenderType::None), layers);
  }

  bool LoadLayers(int64_t id, std::initializer_list<Layer> layers) {
    bool isLoaded = true;
    for (const Layer& layer : layers) {
      const std::string address = id == 0 ? "" : Format("{0}/{1}/{2}", layer.folder, id, layer.variant);
      isLoaded &= LoadRegions(address, layer.regions, layer.tint);
    }
    return isLoaded;
  }

  bool LoadRegions(const std::string& partAddress, Regions regions, Tint tint) {
    bool isLoaded = true;
    for (const std::string_view region : regions) {
      std::erase_if(attachments, [&](const AttachmentInfo& attachment) { return attachment.regionName == region; });
      std::string address = Format("{0}/{1}/{2}", AvatarRegions::kRootPath, partAddress, region);
      if (_named) {
        if (!partAddress.empty()) _named->push_back(std::move(address));
        continue;
      }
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

  const AvatarOutfit& _outfit;
  std::vector<std::string>* _named;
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
  std::vector<std::string> named;
  Assembly{outfit, &named};
  return named;
}

Observable<bool> AvatarAnimationAsset::LoadAsync(const AvatarOutfit& outfit, bool isThumbnail) {
  Assembly assembly(outfit);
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
