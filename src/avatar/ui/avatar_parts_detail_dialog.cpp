/*
 * Draws one equipment row of the master, found by the id in the request, as a one-row list in a
 * dialog. Init looks the row up first and RefreshPanel then builds the list from it, so the two
 * must stay in that order.
 */
#include "avatar/ui/avatar_parts_detail_dialog.h"

#include "avatar/ui/avatar_equipment_cells.h"
#include "master/master_record.h"
#include "services/core/links/web_util.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

class AvatarPartsDetailDialogUIScript
    : public GenericDialogBase<AvatarPartsDetailDialogRequest, AvatarPartsDetailDialogResponse> {
 public:
  static constexpr auto kTemplate = "avatar_parts_detail_dialog";

  void Init() override {
    _avatarEquipment = GetMasterOf<AvatarEquipmentMB>().Get(param().avatarEquipmentId);
    CloseOnTap(_closeButton);
    RefreshPanel();
  }

 private:
  void RefreshPanel() {
    // A null pointer leaves the list empty, so an id for which the lookup gives null opens a
    // dialog with no rows.
    std::vector<AvatarEquipmentMB> rows;
    if (_avatarEquipment) rows.push_back(*_avatarEquipment);
    _infiniteScroll.Show(std::move(rows), [](AvatarEquipmentDetailScrollItem& row, const AvatarEquipmentMB& item) {
      row.SetHeaderIcon(item.type);
      row.SetGrade(item.grade);
      row.SetBrandImage(item.brandId);
      row.SetName(item.name());
      row.iconItem().SetIconImage(IconItemType::AvatarEquipment, item.id);
      row.ShowExternalLinkIcon(!item.url.empty());
      // An item without a link gets an empty handler. Otherwise the lambda copies the item, since
      // the tap comes after this call and its reference may have gone.
      row.SetOnClickRow(item.url.empty() ? std::function<void()>{}
                                         : [item] { WebUtil::OpenAvatarEquipmentExternalLink(item); });
    });
  }

  const AvatarEquipmentMB* _avatarEquipment = nullptr;
  RecyclingList<AvatarEquipmentDetailScrollItem> _infiniteScroll{this, "list"};
  Button _closeButton{this, "closeButton"};
};

Observable<AvatarPartsDetailDialogResponse> AvatarPartsDetailDialogFactory::Create(
    AvatarPartsDetailDialogRequest request) {
  return ShowDialog<AvatarPartsDetailDialogUIScript>(std::move(request));
}

}  // namespace velmora
