/*
 * Sends the first registration of a user, single registration values and the tutorial's progress
 * as separate requests. Two calls need more than a plain send: saving a step passes quietly over a
 * repeat, and registering the user maps a refused name and turns off the filling in of ids. The
 * others copy at most one argument into their request. No order among the calls is enforced here.
 */
#include "server/api/endpoints/tutorial.h"

#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

// The left text has to follow the server's wording, since the refusal is recognised by it.
constexpr ApiErrorEntry kTutorialRegisterUserErrors[] = {
    {"name contains ngword", "[TUTORIAL_REGISTER_USER_API_ERROR_REASON]"},
};

}  // namespace

Observable<TutorialGetApiResponse> TutorialGet() { return Send(TutorialGetApiRequest{}); }

Observable<TutorialStepApiResponse> TutorialStep(TutorialCategoryType tutorialCategoryType,
                                                 ApiErrorAction onAlreadyCleared) {
  TutorialStepApiRequest request;
  request.tutorialCategoryType = tutorialCategoryType;
  // No loading view is shown, so saving progress does not cover the screen. The handler takes just
  // the refusal for a step saved before, which keeps a repeat from reaching the general error
  // dialogs; other failures still get there.
  return Send(request, {.displayLoadingView = false,
                        .errorHandler = Silently({"this tutorial already cleared"}, std::move(onAlreadyCleared))});
}

// Country and language can also be sent alone, by TutorialRegisterCountry and
// TutorialRegisterLanguage.
Observable<TutorialRegisterUserApiResponse> TutorialRegisterUser(const std::string& name, GenderType gender,
                                                                 InAppLanguage inAppLanguage, int64_t countryId,
                                                                 ApiErrorAction onErrorAction) {
  TutorialRegisterUserApiRequest request;
  request.name = name;
  request.gender = gender;
  request.inAppLanguage = inAppLanguage;
  request.countryId = countryId;
  // The only call here that turns fillsIds off: it registers the user in the first place, so it
  // does not rely on ids of a registered one.
  return Send(request,
              {.errorHandler = ErrorMap(kTutorialRegisterUserErrors, std::move(onErrorAction)), .fillsIds = false});
}

Observable<TutorialRegisterResidenceApiResponse> TutorialRegisterResidence(int64_t residenceId) {
  TutorialRegisterResidenceApiRequest request;
  request.residenceId = residenceId;
  return Send(request);
}

Observable<TutorialRegisterBirthdayApiResponse> TutorialRegisterBirthday(DateTime birthday) {
  TutorialRegisterBirthdayApiRequest request;
  request.birthday = birthday;
  return Send(request);
}

Observable<TutorialRegisterCountryApiResponse> TutorialRegisterCountry(int64_t countryId) {
  TutorialRegisterCountryApiRequest request;
  request.countryId = countryId;
  return Send(request);
}

Observable<TutorialRegisterDateSwitchReferenceApiResponse> TutorialRegisterDateSwitchReferenceMinute(
    int32_t dateSwitchReferenceMinute) {
  TutorialRegisterDateSwitchReferenceApiRequest request;
  request.dateSwitchReferenceMinute = dateSwitchReferenceMinute;
  return Send(request);
}

Observable<TutorialRegisterLanguageApiResponse> TutorialRegisterLanguage(InAppLanguage inAppLanguage) {
  TutorialRegisterLanguageApiRequest request;
  request.inAppLanguage = inAppLanguage;
  return Send(request);
}

Observable<TutorialMineGenerateApiResponse> TutorialMineGenerate() { return Send(TutorialMineGenerateApiRequest{}); }

}  // namespace velmora::APIConnection
