/*
 * Dresses avatars from the shipped wardrobe and checks which picture ends up on which region of
 * the skeleton. Most tests build an outfit with Wearing, pass it to Assemble, and then read the
 * shared asset, either region by region through PictureOn or as posed sprites through Posed. Both
 * readers show what the latest Assemble left behind, so it has to run before them. Two further
 * tests draw many figures into one picture for a person to look at.
 */
#include "avatar/avatar_animation_asset.h"
#include "avatar/avatar_pool.h"
#include "avatar/character_thumbnail.h"
#include "platform/app.h"
#include "platform/skeleton/animation_state.h"
#include "services/util/item_icon.h"
#include "tests/avatar/avatar_test.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class AvatarAssembly : public AvatarTest {
 protected:
  // True when the outfit was assembled as asked, false when something had to be replaced or is
  // awaited. The answer is read straight after subscribing, so it counts only if the load answers
  // within Subscribe.
  bool Assemble(const AvatarOutfit& outfit) {
    bool isAsWorn = false;
    asset.LoadAsync(outfit, true).Subscribe([&](bool result) { isAsWorn = result; });
    return isAsWorn;
  }

  // An empty string means that nothing was attached to the region, which differs from the
  // placeholder picture being attached there.
  std::string PictureOn(std::string_view region) const {
    const auto found = std::ranges::find(asset.attachments, region, &AttachmentInfo::regionName);
    return found == asset.attachments.end() ? "" : found->sprite;
  }

  // Dresses a fresh skeleton with the asset's attachments and moves the animation to a fraction of
  // its length, so 0.5 is its middle. The result is empty when the skeleton has no animation of
  // that name.
  std::vector<Sprite> Posed(std::string_view animation, float progress) const {
    const auto data = SkeletonData::Load(kAvatarSkeletonAddress);
    Skeleton skeleton(data);
    asset.Dress(skeleton);
    AnimationState state(data);
    const auto entry = state.SetAnimation(0, animation, false);
    if (!entry) return {};
    // The time has to be set before Apply, which writes the pose of the current time into the
    // skeleton.
    state.Update(entry->animationEnd() * progress);
    state.Apply(skeleton);
    return skeleton.Sprites();
  }

  AvatarAnimationAsset asset;
};

// Leaves build/shots/<name>.png, to be looked at.
void SaveContactSheet(const std::string& name, const std::vector<std::vector<Sprite>>& figures, int columns,
                      Rect cell) {
  std::vector<Sprite> sprites;
  for (int i = 0; i < std::ssize(figures); ++i) {
    for (Sprite sprite : figures[i]) {
      // Figures fill the rows from left to right and the rows go down, towards smaller y. With 7
      // columns, figure 9 lands in column 2 of row 1: two widths to the right and one height down.
      // The shift stands on the left of the product, so it moves the sprite after its own
      // transform.
      sprite.transform =
          Affine::Translation({i % columns * cell.width, -(i / columns) * cell.height}) * sprite.transform;
      sprites.push_back(sprite);
    }
  }
  // Rounds up, so that a partly filled last row is still in view: 14 figures in 7 columns need 2
  // rows, 15 need 3.
  const int rows = (std::ssize(figures) + columns - 1) / columns;
  // The first row sits at the cell's own place, so the lower edge of the view moves down by one
  // height for each further row.
  const Rect view{cell.x, cell.y - (rows - 1) * cell.height, columns * cell.width, rows * cell.height};
  constexpr int kWidth = 2000;
  // The height in pixels follows from the view's proportions, which keeps the figures undistorted.
  WriteFileAtomically(ExecutableFolder() + "/../../shots/" + name + ".png",
                      Bitmap::Render(sprites, view, kWidth, kWidth * view.height / view.width).Encode());
}

TEST_F(AvatarAssembly, EveryItemShowsInEveryColourOnARegionOfTheSkeleton) {
  const auto data = SkeletonData::Load(kAvatarSkeletonAddress);
  for (const AvatarEquipmentMB& item : GetMasterOf<AvatarEquipmentMB>()) {
    const std::string id = std::to_string(item.id);
    EXPECT_TRUE(Pictures::Exists("IconImage/Avatar/" + id)) << id;
    // A background is a card behind the figure and is not worn on the skeleton, so its card
    // picture is checked instead.
    if (item.type == AvatarEquipmentType::Background) {
      EXPECT_TRUE(Pictures::Exists(AvatarCardAddress(item.id))) << id;
      continue;
    }
    UserAvatarInfo outfit = Wearing({item.id});
    const auto colorIndex = AvatarUtil::FindOutfitSlot(item.type)->colorListIndex;
    // An item without a colour list still gets one round, with colour 0.
    for (int64_t color = 0; color < std::max<int64_t>(1, std::ssize(item.colorList)); ++color) {
      // A slot without a colour index of its own is varied through the skin colour.
      outfit.*(colorIndex ? colorIndex : &AvatarOutfit::skinColorListIndex) = color;
      ASSERT_TRUE(Assemble(outfit)) << id;
      // The slashes on both sides keep the id from matching inside a longer number.
      const std::string folder = "/" + id + "/" + AvatarUtil::GetColorPathFromColorList(item.colorList, color);
      EXPECT_THAT(asset.attachments, Contains(Field(&AttachmentInfo::sprite, HasSubstr(folder))));
    }
  }
  for (const AttachmentInfo& attachment : asset.attachments) {
    EXPECT_TRUE(data->FindSlot(attachment.regionName)) << attachment.regionName;
  }
}

// While the downloaded art is being replaced, an avatar asked for is awaited quietly, as pictures are; once the art is
// back it is assembled as worn.
TEST_F(AvatarAssembly, AnAvatarAskedForWhileTheArtIsReplacedIsNoFault) {
  const std::string served = Platform::ContentFolder() + "/../served/art";
  Pictures::ForgetFolders(served);
  EXPECT_FALSE(Assemble(Wearing()));
  // The pool is started while the art is away, so its preparation falls into the same gap as the
  // refused outfit.
  AvatarPool::Create()->InitAsObservable().Subscribe();
  Pictures::AddFolder(served);
  EXPECT_TRUE(Assemble(Wearing()));
}

TEST_F(AvatarAssembly, BuildsAddressesFromTheChoices) {
  UserAvatarInfo outfit = Wearing({2006, 22003});
  outfit.topsColorListIndex = 1;
  // An index as far out as 99 still has to lead to a colour folder, Chestnut below, and must not
  // make the load fail.
  outfit.hairColorListIndex = 99;
  outfit.eyeSizeListIndex = 3;
  outfit.eyebrowHeightIndex = 1;
  outfit.mouthHeightIndex = 5;
  // Skin folders count from 1 while the index counts from 0, so 2 leads to Skin3.
  outfit.skinColorListIndex = 2;
  EXPECT_TRUE(Assemble(outfit));
  for (const auto& [region, folder] : {std::pair{"Bottoms_UpperLeg_Front", "/Bottoms/2006/Sky/Common/"},
                                       {"Hair_Head_Front", "/Hair/1002/Chestnut/Common/"},
                                       {"Eyelids_Head", "/Eyelids/10001/3/Common/Large/"},
                                       {"Eyelashes_Head", "/Eyelashes/10001/2/Common/Large/"},
                                       {"Eyebrow_Head", "/Eyebrow/11001/Chestnut/Common/Low/"},
                                       {"Beard_Head", "/Beard/22003/Chestnut/Common/15001/"},
                                       {"Ear", "/Ear/14001/Skin3/Common/"},
                                       {"Lip_Head", "/Dummy/"}}) {
    EXPECT_THAT(PictureOn(region), HasSubstr(folder));
  }
  // What is read ahead for an outfit holds every picture that it puts on.
  std::vector<std::string> worn;
  // The placeholder is no picture of the outfit, so the list read ahead need not name it. That
  // list may hold more than is worn, but a worn picture missing from it fails the test.
  for (const AttachmentInfo& attachment : asset.attachments)
    if (attachment.sprite != kAvatarPlaceholderAddress) worn.push_back(attachment.sprite);
  EXPECT_THAT(AvatarAnimationAsset::PicturesOf(outfit), testing::IsSupersetOf(worn));
}

TEST_F(AvatarAssembly, PartsWithoutARowLeaveTheSkeletonsOwnFaceAndHair) {
  // The ids 997 to 999 have no row, and the errors that name this table are expected here.
  AllowError("AvatarEquipmentMB");
  EXPECT_FALSE(Assemble({.hairId = 999, .bottomsId = 3001, .glassesId = 998, .actionId = 997}));
  // Hair and glasses fall back differently: the hair region gets no attachment, so the skeleton's
  // own hair 1001 shows in the pose below, while the glasses region gets the placeholder.
  EXPECT_EQ(PictureOn("Hair_Head_Front"), "");
  EXPECT_EQ(PictureOn("Glasses_Head"), kAvatarPlaceholderAddress);
  EXPECT_THAT(PictureOn("Chest"), HasSubstr("/Base/Skin1/"));
  EXPECT_THAT(Posed(asset.animationNameInfo.idle, 0), Contains(Field(&Sprite::address, HasSubstr("/Hair/1001/"))));
}

TEST_F(AvatarAssembly, ABrokenPictureGivesTheWholePartUpForTheDefault) {
  const TemporaryFolder damaged;
  WriteFileAtomically(damaged.path() + "/Avatar/AvatarEquipments/Tops/2003/White/Common/Tops_Waist.png", "torn");
  // The test relies on the folder added last being preferred to the shipped art, since the torn
  // file bears the name of a good one.
  Pictures::AddFolder(damaged.path());

  UserAvatarInfo outfit = Wearing({2003});
  outfit.topsColorListIndex = 1;
  EXPECT_FALSE(Assemble(outfit));
  // Only the waist picture is torn, yet the chest has to change to item 2001 as well, so that no
  // garment is put together from two items.
  EXPECT_THAT(PictureOn("Tops_Chest"), HasSubstr("/Tops/2001/White/"));
}

TEST_F(AvatarAssembly, ContactSheetOfOutfits) {
  constexpr GenderType kMale = GenderType::Male;
  std::vector<std::vector<Sprite>> figures;
  for (UserAvatarInfo outfit :
       {Wearing(), Wearing({}, kMale), Wearing({1003, 2006, 4005, 7001, 10004, 19003}),
        Wearing({1004, 2010, 3005, 4004, 16002, 10003, 13003, 18002}),
        Wearing({1005, 2008, 3007, 4004, 11003, 15003, 17002, 22001, 19002}, kMale),
        Wearing({1006, 2005, 3004, 10005, 13005, 6001}, kMale), Wearing({1007, 2013, 16003, 11004, 6003, 18003, 9003}),
        Wearing({1008, 2009, 4003, 21001, 19001, 20001, 7004, 14003, 6002}),
        Wearing({1009, 2003, 3003, 16001, 21003, 7005, 12003}, kMale),
        Wearing({1010, 2011, 10006, 13004, 7006, 19004, 20003, 8003}), Wearing({2012, 4005, 7002, 9002, 21002}),
        Wearing({2004, 3004, 4006, 15003, 22003, 7007, 8001, 20002}, kMale),
        Wearing({1004, 2007, 3006, 7003, 17001, 8004, 18001}), Wearing({1005, 6004, 17003, 22002, 8002}, kMale)}) {
    // The figure's number spreads the choices over the sheet. Figure 9, for example, gets hair
    // colour 4, skin colour 3, action 5 and card 5003.
    const int number = std::ssize(figures);
    outfit.hairColorListIndex = outfit.eyebrowColorListIndex = outfit.beardColorListIndex = number / 2;
    outfit.skinColorListIndex = outfit.eyeColorListIndex = number % 6;
    outfit.actionId = number % 5 + 1;
    EXPECT_TRUE(Assemble(outfit));
    auto& figure = figures.emplace_back(Posed(asset.animationNameInfo.idle, 0));
    const Rect card = CharacterThumbnailBase::kView;
    // The card goes to the front of the list so that it is drawn first and lies behind the figure.
    figure.insert(figure.begin(),
                  {AvatarCardAddress(5001 + number % 7), Affine::Translation({card.x, card.y}), {}, {}});
  }
  SaveContactSheet("avatar_outfits", figures, 7, CharacterThumbnailBase::kView);
}

TEST_F(AvatarAssembly, ContactSheetOfActions) {
  // These three animations are added by name, ahead of those that come from the action table.
  std::vector<std::string> names{"006_Walking", "007_Run", "000_balloon"};
  for (const ActionMB& action : GetMasterOf<ActionMB>()) {
    names.push_back(action.animationName);
    EXPECT_TRUE(Pictures::Exists(ItemUtil::GetIconImagePath(IconItemType::AvatarAction, action.id))) << action.id;
  }
  Assemble(Wearing({1004}));
  std::vector<std::vector<Sprite>> figures;
  for (const std::string& name : names) {
    for (const float progress : {0.3f, 0.55f}) {
      const auto figure = Posed(name, progress);
      EXPECT_FALSE(figure.empty()) << name;
      // The comparison covers all earlier figures, including the same animation at its other
      // moment, so an animation that stands still fails as well.
      EXPECT_EQ(std::ranges::count(figures, figure), 0) << name << " looks like another";
      figures.push_back(figure);
    }
  }
  // Twelve columns hold six animations, each with its two moments side by side.
  SaveContactSheet("avatar_actions", figures, 12, {-270, -50, 540, 900});
}

}  // namespace
}  // namespace velmora
