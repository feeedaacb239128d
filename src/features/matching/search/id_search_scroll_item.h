// The form that looks a user up by player id: the player's own id with a copy button, a field and the search. It is
// the row of the matching dialog's id tab, and the body of the id search dialog.
#pragma once

#include "ui/cells/scroll_item.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {

class IdSearchScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "id_search_scroll_item";

  // Binds the buttons for as long as the row lives. After an offer has been sent the field is emptied and
  // `onOfferSent` runs.
  void Init(std::function<void()> onOfferSent = {});

 private:
  Observable<Unit> Search();

  Button _okButton{this, "okButton"};
  Label _playerIdText{this, "playerIdText"};
  InputField _inputField{this, "inputField"};
  Button _copyButton{this, "copyButton"};
  Child<ThumbnailIconButton> _thumbnailIconButton{this, "thumbnailIconButton"};
  std::function<void()> _onOfferSent;
};

}  // namespace velmora
