// Asks before one present goes to the partner: who gets it, what, what it costs, and how many presents the day still
// allows.

#include "features/present/send_present_dialog.h"

#include "base/format.h"
#include "master/master_record.h"
#include "master/tables/shop.h"
#include "rules/item.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "services/util/text_util.h"
#include "ui/cells/scroll_item.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

// A present is always one piece.
constexpr int kPresentNum = 1;

// The present about to be sent, with the sender's own thumbnail in the frame of the pair's garden.
class SendPresentScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "send_present_scroll_item";

  void SetThumbnail(int64_t shareUserId) {
    _thumbnailIcon->SetThumbnail(ApplicationContext::userId(), {.isShowLoadingView = true});
    _thumbnailIcon->SetFrameImage(shareUserId);
  }

 private:
  Child<ThumbnailIconButton> _thumbnailIcon{this, "thumbnailIcon"};
};

class SendPresentDialogUIScript : public GenericDialogBase<SendPresentDialogRequest, SendPresentDialogResponse> {
 public:
  static constexpr auto kTemplate = "send_present_dialog";

  void Init() override {
    OnTap(_okButton, [this] { CloseAndAnswer({.num = kPresentNum}); });
    OnTapOnce(_closeButton, [this] { CloseObservable().Subscribe([this] { Abandon(); }); });
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, param().shareUserId)
        .Subscribe([text = _commentText](const std::optional<UserDataInfo>& data) {
          if (data && data->userDetail) text.SetText(Text("[SEND_PRESENT_CONFIRM_CONTENT]", data->userDetail->name));
        })
        .AddTo(bindings());
    _thumbnail->SetThumbnail(param().shareUserId, {.isShowLoadingView = true});
    _thumbnail->SetFrameImage(param().shareUserId);
    const int vipLevel = ApplicationContext::UserData().userDetail.value().vipLevel;
    const VipBonusMB* vip =
        GetMasterOf<VipBonusMB>().Find([vipLevel](const VipBonusMB& row) { return row.level == vipLevel; });
    const int limit = vip ? vip->presentLimit : 0;
    _sentCountText.SetText(Format("{0}/{1}", param().sentCount, limit));
    _okButtonGrayOutPanel.SetActive(param().sentCount == limit);
    _cautionTextPanel.SetActive(param().isObje);
    // The coins go with the present, so the player sees them before saying yes.
    _costText.SetText(Format("{0}", ItemUtil::GetPresentCost(*param().userItem)));
    Image(_costText).SetPicture(CurrencyIconAddress(ShopItemCurrencyType::Coin));
    _list.Show(std::vector{param().userItem},
               [partner = param().shareUserId](SendPresentScrollItem& cell, const UserItemPtr& item) {
                 cell.SetThumbnail(partner);
                 // The count stands with the name: a count label beside it is laid over the name in a list built this
                 // late.
                 cell.SetName(Format("{0}  {1}", TextUtil::GetItemName(item->itemType(), item->itemId()),
                                     Text("[PRESENT_NUM]", kPresentNum)));
                 cell.iconItem().SetIcon(*item);
                 cell.iconItem().ShowNumText(false);
                 cell.SetDescription(Text("[EARN_YOURSELF]"));
               });
  }

 private:
  Child<ThumbnailIconButton> _thumbnail{this, "thumbnail"};
  Label _commentText{this, "commentText"};
  Label _sentCountText{this, "sentCountText"};
  // An `Amount`.
  Label _costText{this, "costText"};
  Widget _cautionTextPanel{this, "cautionTextPanel"};
  Widget _okButtonGrayOutPanel{this, "okButtonGrayOutPanel"};
  RecyclingList<SendPresentScrollItem> _list{this, "list"};
  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<SendPresentDialogResponse> SendPresentDialogFactory::Create(SendPresentDialogRequest request) {
  return ShowDialog<SendPresentDialogUIScript>(std::move(request));
}

}  // namespace velmora
