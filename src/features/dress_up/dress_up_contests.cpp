/*
 * Decides which contest entries the dress-up window offers and leads the player through them.
 * `Refresh` looks up the open events and stores them in `_nextFashionContest` and `_nextOshamas`;
 * the buttons, the badge conditions and both entry flows then work from these two pointers. Each
 * entry flow passes `Refresh` on as a callback, so the buttons can be brought up to date
 * afterwards.
 */
#include "features/dress_up/dress_up_contests.h"

#include "features/fashion_contest/fashion_contest_flows.h"
#include "features/fashion_contest/oshamas_prefs.h"
#include "features/fashion_contest/oshamas_state.h"
#include "features/oshamas/oshamas_flows.h"
#include "master/master_record.h"
#include "rules/fashion_contest.h"
#include "rules/game_calendar.h"
#include "scene/garden_manager.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

DressUpContests::DressUpContests(const WidgetScript* window, DressUpOutfit& outfit, DressUpPartsPanel& parts)
    : ScriptPart(window),
      _outfit(outfit),
      _parts(parts),
      _fashionContestEntryButton(window, "fashionContestEntryButton"),
      _oshamasEntryButton(window, "oshamasEntryButton"),
      _fashionContestEntryButtonBase(window, "fashionContestEntryButtonBase"),
      _oshamasEntryButtonBase(window, "oshamasEntryButtonBase") {}

void DressUpContests::Refresh() {
  _nextFashionContest = FashionContestUtil::FindEntryContest();
  _nextOshamas = GetMasterOf<OshamasMB>().Find([this](const OshamasMB& oshamas) {
    // From the event's home the entry stays open until `settingEndDate`; elsewhere it closes at
    // `startDate`.
    return DateTimeUtil::IsInSession(oshamas.settingDate, _isOshamasHome ? oshamas.settingEndDate : oshamas.startDate);
  });
  _fashionContestEntryButtonBase.SetActive(_nextFashionContest && !_isOshamasHome);
  _oshamasEntryButtonBase.SetActive(_nextOshamas != nullptr);
  // Comes after both lookups, since the badge conditions read the pointers set there.
  ActivateBadges();
  if (_nextOshamas) {
    std::vector<int64_t> pickUps;
    for (const auto& effect : LocalPrefsUtil::Oshamas::EquippedEffectAvatarEquipmentCoefficientList().Get()) {
      pickUps.push_back(effect.avatarEquipmentId);
    }
    _parts.SetPickUps(std::move(pickUps));
  }
  GardenManager::ActivateAvatarTabBadge();
}

void DressUpContests::SubscribeBadges() {
  // The condition reads the member when it is asked, not when it is registered, so one
  // subscription serves every later `Refresh`. The null test has to stay first, as the last test
  // reads the contest's id.
  _fashionContestEntryButton.SubscribeShowFunc([this] {
    return _nextFashionContest && FashionContestUtil::CanEntry(_nextFashionContest) &&
           !FashionContestUtil::IsEntried(_nextFashionContest->id);
  });
  _oshamasEntryButton.SubscribeShowFunc([this] {
    return _nextOshamas && OshamasUtil::CanEntry(_nextOshamas) && !OshamasUtil::IsEntried(_nextOshamas->id);
  });
}

void DressUpContests::ActivateBadges() const {
  _fashionContestEntryButton.ActivateBadge();
  _oshamasEntryButton.ActivateBadge();
}

Observable<Unit> DressUpContests::EnterFashionContest() {
  co_await FashionContestUtil::ConfirmToEntryFashionContestObservable(_nextFashionContest, _outfit.working(),
                                                                      _outfit.saved(), [this] { Refresh(); });
  co_return {};
}

// An outfit with unsaved changes is saved first, if its deck may enter.
Observable<Unit> DressUpContests::EnterOshamas() {
  // The obstacle is a text key that goes straight into the dialog; null means that entry may go
  // on.
  if (const char* refusal = OshamasUtil::FindEntryObstacle(_nextOshamas)) {
    co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[ENTRY_FASHION_CONTEST_FAILED_TITLE]"),
                                                            Text(refusal));
    co_return {};
  }
  const int32_t deckNo = _outfit.working().deckNo;
  // Only decks from 0 to `maxSlotNumber` are saved first: with a maximum of 3, a changed deck 3
  // asks and saves, while deck 4 goes on to the entry unsaved. Answering No gives up the entry as
  // well as the save.
  if (_outfit.isChanged() && deckNo >= 0 && deckNo <= _nextOshamas->maxSlotNumber) {
    if (!(co_await CommonDialogFactory::CreateConfirm(Text("[OSHAMAS_ENTRY_CONFIRM_TEXT]"))).IsYes()) co_return {};
    co_await _outfit.Save();
  }
  co_await OshamasUtil::ConfirmToEntryOshamasObservable(_nextOshamas, [this] { Refresh(); });
  co_return {};
}

}  // namespace velmora
