/*
 * Keeps the undo list of outfits, resets the avatar to its default clothes and saves the outfit
 * with its thumbnail. The list runs from newest to oldest and _currentHistoryIndex points at the
 * outfit being worn, so undo moves up the list and redo down. A new outfit is recorded after it
 * has been written to _userAvatar. Saving sends the outfit, draws and registers its picture, and
 * only then makes it the saved one that later changes are measured from.
 */
#include "features/dress_up/avatar_window_script.h"

#include "base/strings.h"
#include "features/oshamas/oshamas_flows.h"
#include "master/constants/shop.h"
#include "master/master_record.h"
#include "prefs/avatar.h"
#include "prefs/coax.h"
#include "rules/avatar.h"
#include "scene/field/garden_pet_property.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/avatar.h"
#include "server/api/endpoints/thumbnail.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/overlays.h"

namespace velmora {
// History.

void AvatarUIScript::AddAvatarHistory() {
  const int max = ConstAvatar::HistoryMaximumCount();
  // Holds the list to max + 1 entries, the worn outfit and max steps back. With a max of 20, a
  // list of 21 drops its last entry before the new one goes in.
  if (std::ssize(_avatarHistoryList) > max && _currentHistoryIndex == 0) {
    _avatarHistoryList.erase(_avatarHistoryList.begin() + max);
  }
  if (!_avatarHistoryList.empty()) {
    // Drops the outfits that could still be redone. With E, D, C, B, A and index 2, adding F
    // leaves F, C, B, A.
    _avatarHistoryList.erase(_avatarHistoryList.begin(), _avatarHistoryList.begin() + _currentHistoryIndex);
  }
  _currentHistoryIndex = 0;
  _avatarHistoryList.insert(_avatarHistoryList.begin(), _userAvatar);
  SetHistoryGrayoutPanel();
}

void AvatarUIScript::SetHistoryGrayoutPanel() {
  _redoAvatarEquipmentButtonGrayOutPanel.SetActive(_currentHistoryIndex == 0);
  // Nothing older is left at the last entry: with 3 entries and index 2, 3 <= 3 greys the button
  // out. An empty list greys out both.
  _undoAvatarEquipmentButtonGrayOutPanel.SetActive(std::ssize(_avatarHistoryList) <= _currentHistoryIndex + 1);
}

void AvatarUIScript::SetAvatarHistory(bool isUndo) {
  const int target = _currentHistoryIndex + (isUndo ? 1 : -1);
  // Also refuses each step on an empty list, as the target is then 1 or -1.
  if (target < 0 || target >= std::ssize(_avatarHistoryList)) return;
  _currentHistoryIndex = target;
  SetHistoryGrayoutPanel();
  RefreshUserAvatar(_avatarHistoryList[target], true);
  SetAvatarPartsInformationPanel();
}

void AvatarUIScript::ClearHistory() {
  _avatarHistoryList.clear();
  _currentHistoryIndex = 0;
  SetHistoryGrayoutPanel();
}

void AvatarUIScript::Reset() {
  // Records the present outfit first, so that undo can lead back from the defaults to it.
  if (_avatarHistoryList.empty()) AddAvatarHistory();
  const UserAvatarInfo base = _userAvatar;
  // Only the four fields below are carried over; the pose, the pet and the colours fall back to
  // the defaults of the type.
  _userAvatar = UserAvatarInfo{};
  _userAvatar.id = base.id;
  _userAvatar.userId = base.userId;
  _userAvatar.deckNo = base.deckNo;
  _userAvatar.changedTime = base.changedTime;
  const AvatarDefaultType gendered =
      Gender() == GenderType::Female ? AvatarDefaultType::DefaultFemaleAvatar : AvatarDefaultType::DefaultMaleAvatar;
  for (const AvatarEquipmentMB& row : GetMasterOf<AvatarEquipmentMB>()) {
    if (row.defaultType == gendered || row.defaultType == AvatarDefaultType::DefaultCommonAvatar) {
      SetAvatarEquipment(row);
    }
  }
  // When the deck does not cover the face, the default face just put on is replaced by the one
  // worn before.
  if (!IsApplyFaceToAvatarDeck()) KeepFace(base);
  SetAvatarAnimation(_userAvatar);
  if (param().setThumbnailAction) param().setThumbnailAction();
  SetPetObservable(_userAvatar.petId).Subscribe().AddTo(bindings());
  SetAvatarPartsInformationPanel();
  AddAvatarHistory();
}

// Puts back the face slots of `base`, in slot order, with their colours.
void AvatarUIScript::KeepFace(const UserAvatarInfo& base) {
  for (const AvatarUtil::OutfitSlot& slot : AvatarUtil::OutfitSlots()) {
    if (!AvatarUtil::IsFacePartsType(slot.type)) continue;
    const AvatarEquipmentMB* item = GetMasterOf<AvatarEquipmentMB>().Get(base.*slot.id);
    // An empty slot, or an id without a master row, keeps the default part.
    if (base.*slot.id < 1 || !item) continue;
    SetAvatarEquipment(*item);
    // The colour index is read from base because _userAvatar no longer holds the old choice.
    SetAvatarEquipmentColor(slot.type, AvatarUtil::GetSelectedColorListIndex(base, slot.type));
  }
}

// Saving: the outfit, then its picture. Every hold is scoped, so a failure anywhere leaves no blocker.

Observable<Unit> AvatarUIScript::OnClickSaveObservable() {
  if (!_isChange) co_return {};
  co_await OnClickChangeObservable(_userAvatar);
  _isChange = false;
  _changeButtonGrayOutPanel.SetActive(true);
  LocalPrefsUtil::Avatar::LastChangedTime.Set(QenEnv::Now());
  _fashionContestEntryButton.ActivateBadge();
  co_return {};
}

// The outfit is a copy, so what is drawn, registered and kept as saved is what was sent, even if
// _userAvatar changes during the waits.
Observable<Unit> AvatarUIScript::OnClickChangeObservable(UserAvatarInfo outfit) {
  const AvatarUpdateApiResponse answer = co_await APIConnection::AvatarUpdate(outfit);
  Hold blocker = UIManager::ShowTapBlocker();
  // The server's time is taken when it returns the avatar, and before drawing, so the picture is
  // made from the outfit as saved.
  if (answer.userData && answer.userData->userAvatar) outfit.changedTime = answer.userData->userAvatar->changedTime;
  _userAvatar.changedTime = outfit.changedTime;
  const auto picture = co_await RenderThumbnail(outfit);
  blocker.Release();
  co_await APIConnection::ThumbnailRegister(ToBase64(picture.png), ThumbnailRegistrationType::DefaultAndAvatarDeck, 0,
                                            0, outfit.deckNo > 0 ? outfit.deckNo : 0);
  if (param().setThumbnailAction) param().setThumbnailAction();
  // The key comes from the outfit saved before, so this has to precede the assignment below.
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

// The thumbnail of an outfit, drawn anew. A render that ends without a picture ends the flow.
Observable<ThumbanilCacheContainer> AvatarUIScript::RenderThumbnail(UserAvatarInfo outfit) {
  const auto picture = co_await AvatarThumbnailManager::CreateUserThumbnailTextureObservable(outfit);
  // Empty ends without a value, so neither the rest of the save nor its caller goes on:
  // _initialUserAvatar and _isChange stay as they were.
  if (picture.png.empty()) co_await Observable<Unit>::Empty();
  co_return picture;
}

}  // namespace velmora
