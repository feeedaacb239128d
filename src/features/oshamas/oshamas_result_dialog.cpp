#include "features/oshamas/oshamas_result_dialog.h"

#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

constexpr auto kNoticeKey = "OshamasResultDialogUIScript";

}  // namespace

Observable<OshamasResultDialogResponse> OshamasResultDialogFactory::Create(OshamasResultDialogRequest) {
  return ViewNotBuiltYet("OshamasResultDialogUIScript");
}

Observable<OshamasResultDialogResponse> OshamasResultDialogFactory::Push(OshamasResultDialogRequest request) {
  return StackableDialogManager::Push(Create(std::move(request)), NoticePriority::OshamasResult, kNoticeKey);
}

bool OshamasResultDialogFactory::IsStacked() { return StackableDialogManager::IsStacked(kNoticeKey); }

}  // namespace velmora
