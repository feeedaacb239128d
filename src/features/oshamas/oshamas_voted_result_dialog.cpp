// The votes in which the player's entries were compared with others: one tab for each entry slot, the slot's share of
// wins, and one row for each vote with its outcome, the points it brought, its time and the other outfit.

#include "features/oshamas/oshamas_voted_result_dialog.h"

#include <algorithm>

#include "avatar/avatar_thumbnail_manager.h"
#include "base/format.h"
#include "base/lists.h"
#include "features/oshamas/avatar_image_check_dialog.h"
#include "features/oshamas/oshamas_dialog_script.h"
#include "features/picturebook/picturebook_sheet_scroll_item.h"
#include "master/constants/event.h"
#include "ui/cells/scroll_item.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

// One vote: won or lost, the points gained, when, and the outfit it was compared with.
class OshamasVotedScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "oshamas_voted_scroll_item";

  // Writes every part of the row on each call, including the hidden sprite and the empty points
  // text, so that nothing remains from a vote the cell showed before.
  void SetOshamasVotedResult(const OshamasVotedResultInfo& result, int64_t oshamasId) {
    // A vote without opponent data still gets a row, with a default outfit and a key made from
    // default ids.
    const UserOshamasAvatarInfo opponent = result.opponentOshamasAvatarInfo.value_or(UserOshamasAvatarInfo{});
    const std::string key =
        AvatarThumbnailManager::OshamasQueueKey(oshamasId, opponent.userId, opponent.userGardenId, opponent.slotNumber);
    const UserAvatarInfo outfit = opponent.ToUserAvatarInfo();
    _winSprite.SetActive(result.isSelected);
    _loseSprite.SetActive(!result.isSelected);
    // Points of zero or less leave the label blank, while 5 is shown as "+5".
    _pointText.SetText(result.additionalPoint >= 1 ? Format("+{0}", result.additionalPoint) : std::string());
    SetDescription(result.voteDate.ToString("M/d H:mm"));
    _myThumbnailIcon->SetThumbnail(outfit, key);
    // Outfit and key are copied into the action, as the locals are gone by the time of a tap. The
    // same key serves the thumbnail and the larger view.
    _avatarCheckClick.Bind(_avatarCheckButton, [outfit, key] {
      return AvatarImageCheckDialogFactory::Create({.userAvatar = outfit, .userCasheKey = key}).AsUnit();
    });
  }

 private:
  Child<ThumbnailIconButton> _myThumbnailIcon{this, "myThumbnailIcon"};
  Label _pointText{this, "pointText"};
  Button _avatarCheckButton{this, "avatarCheckButton"};
  Widget _winSprite{this, "winSprite"};
  Widget _loseSprite{this, "loseSprite"};
  ClickBinding _avatarCheckClick;
};

class OshamasVotedResultDialogUIScript
    : public OshamasDialogBaseDialogUIScript<OshamasVotedResultDialogRequest, OshamasVotedResultDialogResponse> {
  using Base = OshamasDialogBaseDialogUIScript<OshamasVotedResultDialogRequest, OshamasVotedResultDialogResponse>;

 public:
  static constexpr auto kTemplate = "oshamas_voted_result_dialog";

  // Everything shown comes from the request; switching tabs later only filters these lists again
  // and asks the server for nothing.
  void Init() override {
    Base::Init();
    oshamasVotedResultList = param().oshamasVotedResultList;
    userOshamasAvatarList = param().userOshamasAvatarList;
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({}); });
    RefreshPanel();
    SetText();
  }

 private:
  // With no event open, the first slot's tab alone.
  int SlotCount() const { return oshamas ? oshamas->maxSlotNumber : 1; }

  // Rebuilds the dialog for currentSlotNo: picks the votes of that slot, sorts them, then fills
  // the win rate, the tabs and the rows. A vote that doesn't name the player's own entry appears
  // under no tab.
  void RefreshPanel() {
    targetOshamasVotedResultList.clear();
    for (const OshamasVotedResultInfo& vote : oshamasVotedResultList) {
      if (vote.userOshamasAvatar && vote.userOshamasAvatar->slotNumber == currentSlotNo)
        targetOshamasVotedResultList.push_back(vote);
    }
    // Newest first. The sort is stable, so votes with the same time keep the order in which they
    // came.
    std::ranges::stable_sort(targetOshamasVotedResultList, std::ranges::greater{}, &OshamasVotedResultInfo::voteDate);
    // A constant from the master data decides whether the share of wins is shown at all; the text
    // below is set either way.
    _winRateBlock.SetActive(ConstOshamas::IsVisibleVotedResultWinRate() >= 1);
    const auto* entry = FindBy(userOshamasAvatarList, &UserOshamasAvatarInfo::slotNumber, currentSlotNo);
    // The rate is a fraction, so 0.456 reads "45.6%". A slot without an entry reads "0.0%".
    _winRateText.SetText(Format("{0:F1}%", entry ? entry->goodRate * 100 : 0.0f));
    // The tabs are built again as well, because the mark of the selected one is set only while a
    // tab is being filled.
    _codeInfiniteScroll->Clear();
    _codeInfiniteScroll.Show(SlotCount(),
                             [this](PicturebookSheetScrollItem& cell, int index) { OnUpdateItemCode(index, cell); });
    _votedHistroryInfiniteScroll->Clear();
    const bool isEmpty = targetOshamasVotedResultList.empty();
    _emptyText.SetActive(isEmpty);
    // Taken out beforehand so that the row callback holds a plain number and doesn't depend on the
    // dialog.
    const int64_t id = OshamasId();
    _votedHistroryInfiniteScroll.Show(targetOshamasVotedResultList,
                                      [id](OshamasVotedScrollItem& cell, const OshamasVotedResultInfo& vote) {
                                        cell.SetOshamasVotedResult(vote, id);
                                      });
  }

  void OnUpdateItemCode(int index, PicturebookSheetScrollItem& cell) {
    // List positions start at 0 and slots at 1, so with three slots the positions 0 to 2 become
    // tabs 1 to 3, and any other position leaves its cell untouched.
    if (index < 0 || index >= SlotCount()) return;
    const int slot = index + 1;
    cell.SetName(Text("[AVATAR_DECK_TAG]") + std::to_string(slot));
    cell.SetSelectionState(slot == currentSlotNo);
    cell.badgeButton().SubscribeShowFunc(std::function<bool()>([] { return false; }));
    // The shown slot's tab builds both lists anew too, so that its votes come in again.
    cell.SetOnClickAction([this, slot] {
      // The slot must change before the refresh, which reads it for the filter, the rate and the
      // selected tab.
      currentSlotNo = slot;
      RefreshPanel();
    });
  }

  std::vector<OshamasVotedResultInfo> oshamasVotedResultList;
  // The votes of the shown slot only, rebuilt by each refresh; the full list above stays unchanged
  // so that every tab can be filled from it.
  std::vector<OshamasVotedResultInfo> targetOshamasVotedResultList;
  std::vector<UserOshamasAvatarInfo> userOshamasAvatarList;
  // Counts from 1, like slotNumber, so the dialog opens on the first tab.
  int currentSlotNo = 1;

  RecyclingList<PicturebookSheetScrollItem> _codeInfiniteScroll{this, "codeInfiniteScroll"};
  RecyclingList<OshamasVotedScrollItem> _votedHistroryInfiniteScroll{this, "votedHistroryInfiniteScroll"};
  Widget _winRateBlock{this, "winRateBlock"};
  Label _winRateText{this, "winRateText"};
  Widget _emptyText{this, "emptyText"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<OshamasVotedResultDialogResponse> OshamasVotedResultDialogFactory::Create(
    OshamasVotedResultDialogRequest request) {
  return ShowDialog<OshamasVotedResultDialogUIScript>(std::move(request));
}

}  // namespace velmora
