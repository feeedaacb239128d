// Shows the partner and the equipment, and asks which kind of request to send, or confirms the kind given.

#include "features/coax/coax_send_confirm_dialog.h"

#include "avatar/ui/avatar_equipment_cells.h"
#include "base/lists.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "server/context/application_context.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

// One window serves both the open question and the plain confirmation. The given type decides the
// wording and which buttons are visible, and the button tapped decides the answer, so the caller
// must act on the returned type and not on the one it passed in.
class CoaxSendConfirmDialogUIScript
    : public GenericDialogBase<CoaxSendConfirmDialogRequest, CoaxSendConfirmDialogResponse> {
 public:
  static constexpr auto kTemplate = "coax_send_confirm_dialog";

  void Init() override {
    const CoaxType type = param().type;
    _thumbnailIconButton->SetThumbnail(param().shareUserId, {.isShowLoadingView = true});
    _thumbnailIconButton->SetFrameImage(param().shareUserId);
    // Any type other than Wear or Present falls to the general wording, which goes with both
    // buttons being visible.
    const char* content = type == CoaxType::Wear      ? "[COAX_SEND_WEAR_CONTENT]"
                          : type == CoaxType::Present ? "[COAX_SEND_PRESENT_CONTENT]"
                                                      : "[COAX_SEND_CONTENT]";
    _contentText.SetText(Text(content, param().shareUserName));
    // Each button is hidden only by the opposite type: None leaves both, Wear leaves the wear
    // button and Present leaves the present button.
    _presentButtonBase.SetActive(type != CoaxType::Wear);
    _wearButtonBase.SetActive(type != CoaxType::Present);
    // When the kind is already settled there is nothing left to choose, so the one remaining
    // button reads as a plain OK.
    if (type == CoaxType::Wear) _wearButtonText.SetText(Text("[OK]"));
    if (type == CoaxType::Present) _presentButtonText.SetText(Text("[OK]"));
    CloseOnTap(_presentButton, {.coaxType = CoaxType::Present});
    CloseOnTap(_wearButton, {.coaxType = CoaxType::Wear});
    // Closing answers None, which the send dialog takes as a reason to send nothing.
    CloseOnTap(_closeButton, {.coaxType = CoaxType::None});
    RefreshPanel();
  }

 private:
  void RefreshPanel() {
    // The row callback keeps its own copy of the box, since it can run after this method has
    // returned and a reference to the local would then dangle.
    const GachaBoxInfo box = param().gachaBox;
    _infiniteScroll.Show(param().avatarEquimpentList,
                         [box](CoaxAvatarEquipmentScrollItem& row, const AvatarEquipmentMB* equipment) {
                           // The list holds pointers to rows it does not own, and a null entry
                           // leaves its cell unfilled.
                           if (equipment) OnUpdateItem(row, *equipment, box);
                         });
  }

  static void OnUpdateItem(CoaxAvatarEquipmentScrollItem& row, const AvatarEquipmentMB& equipment,
                           const GachaBoxInfo& box) {
    row.SetName(equipment.name());
    row.SetBrandImage(equipment.brandId);
    row.SetHeaderIcon(equipment.type);
    row.SetGrade(equipment.grade);
    row.iconItem().SetIconImage(IconItemType::AvatarEquipment, equipment.id);
    // The period comes from the box and not from the equipment, so every row shows the same one.
    row.SetPeriodText(true, box);
    // The player's own count, read when the row is drawn. Equipment without an entry gives a null
    // pointer and is shown as 0.
    const auto* owned = FindBy(ApplicationContext::UserData().userAvatarEquipmentList,
                               &UserAvatarEquipmentInfo::avatarEquipmentId, equipment.id);
    row.SetNumText(std::to_string(owned ? owned->num : 0));
    row.ShowPossessStatusPanel(false);
    row.ShowExternalLinkIcon(false);
    row.ShowButton(false);
    row.ShowGrayoutPanel(false);
  }

  RecyclingList<CoaxAvatarEquipmentScrollItem> _infiniteScroll{this, "list"};
  Child<ThumbnailIconButton> _thumbnailIconButton{this, "thumbnailIconButton"};
  Label _contentText{this, "contentText"};
  Button _closeButton{this, "closeButton"};
  Button _presentButton{this, "presentButton"};
  Button _wearButton{this, "wearButton"};
  Label _presentButtonText{this, "presentButton"};
  Label _wearButtonText{this, "wearButton"};
  Widget _presentButtonBase{this, "presentButtonBase"};
  Widget _wearButtonBase{this, "wearButtonBase"};
};

}  // namespace

Observable<CoaxSendConfirmDialogResponse> CoaxSendConfirmDialogFactory::Create(CoaxSendConfirmDialogRequest request) {
  return ShowDialog<CoaxSendConfirmDialogUIScript>(std::move(request));
}

}  // namespace velmora
