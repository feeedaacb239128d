/*
 * Fills the pose and pet tabs and applies what is picked there to the avatar. A pick is written to
 * _userAvatar, shown on the player and marked as a change; the visible cells are then drawn again,
 * as each works out its selection from _userAvatar. Pets not yet owned can be scouted from the
 * same list, which is rebuilt afterwards. SetPetObservable is the one place here that puts a pet
 * beside the avatar or takes it away.
 */
#include "features/dress_up/avatar_window_script.h"

#include "base/lists.h"
#include "features/animal/scout_pet_dialog.h"
#include "master/master_record.h"
#include "rules/game_calendar.h"
#include "rules/garden_progress.h"
#include "scene/field/garden_pet_property.h"
#include "scene/garden_avatars.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/pet.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/overlays.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

// The pose shown as selected while the avatar's actionId is 0, that is, while none has been
// picked.
constexpr int64_t kDefaultAvatarActionId = 1;

bool IsPetOwned(int64_t petId) {
  const auto* pet = FindBy(UserData().userPetList, &UserPetInfo::petId, static_cast<int32_t>(petId));
  // A record alone is not enough: the pet is owned once its scoutTime is set.
  return pet && DateTimeUtil::IsSet(pet->scoutTime);
}

}  // namespace

// Poses.

void AvatarUIScript::RefreshAvatarPosePanel() {
  HideItemPanels();
  ShowListPanel(kPoseTab);
  _targetActionList.clear();
  for (const ActionMB& action : GetMasterOf<ActionMB>()) {
    // Stores the address of the table's own row, which is why the loop variable must stay a
    // reference.
    if (action.type == ActionType::Pose) _targetActionList.push_back(&action);
  }
  _avatarPoseInfiniteScroll.Show(_targetActionList, [this](AvatarActionIconItem& cell, const ActionMB* action) {
    cell.SetText(Text(action->name));
    cell.SetIconImage(IconItemType::AvatarAction, action->id);
    cell.SetSelectionState(action->id == _userAvatar.actionId ||
                           (action->id == kDefaultAvatarActionId && _userAvatar.actionId == 0));
    cell.SetOnClickAction([this, actionId = action->id] {
      _userAvatar.actionId = actionId;
      _player->SetBaseAnimation(actionId);
      _player->currentUserAvatar = _userAvatar;
      SetChanged();
      // Moves the selection mark from the old cell to the new one without rebuilding the list.
      _avatarPoseInfiniteScroll->UpdateCurrentDisplayItems();
    });
  });
  _avatarPoseInfiniteScroll->ChangeScrollPositionEdge(true);
}

// Pets.

void AvatarUIScript::RefreshPetPanel() {
  HideItemPanels();
  _avatarPetSelectPanel->widget().SetActive(true);
  ShowListPanel(kPetTab);
  _targetPetList.clear();
  for (const PetMB& pet : GetMasterOf<PetMB>()) _targetPetList.push_back(pet);
  std::ranges::stable_sort(_targetPetList, {}, &PetMB::sortOrder);
  // Added after sorting so that the entry for removing the pet comes last, whatever the sortOrder
  // values are.
  _targetPetList.push_back(PetMB{.id = 0});
  _petInfiniteScroll.Show(static_cast<int>(_targetPetList.size()),
                          [this](AvatarPetScrollItem& cell, int index) { OnUpdatePetItem(index, cell); });
  _petInfiniteScroll->ChangeScrollPositionEdge(true);
  // Without a pet, the places are those of none: an empty list that says why.
  const PetMB* pet = GetMasterOf<PetMB>().Get(_userAvatar.petId);
  _avatarPetSelectPanel->Refresh(_userAvatar, pet ? *pet : PetMB{.id = 0});
}

void AvatarUIScript::OnUpdatePetItem(int index, AvatarPetScrollItem& cell) {
  if (index < 0 || index >= std::ssize(_targetPetList)) return;
  // Copied because the click actions capture it and may still run after RefreshPetPanel has
  // cleared the list.
  const PetMB pet = _targetPetList[index];
  cell.SubscribeShowFunc([pet] { return pet.id > 0 && PetUtil::CanScoutPet(UserData(), pet); });
  cell.ActivateBadge();
  // Cells are reused while scrolling, so each branch sets the grey panel, the selection and the
  // click action again; otherwise a cell would keep those of the pet it showed before.
  if (pet.id == 0) {
    cell.SetItemText(Text("[REMOVE_2]"));
    cell.ShowIconImage(false);
    cell.ShowGrayOutPanel(false);
    cell.SetSelectionState(false);
    cell.SetOnClickAction([this] { return ChoosePetObservable(PetMB{.id = 0}); });
  } else if (IsPetOwned(pet.id)) {
    cell.SetItemText(pet.name());
    cell.ShowIconImage(true);
    cell.SetIconImage(IconItemType::Pet, pet.id);
    cell.SetIconColor(IconImageColor::White);
    cell.ShowGrayOutPanel(false);
    cell.SetSelectionState(pet.id == _userAvatar.petId);
    cell.SetOnClickAction([this, pet] { return ChoosePetObservable(pet); });
  } else {
    cell.SetItemText(Text("[???]"));
    cell.ShowIconImage(true);
    cell.SetIconImage(IconItemType::Pet, pet.id);
    cell.SetIconColor(IconImageColor::Gray);
    cell.ShowGrayOutPanel(true);
    cell.SetSelectionState(false);
    // The plain click does nothing for a pet not owned; scouting starts from the grey panel over
    // the cell.
    cell.SetOnClickAction([] {});
    cell.SetOnGrayOutButtonClickAction([this, pet] { ScoutObservable(pet).Subscribe().AddTo(bindings()); });
  }
}

// A pet chosen keeps its place only when the new pet has that place.
Observable<Unit> AvatarUIScript::ChoosePetObservable(PetMB pet) {
  _userAvatar.petId = pet.id;
  // With place 2 chosen, a pet with two places falls back to 0, while place 1 would stay. The
  // entry for no pet has an empty list and so gives 0 too.
  if (_userAvatar.petPositionListIndex < 0 || _userAvatar.petPositionListIndex >= std::ssize(pet.positionList)) {
    _userAvatar.petPositionListIndex = 0;
  }
  SetAvatarAnimation(_userAvatar);
  co_await SetPetObservable(pet.id);
  SetChanged();
  _avatarPetSelectPanel->Refresh(_userAvatar, pet);
  _petInfiniteScroll->UpdateCurrentDisplayItems();
  co_return {};
}

Observable<Unit> AvatarUIScript::ScoutObservable(PetMB pet) {
  const ScoutPetDialogResponse answer =
      co_await ScoutPetDialogFactory::Create({.pet = GetMasterOf<PetMB>().Get(pet.id)});
  if (!answer.IsYes()) co_return {};
  co_await APIConnection::PetScout(pet.id);
  _petToggle.ActivateBadge();
  co_await EffectUtil::PlayGetNewPetEffectObservable(pet.id);
  // Rebuilds the cells so that IsPetOwned is asked again and the new pet can be chosen.
  RefreshPetPanel();
  co_return {};
}

Observable<Unit> AvatarUIScript::SetPetObservable(int64_t petId) {
  // Ids below 1 mean no pet, and nothing has to be loaded or blocked for that.
  if (petId < 1) {
    _player->ReleasePet();
    co_return {};
  }
  Hold blocker = UIManager::ShowTapBlocker();
  auto pet = _player->GetGardenPetProperty<GardenPetProperty>();
  // A pet already there is reused, and only another one is created. The blocker is held until the
  // flow ends, so no second pick can come in during the load.
  if (!pet || pet->petId() != petId) pet = co_await GardenAvatars::CreatePetObservable(petId, _player);
  _player->SetGardenPetProperty(pet);
  // Done for a reused pet as well, since its place may have changed while its id did not.
  pet->SetThumbnailPosition(_userAvatar);
  co_return {};
}

}  // namespace velmora
