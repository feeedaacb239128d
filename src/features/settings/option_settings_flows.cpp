/*
 * Each flow is a coroutine that reads the session's user data and device preferences to decide
 * which dialog comes next, and ends with an early co_return when nothing is due.
 * VerifyAgeObservable can end in the offer to message the partner, which hands over to
 * SendFixedMessageObservable once accepted. The residence and language flows stand alone. The
 * helpers at the top only read state and open no dialog.
 */
#include "features/settings/option_settings_flows.h"

#include "avatar/garden_player.h"
#include "features/account/age_verification_util.h"
#include "features/age_verification/age_verification_dialog.h"
#include "features/chat/send_fixed_message_dialog.h"
#include "master/constants/system.h"
#include "master/enums/user_extends.h"
#include "master/master_record.h"
#include "master/tables/couple.h"
#include "master/tables/tutorial.h"
#include "prefs/chat.h"
#include "prefs/develop.h"
#include "prefs/tutorial.h"
#include "rules/game_calendar.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/timeline.h"
#include "server/api/endpoints/tutorial.h"
#include "server/api/server_config.h"
#include "server/context/application_context.h"
#include "server/context/locale/language_util.h"
#include "server/context/locale/localed_text_resource.h"
#include "server/context/locale/text.h"
#include "services/core/scenes/scene_loader.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/residence_dialog.h"
#include "ui/dialogs/select_from_list_dialog.h"
#include "ui/framework/font_manager.h"

namespace velmora::OptionSettingsFlows {
namespace {

// Returns a pointer into the session's garden list, or null when no garden has the current id. It
// is good only while that list stays unchanged, so don't hold it across a co_await.
const UserGardenInfo* ShownGarden() {
  for (const UserGardenInfo& garden : ApplicationContext::UserData().userGardenList) {
    if (garden.id == ApplicationContext::currentUserGardenId()) return &garden;
  }
  return nullptr;
}

// Either the server's approval or the device flag counts. VerifyAgeObservable sets that flag on
// staging, so a tester who agreed once takes the verified branch next time.
bool IsVerifiedHere() {
  return ApplicationContext::UserData().userDetail->certImageStatusType == CertImageStatusType::DoneOK ||
         LocalPrefsUtil::Develop::AgeVerified.Get();
}

bool IsUnderReview() {
  const CertImageStatusType status = ApplicationContext::UserData().userDetail->certImageStatusType;
  return status == CertImageStatusType::Uploaded || status == CertImageStatusType::Checking;
}

// The play type's own tutorial id wins when it is at least 1; a missing row or an id of 0 falls
// back to the constant.
int64_t ResidenceTutorialId() {
  const int32_t playType = ApplicationContext::UserData().userDetail->tutorialPlayType;
  const TutorialPlayTypeMB* row = GetMasterOf<TutorialPlayTypeMB>().Find(&TutorialPlayTypeMB::playType, playType);
  if (row && row->registerResidenceTutorialId >= 1) return row->registerResidenceTutorialId;
  return ConstTutorial::RegisterResidenceTutorialId();
}

// Spot tutorials keep their progress per category and the others share one position, so the id
// decides which preference is read. An unknown id reads the shared one.
int64_t PlayedTutorialPosition(int64_t tutorialId) {
  const TutorialMB* tutorial = GetMasterOf<TutorialMB>().Get(tutorialId);
  if (tutorial && tutorial->isSpot)
    return LocalPrefsUtil::Tutorial::PlayedSpotTutorialId(tutorial->categoryNumber).Get();
  return LocalPrefsUtil::Tutorial::PlayedTutorialId.Get();
}

constexpr InAppLanguage kLanguages[] = {InAppLanguage::Japanese, InAppLanguage::CanadianEnglish, InAppLanguage::Korean,
                                        InAppLanguage::TraditionalChinese};

}  // namespace

Observable<Unit> VerifyAgeObservable() {
  co_await AgeVerificationUtil::RegisterBirthdayIfNeededObservable();
  if (IsVerifiedHere()) {
    co_await CommonDialogFactory::CreateInformation(Text("[AGE_VERIFIED]"));
    co_return {};
  }
  if (ServerConfig::IsStaging()) {
    // A shortcut for testers, who have no documents to show.
    if ((co_await CommonDialogFactory::CreateConfirm("年齢認証を行った事にしますか？")).IsYes())
      LocalPrefsUtil::Develop::AgeVerified.Set(true);
    co_return {};
  }
  // A check that is still pending ends here, so the upload dialog doesn't open a second time
  // meanwhile.
  if (IsUnderReview()) {
    co_await CommonDialogFactory::CreateNotice(Text("[IN_AGE_VERIFICATION]"));
    co_return co_await OpenSendFixedMessageDialogIfNeededObservable(FixedMessageType::PerformingAgeVerification);
  }
  co_await AgeVerificationUtil::FixBirthdayIfNeededObservable();
  const bool isSent = (co_await AgeVerificationDialogFactory::Create({})).IsYes();
  co_return co_await OpenSendFixedMessageDialogIfNeededObservable(isSent ? FixedMessageType::PerformingAgeVerification
                                                                         : FixedMessageType::PerformAgeVerification);
}

Observable<Unit> OpenSendFixedMessageDialogIfNeededObservable(FixedMessageType type) {
  const UserGardenInfo* garden = ShownGarden();
  if (!garden || garden->id == ApplicationContext::userGardenId() || garden->isFurufuru) co_return {};
  // The stored time is the first moment at which the offer may return, so a Now equal to it
  // passes. Declining stores nothing; only SendFixedMessageObservable moves it on.
  if (QenEnv::Now() < LocalPrefsUtil::Chat::FixedMessagePermittedDateTime(garden->id, type).Get()) co_return {};
  if (!GetMasterOf<FixedMessageMB>().Find(&FixedMessageMB::type, type)) co_return {};
  const SendFixedMessageDialogResponse answer =
      co_await SendFixedMessageDialogFactory::Create({.shareUserId = garden->shareUserId, .fixedMessageType = type});
  if (!answer.IsYes()) co_return {};
  co_return co_await SendFixedMessageObservable(type);
}

Observable<Unit> SendFixedMessageObservable(FixedMessageType type) {
  const UserGardenInfo* shown = ShownGarden();
  if (!shown) co_return {};
  // Copied because the flow suspends below, and the list behind the pointer may change meanwhile.
  const UserGardenInfo garden = *shown;
  co_await APIConnection::TimelinePostFixedMessage(garden.shareUserId, garden.id, type);
  if (const std::shared_ptr<GardenPlayer> player = GardenManager::GetPlayer()) player->TellFixedMessage(type);
  // Written once the post has returned, and kept per garden and type, so a message of one type
  // doesn't hold back another.
  LocalPrefsUtil::Chat::FixedMessagePermittedDateTime(garden.id, type)
      .Set(DateTimeExtends::GetStartOfNextDay(QenEnv::Now()));
  co_await CommonDialogFactory::CreateInformation(Text("[SENT_MESSAGE]"));
  co_return {};
}

Observable<Unit> ChangeResidenceObservable() {
  const int64_t tutorialId = ResidenceTutorialId();
  // Ids are compared as progress: for tutorial 30, position 29 brings the explanation and position
  // 30 opens the dialog.
  if (tutorialId > PlayedTutorialPosition(tutorialId)) {
    co_await CommonDialogFactory::CreateInformation(Text("[HOT_TO_CHANGE_RESIDENCE_AREA]"));
    co_return {};
  }
  const ResidenceDialogResponse answer = co_await ResidenceDialogFactory::Create();
  if (answer.residenceId > 0) co_await APIConnection::TutorialRegisterResidence(answer.residenceId);
  co_return {};
}

Observable<Unit> ChangeLanguageObservable() {
  const InAppLanguage current = LanguageUtil::GetInAppLanguage();
  SelectFromListDialogRequest request{.title = Text("[LANGUAGE_SETTING_TITLE]")};
  for (const InAppLanguage language : kLanguages) {
    if (language == current) request.initialValueList = {static_cast<int>(request.choicesValueAndTextSetList.size())};
    request.choicesValueAndTextSetList.push_back(
        {.value = static_cast<int>(language), .text = InAppLanguageExtends::Name(language)});
  }
  const SelectFromListDialogResponse answer = co_await SelectFromListDialogFactory::Create(std::move(request));
  if (!answer.toggleValueList || answer.toggleValueList->empty()) co_return {};
  const auto chosen = static_cast<InAppLanguage>(answer.toggleValueList->front());
  // Choosing the current language ends here, which spares the server call and the return to the
  // title.
  if (chosen == current) co_return {};
  // The order matters: the server learns the language, the font and then the texts are loaded, and
  // only then does the title scene open, so it starts with them in place.
  co_await APIConnection::TutorialRegisterLanguage(chosen);
  co_await FontManager::LoadObservable(chosen);
  co_await LocaledTextResource::InitObservable();
  SceneLoader::ChangeScene(SceneType::Title);
  co_return {};
}

}  // namespace velmora::OptionSettingsFlows
