// A finished contest's final ranking, and the table of a contest's rewards by points.

#include <algorithm>

#include "features/fashion_contest/fashion_contest_dialog_base.h"
#include "master/master_record.h"
#include "rules/item.h"
#include "server/context/locale/text.h"
#include "ui/cells/icon_item.h"
#include "ui/cells/scroll_item.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

// The ranking has two lists, one for lone entrants and one for pairs, and the type of the contest
// decides which of them is filled and visible.
class FashionContestResultDialogUIScript : public FashionContestDialogBase {
 public:
  static constexpr auto kTemplate = "fashion_contest_result_dialog";

  // The base runs first, because RefreshPanel and the taps work with the contest and the lists
  // that the base class holds.
  void Init() override {
    FashionContestDialogBase::Init();
    RefreshPanel();
    OnTap(_myPointButton, [this] { return OpenOwnContestCard(fashionContest); });
    OnTap(_voteHistoryButton, [this] { return OpenVoteHistory(fashionContest); });
    // The reward dialog reads its bands from the master table by contest id, so the request
    // carries the contest and no entries.
    OnTap(_rewardButton,
          [this] { return FashionContestDialogFactory::CreateReward({.fashionContest = fashionContest}).AsUnit(); });
  }

 private:
  // Without a contest neither list is touched. Otherwise one list is switched on and the other off
  // before the rows are filled.
  void RefreshPanel() {
    if (!fashionContest) return;
    const bool isSingle = fashionContest->type == FashionContestType::Single;
    const int64_t contestId = fashionContest->id;
    _singleScrollItem->widget().SetActive(isSingle);
    _pairScrollItem->widget().SetActive(!isSingle);
    if (isSingle) {
      _singleScrollItem.Show(fashionContestUnitList,
                             [this, contestId](AvatarPanelScrollItem& row, const FashionContestUnit& unit) {
                               // The outfits are read from the member when a row is filled, so
                               // they need to live as long as the dialog and not just during this
                               // call.
                               FillSingleEntryRow(row, unit, userFashionContestAvatarList, contestId);
                             });
    } else {
      _pairScrollItem.Show(fashionContestUnitList,
                           [this, contestId](AvatarPanelPairScrollItem& row, const FashionContestUnit& unit) {
                             FillPairEntryRow(row, unit, userFashionContestAvatarList, contestId);
                           });
    }
    // The list opens at its far end.
    if (fashionContestUnitList.empty()) return;
    if (isSingle) {
      _singleScrollItem->ChangeScrollPositionEdge(false);
    } else {
      _pairScrollItem->ChangeScrollPositionEdge(false);
    }
  }

  Button _myPointButton{this, "myPointButton"};
  Button _voteHistoryButton{this, "voteHistoryButton"};
  RecyclingList<AvatarPanelScrollItem> _singleScrollItem{this, "singleScrollItem"};
  RecyclingList<AvatarPanelPairScrollItem> _pairScrollItem{this, "pairScrollItem"};
};

// One band of points and what it pays.
class FashionContestRewardScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "fashion_contest_reward_scroll_item";

  // Stores the rewards without showing them; CreateSetItem has to follow, or a reused row keeps
  // the icons of its former band.
  void SetItemList(std::vector<ItemMI> items) { itemList = std::move(items); }
  // A row shown again for another band starts at that band's first reward, wherever the last one was scrolled to.
  void CreateSetItem() {
    infiniteScroll.Show(itemList, [](IconItem& icon, const ItemMI& item) {
      icon.SetIcon(item, false);
      icon.SetNum(item.num);
    });
    // A band without rewards gets an empty list, which has no edge to scroll to.
    if (!itemList.empty()) infiniteScroll->ChangeScrollPositionEdge(false);
  }

 private:
  RecyclingList<IconItem> infiniteScroll{this, "itemList"};
  // The rewards of the band this row stands for now, replaced whenever the row is reused.
  std::vector<ItemMI> itemList;
};

// Builds its table from master data alone: it picks the contest's bands, orders them, finds the
// largest end and labels each row against it.
class FashionContestRewardDialogUIScript : public FashionContestDialogBase {
 public:
  static constexpr auto kTemplate = "fashion_contest_reward_dialog";

  void Init() override {
    FashionContestDialogBase::Init();
    RefreshPanel();
  }

  // The label of a band; the top band reads "more than" its start.
  static std::string BandLabel(const FashionContestRewardMB& band, int maxTargetPointEnd) {
    const std::string earn = Text("[EARN_REWARD]");
    // The band with the largest end is worded without that end: with a largest end of 500, the
    // band 300 to 500 shows 300 and the "more than" text. If no band has an end above 0, the
    // largest is 0, and a band ending at 0 gets this wording too.
    if (band.targetPointEnd == maxTargetPointEnd)
      return Format("{0}{1}{2}", band.targetPointStart, Text("[MORE_THAN_POINTS]"), earn);
    // A start below 1 is left out, so a band from 0 to 99 begins with "～" and continues with 99,
    // while one from 100 to 199 reads "100～199" before the point and reward texts.
    const std::string start = band.targetPointStart < 1 ? "～" : Format("{0}～", band.targetPointStart);
    if (band.targetPointEnd > 0) return Format("{0}{1}{2}{3}", start, band.targetPointEnd, Text("[POINT]"), earn);
    // A band that has no end above 0 and is not the top one shows just its start, such as "100～".
    return start;
  }

 private:
  void RefreshPanel() {
    if (!fashionContest) return;
    const int64_t contestId = fashionContest->id;
    std::vector<FashionContestRewardMB> bands;
    for (const FashionContestRewardMB& band : GetMasterOf<FashionContestRewardMB>()) {
      if (band.fashionContestId == contestId) bands.push_back(band);
    }
    // Highest start first, so starts of 0, 100 and 300 are listed as 300, 100, 0. Bands with the
    // same start keep their order from the master table.
    std::ranges::stable_sort(bands, std::greater{}, &FashionContestRewardMB::targetPointStart);
    // Taken over this contest's bands alone, since the bands of another contest would otherwise
    // decide which one counts as the top.
    int maxTargetPointEnd = 0;
    for (const FashionContestRewardMB& band : bands)
      maxTargetPointEnd = std::max(maxTargetPointEnd, band.targetPointEnd);
    // The largest end is captured by value, because rows can be filled after this method has
    // returned.
    _list.Show(bands, [maxTargetPointEnd](FashionContestRewardScrollItem& row, const FashionContestRewardMB& band) {
      row.SetName(BandLabel(band, maxTargetPointEnd));
      row.SetItemList(band.rewardItemList);
      row.CreateSetItem();
    });
  }

  RecyclingList<FashionContestRewardScrollItem> _list{this, "infiniteScroll"};
};

}  // namespace

// Makes the label available to other files, as the dialog class itself is local to this one.
std::string FashionContestRewardBandLabel(const FashionContestRewardMB& band, int maxTargetPointEnd) {
  return FashionContestRewardDialogUIScript::BandLabel(band, maxTargetPointEnd);
}

Observable<FashionContestDialogResponse> FashionContestDialogFactory::CreateResult(
    FashionContestDialogRequest request) {
  return ShowDialog<FashionContestResultDialogUIScript>(std::move(request));
}

Observable<FashionContestDialogResponse> FashionContestDialogFactory::CreateReward(
    FashionContestDialogRequest request) {
  return ShowDialog<FashionContestRewardDialogUIScript>(std::move(request));
}

}  // namespace velmora
