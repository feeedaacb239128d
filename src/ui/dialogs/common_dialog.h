// The app-wide message and yes/no question.
//
//   if ((co_await CommonDialogFactory::CreateConfirm(Text("[SELL_CONFIRM]"))).IsYes()) ...
#pragma once

#include <string>

#include "ui/framework/view_params.h"

namespace velmora {

namespace CommonDialogInfo {
// No button, one button, two buttons.
enum class DialogType { Toast, Information, Confirm };
}  // namespace CommonDialogInfo

enum class CommonDialogResultType { Yes, No };

struct CommonDialogRequest : GenericDialogParamBase {
  CommonDialogInfo::DialogType type = CommonDialogInfo::DialogType::Information;
  std::string title;
  std::string content;
  // Empty for the usual captions.
  std::string yesButtonText;
  std::string noButtonText;
  // Read only by the dialogs that extend this one.
  bool displayingOnDialog = true;
  // The content is markup; whatever a player wrote in it has gone through EscapeRichText.
  bool isRichText = false;
};

struct CommonDialogResponse {
  CommonDialogResultType result = CommonDialogResultType::Yes;

  bool IsYes() const { return result == CommonDialogResultType::Yes; }
};

namespace CommonDialogFactory {

Observable<CommonDialogResponse> Create(CommonDialogRequest request);
Observable<CommonDialogResponse> CreateWithTitleAndContent(std::string title, std::string content);
// The message headed "Notice": a refusal, or news the player need not answer.
Observable<CommonDialogResponse> CreateNotice(std::string content);
// An empty title reads "Confirm".
Observable<CommonDialogResponse> CreateInformation(std::string content, std::string title = {});
Observable<CommonDialogResponse> CreateConfirm(std::string content, std::string title = {},
                                               PropertyGroupType propertyGroupType = PropertyGroupType::None);
Observable<CommonDialogResponse> CreateConfirmOverPeriod();

}  // namespace CommonDialogFactory

using CommonStackableDialogRequest = CommonDialogRequest;
using CommonStackableDialogResponse = CommonDialogResponse;

// The same dialog as a queued notice.
namespace CommonStackableDialogFactory {

using CommonDialogFactory::Create;

Observable<CommonStackableDialogResponse> PushRestart(CommonStackableDialogRequest request);
bool IsStackedRestart();

Observable<CommonStackableDialogResponse> PushLuskenCollaborationSuccess(CommonStackableDialogRequest request);
bool IsStackedLuskenCollaborationSuccess();

}  // namespace CommonStackableDialogFactory
}  // namespace velmora
