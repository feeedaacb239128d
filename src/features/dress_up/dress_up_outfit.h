// The outfit being dressed in the dress-up window: the one worked on and the one saved, the avatar and its pet that
// show it, whether it has unsaved changes, and its saving with its picture.
#pragma once

#include <functional>
#include <memory>

#include "avatar/avatar_thumbnail_manager.h"
#include "avatar/garden_player.h"
#include "base/lifetime.h"
#include "master/tables/avatar.h"
#include "platform/ui/controls.h"
#include "records/user/avatar.h"
#include "ui/framework/script_part.h"

namespace velmora {

class DressUpOutfit : public ScriptPart {
 public:
  struct Hooks {
    // Called whenever the avatar has changed.
    std::function<void()> setThumbnail;
    // After the avatar could not be dressed and the saved outfit is back on it.
    std::function<void()> afterFailure;
    // The window's bindings, which end when it answers.
    std::function<Lifetime&()> bindings;
  };

  static GenderType Gender();
  static bool IsApplyFaceToAvatarDeck();

  DressUpOutfit(const WidgetScript* window, Hooks hooks);
  DressUpOutfit(const DressUpOutfit&) = delete;
  DressUpOutfit& operator=(const DressUpOutfit&) = delete;
  ~DressUpOutfit() { *_isOpen = false; }

  // The avatar dressed from the window's opening on.
  void Open(std::shared_ptr<GardenPlayer> player) { _player = std::move(player); }
  GardenPlayer& player() const { return *_player; }
  UserAvatarInfo& working() { return _userAvatar; }
  const UserAvatarInfo& working() const { return _userAvatar; }
  const UserAvatarInfo& saved() const { return _initialUserAvatar; }
  bool isChanged() const { return _isChange; }

  // Puts `outfit` on the avatar and its pet; unless it is a step of the history, it is the saved outfit too.
  void Show(const UserAvatarInfo& outfit, bool isHistory, bool isRestore = false);
  // Dresses the avatar; a rebuild that fails puts the saved outfit back, unless it was that rebuild.
  void Dress(const UserAvatarInfo& outfit, bool isRestore = false);
  Observable<Unit> ShowPet(int64_t petId);
  void SetChanged();
  void SetSaved();
  // Puts the working outfit back to the saved one, as the window is left without saving.
  void DropChanges();

  // The item in its slot, with the colour the slot had if the item has it.
  void Wear(const AvatarEquipmentMB& item);
  void SetColor(AvatarEquipmentType type, int64_t index);
  void SetSizeOrPosition(AvatarEquipmentType type, int64_t index);
  // Puts back the face slots of `base`, in slot order, with their colours.
  void KeepFace(const UserAvatarInfo& base);

  // Saves the working outfit, then its picture; it is the saved outfit from then on.
  Observable<Unit> Save();
  // The thumbnail of an outfit, drawn anew. A render that ends without a picture ends the flow.
  static Observable<ThumbanilCacheContainer> RenderThumbnail(UserAvatarInfo outfit);

 private:
  Observable<Unit> TellFailure();
  Observable<Unit> SaveOutfit(UserAvatarInfo outfit);

  Hooks _hooks;
  Widget _changeButtonGrayOutPanel;

  std::shared_ptr<GardenPlayer> _player;
  UserAvatarInfo _userAvatar;
  UserAvatarInfo _initialUserAvatar;
  bool _isChange = false;
  // Whether the window that dresses it is still there, for a rebuild that ends after it.
  std::shared_ptr<bool> _isOpen = std::make_shared<bool>(true);
};

}  // namespace velmora
