/*
 * Fills the panel for a new item and hands back the taps on OK. Both public entry points set the
 * name and decide whether a description shows, then end in Play, which sets up the icon and its
 * rarity before starting the animation. Nothing here closes the panel.
 */
#include "ui/effects/new_item_get_panel.h"

#include "base/enum.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "rules/picturebook.h"
#include "server/context/locale/addressable_asset_util.h"
#include "services/util/item_icon.h"
#include "services/util/picturebook_display.h"

namespace velmora {

std::string NewItemGetPanel::GetAddressablePath(PicturebookCategoryType category, int64_t itemId) {
  const bool hasFolder = category == PicturebookCategoryType::Crop || category == PicturebookCategoryType::Material ||
                         category == PicturebookCategoryType::Animal;
  // A crop with id 12 gives "IconImage/Crop/12"; a kind without a folder gives "IconImage/12".
  return hasFolder ? Format("IconImage/{0}/{1}", EnumName(category), itemId) : Format("IconImage/{0}", itemId);
}

Observable<Unit> NewItemGetPanel::PlayEffectObservable(PicturebookCategoryType category, int64_t itemId) {
  const TextUtil::NameAndDescription texts = PicturebookUtil::GetNameAndDescription(category, itemId);
  SetName(texts.name);
  SetDescription(texts.description);
  _descriptionPanel.SetActive(true);
  return Play(GetAddressablePath(category, itemId), PicturebookUtil::GetRarity(category, itemId));
}

Observable<Unit> NewItemGetPanel::PlayGetNewPetEffectObservable(int64_t petId) {
  const PetMB* pet = GetMasterOf<PetMB>().Get(petId);
  // A pet that is not in the table gets an empty name, but the panel still shows and can be tapped
  // away.
  return PlayAtTopRarity(pet ? pet->name() : "", ItemUtil::GetIconImagePath(IconItemType::Pet, petId));
}

Observable<Unit> NewItemGetPanel::PlayAtTopRarity(std::string_view name, const std::string& iconAddress) {
  SetName(name);
  _descriptionPanel.SetActive(false);
  return Play(iconAddress, RarityType::UR);
}

Observable<Unit> NewItemGetPanel::Play(const std::string& iconAddress, RarityType rarity) {
  _newItemGetFx->SetRarity(rarity);
  _newItemGetFx->SetImage(AddressableAssetUtil::GetSpriteAddress(iconAddress));
  // Activation starts the animation, so rarity and image have to be set before it.
  _newItemGetFx->widget().SetActive(true);
  return ButtonExtension::OnClickIntentAsObservable(_okButton);
}

}  // namespace velmora
