/*
 * Draws the grade tab and carries out a grade-up. Refresh derives the stars, the cost and the
 * gray-out from the subject's record, the master row for its grade and the user data. GradeUp
 * sends the request, lets the subject take the answered record, and once the effect is over too
 * redraws the head, this panel and the badges. The rewards dialog also hands back a record for the
 * subject, but only the badges follow it.
 */
#include "features/obje/obje_grade_up_panel.h"

#include <functional>

#include "base/observable_ops.h"
#include "features/obje/obje_grade_up_reward_dialog.h"
#include "master/constants/obje.h"
#include "master/master_record.h"
#include "rules/obje_growth.h"
#include "scene/placed_objects.h"
#include "server/api/endpoints/obje.h"
#include "server/context/application_context.h"
#include "ui/cells/icon_item.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/ui_manager.h"

namespace velmora {

using ApplicationContext::UserData;
using namespace ObjeDetailDrawing;

ObjeGradeUpPanel::ObjeGradeUpPanel(const WidgetScript* window, ObjeDetailSubject& subject, ObjeDetailHooks hooks)
    : ScriptPart(window),
      _subject(subject),
      _hooks(std::move(hooks)),
      _currentGradeStarList(All<Image>(window, "currentGradeStar")),
      _nextGradeStarList(All<Image>(window, "nextGradeStar")),
      _gradeArrowPanel(window, "gradeArrowPanel"),
      _gradeRightPanel(window, "gradeRightPanel"),
      _gradeMaxText(window, "gradeMaxText"),
      _rainbowPanel(window, "rainbowPanel"),
      _gradeUpCostText(window, "gradeUpCostText"),
      _gradeUpButton(window, "gradeUpButton"),
      _gradeUpGrayOut(window, "gradeUpButtonGrayOut"),
      _gradeUpRewardButton(window, "gradeUpRewardButton") {}

void ObjeGradeUpPanel::Show() {
  // Depends on the obje's master alone, which a grade-up doesn't change, so Refresh leaves this
  // button be.
  _gradeUpRewardButton.SetActive(!_subject.obje().gradeUpRewardItemList.empty());
  Refresh();
}

void ObjeGradeUpPanel::SubscribeBadge() {
  _gradeUpRewardButton.SubscribeShowFunc(std::function<bool()>(
      [&subject = _subject] { return ObjeUtil::ExistsReceivableGradeUpRewardItem(subject.userObje()); }));
}

Observable<Unit> ObjeGradeUpPanel::OpenRewards() {
  const auto answer =
      co_await ObjeGradeUpRewardDialogFactory::Create({.userObje = _subject.userObje(), .isShowReceiveButton = true});
  _subject.Take(answer.userObje);
  _hooks.activateBadges();
  co_return {};
}

Observable<Unit> ObjeGradeUpPanel::GradeUp() {
  const UserObjeInfo& userObje = _subject.userObje();
  // Sends the grade the obje has now. The subject takes the answer as it arrives, while the effect
  // may still be playing; a failure leads to the window's full refresh.
  const Observable<Unit> request = APIConnection::ObjeGradeUp(userObje.id, userObje.grade, _hooks.refreshAllOnError())
                                       .Select([&subject = _subject](const ObjeGradeUpApiResponse& response) {
                                         subject.Take(response.userObje);
                                         return Unit{};
                                       });
  // Both have to finish before anything is redrawn, so the new stars don't show ahead of the
  // effect's end.
  co_await WhenAll(request,
                   EffectUtil::PlayGradeUpEffectObservable(_subject.property().object().Parent(), userObje.grade + 1));
  _hooks.redrawStatus();
  Refresh();
  _hooks.activateBadges();
  co_return {};
}

void ObjeGradeUpPanel::Refresh() {
  const UserObjeInfo& userObje = _subject.userObje();
  // The row of the grade the obje stands at, the top one too; whether it may rise is CanGradeUp's to say.
  const ObjeGradeUpTableMB* row = GetMasterOf<ObjeGradeUpTableMB>().Get(userObje.grade);
  ShowStars(_currentGradeStarList, userObje.grade);
  // A grade + 1 beyond the number of stars simply lights them all.
  ShowStars(_nextGradeStarList, userObje.grade + 1);
  // Each refresh makes a new icon below; without this they would pile up in the panel.
  _rainbowPanel.DestroyChildren();
  if (row) {
    const auto icon = UIManager::CreateContent<MediumLongIconItem>(_rainbowPanel);
    icon->widget().Set("size", 170);
    icon->SetIconImage(ItemType::Property, static_cast<int64_t>(PropertyType::Rainbow));
    const int held = Held(PropertyType::Rainbow);
    icon->SetNum(held);
    icon->SetRequireNum(row->num);
    // Gray only when the player is short: with 5 needed, 4 held is gray and 5 is not.
    icon->ShowGrayOutPanel(held < row->num);
  }
  // The mark stands for the top grade itself; the way to a next grade closes at the top and beyond it.
  const int top = ConstObje::MaxGrade();
  // If the top were 5, grade 4 would show the arrow and a cost, grade 5 the mark and a dash, and
  // grade 6 neither mark nor arrow.
  const bool isBelowTop = userObje.grade < top;
  _gradeMaxText.SetActive(userObje.grade == top);
  _gradeUpCostText.SetText(row && isBelowTop ? std::to_string(row->cost) : std::string("-"));
  _gradeArrowPanel.SetActive(isBelowTop);
  _gradeRightPanel.SetActive(isBelowTop);
  _gradeUpGrayOut.SetActive(!ObjeUtil::CanGradeUp(UserData(), userObje));
}

}  // namespace velmora
