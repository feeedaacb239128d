/*
 * Leads the player through up to two confirm dialogs, with texts taken from one AppReviewMB row.
 * ShowDialogIfNeededObservable finds the row for a task, OpenEnqueteDialogObservable asks the
 * first question, and the answer picks the review request or the contact form. Accepting either
 * one sets RevieweGuidanceAnswered, which stops later calls of ShowDialogIfNeededObservable;
 * declining leaves it unset, so the questions can return.
 */
#include "features/task/app_review_manager.h"

#include "master/master_record.h"
#include "master/tables/system.h"
#include "platform/device/sharing.h"
#include "prefs/system.h"
#include "records/client_log.h"
#include "server/context/application_context.h"
#include "server/context/velmora_logger.h"
#include "services/core/config_data.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/web_view_dialog.h"

namespace velmora::AppReviewManager {
namespace {

using LocalPrefsUtil::System::RevieweGuidanceAnswered;

Observable<bool> Ask(const LocalizedText& title, const LocalizedText& body, const LocalizedText& yes,
                     const LocalizedText& no) {
  return CommonDialogFactory::Create({.type = CommonDialogInfo::DialogType::Confirm,
                                      .title = title(),
                                      .content = body(),
                                      .yesButtonText = yes(),
                                      .noButtonText = no()})
      .Select([](const CommonDialogResponse& response) { return response.IsYes(); });
}

void Record(ReviewActionType action) {
  VelmoraLogger::AddUserActivityLog(ReviewActionLog{{ApplicationContext::userId()}, action});
}

Observable<Unit> OpenReviewGuidanceDialogObservable(AppReviewMB row) {
  // Both answers are logged, with different actions, but a refusal leaves before the flag is set.
  const bool willReview =
      co_await Ask(row.reviewRequestTitle, row.reviewRequestBody, row.reviewRequestDecide, row.reviewRequestCancel);
  Record(willReview ? ReviewActionType::SatisfiedReview : ReviewActionType::Satisfied);
  if (!willReview) co_return {};
  RevieweGuidanceAnswered.Set(true);
  RequestReview();
  co_return {};
}

Observable<Unit> OpenInformationDialogObservable(AppReviewMB row) {
  // Unlike the review branch, a refusal here logs nothing.
  if (!co_await Ask(row.toFormDialogTitle, row.toFormDialogBody, row.toFormDialogDecide, row.toFormDialogCancel))
    co_return {};
  Record(ReviewActionType::Dissatisfied);
  // Set before the page is awaited, so the answer counts however the visit to the page ends.
  RevieweGuidanceAnswered.Set(true);
  co_return co_await WebViewDialogFactory::CreatePage("[CONTACT_US]", ConfigData::Instance().velmoraContactURL);
}

}  // namespace

Observable<Unit> ShowDialogIfNeededObservable(int64_t userTaskId) {
  const auto& tasks = ApplicationContext::UserData().userTaskList;
  const auto task = std::ranges::find(tasks, userTaskId, &UserTaskInfo::id);
  // Without such a task in the user data, or once the flag is set, the result completes with no
  // dialog.
  if (task == tasks.end() || RevieweGuidanceAnswered.Get()) return Observable<Unit>::Return();
  const auto& rows = GetMasterOf<AppReviewMB>();
  // The argument is the id of the user's task record, while review rows are keyed by the master
  // task id, hence the two lookups.
  const auto row = std::ranges::find(rows, task->taskId, &AppReviewMB::taskIdToOpen);
  return row == rows.end() ? Observable<Unit>::Return() : OpenEnqueteDialogObservable(*row);
}

// Does not look at the flag itself, so a direct call asks again even after an accepted follow-up.
// The row is taken by value so that it outlives the waits for the dialogs.
Observable<Unit> OpenEnqueteDialogObservable(AppReviewMB appReview) {
  const bool isSatisfied =
      co_await Ask(appReview.enqueteTitle, appReview.enqueteBody, appReview.enqueteDecide, appReview.enqueteCancel);
  co_return co_await (isSatisfied ? OpenReviewGuidanceDialogObservable(appReview)
                                  : OpenInformationDialogObservable(appReview));
}

void RequestReview() { SystemLinks::OpenUrl(ConfigData::Instance().velmoraStorePageURL); }

}  // namespace velmora::AppReviewManager
