// The tabs of the obje detail window, one for each way to strengthen the obje, with the panel and the currencies each
// shows and the badge that says it can be done now.
#pragma once

#include <algorithm>
#include <vector>

#include "features/obje/obje_detail_subject.h"
#include "ui/widgets/badges.h"

namespace velmora {

class ObjeDetailTabs {
 public:
  static constexpr int LEVEL_UP_TOGGLE_VALUE = 0, RANK_UP_TOGGLE_VALUE = 1, GRADE_UP_TOGGLE_VALUE = 2,
                       BUILD_UP_TOGGLE_VALUE = 3;

  ObjeDetailTabs(const WidgetScript* window, const ObjeDetailSubject& subject);

  ObjeDetailTabType current() const { return static_cast<ObjeDetailTabType>(std::max(_currentToggleValue, 0)); }

  // Switches the panel and the currencies with the tab; bound to `bindings`.
  void BindChanges(Lifetime& bindings);
  void Select(ObjeDetailTabType tab) const;
  // The currencies that the current tab spends, shown above.
  void SetPropertyGroup() const;
  void SubscribeBadges();
  void ActivateBadges() const;

 private:
  const ObjeDetailSubject& _subject;
  int _currentToggleValue = -1;

  std::vector<ToggleWithValueAndBadge> _toggleList;
  std::vector<Widget> _panelList;
};

}  // namespace velmora
