/*
 * Fills the head of the window from the shared subject and stores the player's lock setting. What
 * the obje's master gives, its name and category, is drawn once by Show, which then calls Refresh
 * for the figures that strengthening changes. The lock is drawn apart, by ShowLock; a change of it
 * goes to the server and comes back into the subject as a new record.
 */
#include "features/obje/obje_detail_status.h"

#include "base/format.h"
#include "base/lists.h"
#include "rules/obje_power.h"
#include "server/api/endpoints/obje.h"
#include "server/context/application_context.h"

namespace velmora {

using ApplicationContext::UserData;
using namespace ObjeDetailDrawing;

ObjeDetailStatus::ObjeDetailStatus(const WidgetScript* window, ObjeDetailSubject& subject)
    : ScriptPart(window),
      _subject(subject),
      _lockToggle(window, "lockToggle"),
      _lockImage(window, "lockImage"),
      _nameText(window, "nameText"),
      _levelText(window, "levelText"),
      _totalText(window, "totalText"),
      _bigText(window, "bigText"),
      _freshText(window, "freshText"),
      _harvestText(window, "harvestText"),
      _luckText(window, "luckText"),
      _categoryImage(window, "categoryImage"),
      _rankImage(window, "rankImage"),
      _buildImage(window, "buildImage"),
      _statusGradeImageList(All<Image>(window, "statusGradeStar")) {}

void ObjeDetailStatus::Show() {
  _nameText.SetText(_subject.obje().name());
  ShowSprite(_categoryImage, "Icon/obje_category_", static_cast<int>(_subject.obje().category), 5);
  Refresh();
}

// Reads the subject afresh, so a changed record must be taken there before this is called; the
// total also counts the skills the subject holds.
void ObjeDetailStatus::Refresh() {
  const UserObjeInfo& userObje = _subject.userObje();
  _levelText.SetText(Format("{0:#,0}", userObje.level));
  ShowSprite(_rankImage, "Icon/obje_rank_", userObje.rank, kRankSprites);
  ShowSprite(_buildImage, "Icon/obje_build_", userObje.build, kBuildSprites);
  _totalText.SetText(Format("{0:#,0}", ObjeUtil::CalculateTotalPower(userObje.natureSet, _subject.skills())));
  _bigText.SetText(Format("{0:#,0}", userObje.natureSet.big));
  _freshText.SetText(Format("{0:#,0}", userObje.natureSet.fresh));
  _harvestText.SetText(Format("{0:#,0}", userObje.natureSet.harvest));
  _luckText.SetText(Format("{0:#,0}", userObje.natureSet.luck));
  ShowStars(_statusGradeImageList, userObje.grade);
}

void ObjeDetailStatus::ShowLock() {
  _lockToggle.SetActive(_subject.obje().genre == ObjeGenreType::Original);
  _lockToggle.SetOn(_subject.userObje().isLocked);
}

Observable<Unit> ObjeDetailStatus::OnLockChanged(bool isOn) {
  // The picture is changed ahead of the comparison, so a toggle that reports the state already
  // stored still draws its lock but sends no request.
  _lockImage.SetPicture(isOn ? "Icon/lock" : "Icon/unlock");
  if (isOn == _subject.userObje().isLocked) co_return {};
  const int64_t id = _subject.userObje().id;
  const auto response = co_await APIConnection::ObjeUpdateLockStatus({id}, isOn);
  // The answer's own record comes first, then the one in the user data; with neither, the subject
  // keeps what it had.
  const UserObjeInfo* held =
      response.userData ? FindBy(response.userData->userObjeList, &UserObjeInfo::id, id) : nullptr;
  if (held) {
    _subject.Take(*held);
  } else if (const UserObjeInfo* known = FindBy(UserData().userObjeList, &UserObjeInfo::id, id)) {
    _subject.Take(*known);
  }
  co_return {};
}

}  // namespace velmora
