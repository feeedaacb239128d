/*
 * Shows the held items offered for exchange, one row for each share, and totals what the ticked
 * shares bring. The factory sets the property group and opens the dialog; Init copies the
 * request's shares into _selected, which from then on decides the ticks, the totals and the
 * answer. A tap on a row changes _selected, and PreviewExchange then sums it anew. Yes answers
 * with the shares in _selected, No with an empty list.
 */
#include "features/exchange/exchange_dialog.h"

#include "base/format.h"
#include "base/lists.h"
#include "master/constants/obje.h"
#include "master/constants/shop.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/obje.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "ui/cells/scroll_item.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

constexpr float kObjeExchangeDialogHeight = 1339.0F;
constexpr float kAvatarEquipmentExchangeDialogHeight = 1100.0F;

// Both ids are needed, as copies of one record can come from several givers: record 7 from giver 0
// and record 7 from giver 30 are two shares. The number of copies is not compared.
bool IsSameShare(const ItemUtil::OwnerItemDataSet& a, const ItemUtil::OwnerItemDataSet& b) {
  return a.userItemId == b.userItemId && a.ownerUserId == b.ownerUserId;
}

// The flag has to fit the shares, since userItemId is looked up in one of the two lists only. Null
// means that the list holds no such record, and callers skip the share.
const UserItemInfo* HeldRecord(const ItemUtil::OwnerItemDataSet& share, bool isObje) {
  UserDataInfo& data = ApplicationContext::UserData();
  if (isObje) return FindBy(data.userObjeList, &UserObjeInfo::id, share.userItemId);
  return FindBy(data.userAvatarEquipmentList, &UserAvatarEquipmentInfo::id, share.userItemId);
}

// One held record's copies from one giver.
class ExchangeScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "exchange_scroll_item";

  void SetThumbnail(int64_t targetUserId, int64_t shareUserId) {
    _thumbnailIcon->SetThumbnail(targetUserId, {.isShowLoadingView = true, .isEnabledAnonymous = true});
    _thumbnailIcon->SetFrameImage(shareUserId);
  }
  void SetIsOn(bool isOn) { _toggleButton.SetOn(isOn); }
  // The tick and the title icon take each other's place. Both are set on every call, so a reused
  // row keeps nothing from its last use.
  void SetUseToggleButton(bool isUseToggleButton) {
    _titleIconBase.SetActive(!isUseToggleButton);
    _toggleButtonBase.SetActive(isUseToggleButton);
    _toggleButton.SetActive(isUseToggleButton);
  }
  template <class Action>
  void SetOnToggleAction(Action action) {
    _toggleClick.Bind(_toggleButton, std::move(action));
  }

  void SetExchange(std::string_view name, int num) {
    _nameText.SetText(name);
    _numText.SetText(Text("[EXCHANGE_NUM]", ToString(num)));
  }
  // Kept so that a name arriving late can be checked against the giver the row now shows.
  void SetOwnerUserId(int64_t ownerUserId) { _ownerUserId = ownerUserId; }
  int64_t GetOwnerUserId() const { return _ownerUserId; }

 private:
  int64_t _ownerUserId = 0;
  Label _nameText{this, "exchangeNameText"};
  Label _numText{this, "exchangeNumText"};
  Child<ThumbnailIconButton> _thumbnailIcon{this, "thumbnailIcon"};
  Widget _titleIconBase{this, "titleIconBase"};
  Widget _toggleButtonBase{this, "toggleButtonBase"};
  Toggle _toggleButton{this, "toggleButton"};
  ClickBinding _toggleClick;
};

class ExchangeDialogUIScript : public GenericDialogBase<ExchangeDialogRequest, ExchangeDialogResponse> {
 public:
  static constexpr auto kTemplate = "exchange_dialog";

  void Init() override {
    _isObje = param().isObjeExchange;
    // All offered shares start as ticked, and without selection they stay so and are the answer.
    // This has to be set before RefreshPanel, because the rows ask IsTicked as they are filled.
    _selected = param().ownerItemDataSetList;
    for (const UserGardenInfo& garden : ApplicationContext::UserData().userGardenList) {
      // Gathered before the rows are filled, as each row passes the list on when it asks for its
      // giver's text.
      if (garden.shareUserId > 0) _shareUserIdList.push_back(garden.shareUserId);
    }
    // This answer is built at the tap and so holds the ticks as they stand then, while the one for
    // closing is fixed here and has no shares.
    OnTap(_okButton, [this] { CloseAndAnswer({{.result = CommonDialogResultType::Yes}, _selected}); });
    CloseOnTap(_closeButton, {{.result = CommonDialogResultType::No}, {}});
    SetUI();
    widget().Set("frameHeight", _isObje ? kObjeExchangeDialogHeight : kAvatarEquipmentExchangeDialogHeight);
    RefreshPanel();
    SetCostNum();
  }

 private:
  void SetUI() {
    _descriptionText.SetText(_isObje ? Text("[EXCHANGE_DESCRIPTION]", Text("[OBJE]"), Text("[PIPIA]"))
                                     : Text("[EXCHANGE_DESCRIPTION]", Text("[AVATAR_ITEM]"), Text("[RAINBOW]")));
    _selectionDescriptionText.SetActive(param().isEnabledSelection);
    _listPanelObje.SetActive(_isObje);
    _listPanelAvatarEquipment.SetActive(!_isObje);
  }

  void RefreshPanel() {
    _list.Show(param().ownerItemDataSetList,
               [this](ExchangeScrollItem& row, const ItemUtil::OwnerItemDataSet& share) { FillRow(row, share); });
  }

  void FillRow(ExchangeScrollItem& row, const ItemUtil::OwnerItemDataSet& share) {
    const UserItemInfo* held = HeldRecord(share, _isObje);
    if (!held) return;
    row.iconItem().SetIcon(*held);
    row.SetExchange(TextUtil::GetItemNameAndDescription(held->itemType(), held->itemId()).name, share.num);
    row.SetOwnerUserId(share.ownerUserId);
    row.SetUseToggleButton(param().isEnabledSelection);
    if (param().isEnabledSelection) {
      row.SetIsOn(IsTicked(share));
      // The share is captured by value and the row by reference: when the row is filled for
      // another share, its action is bound again with that one.
      row.SetOnToggleAction([this, share, &row] { ToggleShare(row, share); });
    }
    // Emptied first, so that a reused row does not show the last giver's text until the new one
    // arrives.
    row.SetDescription("");
    ItemUtil::GetOwnerInfoTextObservable(share.ownerUserId, _shareUserIdList, false)
        .Subscribe([&row, owner = share.ownerUserId](const std::string& text) {
          // Rows are reused while the partner's name loads.
          if (row.GetOwnerUserId() == owner) row.SetDescription(text);
        })
        .AddTo(bindings());
    // Giver 0 stands for the player's own copies: the picture is then the player's, while the
    // frame still gets the 0.
    row.SetThumbnail(share.ownerUserId == 0 ? ApplicationContext::userId() : share.ownerUserId, share.ownerUserId);
  }

  bool IsTicked(const ItemUtil::OwnerItemDataSet& share) const {
    return std::ranges::any_of(_selected, [&](const auto& ticked) { return IsSameShare(ticked, share); });
  }

  void ToggleShare(ExchangeScrollItem& row, const ItemUtil::OwnerItemDataSet& share) {
    // The set is changed first and the toggle is then set from it, so the row shows what _selected
    // holds, however the toggle moved at the tap.
    if (IsTicked(share)) {
      std::erase_if(_selected, [&](const auto& ticked) { return IsSameShare(ticked, share); });
    } else {
      _selected.push_back(share);
    }
    row.SetIsOn(IsTicked(share));
    // The totals are summed again from the whole set, not adjusted by the one share, so they
    // cannot drift from the ticks.
    SetCostNum();
    // With no share ticked, the gray-out panel is shown on the OK button; the first tick takes it
    // away.
    _okButtonGrayoutPanel.SetActive(_selected.empty());
  }

  void SetCostNum() {
    if (_isObje) {
      SetPipiaNum();
    } else {
      SetRainbowNum();
    }
  }

  void SetPipiaNum() {
    const ExchangePreview preview = PreviewExchange(_selected, true);
    _pipiaGreenText.SetText(ToString(preview.pipiaGreen));
    _pipiaYellowText.SetText(ToString(preview.pipiaYellow));
    _pipiaRedText.SetText(ToString(preview.pipiaRed));
    _pipiaBlueText.SetText(ToString(preview.pipiaBlue));
  }

  void SetRainbowNum() { _rainbowNumText.SetText(ToString(PreviewExchange(_selected, false).rainbow)); }

  bool _isObje = false;
  std::vector<ItemUtil::OwnerItemDataSet> _selected;
  std::vector<int64_t> _shareUserIdList;
  RecyclingList<ExchangeScrollItem> _list{this, "infiniteScroll"};
  Button _okButton{this, "okButton"};
  Widget _okButtonGrayoutPanel{this, "okButtonGrayoutPanel"};
  Button _closeButton{this, "closeButton"};
  Label _descriptionText{this, "descriptionText"};
  Widget _selectionDescriptionText{this, "selectionDescriptionText"};
  Label _pipiaGreenText{this, "pipiaGreenText"};
  Label _pipiaYellowText{this, "pipiaYellowText"};
  Label _pipiaRedText{this, "pipiaRedText"};
  Label _pipiaBlueText{this, "pipiaBlueText"};
  Label _rainbowNumText{this, "rainbowNumText"};
  Widget _listPanelObje{this, "listPanelObje"};
  Widget _listPanelAvatarEquipment{this, "listPanelAvatarEquipment"};
};

}  // namespace

// Adds up, for each share, the conversion number of its grade times its copies: a grade worth 5
// with 3 copies adds 15. Only the rainbow total or only the pipia totals are filled, depending on
// isObje. A share whose record or master row is not found adds nothing.
ExchangePreview PreviewExchange(const std::vector<ItemUtil::OwnerItemDataSet>& shares, bool isObje) {
  ExchangePreview preview;
  for (const ItemUtil::OwnerItemDataSet& share : shares) {
    const UserItemInfo* held = HeldRecord(share, isObje);
    if (!held) continue;
    if (!isObje) {
      // The cast holds because HeldRecord searched the equipment list for this same flag.
      const auto& equipment = static_cast<const UserAvatarEquipmentInfo&>(*held);
      const AvatarEquipmentMB* row = GetMasterOf<AvatarEquipmentMB>().Get(equipment.avatarEquipmentId);
      // Widened before the multiplication, so that the product is worked out in 64 bits and not
      // only stored in them.
      if (row) preview.rainbow += int64_t{ConstAvatar::RainbowConversionNum(row->grade)} * share.num;
      continue;
    }
    const ObjeMB* row = GetMasterOf<ObjeMB>().Get(static_cast<const UserObjeInfo&>(*held).objeId);
    if (!row) continue;
    const int64_t pipia = int64_t{ConstObje::PipiaConversionNum(row->initialGrade)} * share.num;
    // The category decides which of the four colours gets the amount; one that leads to none of
    // them is left out of the totals.
    switch (PropertyTypeExtends::Pipia(row->category)) {
      case PropertyType::PipiaGreen: preview.pipiaGreen += pipia; break;
      case PropertyType::PipiaYellow: preview.pipiaYellow += pipia; break;
      case PropertyType::PipiaRed: preview.pipiaRed += pipia; break;
      case PropertyType::PipiaBlue: preview.pipiaBlue += pipia; break;
      default: break;
    }
  }
  return preview;
}

Observable<ExchangeDialogResponse> ExchangeDialogFactory::Create(ExchangeDialogRequest request) {
  // Written over whatever the caller passed, so that the property group fits the kind of exchange.
  request.propertyGroupType = request.isObjeExchange ? PropertyGroupType::Pipia : PropertyGroupType::Rainbow;
  return ShowDialog<ExchangeDialogUIScript>(std::move(request));
}

}  // namespace velmora
