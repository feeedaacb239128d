/*
 * Lets the player pick a residence from the master rows of one country and answers with its id.
 * The list dialog deals in positions, so ids and names are filled in step and the chosen position
 * is turned back into an id.
 */
#include "ui/dialogs/residence_dialog.h"

#include "master/master_record.h"
#include "master/tables/matching.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/select_from_list_dialog.h"

namespace velmora {
namespace {

constexpr int kJapanCountryId = 1;

}  // namespace

Observable<ResidenceDialogResponse> ResidenceDialogFactory::Create() {
  const int64_t currentId = ApplicationContext::UserData().userDetail.value().residenceId;
  std::vector<int64_t> ids;
  std::vector<std::string> names;
  // Stays -1, which preselects nothing, when the current residence is not among the rows listed.
  int currentIndex = -1;
  for (const ResidenceMB& residence : GetMasterOf<ResidenceMB>()) {
    if (residence.countryId != kJapanCountryId) continue;
    if (residence.id == currentId) currentIndex = static_cast<int>(ids.size());
    ids.push_back(residence.id);
    names.push_back(residence.name());
  }
  const std::optional<int> index =
      co_await SelectFromListDialogFactory::ChooseOne(Text("[RESIDENCE_SELECTION]"), names, currentIndex, false);
  // No choice gives 0.
  co_return {.residenceId = index ? ids[*index] : 0};
}

}  // namespace velmora
