// Two tabs over one list: the entries the player voted for, and those who voted for the player's entry.

#include "features/fashion_contest/fashion_contest_vote_history_dialog.h"

#include "avatar/ui/avatar_panel_scroll_item.h"
#include "features/fashion_contest/fashion_contest_dialog_base.h"
#include "features/fashion_contest/fashion_contest_user_dialog.h"
#include "master/master_record.h"
#include "master/tables/contest.h"
#include "server/context/locale/text.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

// Shows one of two unit lists, picked by tab, through one of two recycling lists, picked by row
// shape. RefreshPanel makes both choices, and the OnUpdate methods fill a row whenever the list
// assigns it a unit. All data comes with the request; nothing is fetched here.
class FashionContestVoteHistoryDialogUIScript
    : public GenericDialogBase<FashionContestVoteHistoryDialogRequest, FashionContestVoteHistoryDialogResponse> {
 public:
  static constexpr auto kTemplate = "fashion_contest_vote_history_dialog";
  static constexpr int VOTED_FROM_MYSELF_TOGGLE_VALUE = 0;

  void Init() override {
    // The request's names differ by one letter: the "voted" list holds those who voted for the
    // player's entry, the "vote" list the entries the player chose.
    votedFromOtherUserList = param().votedFashionContestCandidateList;
    votedFromMySelfUserList = param().voteFashionContestCandidateList;
    voteFromMySelfUserAvatarList = param().voteUserFashionContestAvatarList;
    fashionContestId = param().fashionContestId;
    OnTap(_closeButton, [this] { CloseAndAnswer({}); });
    OnTab(_toggleList, [this](int value) {
      currentToggleValue = value;
      RefreshPanel();
    });
  }

 private:
  // Pair rows appear in one case, the player's own votes in a pair contest. The other tab uses
  // single rows even then, because it shows one person for each vote. For a pair contest, tab 0
  // thus gives pairs and tab 1 single cards.
  void RefreshPanel() {
    const bool isMine = currentToggleValue == VOTED_FROM_MYSELF_TOGGLE_VALUE;
    targetUserList = isMine ? votedFromMySelfUserList : votedFromOtherUserList;
    const FashionContestMB* contest = GetMasterOf<FashionContestMB>().Get(fashionContestId);
    // A contest that is not found in the master data is treated as a single one, so the dialog
    // still shows rows.
    const bool isSingle = !contest || contest->type == FashionContestType::Single;
    const bool isPairRows = !isSingle && isMine;
    _singleScrollItem->widget().SetActive(!isPairRows);
    _pairScrollItem->widget().SetActive(isPairRows);
    if (isPairRows) {
      _pairScrollItem.Show(targetUserList, [this](AvatarPanelPairScrollItem& row, const FashionContestUnit& unit) {
        OnUpdatePairItem(row, unit);
      });
      _pairScrollItem->ChangeScrollPositionEdge(false);
      // Empties the hidden single list, which may still hold the rows of the other tab.
      _singleScrollItem.Show(std::vector<FashionContestUnit>(),
                             [](AvatarPanelScrollItem&, const FashionContestUnit&) {});
    } else {
      // The action is kept by the list and run as rows come into view, so isMine is captured by
      // value; a reference would outlive this call.
      _singleScrollItem.Show(targetUserList,
                             [this, isMine](AvatarPanelScrollItem& row, const FashionContestUnit& unit) {
                               OnUpdateSingleItem(row, unit, !isMine);
                             });
      _singleScrollItem->ChangeScrollPositionEdge(false);
    }
  }

  // Rows are reused for other units while scrolling. Each update therefore sets the outfit, the
  // name and the tap action anew and switches off the parts this dialog does not use.
  void OnUpdateSingleItem(AvatarPanelScrollItem& row, const FashionContestUnit& unit, bool isShowDeckChangeButton) {
    const UserAvatarInfo outfit =
        ContestOutfitOf(voteFromMySelfUserAvatarList, unit.userDataProfile, unit.userGardenId);
    row.SetAvatarPanelFashionContest(outfit, fashionContestId, unit.userGardenId);
    row.SetInfoText(FashionContestText::NameOf(unit.userDataProfile));
    row.ShowVoteButton(false);
    row.ShowAvatarTag(false, 0);
    row.ShowScore(false, 0);
    row.ShowExtraInfo(false, AvatarPanelExtraInfoType::EquipmentPointBonus, 0);
    // A local copy lets the tap action below do without the dialog itself.
    const int64_t contestId = fashionContestId;
    // Everything is captured by value: the row may show another unit later, and the unit passed in
    // is a reference. The user dialog gets its deck change button from the tab of those who voted
    // for the player.
    row.SetOnClickPanelAction([outfit, unit, contestId, isShowDeckChangeButton] {
      FashionContestUserDialogRequest request{.userAvatar = outfit,
                                              .userGardenId = unit.userGardenId,
                                              .fashionContestId = contestId,
                                              .isShowDeckChangeButton = isShowDeckChangeButton};
      // The detail is optional; without it the request keeps its default one.
      if (unit.userDataProfile.userDetail) request.userDetail = *unit.userDataProfile.userDetail;
      request.userProfileList = unit.userDataProfile.userProfileList;
      request.userAvatarDeckList = unit.userDataProfile.userAvatarDeckList;
      FashionContestUserDialogFactory::Create(std::move(request)).Subscribe();
    });
  }

  // Fills both cards of a row from the two members of the unit, then puts their joined names on
  // the pair.
  void OnUpdatePairItem(AvatarPanelPairScrollItem& row, const FashionContestUnit& unit) {
    using FashionContestText::NameOf;
    const auto fill = [&](AvatarPanelScrollItem& card, const std::optional<UserDataInfo>& profile, int64_t gardenId) {
      card.SetAvatarPanelFashionContest(ContestOutfitOf(voteFromMySelfUserAvatarList, profile, gardenId),
                                        fashionContestId, gardenId);
      // An empty action, so that tapping a card in a pair opens no user dialog, unlike in the
      // single rows.
      card.SetOnClickPanelAction([] {});
    };
    fill(row.rightAvatarPanel(), unit.shareUserDataProfile, unit.shareUserGardenId);
    fill(row.leftAvatarPanel(), unit.userDataProfile, unit.userGardenId);
    row.SetInfoText(NameOf(unit.userDataProfile) + " & " + NameOf(unit.shareUserDataProfile));
    row.ShowVoteButton(false);
    row.ShowScore(false, 0);
  }

  Button _closeButton{this, "closeButton"};
  std::vector<Toggle> _toggleList = All<Toggle>(this, "tab");
  RecyclingList<AvatarPanelScrollItem> _singleScrollItem{this, "singleScrollItem"};
  RecyclingList<AvatarPanelPairScrollItem> _pairScrollItem{this, "pairScrollItem"};

  // Starts at the value of the tab with the player's own votes and is updated before each
  // RefreshPanel.
  int currentToggleValue = 0;
  std::vector<FashionContestUnit> votedFromOtherUserList;
  std::vector<FashionContestUnit> votedFromMySelfUserList;
  // Handed to ContestOutfitOf for the rows of both tabs, not just for the player's own votes.
  std::vector<UserFashionContestAvatarInfo> voteFromMySelfUserAvatarList;
  // A copy of the list behind the current tab, replaced on every switch; the two source lists stay
  // as they came.
  std::vector<FashionContestUnit> targetUserList;
  int64_t fashionContestId = 0;
};

}  // namespace

Observable<FashionContestVoteHistoryDialogResponse> FashionContestVoteHistoryDialogFactory::Create(
    FashionContestVoteHistoryDialogRequest request) {
  return ShowDialog<FashionContestVoteHistoryDialogUIScript>(std::move(request));
}

}  // namespace velmora
