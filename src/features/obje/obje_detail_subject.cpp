/*
 * Holds the working copy of one obje that the window's parts draw from and write to. Open copies
 * it from the garden object, Take replaces it with a newer record, and Store writes it back to the
 * garden object. Skills are picked out of the user data on each Take, so they match the record
 * only if the user data is updated first. The drawing helpers at the end serve the parts' pictures
 * and counts.
 */
#include "features/obje/obje_detail_subject.h"

#include <algorithm>

#include "base/format.h"
#include "base/lists.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "rules/garden_progress.h"
#include "rules/item.h"
#include "scene/placed_objects.h"
#include "server/context/application_context.h"

namespace velmora {

using ApplicationContext::UserData;

void ObjeDetailSubject::Open(const ObjeDetailUIRequest& request) {
  _property = request.property;
  _replacePropertyAction = request.replacePropertyAction;
  _userObje = _property->userObje;
  _userObjeSkillList = _property->userObjeSkillList;
  // Must be set ahead of Take, which reads the category from it to find the drop.
  _obje = &GetMasterOf<ObjeMB>().Require(_userObje.objeId);
  Take(_userObje);
  _userArea = AreaHolding();
}

void ObjeDetailSubject::Take(const UserObjeInfo& userObje) {
  _userObje = userObje;
  _userObjeSkillList = Filter<UserObjeSkillInfo>(
      UserData().userObjeSkillList, [&](const UserObjeSkillInfo& skill) { return skill.userObjeId == _userObje.id; });
  _dropProperty = PropertyTypeExtends::Drop(_obje->category, DropSizeType::S);
}

bool ObjeDetailSubject::Reload() {
  const UserObjeInfo* held = FindBy(UserData().userObjeList, &UserObjeInfo::id, _userObje.id);
  if (!held) return false;
  Take(*held);
  return true;
}

void ObjeDetailSubject::Store() const {
  _property->userObje = _userObje;
  _property->userObjeSkillList = _userObjeSkillList;
}

void ObjeDetailSubject::Replace(std::shared_ptr<GardenObjeProperty> property) {
  _property = property;
  if (_replacePropertyAction) _replacePropertyAction(std::move(property));
}

// Looks at one slot number, the garden object's own, in the player's areas; the first area with
// this obje there is returned, and no match gives nullopt.
std::optional<UserAreaInfo> ObjeDetailSubject::AreaHolding() const {
  for (const UserAreaInfo& area : UserData().userAreaList) {
    if (AreaUtil::GetPlacedUserObjeId(UserData(), area.id, _property->GetSlotNumber()) == _userObje.id) return area;
  }
  return std::nullopt;
}

namespace ObjeDetailDrawing {

void ShowSprite(const Image& image, std::string_view family, int value, int count) {
  // With a count of 5, a value of 3 gives picture 3, 8 gives picture 5, and 0 gives an empty name,
  // which hides the image.
  const std::string sprite = value < 1 ? std::string() : Format("{0}{1}", family, std::min(value, count));
  image.SetActive(!sprite.empty());
  if (!sprite.empty()) image.SetPicture(sprite);
}

void ShowStars(std::span<const Image> stars, int lit) {
  for (int position = 0; position < std::ssize(stars); ++position)
    stars[position].SetPicture(position < lit ? "Icon/star" : "Icon/star_empty");
}

int Held(PropertyType property) { return ItemUtil::GetPossessionNum(UserData(), property); }

}  // namespace ObjeDetailDrawing

}  // namespace velmora
