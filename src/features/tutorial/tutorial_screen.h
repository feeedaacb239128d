// The tutorial screen: an overlay above the garden that plays one step at a time for the tutorial manager, blocks
// what must not be touched meanwhile, and stores each step as played once it is done.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/tutorial/tutorial_balloon.h"
#include "master/tables/tutorial.h"
#include "ui/framework/ui_script.h"

namespace velmora {

class FieldObject;
class GardenFarmProperty;

class TutorialUIScript : public UIScript {
 public:
  static constexpr auto kTemplate = "tutorial_screen";
  static constexpr float FADE_TIME = 0.5f;

  enum class TapBlockType { None = 0, All = 1, FooterAndHeader = 2, HomeUI = 3 };

  void Awake() override;

  // Emits once the step and its camera work are done and the step is stored as played.
  Observable<Unit> PlayTutorialObservable(TutorialMB tutorial);
  void SetTapBlocker(TapBlockType blockType);

  // The blockers over the garden screen's side panels follow them as they slide.
  void MoveHeaderRightBlocker(float endValue, float duration);
  void MoveHeaderLeftBlocker(float endValue, float duration);
  void MoveBottomRightBlocker(float endValue, float duration);
  void MoveBottomLeftBlocker(float endValue, float duration);

  bool isShowingMessagePanel() const { return _isShowingMessagePanel; }

 private:
  Observable<Unit> StepObservable(TutorialMB tutorial);
  Observable<Unit> CameraWorkObservable(TutorialMB tutorial);
  Observable<Unit> SetMessagePanelObservable(bool isOn, TutorialMB tutorial);
  Observable<Unit> ShowMessageObservable(TutorialMB tutorial);
  Observable<std::string> ReplaceDefinedWordAsObservable(std::string sentence, int64_t shareUserId);
  Observable<Unit> TypeMessageObservable(std::string sentence);
  Observable<Unit> ShowTapGuideUIObservable(TutorialMB tutorial);
  Observable<Unit> ShowTapGuideFieldObservable(TutorialMB tutorial);
  Observable<Unit> WaitButtonClickObservable(TutorialMB tutorial);
  Observable<Unit> WaitCropGrowthObservable(TutorialMB tutorial);
  Observable<Unit> WaitHarvestAllObservable();
  Observable<Unit> WaitHarvestWithTapGuideField(TutorialMB tutorial);
  void ScrollObservable(const std::string& targetName);
  Observable<Unit> ShowDialogObservable(TutorialMB tutorial);
  Observable<Unit> RegisterResidenceObservable();
  Observable<Unit> RegisterBirthdayObservable();
  Observable<Unit> SaveObservable(TutorialCategoryType category);
  Observable<Unit> MineGenerateObservable();
  Observable<Unit> GPSRegisterObservable();

  void MoveBalloon(int sentencePosition);
  void SetUnmask(const TutorialMB& tutorial);
  void ReleaseUnmask();
  void PlaceOver(const Widget& hole, const Widget& target, float margin = 0) const;
  void MoveBlocker(const Widget& blocker, float endValue, float duration) const;

  Child<TutorialBalloon> _tutorialBalloon{this, "tutorialBalloon"};
  Widget _messagePanelCanvas{this, "messagePanelCanvas"};
  Widget _grayoutPanelCanvas{this, "grayoutPanelCanvas"};
  Widget _veilHole{this, "veilHole"};
  Widget _balloonSlot{this, "balloonSlot"};
  std::vector<Widget> _balloonParentList = All<Widget>(this, "balloonAnchor");
  Widget _unmaskParent{this, "unmaskParent"};
  Widget _tapGuide{this, "tapGuide"};
  Widget _dummyButton{this, "dummyButton"};
  Widget _tapGuideFingerLower{this, "tapGuideFingerLower"};
  Widget _tapGuideFingerUpper{this, "tapGuideFingerUpper"};
  Widget _tapBlocker{this, "tapBlocker"};
  Widget _footerBlocker{this, "footerBlocker"};
  Widget _headerBlocker{this, "headerBlocker"};
  Widget _upperUIBlocker{this, "upperUIBlocker"};
  Widget _lowerUIBlocker{this, "lowerUIBlocker"};
  Widget _headerRightUIBlockerRect{this, "headerRightUIBlockerRect"};
  Widget _headerLeftUIBlockerRect{this, "headerLeftUIBlockerRect"};
  Widget _bottomRightUIBlockerRect{this, "bottomRightUIBlockerRect"};
  Widget _bottomLeftUIBlockerRect{this, "bottomLeftUIBlockerRect"};
  Widget _unmask;
  std::string _unmaskTargetName;
  bool _isShowingMessagePanel = false;
};

// Where a step's progress is kept, by its flags.
void StorePlayedTutorial(const TutorialMB& tutorial);

// The farms that a step names: "firstFarm" the one so tagged, "allFarm" all below the object so tagged.
std::vector<std::shared_ptr<GardenFarmProperty>> GetTargetFarmPropertyList(const std::string& targetName);
// Only these take taps in the garden while a tutorial plays; a tap on any of them ends that for all.
void SetTutorialTarget(const std::vector<std::shared_ptr<FieldObject>>& fieldObjectList);
void ClearTutorialTarget(const std::vector<std::shared_ptr<FieldObject>>& fieldObjectList);

}  // namespace velmora
