/*
 * Fills the pose and pet lists from the master tables and turns a tap in them into a change of the
 * working outfit shared through DressUpOutfit. A pose is set directly on the player, while a pet
 * or its place goes through Dress. Each choice marks the outfit as changed, and the lists redraw
 * their selection from it. A pet not yet owned leads to Scout instead, which asks, sends the
 * request, plays the effect and lists the pets again.
 */
#include "features/dress_up/dress_up_poses_pets.h"

#include "base/lists.h"
#include "features/animal/scout_pet_dialog.h"
#include "features/dress_up/dress_up_tabs.h"
#include "master/master_record.h"
#include "rules/game_calendar.h"
#include "rules/garden_progress.h"
#include "scene/field/garden_pet_property.h"
#include "server/api/endpoints/pet.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/effects/effect_util.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

constexpr int64_t kDefaultAvatarActionId = 1;

// A record alone does not make a pet owned; its scoutTime has to be set too.
bool IsPetOwned(int64_t petId) {
  const auto* pet = FindBy(UserData().userPetList, &UserPetInfo::petId, static_cast<int32_t>(petId));
  return pet && DateTimeUtil::IsSet(pet->scoutTime);
}

}  // namespace

DressUpPosesAndPets::DressUpPosesAndPets(const WidgetScript* window, DressUpOutfit& outfit, Hooks hooks)
    : ScriptPart(window),
      _outfit(outfit),
      _hooks(std::move(hooks)),
      _avatarPoseInfiniteScroll(window, "avatarPoseList"),
      _petInfiniteScroll(window, "petList"),
      _avatarPetSelectPanel(window, "avatarPetSelectPanel") {}

void DressUpPosesAndPets::Bind() {
  _avatarPetSelectPanel->SetOnClickAction(AvatarPetSelectType::Position, [this](int32_t index) {
    UserAvatarInfo& outfit = _outfit.working();
    outfit.petPositionListIndex = index;
    // The index is stored before this, as Dress works from the outfit it is given. The pet is then
    // placed separately, if the avatar has one.
    _outfit.Dress(outfit);
    if (const auto pet = _outfit.player().GetGardenPetProperty<GardenPetProperty>()) pet->SetThumbnailPosition(outfit);
    _outfit.SetChanged();
  });
}

// Poses.

void DressUpPosesAndPets::ShowPoses() {
  _hooks.hideItemPanels();
  _hooks.showListOf(DressUpTabs::kPose);
  _targetActionList.clear();
  for (const ActionMB& action : GetMasterOf<ActionMB>()) {
    if (action.type == ActionType::Pose) _targetActionList.push_back(&action);
  }
  _avatarPoseInfiniteScroll.Show(_targetActionList, [this](AvatarActionIconItem& cell, const ActionMB* action) {
    const UserAvatarInfo& outfit = _outfit.working();
    cell.SetText(action->name());
    cell.SetIconImage(IconItemType::AvatarAction, action->id);
    // An outfit with actionId 0 names no pose, and action 1 is shown as selected for it.
    cell.SetSelectionState(action->id == outfit.actionId ||
                           (action->id == kDefaultAvatarActionId && outfit.actionId == 0));
    cell.SetOnClickAction([this, actionId = action->id] {
      _outfit.working().actionId = actionId;
      // Dress is not called for a pose: the animation is changed on the player, and the player's
      // own copy of the outfit is then brought level with the working one.
      _outfit.player().SetBaseAnimation(actionId);
      _outfit.player().currentUserAvatar = _outfit.working();
      _outfit.SetChanged();
      _avatarPoseInfiniteScroll->UpdateCurrentDisplayItems();
    });
  });
  _avatarPoseInfiniteScroll->ChangeScrollPositionEdge(true);
}

// Pets.

void DressUpPosesAndPets::ShowPets() {
  _hooks.hideItemPanels();
  _avatarPetSelectPanel->widget().SetActive(true);
  _hooks.showListOf(DressUpTabs::kPet);
  _targetPetList.clear();
  for (const PetMB& pet : GetMasterOf<PetMB>()) _targetPetList.push_back(pet);
  // Stable, so that pets with the same sortOrder keep the order of the table.
  std::ranges::stable_sort(_targetPetList, {}, &PetMB::sortOrder);
  // The remove entry is added after the sort, which keeps it last.
  _targetPetList.push_back(PetMB{.id = 0});
  _petInfiniteScroll.Show(static_cast<int>(_targetPetList.size()),
                          [this](AvatarPetScrollItem& cell, int index) { FillPet(index, cell); });
  _petInfiniteScroll->ChangeScrollPositionEdge(true);
  // Without a pet, the places are those of none: an empty list that says why.
  const PetMB* pet = GetMasterOf<PetMB>().Get(_outfit.working().petId);
  _avatarPetSelectPanel->Refresh(_outfit.working(), pet ? *pet : PetMB{.id = 0});
}

void DressUpPosesAndPets::FillPet(int index, AvatarPetScrollItem& cell) {
  if (index < 0 || index >= std::ssize(_targetPetList)) return;
  // A copy, because the actions bound below are run later, when ShowPets may have rebuilt the
  // list.
  const PetMB pet = _targetPetList[index];
  cell.SubscribeShowFunc([pet] { return pet.id > 0 && PetUtil::CanScoutPet(UserData(), pet); });
  cell.ActivateBadge();
  if (pet.id == 0) {
    cell.SetItemText(Text("[REMOVE_2]"));
    cell.ShowIconImage(false);
    cell.ShowGrayOutPanel(false);
    cell.SetSelectionState(false);
    cell.SetOnClickAction([this] { return ChoosePet(PetMB{.id = 0}); });
  } else if (IsPetOwned(pet.id)) {
    cell.SetItemText(pet.name());
    cell.ShowIconImage(true);
    cell.SetIconImage(IconItemType::Pet, pet.id);
    cell.SetIconColor(IconImageColor::White);
    cell.ShowGrayOutPanel(false);
    cell.SetSelectionState(pet.id == _outfit.working().petId);
    cell.SetOnClickAction([this, pet] { return ChoosePet(pet); });
  } else {
    cell.SetItemText(Text("[???]"));
    cell.ShowIconImage(true);
    cell.SetIconImage(IconItemType::Pet, pet.id);
    cell.SetIconColor(IconImageColor::Gray);
    cell.ShowGrayOutPanel(true);
    cell.SetSelectionState(false);
    // Cells are reused, so the tap left from an owned pet is replaced by one that does nothing.
    // Scouting starts from the gray-out panel's button.
    cell.SetOnClickAction([] {});
    cell.SetOnGrayOutButtonClickAction([this, pet] { Scout(pet).Subscribe().AddTo(_hooks.bindings()); });
  }
}

// A pet chosen keeps its place only when the new pet has that place.
Observable<Unit> DressUpPosesAndPets::ChoosePet(PetMB pet) {
  UserAvatarInfo& outfit = _outfit.working();
  outfit.petId = pet.id;
  // Place 2 stays for a pet with three places but becomes 0 for one with two. The remove entry has
  // no places, so it ends at 0.
  if (outfit.petPositionListIndex < 0 || outfit.petPositionListIndex >= std::ssize(pet.positionList)) {
    outfit.petPositionListIndex = 0;
  }
  // The place is settled before the avatar is dressed. The panel and the cells are refreshed only
  // after the pet has been shown.
  _outfit.Dress(outfit);
  co_await _outfit.ShowPet(pet.id);
  _outfit.SetChanged();
  _avatarPetSelectPanel->Refresh(_outfit.working(), pet);
  _petInfiniteScroll->UpdateCurrentDisplayItems();
  co_return {};
}

Observable<Unit> DressUpPosesAndPets::Scout(PetMB pet) {
  const ScoutPetDialogResponse answer =
      co_await ScoutPetDialogFactory::Create({.pet = GetMasterOf<PetMB>().Get(pet.id)});
  if (!answer.IsYes()) co_return {};
  co_await APIConnection::PetScout(pet.id);
  _hooks.afterScout();
  co_await EffectUtil::PlayGetNewPetEffectObservable(pet.id);
  // Listed again after the effect, so the gray cell turns into an owned pet once it has played.
  // The new pet is not put on the outfit; that still takes a tap.
  ShowPets();
  co_return {};
}

}  // namespace velmora
