// A user's profile card, on a `ProfileCard` block: the avatar with its outfits, what it wears, the emblem, ribbons and
// purposes, and one panel for each profile question. On the player's own card each panel can be edited.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "avatar/ui/avatar_panel_scroll_item.h"
#include "features/profile/profile_dialog.h"
#include "master/enums/avatar.h"
#include "master/tables/matching.h"
#include "records/user/user_data.h"
#include "ui/cells/condition_info_panel.h"
#include "ui/cells/scroll_item.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/click_binding.h"

namespace velmora {

// A worn piece of the outfit.
class ProfileAvatarScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "profile_avatar_scroll_item";

  void SetAvatarIcon(AvatarEquipmentType type);
  void SetBrandImage(int64_t brandId);
  void SetGrade(int grade) { widget().Set("grade", grade); }
  void ShowExternalLinkIcon(bool isShow) { _externalLinkIcon.SetActive(isShow); }
  // The piece, and its link when it has one.
  void SetEquipment(int64_t avatarEquipmentId);

 private:
  Image _avatarIconImage{this, "avatarIconImage"};
  Image _brandImage{this, "brandImage"};
  Widget _externalLinkIcon{this, "externalLinkIcon"};
};

class ProfileCard : public UIScript {
 public:
  // What the profile dialogs show: the player's own card when `shareUserId` is below 1, else a partner's.
  void Init(const ProfileDialogRequest& request);
  // A candidate's card: the answers that the table marks for it, none held back.
  void InitDetail(const UserDataInfo& userDataProfile);
  // Only the avatar and what lies beside it.
  void InitOutline(const UserDataInfo& userDataProfile);
  // The short card of a user who is neither the player nor a partner: its avatar is the one that lists of users
  // share, and its worn list keeps its place as the decks change.
  void InitOtherUser(const UserDataInfo& userDataProfile);

  bool isAccessMyself() const { return _isAccessMyself; }
  int64_t viewedUserId() const;

  void SetUserInfoText(const UserDetailInfo& userDetail, const UserOptionSettingsInfo& options, bool isAgeRange,
                       bool isHideLocation);
  void SetAvatar(const UserAvatarInfo& userAvatar, std::vector<UserAvatarDeckInfo> userAvatarDeckList);
  void SetEmblemImage(int emblemLevel);
  // A slot whose id is 0, or whose ribbon has no picture, stays hidden. The choice stays, whatever the stored one that
  // arrives later.
  void SetRibbonImage(const std::vector<int64_t>& selectedRibbonIdList);
  void ShowPurposeTag(const std::vector<int32_t>& values);
  void CreateProfileScrollItem();
  void FocusScrollItem(int64_t profileId);
  // The room of all the panels, each as high as its lines, with the gaps between them and above and below.
  Vec2 CalculateScrollItemSize() const;

 private:
  Observable<Unit> FetchUserInfo(bool isAgeRange, bool isHideLocation);
  void ShowRibbons(const std::vector<int64_t>& selectedRibbonIdList);
  void RefreshAvatarScrollItem(const UserAvatarInfo& userAvatar);
  void ShowPurposeTagOfAnswers();
  // Returns the number of lines its answer takes.
  int CreateConditionInfoPanel(const ProfileMB& profile);
  Observable<Unit> Edit(int64_t profileId);
  Observable<Unit> CheckAnswerCombinationObservable();

  Child<AvatarPanelScrollItem> _avatarPanel{this, "avatarPanel"};
  RecyclingList<ProfileAvatarScrollItem> _equipmentList{this, "equipmentList"};
  Label _userInfoText{this, "userInfoText"};
  Label _profileInfoText{this, "profileInfoText"};
  Image _emblemImage{this, "emblemImage"};
  std::vector<Image> _ribbonImageList = All<Image>(this, "ribbonImage");
  std::vector<Label> _purposeTagList = All<Label>(this, "purposeTag");
  ScrollView _answerList{this, "answerList"};
  Widget _answerCell{this, "answerCell"};
  Widget _answerListContent{this, "answerListContent"};

  bool _isAccessMyself = true;
  bool _isDetail = false;
  bool _isOtherUserCard = false;
  bool _isRibbonChoiceShown = false;
  int64_t _shareUserId = 0;
  std::vector<const ProfileMB*> _profileList;
  std::vector<UserTaskInfo> _userTaskList;
  std::vector<UserProfileInfo> _userProfileList;
  std::vector<std::shared_ptr<ConditionInfoPanel>> _panels;
  std::vector<int> _panelLines;  // Of each panel, in order.
};

}  // namespace velmora
