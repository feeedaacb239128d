/*
 * Draws one user's card: avatar, background card, name with profile line, and emblem. ShowUser
 * fetches the user and passes the data to Show, which waits for the avatar sprite and then sets
 * everything together. ShowProfileFirst writes the text and emblem at once and leaves only the
 * pictures for later. Both need userDetail to be present, while a missing avatar or missing option
 * settings are replaced by defaults.
 */
#include "features/pair/pairing_dialog_parts.h"

#include "avatar/avatar_animation_asset.h"
#include "avatar/avatar_thumbnail_manager.h"
#include "base/format.h"
#include "master/enums/item_extends.h"
#include "platform/graphics/pictures.h"
#include "services/core/other_users.h"
#include "services/util/text_util.h"
#include "ui/effects/effect_util.h"

namespace velmora {

std::string EmblemPicture::AddressOf(int emblemLevel) {
  const PropertyType type = PropertyTypeExtends::Emblem(emblemLevel);
  // The zero property type means there is no emblem. Returning an empty address here keeps a path
  // ending in 0 from being built.
  if (type == PropertyType{}) return {};
  return Format("IconImage/Property/{0}", static_cast<int>(type));
}

void AvatarCardPart::ShowUser(int64_t userId, bool isAgeRange) {
  ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, userId)
      .Subscribe([this, isAgeRange](const std::optional<UserDataInfo>& user) {
        if (user) Show(*user, isAgeRange);
      })
      .AddTo(bindings());
}

void AvatarCardPart::Show(const UserDataInfo& user, bool isAgeRange) {
  const UserAvatarInfo avatar = user.userAvatar.value_or(UserAvatarInfo{});
  AvatarThumbnailManager::CreateUserThumbnailSpriteObservable(avatar, false)
      .Subscribe([this, text = ProfileLines(user, isAgeRange), emblemLevel = user.userDetail.value().emblemLevel,
                  card = AvatarCardAddress(avatar.backgroundId)](const std::string& sprite) {
        SetAvatarImage(sprite);
        _userText.SetText(text);
        PlayEmblem(emblemLevel);
        // A background with no picture leaves the card image as it was.
        if (Pictures::Exists(card)) SetCardImage(card);
      })
      .AddTo(bindings());
}

void AvatarCardPart::ShowProfileFirst(const UserDataInfo& user, bool isAgeRange) {
  _userText.SetText(ProfileLines(user, isAgeRange));
  PlayEmblem(user.userDetail.value().emblemLevel);
  const UserAvatarInfo avatar = user.userAvatar.value_or(UserAvatarInfo{});
  AvatarThumbnailManager::CreateUserThumbnailSpriteObservable(avatar, false)
      .Subscribe([this, card = AvatarCardAddress(avatar.backgroundId)](const std::string& sprite) {
        SetAvatarImage(sprite);
        if (Pictures::Exists(card)) SetCardImage(card);
      })
      .AddTo(bindings());
}

std::string AvatarCardPart::ProfileLines(const UserDataInfo& user, bool isAgeRange) {
  const UserDetailInfo detail = user.userDetail.value();
  return detail.name + "\n" +
         TextUtil::GetProfileText(detail, user.userOptionSettings.value_or(UserOptionSettingsInfo{}), isAgeRange,
                                  false);
}

void AvatarCardPart::PlayEmblem(int emblemLevel) const {
  const std::string emblem = EmblemPicture::AddressOf(emblemLevel);
  // A level without an emblem and an emblem without a picture both end here quietly, with no
  // effect played.
  if (!emblem.empty() && Pictures::Exists(emblem)) EffectUtil::PlayEmblemEffect(_emblemPanel, emblem);
}

}  // namespace velmora
