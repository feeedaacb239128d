// What the dialogs about a new pair show of each user: the avatar on its card, the name with the profile line, and the
// glittering emblem.
#pragma once

#include <string>

#include "records/user/user_data.h"
#include "ui/framework/ui_script.h"

namespace velmora {

namespace EmblemPicture {
// "IconImage/Property/<type>", or empty for a level that has no emblem.
std::string AddressOf(int emblemLevel);
}  // namespace EmblemPicture

// A user's avatar card, for the block `AvatarCard`.
class AvatarCardPart : public UIScript {
 public:
  static constexpr auto kTemplate = "avatar_card_part";

  // Fetches the user and shows them; a user whom the server does not know leaves the card empty.
  void ShowUser(int64_t userId, bool isAgeRange);
  // All at once, when the avatar has been drawn.
  void Show(const UserDataInfo& user, bool isAgeRange);
  // The name, the profile line and the emblem now; the avatar and its card when the avatar has been drawn.
  void ShowProfileFirst(const UserDataInfo& user, bool isAgeRange);
  void SetAvatarImage(std::string_view address) const { _avatarImage.SetPicture(address); }
  void SetCardImage(std::string_view address) const { _cardImage.SetPicture(address); }
  const Widget& emblemPanel() const { return _emblemPanel; }

 private:
  static std::string ProfileLines(const UserDataInfo& user, bool isAgeRange);
  void PlayEmblem(int emblemLevel) const;

  Image _cardImage{this, "cardImage"};
  Image _avatarImage{this, "avatarImage"};
  Label _userText{this, "userText"};
  Widget _emblemPanel{this, "emblemPanel"};
};

}  // namespace velmora
