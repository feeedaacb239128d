// The grade tab of the obje detail window: the rainbow drops and coins that the next grade costs, buying it, and the
// rewards that its grades have earned.
#pragma once

#include <vector>

#include "features/obje/obje_detail_subject.h"
#include "ui/framework/script_part.h"
#include "ui/widgets/badges.h"

namespace velmora {

class ObjeGradeUpPanel : public ScriptPart {
 public:
  ObjeGradeUpPanel(const WidgetScript* window, ObjeDetailSubject& subject, ObjeDetailHooks hooks);

  const Button& gradeUpButton() const { return _gradeUpButton; }
  const ButtonWithBadge& rewardButton() const { return _gradeUpRewardButton; }

  // Shows the rewards' button only on an obje whose grades have rewards.
  void Show();
  void Refresh();
  void SubscribeBadge();
  void ActivateBadge() const { _gradeUpRewardButton.ActivateBadge(); }
  Observable<Unit> GradeUp();
  Observable<Unit> OpenRewards();

 private:
  ObjeDetailSubject& _subject;
  ObjeDetailHooks _hooks;

  std::vector<Image> _currentGradeStarList;
  std::vector<Image> _nextGradeStarList;
  Widget _gradeArrowPanel;
  Widget _gradeRightPanel;
  Widget _gradeMaxText;
  Widget _rainbowPanel;
  Label _gradeUpCostText;
  Button _gradeUpButton;
  Widget _gradeUpGrayOut;
  ButtonWithBadge _gradeUpRewardButton;
};

}  // namespace velmora
