// The contest buttons of the dress-up window: the entry to the next fashion contest, or to the vote event from its
// home, each with its badge while the player may still enter.
#pragma once

#include "features/dress_up/dress_up_outfit.h"
#include "features/dress_up/dress_up_parts_panel.h"
#include "master/tables/contest.h"
#include "ui/framework/script_part.h"
#include "ui/widgets/badges.h"

namespace velmora {

class DressUpContests : public ScriptPart {
 public:
  DressUpContests(const WidgetScript* window, DressUpOutfit& outfit, DressUpPartsPanel& parts);

  template <class Binder>
  void Bind(const Binder& bind) {
    bind.OnTap(_fashionContestEntryButton, [this] { return EnterFashionContest(); });
    bind.OnTap(_oshamasEntryButton, [this] { return EnterOshamas(); });
  }
  // `isOshamasHome`: opened from the vote event's home, which shows its entry in place of the contest's.
  void Open(bool isOshamasHome) { _isOshamasHome = isOshamasHome; }
  // Finds the contests open to entry, and marks the vote event's pick-up items in the list.
  void Refresh();
  void SubscribeBadges();
  void ActivateBadges() const;
  // Once an outfit is saved, it may enter the contest.
  void ActivateFashionContestBadge() const { _fashionContestEntryButton.ActivateBadge(); }

 private:
  Observable<Unit> EnterFashionContest();
  Observable<Unit> EnterOshamas();

  DressUpOutfit& _outfit;
  DressUpPartsPanel& _parts;

  ButtonWithBadge _fashionContestEntryButton;
  ButtonWithBadge _oshamasEntryButton;
  Widget _fashionContestEntryButtonBase;
  Widget _oshamasEntryButtonBase;

  bool _isOshamasHome = false;
  const FashionContestMB* _nextFashionContest = nullptr;
  const OshamasMB* _nextOshamas = nullptr;
};

}  // namespace velmora
