// One entrant's card: the entered outfit and what it wears, the name and profile line; for another entrant of a contest
// entered alone also three answers, purposes, the emblem, ribbons and a pair offer; for the own entry its points, and
// while the contest runs its boost.

#include "features/fashion_contest/fashion_contest_user_dialog.h"

#include "base/lists.h"
#include "base/string_util.h"
#include "features/account/age_verification_util.h"
#include "features/fashion_contest/fashion_contest_boost_panel.h"
#include "features/fashion_contest/fashion_contest_flows.h"
#include "features/feature_hooks.h"
#include "features/profile/profile_card.h"
#include "master/constants/event.h"
#include "master/constants/user.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/contest.h"
#include "master/tables/matching.h"
#include "rules/avatar.h"
#include "rules/game_calendar.h"
#include "rules/heartplot.h"
#include "server/context/application_context.h"
#include "server/context/locale/addressable_asset_util.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/util/text_util.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

// The chosen answers, joined and shortened as a chat line is.
std::string FashionContestAnswerText(const std::vector<std::string>& choices, const std::vector<int32_t>& values) {
  // Each value is a position in the choices, counted from 0, and positions outside them are
  // dropped. Choices A, B, C with values 0, 2, 5 give "A,C", in the order of the values. No valid
  // value leaves an empty list to join.
  std::vector<std::string> picked;
  for (const int32_t value : values) {
    if (value >= 0 && value < std::ssize(choices)) picked.push_back(choices[value]);
  }
  return StringUtil::GetChatShortMessage(Join(",", picked), 20);
}

namespace {

using ApplicationContext::UserData;

// Init hides the optional parts and then opens those that fit one of three cases: the own entry
// while the contest runs, the own entry outside that time, and another entrant of a contest
// entered alone. The outfits are shown in each case, on one card or on two.
class FashionContestUserDialogUIScript
    : public GenericDialogBase<FashionContestUserDialogRequest, FashionContestUserDialogResponse> {
 public:
  static constexpr auto kTemplate = "fashion_contest_user_dialog";

  void Init() override {
    const FashionContestUserDialogRequest& request = param();
    // The lists are copied into members because helpers and later callbacks, such as a change of
    // deck, read them after the request has been unpacked.
    userAvatarDeckList = request.userAvatarDeckList;
    userProfileList = request.userProfileList;
    isShowDeckChangeButton = request.isShowDeckChangeButton;
    OnTap(_closeButton, [this] { CloseAndAnswer({}); });

    // An unknown contest does not stop the card: it counts as not running and as entered alone.
    // Since isRunning implies a contest, the running branch below can dereference it.
    const FashionContestMB* contest = GetMasterOf<FashionContestMB>().Get(request.fashionContestId);
    const bool isRunning = contest && DateTimeUtil::IsInSession(contest->startDate, contest->endDate);
    const bool isSingle = !contest || contest->type == FashionContestType::Single;
    // The side depends on the current user's own garden, not on the entrant's. Without a garden
    // the player counts as not the parent.
    const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), ApplicationContext::currentUserGardenId());
    const bool isParent = garden && garden->isParent;
    const UserAvatarInfo partner = request.shareUserAvatar.value_or(UserAvatarInfo{});
    // Each outfit travels with its garden id, so they change sides together. If the request's user
    // has garden 10 and the partner garden 20, a parent sees 10 on the left and 20 on the right,
    // and anyone else sees 20 on the left and 10 on the right.
    const auto left =
        isParent ? std::pair{request.userAvatar, request.userGardenId} : std::pair{partner, request.shareUserGardenId};
    const auto right =
        isParent ? std::pair{partner, request.shareUserGardenId} : std::pair{request.userAvatar, request.userGardenId};

    // The optional parts start hidden, so the branches below have to switch on just what they
    // need, and a case that matches no branch shows none of them.
    _pointPanel.SetActive(false);
    _boostPanelBase.SetActive(false);
    _listPanel.SetActive(false);
    _offerButton.SetActive(false);
    _emblemImage.SetActive(false);
    for (const Image& ribbon : _ribbonImageList) ribbon.SetActive(false);
    for (const Label& tag : _purposeTagImageList) tag.SetActive(false);
    // Two cards appear for the own entry in a contest for two. Someone else's entry in such a
    // contest is shown on the single card, with the request's main outfit.
    const bool isOwnPair = request.isMyself && !isSingle;
    _singleContestPanel.SetActive(!isOwnPair);
    _pairContestPanel.SetActive(isOwnPair);
    if (isOwnPair) {
      SetPairContestPanel(left.first, right.first, request.fashionContestId, left.second, right.second);
    } else {
      SetSingleContestPanel(request.userAvatar, request.fashionContestId, request.userGardenId);
    }

    // The own entry shows points if its contest record came along; without the record neither the
    // boost panel nor the points appear.
    if (request.isMyself && request.userFashionContest) {
      const UserFashionContestInfo& entry = *request.userFashionContest;
      if (isRunning) {
        _upPanel.SetActive(false);
        _boostPanelBase.SetActive(true);
        widget().Set("frameHeight", 0);  // The frame fits the boost panel alone.
        // The garden comes from the contest's type, as it does for entering, and not from the
        // request. The panel is given its contest and garden before the values of this entry.
        _boostPanel->Init(entry.fashionContestId, FashionContestUtil::GetTargetUserGardenId(*contest));
        _boostPanel->SetPointText(Format("{0}", entry.point));
        _boostPanel->SetBoostTimer(entry.boostLimitTime);
        _boostPanel->UpdateBoostTicketNumText();
        _boostPanel->SetBoostButton();
        // The boost panel takes one outfit or both, and a pair keeps the sides worked out above.
        if (isSingle) {
          _boostPanel->SetAvatar(request.userAvatar, request.userGardenId);
        } else {
          _boostPanel->SetAvatar(left.first, left.second, right.first, right.second);
        }
      } else {
        // Outside the contest's session the points are shown as plain text, with no boost panel.
        _pointPanel.SetActive(true);
        _pointText.SetText(Format("{0}", entry.point));
      }
    } else if (!request.isMyself && isSingle) {
      // This branch needs both another entrant and a contest entered alone. For another entrant of
      // a contest for two, purposes, answers, offer, emblem and ribbons all stay hidden.
      ShowPurposeTag();
      _listPanel.SetActive(true);
      SetProfileText();
      SetOfferButton(request.userDetail);
      SetEmblemImage(request.userDetail.emblemLevel);
      SetRibbonImage(request.userDetail.selectedRibbonIdList);
      PropertyManager::SetPropertyGroup(PropertyGroupType::MatchingCard, false);
    }
  }

  // The boost panel's timer is stopped before the dialog closes, so it does not run on for a
  // closed card. The call is made for every card, including those on which the boost panel was not
  // set up.
  void Close() override {
    _boostPanel->DisposeTimer();
    GenericDialogBase<FashionContestUserDialogRequest, FashionContestUserDialogResponse>::Close();
  }

 private:
  // Each side gets its outfit and then its name and profile line, looked up by the user id in the
  // outfit itself.
  void SetPairContestPanel(const UserAvatarInfo& left, const UserAvatarInfo& right, int64_t contestId,
                           int64_t leftGardenId, int64_t rightGardenId) {
    _leftUserAvatarPanel->SetAvatarPanelFashionContest(left, contestId, leftGardenId);
    SetUserInfoText(left.userId, true, true);
    _rightUserAvatarPanel->SetAvatarPanelFashionContest(right, contestId, rightGardenId);
    SetUserInfoText(right.userId, true, false);
  }

  // Fills the equipment list, the card and the user's texts from one outfit. The deck button is
  // set up only if the request asks for it.
  void SetSingleContestPanel(const UserAvatarInfo& avatar, int64_t contestId, int64_t gardenId) {
    RefreshPanel(avatar);
    _avatarPanel->SetAvatarPanelFashionContest(avatar, contestId, gardenId);
    if (isShowDeckChangeButton) {
      // When another deck is picked, the callback fills the equipment list again, so that it
      // matches the chosen deck. The name and profile line are not fetched anew, as the user is
      // the same.
      _avatarPanel->SetDeckChangeButton(avatar.deckNo, userAvatarDeckList, contestId, gardenId,
                                        [this](const UserAvatarDeckInfo& deck) { RefreshPanel(deck); });
    }
    // The position of the purposes depends on whether the deck button is there: without it they
    // are lowered.
    _purposeTagPanelRT.Set("lowered", !isShowDeckChangeButton);
    SetUserInfoText(avatar.userId, false, false);
  }

  // Takes the common outfit type, so that the entered avatar from Init and a deck picked later go
  // through the same path.
  void RefreshPanel(const AvatarOutfit& avatar) {
    avatarEquipmentIdList = AvatarUtil::GetAvatarEquipmentIdListInProfile(avatar);
    _infiniteScroll.Show(avatarEquipmentIdList,
                         [](ProfileAvatarScrollItem& row, int64_t equipmentId) { row.SetEquipment(equipmentId); });
  }

  // Chooses the labels for the single card or for one side of a pair, then fills them once the
  // user's data arrives. isLeft has no effect unless isPair is true.
  void SetUserInfoText(int64_t userId, bool isPair, bool isLeft) {
    const Label& info = isPair ? (isLeft ? _leftUserInfoText : _rightUserInfoText) : _infoText;
    const Label& profileLine =
        isPair ? (isLeft ? _leftUserProfileInfoText : _rightUserProfileInfoText) : _profileInfoText;
    // The texts are emptied and the mark hidden before the request, so an absent user or a slow
    // answer shows blanks and not the template's content.
    info.SetText("");
    profileLine.SetText("");
    _ageVerificationImage.SetActive(false);
    // An id of 0 or less means there is no user to fetch, and the blanks remain.
    if (userId <= 0) return;
    const bool isNeeded = AgeVerificationUtil::IsNeeded();
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, userId)
        .Subscribe([this, info, profileLine, isPair, isNeeded](const std::optional<UserDataInfo>& user) {
          if (!user || !user->userDetail) return;
          info.SetText(user->userDetail->name);
          // The profile line also needs the user's option settings; without them the name is shown
          // alone.
          if (user->userOptionSettings) {
            profileLine.SetText(TextUtil::GetProfileText(*user->userDetail, *user->userOptionSettings, true, true));
          }
          // The age mark needs three things at once: the check applies to this player, the card is
          // a single one, and the shown user's certificate has the status DoneOK. There is one
          // mark for the whole dialog, so a pair never shows it.
          _ageVerificationImage.SetActive(isNeeded && !isPair &&
                                          user->userDetail->certImageStatusType == CertImageStatusType::DoneOK);
        })
        .AddTo(bindings());
  }

  // Each tag has a fixed place: its index is both the position in the choices and the value that
  // must have been picked. With four choices and the values 1 and 3, tags 1 and 3 appear in their
  // own places while 0 and 2 stay hidden. Tags beyond the number of choices are hidden too, and
  // without a purpose row no tag is shown.
  void ShowPurposeTag() {
    const UserProfileInfo* purpose =
        FindIf(userProfileList, [](const auto& row) { return row.profileId == ConstUserProfile::PurposeProfileId(); });
    const std::vector<int32_t> values = purpose ? purpose->GetProfileValueAsList() : std::vector<int32_t>();
    const ProfileMB* profile = GetMasterOf<ProfileMB>().Get(ConstUserProfile::PurposeProfileId());
    const std::vector<std::string> choices = profile ? profile->choicesList() : std::vector<std::string>();
    for (size_t index = 0; index < _purposeTagImageList.size(); ++index) {
      const bool isShown = index < choices.size() && Contains(values, static_cast<int32_t>(index));
      _purposeTagImageList[index].SetActive(isShown);
      if (isShown) _purposeTagImageList[index].SetText(choices[index]);
    }
  }

  // The three arrays run in parallel: one slot number selects the question's id, its title label
  // and its answer label. A new question would need an entry in each array and a higher loop
  // limit.
  void SetProfileText() {
    const int64_t ids[] = {ConstFashionContest::FirstProfileId(), ConstFashionContest::SecondProfileId(),
                           ConstFashionContest::ThirdProfileId()};
    const Label* titles[] = {&_firstProfileTitleText, &_secondProfileTitleText, &_thirdProfileTitleText};
    const Label* answers[] = {&_firstProfileText, &_secondProfileText, &_thirdProfileText};
    for (int slot = 0; slot < 3; ++slot) {
      const ProfileMB* profile = GetMasterOf<ProfileMB>().Get(ids[slot]);
      // A question missing from the master data gets an empty title, and its answer reads as
      // unset.
      titles[slot]->SetText(profile ? profile->title() : "");
      const UserProfileInfo* answer =
          FindIf(userProfileList, [&](const UserProfileInfo& row) { return row.profileId == ids[slot]; });
      // A row in the profile list is not yet an answer: its answer time must lie after the epoch.
      // A row with the time at the epoch therefore shows the unset text even if it holds values.
      const bool isAnswered = profile && answer && answer->answerTime > QenEnv::Epoch();
      answers[slot]->SetText(isAnswered
                                 ? FashionContestAnswerText(profile->choicesList(), answer->GetProfileValueAsList())
                                 : Text("[UNSET]"));
    }
  }

  void SetOfferButton(const UserDetailInfo& userDetail) {
    _offerButton.SetActive(true);
    // The user's details are copied into the handler, because the tap comes after the call that
    // set it up.
    OnTap(_offerButton, [userDetail] { return FeatureHooks().sendPairOffer(userDetail, false); });
  }

  // Levels start at 1. For 0 or less the image is hidden and no picture is requested.
  void SetEmblemImage(int emblemLevel) const {
    _emblemImage.SetActive(emblemLevel >= 1);
    if (emblemLevel >= 1) {
      _emblemImage.SetPicture(
          Format("IconImage/Property/{0}", static_cast<int>(PropertyTypeExtends::Emblem(emblemLevel))));
    }
  }

  void SetRibbonImage(const std::vector<int64_t>& ids) const {
    for (size_t slot = 0; slot < _ribbonImageList.size(); ++slot) {
      // Slots match positions in the list, and an id of 0 leaves its slot empty: ids 5, 0, 9 fill
      // the first and third images and hide the second. Ids beyond the number of images are
      // ignored.
      const bool isShown = slot < ids.size() && ids[slot] != 0;
      _ribbonImageList[slot].SetActive(isShown);
      if (isShown)
        _ribbonImageList[slot].SetPicture(
            AddressableAssetUtil::GetSpriteAddress(Format("Image/Ribbon/{0}", ids[slot])));
    }
  }

  Button _closeButton{this, "closeButton"};
  Button _offerButton{this, "offerButton"};
  RecyclingList<ProfileAvatarScrollItem> _infiniteScroll{this, "equipmentList"};
  Child<AvatarPanelScrollItem> _avatarPanel{this, "avatarPanel"};
  Widget _singleContestPanel{this, "singleContestPanel"};
  Widget _pairContestPanel{this, "pairContestPanel"};
  Child<AvatarPanelScrollItem> _leftUserAvatarPanel{this, "leftUserAvatarPanel"};
  Child<AvatarPanelScrollItem> _rightUserAvatarPanel{this, "rightUserAvatarPanel"};
  Widget _listPanel{this, "listPanel"};
  Label _firstProfileTitleText{this, "firstProfileTitleText"};
  Label _secondProfileTitleText{this, "secondProfileTitleText"};
  Label _thirdProfileTitleText{this, "thirdProfileTitleText"};
  Label _firstProfileText{this, "firstProfileText"};
  Label _secondProfileText{this, "secondProfileText"};
  Label _thirdProfileText{this, "thirdProfileText"};
  Widget _upPanel{this, "upPanel"};
  Widget _pointPanel{this, "pointPanel"};
  Label _pointText{this, "pointText"};
  // This and the next member refer to the same element: the widget switches it on and off, and the
  // child gives access to the boost functions.
  Widget _boostPanelBase{this, "boostPanel"};
  Child<BoostPanel> _boostPanel{this, "boostPanel"};
  Label _infoText{this, "infoText"};
  Label _leftUserInfoText{this, "leftUserInfoText"};
  Label _rightUserInfoText{this, "rightUserInfoText"};
  Label _profileInfoText{this, "profileInfoText"};
  Label _leftUserProfileInfoText{this, "leftUserProfileInfoText"};
  Label _rightUserProfileInfoText{this, "rightUserProfileInfoText"};
  Widget _ageVerificationImage{this, "ageVerificationImage"};
  Image _emblemImage{this, "emblemImage"};
  // The number of ribbon images found in the template sets how many ribbons can be shown; the
  // loops go by this size and not by a constant. The purpose tags below work in the same way.
  std::vector<Image> _ribbonImageList = All<Image>(this, "ribbonImage");
  std::vector<Label> _purposeTagImageList = All<Label>(this, "purposeTag");
  Widget _purposeTagPanelRT{this, "purposeTagPanel"};

  // The equipment ids of the outfit shown now, replaced by RefreshPanel when another deck is
  // picked.
  std::vector<int64_t> avatarEquipmentIdList;
  // The entrant's answers, from which both the purpose tags and the three questions are read by
  // profile id.
  std::vector<UserProfileInfo> userProfileList;
  std::vector<UserAvatarDeckInfo> userAvatarDeckList;
  // Decides two things that belong together: whether the deck button is set up, and how high the
  // purposes stand.
  bool isShowDeckChangeButton = false;
};

}  // namespace

Observable<FashionContestUserDialogResponse> FashionContestUserDialogFactory::Create(
    FashionContestUserDialogRequest request) {
  return ShowDialog<FashionContestUserDialogUIScript>(std::move(request));
}

}  // namespace velmora
