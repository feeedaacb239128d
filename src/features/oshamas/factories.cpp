// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/oshamas/avatar_image_check_dialog.h"
#include "features/oshamas/oshamas_bonus_detail_dialog.h"
#include "features/oshamas/oshamas_boost_dialog.h"
#include "features/oshamas/oshamas_entry_dialog.h"
#include "features/oshamas/oshamas_voted_result_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

// Answers its Create calls by handing ViewNotBuiltYet the name of a view script, so no dialog
// script is constructed here. The request parameters are unnamed because nothing in them is read.
// Callers still receive the response type that each factory declares. The name is a plain string,
// which the compiler does not compare with any class, so a misspelled one would still build.
Observable<OshamasEntryDialogResponse> OshamasEntryDialogFactory::Create(OshamasEntryDialogRequest) {
  return ViewNotBuiltYet("OshamasEntryDialogUIScript");
}

Observable<OshamasBoostDialogResponse> OshamasBoostDialogFactory::Create(OshamasBoostDialogRequest) {
  return ViewNotBuiltYet("OshamasBoostDialogUIScript");
}

Observable<OshamasBonusDetailDialogResponse> OshamasBonusDetailDialogFactory::Create(OshamasBonusDetailDialogRequest) {
  return ViewNotBuiltYet("OshamasBonusDetailDialogUIScript");
}

Observable<OshamasVotedResultDialogResponse> OshamasVotedResultDialogFactory::Create(OshamasVotedResultDialogRequest) {
  return ViewNotBuiltYet("OshamasVotedResultDialogUIScript");
}

Observable<AvatarImageCheckDialogResponse> AvatarImageCheckDialogFactory::Create(AvatarImageCheckDialogRequest) {
  return ViewNotBuiltYet("AvatarImageCheckDialogUIScript");
}

}  // namespace velmora
