/*
 * Fills a user's profile card, with mode flags that tell the player's own card, a partner's, a
 * candidate's and another user's short card apart. Stored questions, answers and tasks feed the
 * answer panels, so flags and lists have to be set before the panels are built. The line count of
 * each panel is kept, and from these counts come the list's height and the place of a question in
 * it. An edit is sent to the server first; then the answers are read back and the panels are built
 * anew.
 */
#include "features/profile/profile_card.h"

#include "avatar/avatar_thumbnail_manager.h"
#include "avatar/ui/avatar_panel_scroll_item.h"
#include "base/lists.h"
#include "base/string_util.h"
#include "features/profile/profile_answers.h"
#include "master/constants/user.h"
#include "master/enums/display_extends.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "rules/avatar.h"
#include "rules/item.h"
#include "rules/text_bounds.h"
#include "server/api/endpoints/user.h"
#include "server/context/application_context.h"
#include "server/context/locale/addressable_asset_util.h"
#include "server/context/locale/text.h"
#include "services/core/links/web_util.h"
#include "services/core/other_users.h"
#include "services/util/item_icon.h"
#include "services/util/text_util.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/dialogs/input_dialog.h"
#include "ui/dialogs/select_from_list_dialog.h"
#include "ui/widgets/text_input.h"

namespace velmora {
namespace {

// A choice answer is broken every so many characters.
constexpr int kAnswerLineLength = 13;
constexpr int64_t kBirthPlaceProfileId = 3;
// The question's column and the answer's, which the panel fits to its row where the row is narrower.
constexpr float kLeftPanelWidth = 397;
constexpr float kRightPanelWidth = 526;
// The answer's room from the sides of its box.
constexpr float kRightTextSpaceLeft = 48;
// At full width the two sides leave 526 - 48 - 48 = 430 for the text; a candidate's card, with 35
// on the left and 0 on the right, leaves 491.
constexpr float kRightTextSpaceRight = 48;
// A candidate's answers start a little further in and run to the panel's right edge.
constexpr float kDetailAnswerInsetLeft = 35;

// Gives a copy of the first reward, or none for an empty list, where `front()` would be undefined.
std::optional<ItemMI> FirstReward(const ProfileMB& profile) {
  if (profile.rewardItemList.empty()) return std::nullopt;
  return profile.rewardItemList.front();
}

std::string Colour(TextColorType color) { return std::string(TextColorTypeExtends::Color(color)); }

}  // namespace

void ProfileAvatarScrollItem::SetAvatarIcon(AvatarEquipmentType type) {
  // The first piece of a type stands for it.
  const AvatarEquipmentMB* first =
      GetMasterOf<AvatarEquipmentMB>().Find([type](const AvatarEquipmentMB& row) { return row.type == type; });
  _avatarIconImage.SetPicture(first ? ItemUtil::GetIconImagePath(IconItemType::AvatarEquipment, first->id) : "");
}

void ProfileAvatarScrollItem::SetBrandImage(int64_t brandId) {
  _brandImage.SetPicture(AddressableAssetUtil::GetSpriteAddress(Format("IconImage/Brand/{0}", brandId)));
}

void ProfileAvatarScrollItem::SetEquipment(int64_t avatarEquipmentId) {
  const AvatarEquipmentMB* equipment = GetMasterOf<AvatarEquipmentMB>().Get(avatarEquipmentId);
  if (!equipment) return;
  SetAvatarIcon(equipment->type);
  SetName(equipment->name());
  SetBrandImage(equipment->brandId);
  SetGrade(equipment->grade);
  iconItem().SetIconImage(IconItemType::AvatarEquipment, equipment->id);
  // The icon, the button and the tap action are set with or without a link, so that a row filled a
  // second time cannot keep the link of its earlier piece.
  const bool hasLink = !equipment->url.empty();
  ShowExternalLinkIcon(hasLink);
  button().SetInteractable(hasLink);
  if (hasLink) {
    SetOnClickAction([equipment = *equipment] { WebUtil::OpenAvatarEquipmentExternalLink(equipment); });
  } else {
    SetOnClickAction([] {});
  }
}

// On the player's own card `_shareUserId` is below 1 and names nobody, so the id comes from the
// application context.
int64_t ProfileCard::viewedUserId() const { return _isAccessMyself ? ApplicationContext::userId() : _shareUserId; }

void ProfileCard::Init(const ProfileDialogRequest& request) {
  _shareUserId = request.shareUserId;
  _isAccessMyself = request.shareUserId < 1;
  _isDetail = false;
  _userProfileList = request.userProfileList;
  _userTaskList = request.userTaskList;
  _profileList = ProfileAnswers::SortedProfiles();

  // Needs the ids set above, which `viewedUserId` reads. Name, profile text and ribbons wait for
  // this fetch, while avatar, emblem and panels come straight from the request.
  FetchUserInfo(false, false).Subscribe().AddTo(bindings());
  SetAvatar(request.userAvatar, request.userAvatarDeckList);
  SetEmblemImage(request.emblemLevel);
  ShowPurposeTagOfAnswers();
  CreateProfileScrollItem();
  // Once the panels have been laid out.
  Delay(0.2).Subscribe([this, profileId = request.focusProfileId] { FocusScrollItem(profileId); }).AddTo(bindings());
}

void ProfileCard::InitDetail(const UserDataInfo& userDataProfile) {
  _shareUserId = userDataProfile.user ? userDataProfile.user->id : 0;
  _isAccessMyself = false;
  // Lets the panels skip the check for opened answers, so no task list is stored here.
  _isDetail = true;
  _userProfileList = userDataProfile.userProfileList;
  _profileList = ProfileAnswers::SortedProfiles(true);
  InitOutline(userDataProfile);
  // Name and text come from the record at hand, without a fetch; the age is given as a range and
  // the location is not hidden.
  if (userDataProfile.userDetail) {
    SetUserInfoText(*userDataProfile.userDetail, userDataProfile.userOptionSettings.value_or(UserOptionSettingsInfo{}),
                    true, false);
  }
  CreateProfileScrollItem();
}

void ProfileCard::InitOtherUser(const UserDataInfo& userDataProfile) {
  // Set before the outline, because `SetAvatar` reads it for the thumbnail queue and for the worn
  // list's scroll position.
  _isOtherUserCard = true;
  InitOutline(userDataProfile);
}

void ProfileCard::InitOutline(const UserDataInfo& userDataProfile) {
  // Stored first, as the purpose tags at the end are looked up in it. Avatar, emblem and ribbons
  // stay as they are when their part of the record is missing.
  _userProfileList = userDataProfile.userProfileList;
  if (userDataProfile.userAvatar) SetAvatar(*userDataProfile.userAvatar, userDataProfile.userAvatarDeckList);
  if (userDataProfile.userDetail) {
    SetEmblemImage(userDataProfile.userDetail->emblemLevel);
    ShowRibbons(userDataProfile.userDetail->selectedRibbonIdList);
  }
  ShowPurposeTagOfAnswers();
}

Observable<Unit> ProfileCard::FetchUserInfo(bool isAgeRange, bool isHideLocation) {
  const auto user = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, viewedUserId());
  if (!user || !user->userDetail) co_return {};
  SetUserInfoText(*user->userDetail, user->userOptionSettings.value_or(UserOptionSettingsInfo{}), isAgeRange,
                  isHideLocation);
  // Calls `ShowRibbons` and not `SetRibbonImage`, which would raise the flag and make every later
  // fetch skip the ribbons.
  if (!_isRibbonChoiceShown) ShowRibbons(user->userDetail->selectedRibbonIdList);
  co_return {};
}

void ProfileCard::SetUserInfoText(const UserDetailInfo& userDetail, const UserOptionSettingsInfo& options,
                                  bool isAgeRange, bool isHideLocation) {
  _userInfoText.SetText(userDetail.name);
  _profileInfoText.SetText(TextUtil::GetProfileText(userDetail, options, isAgeRange, isHideLocation));
}

void ProfileCard::SetAvatar(const UserAvatarInfo& userAvatar, std::vector<UserAvatarDeckInfo> userAvatarDeckList) {
  _avatarPanel->SetAvatarPanel(userAvatar,
                               _isOtherUserCard
                                   ? AvatarThumbnailManager::kDefaultQueueKey
                                   : AvatarThumbnailManager::AvatarDeckQueueKey(userAvatar.userId, userAvatar.deckNo),
                               0, 0, false, true);
  _avatarPanel->SetDeckChangeButton(userAvatar.deckNo, std::move(userAvatarDeckList), 0, 0,
                                    [this](const UserAvatarDeckInfo& deck) { RefreshAvatarScrollItem(deck); });
  RefreshAvatarScrollItem(userAvatar);
}

void ProfileCard::RefreshAvatarScrollItem(const UserAvatarInfo& userAvatar) {
  _equipmentList->Clear();
  _equipmentList.Show(AvatarUtil::GetAvatarEquipmentIdListInProfile(userAvatar),
                      [](ProfileAvatarScrollItem& row, int64_t id) { row.SetEquipment(id); });
  if (!_isOtherUserCard) _equipmentList->ChangeScrollPositionEdge(true);
}

void ProfileCard::SetEmblemImage(int emblemLevel) {
  _emblemImage.SetActive(emblemLevel >= 1);
  if (emblemLevel < 1) return;
  const PropertyType emblem = PropertyTypeExtends::Emblem(emblemLevel);
  _emblemImage.SetPicture(ItemUtil::GetIconImagePath(IconItemType::Property, static_cast<int64_t>(emblem)));
}

void ProfileCard::SetRibbonImage(const std::vector<int64_t>& selectedRibbonIdList) {
  _isRibbonChoiceShown = true;
  ShowRibbons(selectedRibbonIdList);
}

// Goes by the slots, not by the ids: a slot past the end of the list counts as id 0, and surplus
// ids are ignored. With three slots and the ids 7 and 0, only the first slot can show a ribbon.
void ProfileCard::ShowRibbons(const std::vector<int64_t>& selectedRibbonIdList) {
  for (size_t slot = 0; slot < _ribbonImageList.size(); ++slot) {
    const Image& image = _ribbonImageList[slot];
    const int64_t ribbonId = slot < selectedRibbonIdList.size() ? selectedRibbonIdList[slot] : 0;
    // A ribbon without a picture leaves its slot hidden, as an empty one.
    const std::string address =
        ribbonId == 0 ? "" : AddressableAssetUtil::GetSpriteAddress(Format("Image/Ribbon/{0}", ribbonId));
    image.SetActive(!address.empty());
    if (!address.empty()) image.SetPicture(address);
  }
}

// A value is the position of a choice, and so is the place of its tag. With four tags, three
// choices and the values 0 and 2, the first and third tags are shown, the second is not chosen and
// the fourth has no choice. A missing question hides them all.
void ProfileCard::ShowPurposeTag(const std::vector<int32_t>& values) {
  const ProfileMB* purpose = GetMasterOf<ProfileMB>().Get(ConstUserProfile::PurposeProfileId());
  const std::vector<std::string> choices = purpose ? purpose->choicesList() : std::vector<std::string>();
  for (size_t index = 0; index < _purposeTagList.size(); ++index) {
    const bool isShown = index < choices.size() && Contains(values, static_cast<int32_t>(index));
    _purposeTagList[index].SetActive(isShown);
    if (isShown) _purposeTagList[index].SetText(choices[index]);
  }
}

void ProfileCard::ShowPurposeTagOfAnswers() {
  // The values that the record holds, whether or not its answer time is set, as the swipe card shows them.
  const UserProfileInfo* purpose = ProfileAnswers::Find(_userProfileList, ConstUserProfile::PurposeProfileId());
  ShowPurposeTag(purpose ? purpose->GetProfileValueAsList() : std::vector<int32_t>());
}

// Builds every panel anew, so it can be called again after an edit. `_panels` and `_panelLines`
// are emptied together because both follow the order of `_profileList`, which `FocusScrollItem`
// relies on to add up heights.
void ProfileCard::CreateProfileScrollItem() {
  for (const auto& panel : _panels) panel->widget().Destroy();
  _panels.clear();
  _panelLines.clear();
  for (const ProfileMB* profile : _profileList) _panelLines.push_back(CreateConditionInfoPanel(*profile));
  _answerCell.SetHeight(CalculateScrollItemSize().y);
}

// Adds up heights from the line counts instead of measuring widgets. Panels of 1, 2 and 5 lines
// take 96 + 50 + 88 + 214 and two gaps of 24, which makes 496.
Vec2 ProfileCard::CalculateScrollItemSize() const {
  float height = ProfileAnswers::kFirstAndLastItemSpace;
  for (const int lines : _panelLines) height += ProfileAnswers::PanelHeight(lines);
  // With no panels, the unsigned `size() - 1` would wrap round to a huge number.
  if (!_panelLines.empty()) height += (_panelLines.size() - 1) * ProfileAnswers::kPanelSpace;
  return {_answerList.Size().x, height};
}

int ProfileCard::CreateConditionInfoPanel(const ProfileMB& profile) {
  auto panel = UIManager::CreateContent<ConditionInfoPanel>(_answerListContent);
  panel->editButton().SetTag(Format("profileEdit{0}", profile.id));
  panel->AdjustRightTextAlign(ConditionInfoPanel::TEXT_ALIGN_MIDDLE_CENTER_VALUE);
  panel->AdjustRightTextSpace(_isDetail ? kDetailAnswerInsetLeft : kRightTextSpaceLeft,
                              _isDetail ? 0 : kRightTextSpaceRight, ConditionInfoPanel::RIGHT_TEXT_INITIALIZE_SPACE_TOP,
                              ConditionInfoPanel::RIGHT_TEXT_INITIALIZE_SPACE_BOTTOM);
  panel->SetLeftText(profile.title());
  const UserProfileInfo* answer = ProfileAnswers::Find(_userProfileList, profile.id);
  const bool isAnswered = answer && ProfileAnswers::IsAnswered(*answer);
  const bool isFreeInput = profile.inputType == ProfileInputType::FreeInput;
  const auto sizeFor = [&](std::string_view text) {
    panel->AdjustRightPanelSizeAndNewLine(kLeftPanelWidth, kRightPanelWidth, kAnswerLineLength, text);
  };
  int lines = 1;
  // Tested first, so that an answer the partner's task has not opened is kept off the panel even
  // when the record holds one. The player's own card and a candidate's are exempt by their flags.
  if (!_isAccessMyself && !_isDetail && !ProfileAnswers::IsOpened(profile, _userTaskList)) {
    panel->SetRightPanel(Text("[NOT_OPENED]"), false);
    panel->ChangeRightTextColor(Colour(TextColorType::Magenta));
    sizeFor(panel->RightText());
  } else if (isAnswered && isFreeInput && !_isDetail) {
    panel->SetRightPanel(answer->profileValueString.value_or(""), false);
    panel->ExpandRightPanelFreeInputSize(kLeftPanelWidth, kRightPanelWidth);
    // Free text gets five lines, 5 * 42 + 4 = 214, however short it is; on a candidate's card it
    // takes the next branch and its lines are counted.
    lines = ProfileAnswers::kFreeInputLineNum;
  } else if (isAnswered) {
    const std::string text =
        TextUtil::ControlTextNewLine(ProfileAnswers::AnswerText(profile, *answer), kAnswerLineLength);
    panel->SetRightPanel(text, false);
    sizeFor(text);
    // Counted after the breaks are put in, so the height follows the text shown: 3 lines give 3 *
    // 42 + 4 = 130.
    lines = StringUtil::GetLineCount(text);
  } else {
    const std::optional<ItemMI> reward = FirstReward(profile);
    panel->SetRightPanel(Text("[UNSET]"), _isAccessMyself, reward ? &*reward : nullptr);
    // A candidate's card marks nothing: its "[UNSET]" reads as its answers do.
    if (!_isDetail)
      panel->ChangeRightTextColor(Colour(_isAccessMyself ? TextColorType::Magenta : TextColorType::Black));
    sizeFor(panel->RightText());
  }
  panel->SetEditButton(_isAccessMyself);
  if (_isAccessMyself) panel->SetOnClickAction([this, profileId = profile.id] { return Edit(profileId); });
  _panels.push_back(std::move(panel));
  // The candidate's list makes room for the values that a record holds, whether or not its answer time is set.
  if (_isDetail && answer && !isAnswered) {
    return StringUtil::GetLineCount(
        TextUtil::ControlTextNewLine(ProfileAnswers::AnswerText(profile, *answer), kAnswerLineLength));
  }
  return lines;
}

// Starts below half of the 96 kept for both ends and adds each earlier panel with its gap. With
// panels of 1 and 2 lines before it, the third question lies at 48 + 74 + 112 = 234. An id that is
// not among the card's questions leaves the list where it is.
void ProfileCard::FocusScrollItem(int64_t profileId) {
  const auto found = std::ranges::find(_profileList, profileId, &ProfileMB::id);
  if (found == _profileList.end()) return;
  const size_t index = found - _profileList.begin();
  float top = ProfileAnswers::kFirstAndLastItemSpace / 2;
  for (size_t earlier = 0; earlier < index; ++earlier) {
    top += ProfileAnswers::PanelHeight(_panelLines[earlier]) + ProfileAnswers::kPanelSpace;
  }
  // The scroll range read next has to reflect the current height of the panels, as it limits how
  // far a question near the end can be scrolled up.
  widget().ResolveLayout();
  _answerList.ScrollTo({0, std::clamp(top, 0.0f, _answerList.ScrollRange().y)});
}

// Edits a copy, so that what is shown is always what the server holds.
Observable<Unit> ProfileCard::Edit(int64_t profileId) {
  const ProfileMB& profile = GetMasterOf<ProfileMB>().Require(profileId);
  // Points into `_userProfileList`, which is replaced further down, so all that is needed of it is
  // taken before the first wait.
  const UserProfileInfo* stored = ProfileAnswers::Find(_userProfileList, profileId);
  UserProfileInfo record = stored ? *stored : UserProfileInfo{.profileId = profileId};
  const bool isAnswered = stored && ProfileAnswers::IsAnswered(*stored);

  if (profile.inputType == ProfileInputType::FreeInput) {
    InputDialogRequest request;
    request.titleText = profile.title();
    request.placeHolder = profile.placeHolder();
    request.initialValueString = record.profileValueString.value_or("");
    request.inputLineLimit = TextBounds::Of(PlayerText::Answer).maxLines;
    if (!isAnswered) request.rewardItem = FirstReward(profile);
    const InputDialogResponse response = co_await InputDialogFactory::Create(std::move(request));
    // Closing without an answer, or with an empty one, saves nothing, so a free text cannot be
    // erased here.
    if (!response.answer || response.answer->empty()) co_return {};
    record.profileValueString = *response.answer;
  } else {
    const bool isOnCheckBox = profile.inputType == ProfileInputType::ChoiceValueList;
    SelectFromListDialogRequest request;
    request.choicesValueAndTextSetList =
        ProfileAnswers::ChoicesForAnswer(profile, ApplicationContext::UserData().userProfileList);
    // Positions and values differ once a choice is left out: if the list offers the values 0, 2
    // and 3 and the record holds 2, position 1 is marked. The dialog's result is already in values
    // and is stored as it comes.
    request.initialValueList =
        ProfileAnswers::PositionsOf(request.choicesValueAndTextSetList, record.GetProfileValueAsList());
    request.isOnCheckBox = isOnCheckBox;
    request.isShowCloseButton = true;
    request.title =
        isOnCheckBox ? Format("{0}({1})", profile.title(), Text("[MULTIPLE_SELECTION_ALLOWED]")) : profile.title();
    const SelectFromListDialogResponse response = co_await SelectFromListDialogFactory::Create(std::move(request));
    if (!response.toggleValueList) co_return {};
    record.SetProfileValueAsList(*response.toggleValueList, isOnCheckBox);
  }

  const UserUpdateProfileApiResponse updated = co_await APIConnection::UpdateProfile(record);
  // Awaited before the answers are read back, since the check may save a second answer, the
  // purpose, for a married player.
  co_await CheckAnswerCombinationObservable();
  _userProfileList = ApplicationContext::UserData().userProfileList;
  if (profileId == kBirthPlaceProfileId) FetchUserInfo(false, false).Subscribe().AddTo(bindings());
  if (profileId == ConstUserProfile::PurposeProfileId()) ShowPurposeTagOfAnswers();
  CreateProfileScrollItem();
  if (!updated.rewardItemList.empty()) {
    co_await CommonReceiveDialogFactory::Create(updated.rewardItemList, Text("[REWARD]"),
                                                Text("[REWARD_RECEIVED_CONTENT]"));
  }
  co_return {};
}

// Judges the answers held after the save. When they go together nothing is sent or shown;
// otherwise the replacement is saved without asking, and the player is told afterwards.
Observable<Unit> ProfileCard::CheckAnswerCombinationObservable() {
  const auto fixed = ProfileAnswers::RequiredPurposeAnswer(ApplicationContext::UserData().userProfileList);
  if (!fixed) co_return {};
  co_await APIConnection::UpdateProfile(*fixed);
  co_await CommonDialogFactory::CreateNotice(Text("[PROFILE_ANSWER_FAILURE_REASON]"));
  co_return {};
}

}  // namespace velmora
