// Points out that equipment just drawn is what partners asked for as a present, and who asked.

#include "features/coax/coax_present_achieve_dialog.h"

#include "avatar/ui/avatar_equipment_cells.h"
#include "base/lists.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

// Each request gets its own row, while the names come from one lookup covering the partners behind
// them. Init gathers the ids and starts that lookup, and its reply stores the profiles and then
// fills the list.
class CoaxPresentAchieveDialogUIScript
    : public GenericDialogBase<CoaxPresentAchieveDialogRequest, CoaxPresentAchieveDialogResponse> {
 public:
  static constexpr auto kTemplate = "coax_present_achieve_dialog";

  void Init() override {
    CloseOnTap(_okButton);
    // Several requests may come from one partner, so each id is kept once: requests from 7, 7 and
    // 9 look up 7 and 9, yet still give three rows.
    std::vector<int64_t> askers;
    for (const UserCoaxInfo& coax : param().userCoaxList) {
      if (!Contains(askers, coax.shareUserId)) askers.push_back(coax.shareUserId);
    }
    // The list is filled only from this callback, so the rows never search a profile list that has
    // yet to arrive.
    ApplicationContext::FetchUserDataInfoListFromCache(UserDataView::Profile, askers)
        .Subscribe([this](const std::vector<UserDataInfo>& profiles) {
          _profiles = profiles;
          RefreshPanel();
        })
        .AddTo(bindings());
  }

 private:
  void RefreshPanel() {
    _list.Show(param().userCoaxList, [this](CoaxPresentAchieveScrollItem& cell, const UserCoaxInfo& coax) {
      // A profile without its user record is passed over, and the pointer is null when no profile
      // matches.
      const UserDataInfo* asker =
          FindIf(_profiles, [&](const UserDataInfo& data) { return data.user && data.user->id == coax.shareUserId; });
      cell.SetUserThumbnailIcon(coax.shareUserId);
      // A missing profile gives an empty name instead of dropping the row.
      cell.SetUserName(asker && asker->userDetail ? asker->userDetail->name : "");
      // The asker is set before this lookup, so an item id without a master row still shows who
      // asked.
      const AvatarEquipmentMB* row = GetMasterOf<AvatarEquipmentMB>().Get(coax.itemId);
      if (!row) return;
      cell.SetName(row->name());
      cell.SetBrandImage(row->brandId);
      cell.SetHeaderIcon(row->type);
      cell.SetGrade(row->grade);
      cell.iconItem().SetIconImage(IconItemType::AvatarEquipment, coax.itemId);
      cell.ShowPossessStatusPanel(false);
      cell.ShowExternalLinkIcon(false);
      cell.ShowButton(false);
      cell.ShowGrayoutPanel(false);
    });
  }

  std::vector<UserDataInfo> _profiles;
  RecyclingList<CoaxPresentAchieveScrollItem> _list{this, "list"};
  Button _okButton{this, "okButton"};
};

}  // namespace

Observable<CoaxPresentAchieveDialogResponse> CoaxPresentAchieveDialogFactory::Create(
    CoaxPresentAchieveDialogRequest request) {
  return ShowDialog<CoaxPresentAchieveDialogUIScript>(std::move(request));
}

}  // namespace velmora
