// The row of faces on the garden screen: the player's own, and one for each garden that can be shared.
#pragma once

#include "rules/heartplot.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {

// On a `PairButtonRow` block.
class PairButtons : public UIScript {
 public:
  void Init();

  void SetMyThumbnail();
  void SetMyThumbnailFrameImage(int64_t shareUserId) { _myThumbnailIcon->SetFrameImage(shareUserId); }
  // Reads the slots anew.
  void Refresh();
  // The countdown to matching, and the row itself once that is open.
  void RefreshAfterTask();
  void MarkCurrentGarden();
  // Stores the choice.
  void Expand(bool expands, bool enableAnimation);
  void ShowArrowButton(bool isShow) { _arrowButton.SetActive(isShow); }

  void CreateTimelineBalloon(const std::string& message);
  void DestroyTimelineBalloon();

 private:
  void RefreshGardenStateImages();
  void UpdateCountdownText();
  Observable<Unit> OnClickPairButton(int heartplotIndex);
  // Null in the own garden.
  ThumbnailIconButton* CurrentGardenButton() const;

  Child<ThumbnailIconButton> _myThumbnailIcon{this, "myThumbnailIcon"};
  Button _profileButton{this, "profileButton"};
  Button _arrowButton{this, "arrowButton"};
  Label _countdownText{this, "countdownText"};
  std::vector<std::shared_ptr<ThumbnailIconButton>> _pairButtonList;
  std::vector<GardenStateInfo> _heartplotStateList;
  bool _isExpanded = false;
};

}  // namespace velmora
