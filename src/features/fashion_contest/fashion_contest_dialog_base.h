// What the contest's main, result, reward and vote dialogs share: the contest with its banner, theme and term, the
// entries and their outfits, the close and rules buttons, and the rows of entries. Only this folder includes it.
#pragma once

#include <string>
#include <vector>

#include "avatar/ui/avatar_panel_scroll_item.h"
#include "features/fashion_contest/fashion_contest_dialog.h"
#include "master/tables/contest.h"
#include "ui/framework/factory.h"

namespace velmora {

namespace FashionContestText {
// The address of a contest's banner, for any view.
std::string BannerAddress(int64_t fashionContestId);
// The entrant's name, empty without a profile.
std::string NameOf(const std::optional<UserDataInfo>& profile);
std::string NameOf(const UserDataInfo& profile);
}  // namespace FashionContestText

// The outfit that a user entered for a garden, else the user's current avatar; an empty one without a profile.
UserAvatarInfo ContestOutfitOf(const std::vector<UserFashionContestAvatarInfo>& outfits,
                               const std::optional<UserDataInfo>& profile, int64_t userGardenId,
                               bool isMatchingGarden = true);

// Fills the rows of a ranking and opens an entrant's card on a tap.
void FillSingleEntryRow(AvatarPanelScrollItem& row, const FashionContestUnit& unit,
                        const std::vector<UserFashionContestAvatarInfo>& outfits, int64_t fashionContestId);
void FillPairEntryRow(AvatarPanelPairScrollItem& row, const FashionContestUnit& unit,
                      const std::vector<UserFashionContestAvatarInfo>& outfits, int64_t fashionContestId);

// The label of a reward band, against the largest end of the contest's bands.
std::string FashionContestRewardBandLabel(const FashionContestRewardMB& band, int maxTargetPointEnd);

// The own card of the contest, or the message that the garden has not entered.
Observable<Unit> OpenOwnContestCard(const FashionContestMB* contest);
Observable<Unit> OpenVoteHistory(const FashionContestMB* contest);

class FashionContestDialogBase : public GenericDialogBase<FashionContestDialogRequest, FashionContestDialogResponse> {
 public:
  void Init() override;

 protected:
  void SetBannerImage(int64_t id) const;
  void SetContestTexts(const FashionContestMB& contest) const;

  Button _closeButton{this, "closeButton"};
  Button _ruleButton{this, "ruleButton", Presence::Optional};
  Button _rewardButton{this, "rewardButton", Presence::Optional};
  Image _bannerImage{this, "bannerImage", Presence::Optional};
  Label _themeText{this, "themeText", Presence::Optional};
  Label _termText{this, "termText", Presence::Optional};

  std::vector<FashionContestUnit> fashionContestUnitList;
  std::vector<UserFashionContestAvatarInfo> userFashionContestAvatarList;
  const FashionContestMB* fashionContest = nullptr;
};

}  // namespace velmora
