// The decks of the dress-up window: the dropdown that wears another deck or copies one into the current deck, and the
// choice of the current deck's tag.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "avatar/ui/avatar_widgets.h"
#include "features/dress_up/dress_up_history.h"
#include "features/dress_up/dress_up_outfit.h"
#include "master/tables/avatar.h"
#include "ui/framework/script_part.h"
#include "ui/widgets/dropdown.h"

namespace velmora {

class DressUpDecks : public ScriptPart {
 public:
  struct Hooks {
    // Lists the tab shown again, for the outfit now worn.
    std::function<void()> refreshPanel;
    // The window's bindings, which end when it answers.
    std::function<Lifetime&()> bindings;
  };

  DressUpDecks(const WidgetScript* window, DressUpOutfit& outfit, DressUpHistory& history, Hooks hooks);
  DressUpDecks(const DressUpDecks&) = delete;
  DressUpDecks& operator=(const DressUpDecks&) = delete;
  ~DressUpDecks() { *_isOpen = false; }

  template <class Binder>
  void Bind(const Binder& bind) {
    bind.OnTap(_editDeckButton, [this] { return ChooseTag(); });
  }
  // Labels the decks by their tags and lists them, the worn one chosen.
  void Refresh();

 private:
  void FillEntry(int index, bool isOn, AvatarDeckDropdownItem& item);
  int DeckIndexOf(int32_t deckNo) const;
  Observable<Unit> Wear(int index);
  Observable<Unit> Copy(int32_t deckNo, std::string label);
  Observable<Unit> ChooseTag();

  DressUpOutfit& _outfit;
  DressUpHistory& _history;
  Hooks _hooks;

  Child<Dropdown> _avatarDeckDropdown;
  Button _editDeckButton;

  std::vector<const AvatarDeckMB*> _decks;
  std::vector<std::string> _targetAvatarDeckTagNameList;
  // Whether the window is still there, for a deck switch that ends after it.
  std::shared_ptr<bool> _isOpen = std::make_shared<bool>(true);
};

}  // namespace velmora
