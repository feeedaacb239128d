/*
 * Holds the outfit being edited in `_userAvatar` beside the last saved one in
 * `_initialUserAvatar`, and puts either on the avatar. `Wear`, `SetColor`, `SetSizeOrPosition` and
 * `KeepFace` change just the data; `Show` is what makes a change visible. `Save` sends the working
 * outfit to the server, registers its picture and then makes it the saved one. If dressing the
 * avatar fails, the player is told and the saved outfit comes back.
 */
#include "features/dress_up/dress_up_outfit.h"

#include "base/strings.h"
#include "master/master_record.h"
#include "prefs/avatar.h"
#include "prefs/coax.h"
#include "rules/avatar.h"
#include "scene/field/garden_pet_property.h"
#include "scene/garden_avatars.h"
#include "server/api/endpoints/avatar.h"
#include "server/api/endpoints/thumbnail.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/overlays.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

}  // namespace

// Male stands in while there is no user detail.
GenderType DressUpOutfit::Gender() { return UserData().userDetail ? UserData().userDetail->gender : GenderType::Male; }

bool DressUpOutfit::IsApplyFaceToAvatarDeck() {
  return UserData().userOptionSettings && UserData().userOptionSettings->isApplyFaceToAvatarDeck;
}

DressUpOutfit::DressUpOutfit(const WidgetScript* window, Hooks hooks)
    : ScriptPart(window), _hooks(std::move(hooks)), _changeButtonGrayOutPanel(window, "changeButtonGrayOutPanel") {}

// With `isHistory` the outfit is an edit or a step, and the saved copy and the change flag stay as
// they are. Without it the outfit counts as saved. `isRestore` marks the return to the saved
// outfit after a failure, which must not report a failure again.
void DressUpOutfit::Show(const UserAvatarInfo& outfit, bool isHistory, bool isRestore) {
  _userAvatar = outfit;
  if (!isHistory) {
    _initialUserAvatar = outfit;
    _isChange = false;
  }
  _changeButtonGrayOutPanel.SetActive(!_isChange);
  Dress(_userAvatar, isRestore);
  if (_hooks.setThumbnail) _hooks.setThumbnail();
  ShowPet(_userAvatar.petId).Subscribe().AddTo(_hooks.bindings());
}

// The tap blocker lasts while the avatar is rebuilt. A rebuild of the saved outfit after a failure that fails too
// is left as it is: the player may go on, and asking again would never end.
void DressUpOutfit::Dress(const UserAvatarInfo& outfit, bool isRestore) {
  // Shared, because the success and the failure callback both release this same hold.
  auto blocker = std::make_shared<Hold>(UIManager::ShowTapBlocker());
  _player->SetAvatarAnimation(
      outfit, false, false, [blocker] { blocker->Release(); },
      [this, isOpen = _isOpen, blocker, isRestore] {
        // The hold is released whether or not the window is still there; the flag is tested before
        // anything on this object is used.
        blocker->Release();
        if (*isOpen && !isRestore) TellFailure().Subscribe();
      });
}

Observable<Unit> DressUpOutfit::TellFailure() {
  co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[ERROR]"), Text("[AVATAR_CHANGE_FAILED]"));
  // The saved outfit is shown as a fresh start, so the failed changes are dropped with it.
  Show(_initialUserAvatar, false, true);
  _hooks.afterFailure();
  co_return {};
}

Observable<Unit> DressUpOutfit::ShowPet(int64_t petId) {
  if (petId < 1) {
    _player->ReleasePet();
    co_return {};
  }
  Hold blocker = UIManager::ShowTapBlocker();
  auto pet = _player->GetGardenPetProperty<GardenPetProperty>();
  // A pet already out is kept if its id matches; otherwise a new one is created and waited for.
  if (!pet || pet->petId() != petId) pet = co_await GardenAvatars::CreatePetObservable(petId, _player);
  _player->SetGardenPetProperty(pet);
  pet->SetThumbnailPosition(_userAvatar);
  co_return {};
}

// The gray-out panel covers the change button exactly while there is nothing to save, so flag and
// panel are set together here and in `SetSaved`.
void DressUpOutfit::SetChanged() {
  _isChange = true;
  _changeButtonGrayOutPanel.SetActive(false);
}

void DressUpOutfit::SetSaved() {
  _isChange = false;
  _changeButtonGrayOutPanel.SetActive(true);
  LocalPrefsUtil::Avatar::LastChangedTime.Set(QenEnv::Now());
}

void DressUpOutfit::DropChanges() {
  _userAvatar = _initialUserAvatar;
  // Not tied to the window's bindings as in `Show`, so their end does not cut it short.
  ShowPet(_userAvatar.petId).Subscribe();
  Dress(_userAvatar, true);
}

void DressUpOutfit::Wear(const AvatarEquipmentMB& item) {
  const AvatarUtil::OutfitSlot* slot = AvatarUtil::FindOutfitSlot(item.type);
  if (!slot) return;
  _userAvatar.*slot->id = item.id;
  if (item.colorList.empty()) return;
  int64_t index = AvatarUtil::GetSelectedColorListIndex(_userAvatar, item.type);
  // An item with 4 colours takes 0 to 3; anything else falls back to the first.
  if (index < 0 || index >= std::ssize(item.colorList)) index = 0;
  SetColor(item.type, index);
}

void DressUpOutfit::SetColor(AvatarEquipmentType type, int64_t index) {
  const AvatarUtil::OutfitSlot* slot = AvatarUtil::FindOutfitSlot(type);
  if (slot && slot->colorListIndex && AvatarUtil::GetSelectedColorListIndex(_userAvatar, type) != index) {
    _userAvatar.*slot->colorListIndex = index;
  }
}

// Each of these three parts has its own member; other types change nothing.
void DressUpOutfit::SetSizeOrPosition(AvatarEquipmentType type, int64_t index) {
  if (type == AvatarEquipmentType::Eye) _userAvatar.eyeSizeListIndex = index;
  if (type == AvatarEquipmentType::Eyebrow) _userAvatar.eyebrowHeightIndex = index;
  if (type == AvatarEquipmentType::Mouth) _userAvatar.mouthHeightIndex = index;
}

void DressUpOutfit::KeepFace(const UserAvatarInfo& base) {
  for (const AvatarUtil::OutfitSlot& slot : AvatarUtil::OutfitSlots()) {
    if (!AvatarUtil::IsFacePartsType(slot.type)) continue;
    const AvatarEquipmentMB* item = GetMasterOf<AvatarEquipmentMB>().Get(base.*slot.id);
    // A face slot that was empty in `base`, or whose item is not in the master, keeps what the
    // working outfit has there.
    if (base.*slot.id < 1 || !item) continue;
    Wear(*item);
    // Needed after `Wear`, which goes by the colour index of the working outfit and not by that of
    // `base`.
    SetColor(slot.type, AvatarUtil::GetSelectedColorListIndex(base, slot.type));
  }
}

// Every hold is scoped, so a failure anywhere leaves no blocker.
Observable<Unit> DressUpOutfit::Save() {
  // If this fails, `SetSaved` is not reached and the outfit still counts as changed.
  co_await SaveOutfit(_userAvatar);
  SetSaved();
  co_return {};
}

// Taken by value, so the outfit sent, the one in the picture and the one kept as saved are the
// same, even if the working outfit changes during the waits.
Observable<Unit> DressUpOutfit::SaveOutfit(UserAvatarInfo outfit) {
  const AvatarUpdateApiResponse answer = co_await APIConnection::AvatarUpdate(outfit);
  Hold blocker = UIManager::ShowTapBlocker();
  // The server's time of change goes into this copy and, below, into the working outfit, so the
  // two do not differ by it.
  if (answer.userData && answer.userData->userAvatar) outfit.changedTime = answer.userData->userAvatar->changedTime;
  _userAvatar.changedTime = outfit.changedTime;
  const auto picture = co_await RenderThumbnail(outfit);
  blocker.Release();
  co_await APIConnection::ThumbnailRegister(ToBase64(picture.png), ThumbnailRegistrationType::DefaultAndAvatarDeck, 0,
                                            0, outfit.deckNo > 0 ? outfit.deckNo : 0);
  if (_hooks.setThumbnail) _hooks.setThumbnail();
  // Has to run before `_initialUserAvatar` is replaced: the key is made from the outfit saved
  // until now, whose picture is out of date.
  AvatarThumbnailManager::RemoveCache(AvatarThumbnailManager::kDefaultQueueKey,
                                      AvatarThumbnailManager::GetUserThumbnailUniqueKey(_initialUserAvatar));
  _initialUserAvatar = outfit;
  _player->TellAvatarUpdate();
  LocalPrefsUtil::Coax::RemoveReceivedCoaxUnitList(ApplicationContext::currentUserGardenId(), CoaxType::Wear, 0,
                                                   ItemType::AvatarEquipment,
                                                   AvatarUtil::GetFashionPartsIdList(outfit));
  co_await CommonDialogFactory::CreateInformation(Text("[AVATAR_SAVED]"), Text("[CONFIRM]"));
  co_return {};
}

// Saving and switching decks both register the picture made here, so an empty one is dealt with
// before it is returned.
Observable<ThumbanilCacheContainer> DressUpOutfit::RenderThumbnail(UserAvatarInfo outfit) {
  const auto picture = co_await AvatarThumbnailManager::CreateUserThumbnailTextureObservable(outfit);
  if (picture.png.empty()) co_await Observable<Unit>::Empty();
  co_return picture;
}

}  // namespace velmora
