// A user's profile, with a second tab for the private questions.
#pragma once

#include "features/profile/profile_dialog.h"
#include "server/api/api_error.h"
#include "ui/framework/view_params.h"

namespace velmora {

// Profile comes first, so a request that leaves tabType alone opens the profile tab.
enum class ProfileDialogTabType { Profile, PrivateQuestion };

struct PrivateQuestionBoxDialogRequest : ProfileDialogRequest {
  ProfileDialogTabType tabType{};
  // 0 scrolls to no question.
  int64_t focusPrivateQuestionId = 0;
  bool isShowRibbonBoxButton = false;
  // Handed to each private question request that the dialog makes, both for reading and for
  // sending.
  ApiErrorAction onErrorAction;
};

struct PrivateQuestionBoxDialogResponse : ProfileDialogResponse {};

namespace PrivateQuestionBoxDialogFactory {
Observable<PrivateQuestionBoxDialogResponse> Create(PrivateQuestionBoxDialogRequest request);
}

namespace ProfileWithPrivateQuestionDialogFactory = PrivateQuestionBoxDialogFactory;

}  // namespace velmora
