// The regions of the avatar skeleton that each kind of equipment covers, and where their pictures lie.
#pragma once

#include <string_view>

namespace velmora::AvatarRegions {

// Has no slash at its end, so whoever builds a path adds one, as IsOnePiece does in its format
// string. The views here refer to string literals, which live for the whole run.
inline constexpr std::string_view kRootPath = "Avatar/AvatarEquipments";
// The folder of the one body that all avatars have.
inline constexpr std::string_view kBodyFolder = "Common";

// Region names of the bare body carry no equipment prefix. The two hands are not mirror images:
// the left has parts 1 to 3, the right only 1 and 2, so a right name can't be made by swapping the
// word Left in each left one.
inline constexpr std::string_view kBase[] = {
    "Chest",         "DummyItem",     "LeftFoot",      "LeftHand",      "LeftHand_1",   "LeftHand_2",
    "LeftHand_3",    "LeftLowerArm",  "LeftLowerLeg",  "LeftUpperArm",  "LeftUpperLeg", "Neck",
    "Nose",          "Pelvis",        "RightFoot",     "RightHand",     "RightHand_1",  "RightHand_2",
    "RightLowerArm", "RightLowerLeg", "RightUpperArm", "RightUpperLeg", "Waist"};
// The shadow of the hair is not among these but in kHairShadow, so code that walks this list alone
// does not reach it.
inline constexpr std::string_view kHair[] = {"Hair_Head_Front",     "Hair_Head_LeftLower",  "Hair_Head_LeftSide",
                                             "Hair_Head_LeftUp",    "Hair_Head_LongBack",   "Hair_Head_LongBackLarge",
                                             "Hair_Head_Ponytail",  "Hair_Head_PonytailUp", "Hair_Head_RightLower",
                                             "Hair_Head_RightSide", "Hair_Head_RightUp",    "Hair_Head_ShortBack",
                                             "Hair_Head_Side",      "Hair_Head_Top"};
// Some of these regions lie on the upper legs, but they don't make a top a one-piece. IsOnePiece
// looks only for the names in kBottoms, so a long top with pictures for Tops_UpperLeg_Front and
// none of those names still leaves the bottoms listed.
inline constexpr std::string_view kTops[] = {"Tops_Chest",
                                             "Tops_Chest_Back",
                                             "Tops_LeftHand",
                                             "Tops_LeftHand_Middle",
                                             "Tops_LeftLowerArm",
                                             "Tops_LeftLowerArm_Back",
                                             "Tops_LeftLowerArm_Middle",
                                             "Tops_LeftUpperArm",
                                             "Tops_LeftUpperArm_Back",
                                             "Tops_LeftUpperArm_Middle",
                                             "Tops_LeftUpperLeg",
                                             "Tops_Neck_Back",
                                             "Tops_Neck_Front",
                                             "Tops_Neck_Inner",
                                             "Tops_Neck_Middle",
                                             "Tops_RightHand",
                                             "Tops_RightHand_Middle",
                                             "Tops_RightLowerArm",
                                             "Tops_RightLowerArm_Back",
                                             "Tops_RightLowerArm_Middle",
                                             "Tops_RightUpperArm",
                                             "Tops_RightUpperArm_Back",
                                             "Tops_RightUpperArm_Middle",
                                             "Tops_RightUpperLeg",
                                             "Tops_UpperLeg_Back",
                                             "Tops_UpperLeg_Front",
                                             "Tops_Waist",
                                             "Tops_Waist_Back",
                                             "Tops_Waist_Front",
                                             "Tops_Waist_Middle"};
// IsOnePiece tries these names under the id of a top, and one picture found is enough to hide the
// bottoms. Adding a name here therefore widens what counts as a one-piece, and dropping one
// narrows it. A top with no such picture costs 22 lookups, one per name. The belt is included
// although its name has another prefix, so the list can't be rebuilt by matching "Bottoms_".
inline constexpr std::string_view kBottoms[] = {
    "Belt_Pelvis_Front",           "Bottoms_LeftLowerLeg_Back",    "Bottoms_LeftLowerLeg_Front",
    "Bottoms_LeftLowerLeg_Middle", "Bottoms_LeftUpperLeg_Back",    "Bottoms_LeftUpperLeg_Front",
    "Bottoms_LeftUpperLeg_Middle", "Bottoms_LowerLeg_Back",        "Bottoms_LowerLeg_Front",
    "Bottoms_Pelvis_Back",         "Bottoms_Pelvis_Front",         "Bottoms_RightLowerLeg_Back",
    "Bottoms_RightLowerLeg_Front", "Bottoms_RightLowerLeg_Middle", "Bottoms_RightUpperLeg_Back",
    "Bottoms_RightUpperLeg_Front", "Bottoms_RightUpperLeg_Middle", "Bottoms_UpperLeg_Back",
    "Bottoms_UpperLeg_Front",      "Bottoms_Waist_Back",           "Bottoms_Waist_Front",
    "Bottoms_Waist_FrontLarge"};
// Seven regions a side, the same on both, reaching from the foot to the upper leg. The lower leg
// has a MostFront layer besides Front and Back, which the upper leg lacks.
inline constexpr std::string_view kShoes[] = {"Shoes_LeftFoot",
                                              "Shoes_LeftFoot_Back",
                                              "Shoes_LeftLowerLeg_Back",
                                              "Shoes_LeftLowerLeg_Front",
                                              "Shoes_LeftLowerLeg_MostFront",
                                              "Shoes_LeftUpperLeg_Back",
                                              "Shoes_LeftUpperLeg_Front",
                                              "Shoes_RightFoot",
                                              "Shoes_RightFoot_Back",
                                              "Shoes_RightLowerLeg_Back",
                                              "Shoes_RightLowerLeg_Front",
                                              "Shoes_RightLowerLeg_MostFront",
                                              "Shoes_RightUpperLeg_Back",
                                              "Shoes_RightUpperLeg_Front"};
// Three regions a side and one shared at the pelvis. Unlike shoes, these have no Front or Back
// variants.
inline constexpr std::string_view kSocks[] = {"Socks_LeftFoot",     "Socks_LeftLowerLeg", "Socks_LeftUpperLeg",
                                              "Socks_Pelvis",       "Socks_RightFoot",    "Socks_RightLowerLeg",
                                              "Socks_RightUpperLeg"};
// The first two differ by one letter, and both exist.
inline constexpr std::string_view kHat[] = {"HeadAccesory_Head_Back",    "HeadAccessory_Head_Back",
                                            "HeadAccessory_Head_Front",  "HeadAccessory_Head_Lower",
                                            "HeadAccessory_Head_Middle", "HeadAccessory_Head_MostLower"};
// The prefix is NeckItem, while the equipment type is called NeckAccessory, so a region name can't
// be derived from the name of the type.
inline constexpr std::string_view kNeckItem[] = {"NeckItem_Neck_Back", "NeckItem_Neck_Front", "NeckItem_Neck_Middle",
                                                 "NeckItem_Neck_MostFront"};
// A single region is still an array, so it can be looped over like the longer lists. Looping over
// a bare string_view would go through its characters instead.
inline constexpr std::string_view kGlasses[] = {"Glasses_Head"};
// Only the right side is marked in a name; there is no matching entry ending in Left.
inline constexpr std::string_view kEarItem[] = {"EarItem_Head", "EarItem_Head_Right"};
// Despite the prefix, two of the five regions are in front of the chest, and one is at the pelvis.
// Code that treats this equipment as lying wholly behind the body would misplace them.
inline constexpr std::string_view kBackItem[] = {"BackItem_Chest_Back", "BackItem_Chest_BackLarge",
                                                 "BackItem_Chest_Front", "BackItem_Chest_MostFront",
                                                 "BackItem_Pelvis_Back"};
// Both regions belong to the left hand, and there is no list for an item in the right one.
inline constexpr std::string_view kLeftHandItem[] = {"LeftHandItem_LeftHand", "LeftHandItem_LeftHand_Front"};
// As in kBase, the hands differ: the left has a third part and a Front pair that the right lacks,
// while the arm regions match on both sides. Most regions have a Middle variant, but the Back ones
// do not, so the names have to be listed rather than composed.
inline constexpr std::string_view kGloves[] = {"Gloves_LeftHand",
                                               "Gloves_LeftHand_1",
                                               "Gloves_LeftHand_1_Middle",
                                               "Gloves_LeftHand_2",
                                               "Gloves_LeftHand_2_Middle",
                                               "Gloves_LeftHand_3",
                                               "Gloves_LeftHand_3_Middle",
                                               "Gloves_LeftHand_Front",
                                               "Gloves_LeftHand_Front_Middle",
                                               "Gloves_LeftHand_Middle",
                                               "Gloves_LeftLowerArm",
                                               "Gloves_LeftLowerArm_Back",
                                               "Gloves_LeftLowerArm_Middle",
                                               "Gloves_LeftUpperArm",
                                               "Gloves_LeftUpperArm_Back",
                                               "Gloves_LeftUpperArm_Middle",
                                               "Gloves_RightHand",
                                               "Gloves_RightHand_1",
                                               "Gloves_RightHand_1_Middle",
                                               "Gloves_RightHand_2",
                                               "Gloves_RightHand_2_Middle",
                                               "Gloves_RightHand_Middle",
                                               "Gloves_RightLowerArm",
                                               "Gloves_RightLowerArm_Back",
                                               "Gloves_RightLowerArm_Middle",
                                               "Gloves_RightUpperArm",
                                               "Gloves_RightUpperArm_Back",
                                               "Gloves_RightUpperArm_Middle"};

// There is no slot named for the cheek in kSlots, so walking the slots does not lead to this
// region by type.
inline constexpr std::string_view kCheek[] = {"Cheek_Head"};
inline constexpr std::string_view kFreckles[] = {"Freckles_Head"};
inline constexpr std::string_view kBeard[] = {"Beard_Head"};
// The bare name, without a prefix like that of the nose or the eyes. It is a full region name and
// not a stem to which something is added.
inline constexpr std::string_view kCountours[] = {"Head"};
inline constexpr std::string_view kEyebrow[] = {"Eyebrow_Head"};
inline constexpr std::string_view kNose[] = {"Nose_Head"};
// Also bare: neither "_Head" nor a side is part of it.
inline constexpr std::string_view kEar[] = {"Ear"};
inline constexpr std::string_view kEye[] = {"Eye_Head"};
// Eyelids, like the eyelashes and the lip below, have a region of their own but no slot in kSlots,
// so no equipment id is kept for them there.
inline constexpr std::string_view kEyelids[] = {"Eyelids_Head"};
// Outfits switch eyelashes with the onEyelashes flag, which CreateDefaultOutfit sets for female
// avatars only.
inline constexpr std::string_view kEyelashes[] = {"Eyelashes_Head"};
inline constexpr std::string_view kMouth[] = {"Mouth_Head"};
inline constexpr std::string_view kLip[] = {"Lip_Head"};
// Kept apart from kHair although the prefix is the same, so a search by the prefix "Hair_Head_"
// would mix the two lists.
inline constexpr std::string_view kHairShadow[] = {"Hair_Head_Shadow"};

}  // namespace velmora::AvatarRegions
