// The pose and pet tabs of the dress-up window: the poses to stand in, the pets to take along with their places beside
// the avatar, and the scouting of a pet not yet had.
#pragma once

#include <functional>
#include <vector>

#include "avatar/ui/avatar_equipment_cells.h"
#include "avatar/ui/avatar_select_panels.h"
#include "avatar/ui/avatar_widgets.h"
#include "features/dress_up/dress_up_outfit.h"
#include "master/tables/animal.h"
#include "ui/framework/script_part.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

class DressUpPosesAndPets : public ScriptPart {
 public:
  struct Hooks {
    std::function<void()> hideItemPanels;
    std::function<void(int tab)> showListOf;
    // After a pet has been scouted.
    std::function<void()> afterScout;
    // The window's bindings, which end when it answers.
    std::function<Lifetime&()> bindings;
  };

  DressUpPosesAndPets(const WidgetScript* window, DressUpOutfit& outfit, Hooks hooks);

  // Binds the choice of the pet's place.
  void Bind();
  void ShowPoses();
  void ShowPets();
  void HidePlaces() const { _avatarPetSelectPanel->widget().SetActive(false); }

 private:
  void FillPet(int index, AvatarPetScrollItem& cell);
  Observable<Unit> ChoosePet(PetMB pet);
  Observable<Unit> Scout(PetMB pet);

  DressUpOutfit& _outfit;
  Hooks _hooks;

  RecyclingList<AvatarActionIconItem> _avatarPoseInfiniteScroll;
  RecyclingList<AvatarPetScrollItem> _petInfiniteScroll;
  Child<AvatarPetSelectPanel> _avatarPetSelectPanel;

  std::vector<const ActionMB*> _targetActionList;
  std::vector<PetMB> _targetPetList;
};

}  // namespace velmora
