/*
 * Ties each tab to its panel, its currencies and its badge. Select only turns a toggle on; the
 * handler from BindChanges does the switching, so it has to be bound first. SubscribeBadges gives
 * the tabs their tests, and ActivateBadges passes the call on to each tab.
 */
#include "features/obje/obje_detail_tabs.h"

#include <algorithm>
#include <functional>

#include "rules/obje_growth.h"
#include "server/context/application_context.h"
#include "ui/currency_bar/property_manager.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

// The currencies shown for the build tab, which follow the obje's category; a category not listed
// here gets None.
PropertyGroupType PipiaGroupOf(ObjeCategoryType category) {
  switch (category) {
    case ObjeCategoryType::Farm: return PropertyGroupType::PipiaGreen;
    case ObjeCategoryType::Mine: return PropertyGroupType::PipiaYellow;
    case ObjeCategoryType::Space: return PropertyGroupType::PipiaRed;
    case ObjeCategoryType::Special: return PropertyGroupType::PipiaBlue;
    default: return PropertyGroupType::None;
  }
}

}  // namespace

ObjeDetailTabs::ObjeDetailTabs(const WidgetScript* window, const ObjeDetailSubject& subject)
    : _subject(subject),
      _toggleList(All<ToggleWithValueAndBadge>(window, "objeDetailTab")),
      _panelList(All<Widget>(window, "tabPanel")) {}

void ObjeDetailTabs::BindChanges(Lifetime& bindings) {
  for (const Toggle& tab : _toggleList) {
    tab.OnValue()
        .Where([](bool isOn) { return isOn; })
        .Subscribe([this, value = tab.Value()](bool) {
          // The number starts at -1, which is none of the four tab numbers, so even tab 0 counts
          // as a change when it is first reported.
          if (value == _currentToggleValue) return;
          _currentToggleValue = value;
          SetPropertyGroup();
          // The tab's value doubles as the panel's index: value 2 shows the third panel and hides
          // the others, so the panels must be listed in the order of the tab values.
          for (int index = 0; index < std::ssize(_panelList); ++index) _panelList[index].SetActive(index == value);
        })
        .AddTo(bindings);
  }
}

void ObjeDetailTabs::Select(ObjeDetailTabType tab) const {
  for (const Toggle& toggle : _toggleList) {
    if (toggle.Value() == static_cast<int>(tab)) toggle.SetOn(true);
  }
}

void ObjeDetailTabs::SetPropertyGroup() const {
  switch (_currentToggleValue) {
    case BUILD_UP_TOGGLE_VALUE: return PropertyManager::SetPropertyGroup(PipiaGroupOf(_subject.obje().category));
    case GRADE_UP_TOGGLE_VALUE: return PropertyManager::SetPropertyGroup(PropertyGroupType::RainbowCoin);
    default: return PropertyManager::SetPropertyGroup(PropertyGroupType::Coin);
  }
}

// The predicates live in the window's own parts, so they hold the obje by a plain reference.
void ObjeDetailTabs::SubscribeBadges() {
  const ObjeDetailSubject& subject = _subject;
  // Ordered level, rank, grade, build, and given out by position in the toggle list, not by the
  // toggle's value. The grade and build tests also hold when a reward waits, even if the obje
  // can't rise.
  const std::function<bool()> predicates[] = {
      [&subject] { return ObjeUtil::CanLevelUp(UserData(), subject.userObje()); },
      [&subject] { return ObjeUtil::CanRankUp(UserData(), subject.userObje()); },
      [&subject] {
        return ObjeUtil::CanGradeUp(UserData(), subject.userObje()) ||
               ObjeUtil::ExistsReceivableGradeUpRewardItem(subject.userObje());
      },
      [&subject] {
        return ObjeUtil::CanBuildUp(UserData(), subject.userObje()) ||
               ObjeUtil::ExistsReceivableBuildUpRewardItem(subject.userObje());
      }};
  for (int index = 0; index < std::ssize(_toggleList) && index < 4; ++index)
    _toggleList[index].SubscribeShowFunc(predicates[index]);
}

void ObjeDetailTabs::ActivateBadges() const {
  for (const ToggleWithValueAndBadge& tab : _toggleList) tab.ActivateBadge();
}

}  // namespace velmora
