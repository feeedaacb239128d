/*
 * Lists the player's decks in a dropdown and carries out what is chosen there. Wearing a deck is
 * settled by the server first, and its answer becomes the new saved outfit with an empty history.
 * Copying a deck touches just the working outfit, as an unsaved change that can be undone.
 * `Refresh` builds `_decks` and the labels side by side, and dropdown indices point into both, so
 * the two lists have to be filled together.
 */
#include "features/dress_up/dress_up_decks.h"

#include "avatar/ui/avatar_equipment_list.h"
#include "base/hold.h"
#include "base/lists.h"
#include "base/strings.h"
#include "prefs/avatar.h"
#include "server/api/endpoints/avatar.h"
#include "server/api/endpoints/thumbnail.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/select_from_list_dialog.h"
#include "ui/framework/overlays.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
namespace List = AvatarEquipmentList;

}  // namespace

DressUpDecks::DressUpDecks(const WidgetScript* window, DressUpOutfit& outfit, DressUpHistory& history, Hooks hooks)
    : ScriptPart(window),
      _outfit(outfit),
      _history(history),
      _hooks(std::move(hooks)),
      _avatarDeckDropdown(window, "avatarDeckDropdown"),
      _editDeckButton(window, "editDeckButton") {}

void DressUpDecks::Refresh() {
  _decks = List::DecksInOrder();
  _targetAvatarDeckTagNameList.clear();
  for (const AvatarDeckMB* deck : _decks) {
    _targetAvatarDeckTagNameList.push_back(List::DeckLabel(UserData().userAvatarDeckList, *deck));
  }
  const auto selected =
      std::ranges::find(_decks, _outfit.working().deckNo, [](const AvatarDeckMB* deck) { return deck->id; });
  // A worn deck that is not in the list leaves the dropdown with no entry chosen.
  const int selectedIndex =
      selected == _decks.end() ? Dropdown::kUnselectedIndex : static_cast<int>(selected - _decks.begin());
  if (_targetAvatarDeckTagNameList.empty()) return;
  _avatarDeckDropdown->Init<AvatarDeckDropdownItem>(
      static_cast<int>(_decks.size()), selectedIndex,
      [this](int index) { Wear(index).Subscribe().AddTo(_hooks.bindings()); },
      [this](int index, bool isOn, AvatarDeckDropdownItem& item) { FillEntry(index, isOn, item); });
}

// The copy button shows only where the player has that deck's outfit to copy.
void DressUpDecks::FillEntry(int index, bool isOn, AvatarDeckDropdownItem& item) {
  item.RefreshUI(isOn, _targetAvatarDeckTagNameList.at(index));
  const int32_t deckNo = static_cast<int32_t>(_decks.at(index)->id);
  const bool hasRecord = FindBy(UserData().userAvatarDeckList, &UserAvatarDeckInfo::deckNo, deckNo);
  item.ShowCopyButton(!isOn && hasRecord);
  // The number and label are captured by value, so the button does not depend on the lists, which
  // `Refresh` rebuilds.
  item.SetOnCopyButtonAction([this, deckNo, label = _targetAvatarDeckTagNameList.at(index)] {
    Copy(deckNo, label).Subscribe().AddTo(_hooks.bindings());
  });
}

int DressUpDecks::DeckIndexOf(int32_t deckNo) const {
  const auto found = std::ranges::find(_decks, deckNo, [](const AvatarDeckMB* deck) { return deck->id; });
  return found == _decks.end() ? Dropdown::kUnselectedIndex : static_cast<int>(found - _decks.begin());
}

Observable<Unit> DressUpDecks::Wear(int index) {
  if (index < 0 || index >= std::ssize(_decks)) co_return {};
  const auto deckNo = static_cast<int32_t>(_decks[index]->id);
  const auto* known = FindBy(UserData().userAvatarDeckList, &UserAvatarDeckInfo::deckNo, deckNo);
  // Copied rather than kept as a pointer into the user data: it is read after the server has
  // answered, and has to be the deck as it was known before the switch.
  const std::optional<UserAvatarDeckInfo> remembered = known ? std::optional(*known) : std::nullopt;
  // The dropdown shows the deck chosen while it is asked for. Only No puts it back on the deck worn: a switch that
  // fails later leaves it on the deck chosen, which is tapped again to try once more.
  const std::shared_ptr<bool> isOpen = _isOpen;
  // The flag is shared and outlives this object, whose destructor sets it to false. It can
  // therefore be read after the dialog even if the window has gone, before any member is touched.
  if (_outfit.isChanged() &&
      !(co_await CommonDialogFactory::CreateConfirm(Text("[NO_CHANGES_SAVED_CONFIRM]"))).IsYes()) {
    if (*isOpen) _avatarDeckDropdown->UpdateSelectedIndex(DeckIndexOf(_outfit.working().deckNo));
    co_return {};
  }
  const AvatarApplyDeckApiResponse answer = co_await APIConnection::AvatarApplyDeck(deckNo);
  const UserAvatarInfo worn = answer.userAvatar;
  // If the deck known before looks the same as the one now worn, its own picture still fits and
  // just the default one is registered. A deck without a record, or with another look, gets both.
  const ThumbnailRegistrationType type = remembered && remembered->IsSameAvatar(worn)
                                             ? ThumbnailRegistrationType::Default
                                             : ThumbnailRegistrationType::DefaultAndAvatarDeck;
  Hold blocker = UIManager::ShowTapBlocker();
  const auto picture = co_await DressUpOutfit::RenderThumbnail(worn);
  // Blocks taps for the rendering alone, not for the upload that follows.
  blocker.Release();
  co_await APIConnection::ThumbnailRegister(ToBase64(picture.png), type, 0, 0, worn.deckNo > 0 ? worn.deckNo : 0);
  LocalPrefsUtil::Avatar::LastChangedTime.Set(QenEnv::Now());
  // Not a history step: this outfit becomes the saved one, and the window has no unsaved changes.
  _outfit.Show(worn, false);
  _outfit.player().TellAvatarUpdate();
  _hooks.refreshPanel();
  // The steps hold whole outfits with their deck number, so an undo across the switch would bring
  // back the deck left behind.
  _history.Clear();
  co_return {};
}

Observable<Unit> DressUpDecks::Copy(int32_t deckNo, std::string label) {
  if (!(co_await CommonDialogFactory::CreateConfirm(Text("[AVATAR_COPY_DECK_TO_CURRENT_CONFIRM]", label))).IsYes()) {
    co_return {};
  }
  // Looked up once the player has agreed, so the copy is made from the record as it is then.
  const auto* source = FindBy(UserData().userAvatarDeckList, &UserAvatarDeckInfo::deckNo, deckNo);
  if (!source) co_return {};
  // Has to come before the working outfit is overwritten, or the look before the copy could not be
  // reached by undo.
  _history.AddFirst();
  const UserAvatarInfo current = _outfit.working();
  UserAvatarInfo copy = *source;
  // The clothes come from the source and the identity stays: copying deck 5 into deck 2 gives the
  // items of 5 with `deckNo` 2, so a later save goes to deck 2.
  copy.id = current.id;
  copy.userId = current.userId;
  copy.deckNo = current.deckNo;
  copy.changedTime = current.changedTime;
  _outfit.working() = copy;
  // Works on the working outfit, so the copy has to be in place by now. The face comes along only
  // if the player's option ties faces to decks.
  if (!DressUpOutfit::IsApplyFaceToAvatarDeck()) _outfit.KeepFace(current);
  // Marked before `Show`, which sets the gray-out panel from this flag.
  _outfit.SetChanged();
  _outfit.Show(_outfit.working(), true);
  _history.Add();
  _hooks.refreshPanel();
  _avatarDeckDropdown->Close(0);
  co_return {};
}

Observable<Unit> DressUpDecks::ChooseTag() {
  const std::vector<UserAvatarDeckInfo>& decks = UserData().userAvatarDeckList;
  const int32_t deckNo = _outfit.working().deckNo;
  const auto* record = FindBy(decks, &UserAvatarDeckInfo::deckNo, deckNo);
  const int64_t currentTag = record ? record->avatarDeckTagId : 0;
  const std::vector<AvatarDeckTagMB> choices = List::DeckTagChoices(decks, deckNo);
  SelectFromListDialogRequest request;
  for (int index = 0; index < std::ssize(choices); ++index) {
    // The value is a position in `choices`, not a tag id; it is turned back into an id after the
    // answer.
    request.choicesValueAndTextSetList.push_back({.value = index, .text = choices[index].name});
  }
  request.title = Text("[AVATAR_DECK_TAG_SETTING_TITLE]");
  const SelectFromListDialogResponse answer = co_await SelectFromListDialogFactory::Create(std::move(request));
  // No list at all ends without a change, while an empty one counts as the first choice.
  if (!answer.toggleValueList) co_return {};
  const int chosen = answer.toggleValueList->empty() ? 0 : answer.toggleValueList->front();
  const int64_t tagId = choices.at(chosen).id;
  if (tagId == currentTag) co_return {};
  co_await APIConnection::AvatarRegisterAvatarDeckTag(_outfit.working().deckNo, tagId);
  // Rebuilds the labels, which carry the tag names.
  Refresh();
  co_return {};
}

}  // namespace velmora
