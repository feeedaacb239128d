/*
 * Chooses the text and tint of an entry: the category decides where its name comes from, the open
 * state how much is revealed.
 */
#include "services/util/picturebook_display.h"

#include "master/master_record.h"
#include "master/tables/animal.h"
#include "server/context/locale/text.h"

namespace velmora::PicturebookUtil {

TextUtil::NameAndDescription GetNameAndDescription(PicturebookCategoryType category, int64_t targetId) {
  switch (category) {
    case PicturebookCategoryType::Crop: return TextUtil::GetItemNameAndDescription(ItemType::Crop, targetId);
    case PicturebookCategoryType::Material: return TextUtil::GetItemNameAndDescription(ItemType::Material, targetId);
    case PicturebookCategoryType::Animal: {
      // Animals carry their texts in their own master row instead of going through the item
      // lookup.
      const AnimalMB& animal = GetMasterOf<AnimalMB>().Require(targetId);
      return {animal.name(), animal.description()};
    }
    default: return {};
  }
}

// Only Locked hides the name; a HalfLocked entry shows it beside a faded picture.
std::string GetNameText(std::string name, OpenState openState) {
  return openState == OpenState::Locked ? Text("[???]") : name;
}

IconImageColor GetIconImageColor(OpenState openState) {
  switch (openState) {
    case OpenState::Locked: return IconImageColor::Black;
    case OpenState::HalfLocked: return IconImageColor::Gray;
    default: return IconImageColor::White;
  }
}

}  // namespace velmora::PicturebookUtil
