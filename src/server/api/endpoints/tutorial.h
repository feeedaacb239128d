// The calls for registering a new user, and the progress of the tutorial.
#pragma once

#include <string>

#include "base/observable.h"
#include "records/endpoints/tutorial.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

Observable<TutorialGetApiResponse> TutorialGet();

// A step that was already saved ends quietly, without a value; `onAlreadyCleared` runs instead.
Observable<TutorialStepApiResponse> TutorialStep(TutorialCategoryType tutorialCategoryType,
                                                 ApiErrorAction onAlreadyCleared = {});

Observable<TutorialRegisterUserApiResponse> TutorialRegisterUser(const std::string& name, GenderType gender,
                                                                 InAppLanguage inAppLanguage, int64_t countryId,
                                                                 ApiErrorAction onErrorAction = {});
Observable<TutorialRegisterResidenceApiResponse> TutorialRegisterResidence(int64_t residenceId);
Observable<TutorialRegisterBirthdayApiResponse> TutorialRegisterBirthday(DateTime birthday);
Observable<TutorialRegisterCountryApiResponse> TutorialRegisterCountry(int64_t countryId);
Observable<TutorialRegisterDateSwitchReferenceApiResponse> TutorialRegisterDateSwitchReferenceMinute(
    int32_t dateSwitchReferenceMinute);
Observable<TutorialRegisterLanguageApiResponse> TutorialRegisterLanguage(InAppLanguage inAppLanguage);
Observable<TutorialMineGenerateApiResponse> TutorialMineGenerate();

}  // namespace velmora::APIConnection
