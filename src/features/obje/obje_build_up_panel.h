// The build tab of the obje detail window: the obje as it is and as the next build makes it, its skill, what the build
// costs and where to get it, buying it with the camera's show of the rebuilt obje, and the rewards its builds earned.
#pragma once

#include "features/obje/cells/obje_icon_item.h"
#include "features/obje/obje_detail_subject.h"
#include "ui/framework/script_part.h"
#include "ui/widgets/badges.h"

namespace velmora {

class ObjeBuildUpPanel : public ScriptPart {
 public:
  ObjeBuildUpPanel(const WidgetScript* window, ObjeDetailSubject& subject, ObjeDetailHooks hooks);

  const Button& buildUpButton() const { return _buildUpButton; }
  const Button& skillDetailButton() const { return _skillDetailButton; }
  const ButtonWithBadge& rewardButton() const { return _buildUpRewardButton; }

  // Shows the rewards' button only on an obje whose builds have rewards.
  void Show();
  void Refresh();
  void SubscribeBadge();
  void ActivateBadge() const { _buildUpRewardButton.ActivateBadge(); }
  // Builds up when the player holds what it costs, or says where to get it.
  Observable<Unit> OnClickBuildUp();
  Observable<Unit> OpenRewards();
  Observable<Unit> OpenSkillDetail();

 private:
  Observable<Unit> ExecuteBuild();
  Observable<Unit> PlayBuildUpAnimation();
  Observable<Unit> OnCannotBuild();

  ObjeDetailSubject& _subject;
  ObjeDetailHooks _hooks;

  Child<ObjeIconItem> _currentBuildCard;
  Child<ObjeIconItem> _nextBuildCard;
  Image _currentBuildImage;
  Image _nextBuildImage;
  Widget _buildArrowPanel;
  Widget _buildRightPanel;
  Image _buildCostIcon;
  Label _buildCostText;
  Button _skillDetailButton;
  Label _skillNameText;
  Widget _skillDetailGrayOut;
  Button _buildUpButton;
  Widget _buildUpGrayOut;
  ButtonWithBadge _buildUpRewardButton;
};

}  // namespace velmora
