// The tutorial screen: an overlay above the garden that plays one step at a time for the tutorial manager, blocks
// what must not be touched meanwhile, and stores each step as played once it is done.
#pragma once

#include "features/tutorial/tutorial_balloon.h"
#include "master/tables/tutorial.h"
#include "ui/framework/ui_script.h"

namespace velmora {

class TutorialUIScript : public UIScript {
 public:
  static constexpr auto kTemplate = "tutorial_screen";
  static constexpr float FADE_TIME = 0.5f;

  enum class TapBlockType { None = 0, All = 1, FooterAndHeader = 2, HomeUI = 3 };

  // Emits once the step is done and stored as played.
  Observable<Unit> PlayTutorialObservable(TutorialMB tutorial);
  void SetTapBlocker(TapBlockType blockType);

  bool isShowingMessagePanel() const { return _isShowingMessagePanel; }

 private:
  Observable<Unit> StepObservable(TutorialMB tutorial);
  Observable<Unit> SetMessagePanelObservable(bool isOn, TutorialMB tutorial);
  Observable<Unit> ShowMessageObservable(TutorialMB tutorial);
  Observable<Unit> TypeMessageObservable(std::string sentence);
  Observable<Unit> SaveObservable(TutorialCategoryType category);
  Observable<Unit> MineGenerateObservable();

  Child<TutorialBalloon> _tutorialBalloon{this, "tutorialBalloon"};
  Widget _messagePanelCanvas{this, "messagePanelCanvas"};
  Widget _grayoutPanelCanvas{this, "grayoutPanelCanvas"};
  Widget _balloonSlot{this, "balloonSlot"};
  Widget _tapBlocker{this, "tapBlocker"};
  Widget _footerBlocker{this, "footerBlocker"};
  Widget _headerBlocker{this, "headerBlocker"};
  Widget _upperUIBlocker{this, "upperUIBlocker"};
  Widget _lowerUIBlocker{this, "lowerUIBlocker"};
  bool _isShowingMessagePanel = false;
};

// Where a step's progress is kept, by its flags.
void StorePlayedTutorial(const TutorialMB& tutorial);

}  // namespace velmora
