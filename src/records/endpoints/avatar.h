// Saving and wearing outfits, and marking avatar equipment.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "master/enums/item.h"
#include "records/api_base.h"

namespace velmora {

struct AvatarUpdateApiResponse : VelmoraApiResponse {};

// The outfit is a second base and not a member, so its fields stand beside userId and deckNo
// instead of in a nested object.
struct AvatarUpdateApiRequest : VelmoraApiRequest, AvatarOutfit {
  static constexpr std::string_view kEndpoint = "avatar/update";
  using Response = AvatarUpdateApiResponse;

  int32_t deckNo = 0;
  // Null and an empty name are different here: null gives no name, while "" is a name without
  // text.
  std::optional<std::string> name;  // Of the deck.

  // What VELMORA_FIELDS_AFTER would write, for two bases.
  template <class Visitor>
  void DescribeFields(Visitor& visitor) {
    // Both bases have a DescribeFields, so each call names its base. The order is the request's
    // fields, then the outfit's, then the deck's own.
    VelmoraApiRequest::DescribeFields(visitor);
    AvatarOutfit::DescribeFields(visitor);
    // The names in the text pair with the values by position. A new field has to be added to both,
    // at the same place.
    visitor("deckNo, name", deckNo, name);
  }
};

// Brings back the avatar, so the caller gets the outfit after the change without a second call.
struct AvatarApplyDeckApiResponse : VelmoraApiResponse {
  UserAvatarInfo userAvatar;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userAvatar)
};

struct AvatarApplyDeckApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "avatar/applyDeck";
  using Response = AvatarApplyDeckApiResponse;

  int32_t deckNo = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, deckNo)
};

struct AvatarGetDeckApiResponse : VelmoraApiResponse {
  UserAvatarDeckInfo userAvatarDeck;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userAvatarDeck)
};

struct AvatarGetDeckApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "avatar/getDeck";
  using Response = AvatarGetDeckApiResponse;

  // 64 bits wide here, while the other deck requests hold deckNo in 32 bits; passing it on to one
  // of them narrows it.
  int64_t deckNo = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, deckNo)
};

struct AvatarRegisterAvatarDeckTagApiResponse : VelmoraApiResponse {};

struct AvatarRegisterAvatarDeckTagApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "avatar/registerAvatarDeckTag";
  using Response = AvatarRegisterAvatarDeckTagApiResponse;

  int32_t deckNo = 0;
  int64_t avatarDeckTagId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, deckNo, avatarDeckTagId)
};

struct AvatarUpdateFavoriteStatusApiResponse : VelmoraApiResponse {};

struct AvatarUpdateFavoriteStatusApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "avatar/updateFavoriteStatus";
  using Response = AvatarUpdateFavoriteStatusApiResponse;

  std::vector<int64_t> userAvatarEquipmentIdList;
  // Pieces 11 and 12 with types A and B mean 11 gets A and 12 gets B, so both lists need the same
  // length.
  std::vector<ItemFavoriteType> itemFavoriteTypeList;  // One for each piece, in the same order.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userAvatarEquipmentIdList, itemFavoriteTypeList)
};

struct AvatarUpdateLockStatusApiResponse : VelmoraApiResponse {};

struct AvatarUpdateLockStatusApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "avatar/updateLockStatus";
  using Response = AvatarUpdateLockStatusApiResponse;

  std::vector<int64_t> userAvatarEquipmentIdList;
  // One value for the whole list, unlike the favorite types above: locking piece 11 and unlocking
  // piece 12 takes two requests.
  bool isLocked = false;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userAvatarEquipmentIdList, isLocked)
};

}  // namespace velmora
