/*
 * Shows another user's short card with three fixed questions and, if asked for, a button that
 * sends a pair offer. Avatar, emblem, ribbons and answers come from the request, while the name
 * and profile text follow from a fetch. Whether the offer button is shown also decides the
 * property group, which is chosen in the same way when the dialog is created, set up and opened.
 */
#include "features/profile/profile_other_user_dialog.h"

#include "base/string_util.h"
#include "features/account/age_verification_util.h"
#include "features/feature_hooks.h"
#include "features/profile/profile_answers.h"
#include "features/profile/profile_card.h"
#include "master/constants/event.h"
#include "master/master_record.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/util/text_util.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

constexpr int kShortAnswerLength = 20;

class ProfileOtherUserDialogUIScript
    : public GenericDialogBase<ProfileOtherUserDialogRequest, ProfileOtherUserDialogResponse> {
 public:
  static constexpr auto kTemplate = "profile_other_user_dialog";

  void Init() override {
    const UserDataInfo& user = param().userDataProfile;
    CloseOnTap(_closeButton);
    _offerButton.SetActive(param().isShowOfferButton);
    if (param().isShowOfferButton && user.userDetail) {
      // The action holds its own copy of the detail, so it does not depend on the request's
      // record.
      OnTap(_offerButton, [detail = *user.userDetail] { return FeatureHooks().sendPairOffer(detail, false); });
    }
    // The mark needs both: age verification in force and this user's certificate image accepted.
    if (AgeVerificationUtil::IsNeeded() && user.userDetail &&
        user.userDetail->certImageStatusType == CertImageStatusType::DoneOK) {
      _ageVerificationImage.SetActive(true);
    }
    _card->InitOtherUser(user);
    SetProfileText(user.userProfileList);
    if (user.userAvatar) SetUserInfoText(user.userAvatar->userId).Subscribe().AddTo(bindings());
    SetPropertyGroup();
  }

  void Open() override { SetPropertyGroup(); }

 private:
  void SetPropertyGroup() const {
    PropertyManager::SetPropertyGroup(param().isShowOfferButton ? PropertyGroupType::MatchingCard
                                                                : PropertyGroupType::None);
  }

  void SetProfileText(const std::vector<UserProfileInfo>& answers) {
    // Each id fills the title and answer label of the same row, so the template must have at least
    // three of both; `at` throws if one is missing.
    const int64_t ids[] = {ConstFashionContest::FirstProfileId(), ConstFashionContest::SecondProfileId(),
                           ConstFashionContest::ThirdProfileId()};
    for (size_t row = 0; row < std::size(ids); ++row) {
      const ProfileMB* profile = GetMasterOf<ProfileMB>().Get(ids[row]);
      _titleTexts.at(row).SetText(profile ? profile->title() : "");
      const UserProfileInfo* answer = ProfileAnswers::Find(answers, ids[row]);
      // A question that the table lacks, a missing record and an unanswered one all read
      // "[UNSET]"; a real answer is cut to the short length.
      _answerTexts.at(row).SetText(
          profile && answer && ProfileAnswers::IsAnswered(*answer)
              ? StringUtil::GetChatShortMessage(ProfileAnswers::AnswerText(*profile, *answer), kShortAnswerLength)
              : Text("[UNSET]"));
    }
  }

  Observable<Unit> SetUserInfoText(int64_t userId) {
    const auto user = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, userId);
    if (!user || !user->userDetail) co_return {};
    // Gives the age as a range and hides the location, unlike the card in the profile dialogs,
    // which passes false for both.
    _card->SetUserInfoText(*user->userDetail, user->userOptionSettings.value_or(UserOptionSettingsInfo{}), true, true);
    co_return {};
  }

  Child<ProfileCard> _card{this, "profileCard"};
  Button _closeButton{this, "closeButton"};
  Button _offerButton{this, "offerButton"};
  Widget _ageVerificationImage{this, "ageVerificationImage"};
  std::vector<Label> _titleTexts = All<Label>(this, "profileTitleText");
  std::vector<Label> _answerTexts = All<Label>(this, "profileText");
};

}  // namespace

Observable<ProfileOtherUserDialogResponse> ProfileOtherUserDialogFactory::Create(
    ProfileOtherUserDialogRequest request) {
  // Also the group that the bar returns to whenever a view over the card closes, such as the loading view.
  const PropertyGroupType group = request.isShowOfferButton ? PropertyGroupType::MatchingCard : PropertyGroupType::None;
  return ShowDialog<ProfileOtherUserDialogUIScript>(std::move(request), {.propertyGroupType = group});
}

}  // namespace velmora
