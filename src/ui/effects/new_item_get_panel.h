// The fanfare for something collected for the first time.
#pragma once

#include "master/enums/item.h"
#include "master/enums/progress.h"
#include "ui/cells/generic_item.h"

namespace velmora {

// The item on turning rays in the colour of its rarity. It plays when it is activated.
class NewItemGetFx : public UIScript {
 public:
  static constexpr auto kTemplate = "new_item_get_fx";

  void SetImage(std::string_view address) { Image(widget()).SetPicture(address); }
  void SetRarity(RarityType rarity) { widget().Set("rarity", static_cast<int>(rarity)); }
};

// Whoever makes the panel destroys it.
class NewItemGetPanel : public GenericItemUIScript {
 public:
  static constexpr auto kTemplate = "new_item_get_panel";

  // The icon of a picture-book item: crops, materials and animals have a folder each, other kinds none.
  static std::string GetAddressablePath(PicturebookCategoryType category, int64_t itemId);

  // Each emits on every tap of OK, also when the icon is missing.
  Observable<Unit> PlayEffectObservable(PicturebookCategoryType category, int64_t itemId);
  Observable<Unit> PlayGetNewPetEffectObservable(int64_t petId);

 protected:
  Observable<Unit> PlayAtTopRarity(std::string_view name, const std::string& iconAddress);

 private:
  Observable<Unit> Play(const std::string& iconAddress, RarityType rarity);

  std::shared_ptr<NewItemGetFx> _newItemGetFx = UIManager::CreateContent<NewItemGetFx>(Widget(this, "effectPanel"));
  Widget _descriptionPanel{this, "descriptionPanel"};
  Button _okButton{this, "okButton"};
};

}  // namespace velmora
