/*
 * Announces one newly opened achievement pack and answers whether the user wants to go to the shop
 * or just close. Init looks the pack up by its property type, fills in the texts and banner, and
 * records the announcement as seen in the local preferences. Each of the two buttons then closes
 * the dialog with its own result.
 */
#include "features/shop/bonus/achievement_pack_release_dialog.h"

#include "base/lists.h"
#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "prefs/battle.h"
#include "server/context/locale/addressable_asset_util.h"
#include "server/context/locale/text.h"
#include "ui/framework/factory.h"

namespace velmora {

// The argument is compared with the pack's propertyId, not with its id, which the banner's address
// needs instead.
const AchievementPackMB* FindAchievementPack(int64_t achievementPackPropertyType) {
  return FindBy(GetMasterOf<AchievementPackMB>(), &AchievementPackMB::propertyId, achievementPackPropertyType);
}

class AchievementPackReleaseDialogUIScript
    : public GenericDialogBase<AchievementPackReleaseDialogRequest, ReleaseAchievementPackDialogResponse> {
 public:
  static constexpr auto kTemplate = "achievement_pack_release_dialog";

  void Init() override {
    const int64_t property = param().achievementPackPropertyType;
    const AchievementPackMB* pack = FindAchievementPack(property);
    // Without a pack the texts are still set, with an empty title, and the banner is left as it
    // is.
    const std::string title = pack ? pack->title() : std::string();
    _titleText.SetText(Text("[ACHIEVEMENT_PACK_RELEASE_DIALOG_TITLE]", title));
    _contentText.SetText(Text("[ACHIEVEMENT_PACK_RELEASE_DIALOG_CONTENT]", title));
    // Recorded while the dialog is being set up, so it counts as seen whichever button is tapped.
    // The key is the property type, so a lookup in this list must use that and not the pack's id.
    LocalPrefsUtil::Battle::SeenAchievementPackReleaseDialogIdList.Add(property);
    if (pack) SetBannerImage(pack->id);
    OnTapOnce(_shopButton, [this] { CloseAndAnswer({.resultType = AchievementPackReleaseDialogResultType::Shop}); });
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({.resultType = AchievementPackReleaseDialogResultType::Close}); });
    // The shop asks for this while it is open already: the flag hides the way there.
    if (param().isShowShopButton) _shopButtonPanel.SetActive(false);
  }

 private:
  void SetBannerImage(int64_t id) const {
    const std::string address = AddressableAssetUtil::GetSpriteAddress(Format("Image/Banner/AchievementPack/{0}", id));
    if (!address.empty()) _bannerImage.SetPicture(address);
  }

  Button _shopButton{this, "shopButton"};
  Button _closeButton{this, "closeButton"};
  Label _titleText{this, "titleText"};
  Label _contentText{this, "contentText"};
  Image _bannerImage{this, "bannerImage"};
  Widget _shopButtonPanel{this, "shopButtonPanel"};
};

Observable<ReleaseAchievementPackDialogResponse> AchievementPackReleaseDialogFactory::Create(
    AchievementPackReleaseDialogRequest request) {
  return ShowDialog<AchievementPackReleaseDialogUIScript>(std::move(request));
}

}  // namespace velmora
