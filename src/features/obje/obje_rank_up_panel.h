// The rank tab of the obje detail window: the materials and coins that the next rank costs, and buying it.
#pragma once

#include "features/obje/obje_detail_subject.h"
#include "ui/framework/script_part.h"

namespace velmora {

class ObjeRankUpPanel : public ScriptPart {
 public:
  ObjeRankUpPanel(const WidgetScript* window, ObjeDetailSubject& subject, ObjeDetailHooks hooks);

  const Button& rankUpButton() const { return _rankUpButton; }

  void Refresh();
  Observable<Unit> RankUp();

 private:
  ObjeDetailSubject& _subject;
  ObjeDetailHooks _hooks;

  Widget _materialPanel;
  Label _rankUpCostText;
  Button _rankUpButton;
  Widget _rankUpGrayOut;
  Widget _rankMaxText;
  Image _currentRankImage;
  Image _nextRankImage;
  Widget _rankArrowPanel;
};

}  // namespace velmora
