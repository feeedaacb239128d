// The feature buttons on the garden screen's side panels.
#pragma once

#include "ui/framework/ui_script.h"
#include "ui/widgets/badges.h"

namespace velmora {

class GardenButtons : public UIScript {
 public:
  // `refreshAfterTask` opens the parts of the screen that waited for a task.
  void Init(std::function<void(int64_t taskId)> refreshAfterTask);

  void RefreshReceivedPairOfferButton();
  // Chooses its picture, or hides it.
  void ActivateAnimalButton();
  // The points of the player's entry in the running contest, if there is one.
  Observable<Unit> ShowFashionContestBalloon();

 private:
  Observable<Unit> OnClickAnimalButton();

  Button _receivedPairOfferButton{this, "receivedPairOfferButton"};
  Button _animalButton{this, "animalButton"};
  ButtonWithBadgeAndBalloon _fashionContestButton{this, "fashionContestButton"};
};

}  // namespace velmora
