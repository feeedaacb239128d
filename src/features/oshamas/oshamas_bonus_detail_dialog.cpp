// The bonus that equipment earns in a vote event, for one of its two kinds: the capped total, the items of one gacha
// box at a time with each one's bonus and whether it is held or which slot wears it, and for worn items the bonus of
// each entry slot.

#include "features/oshamas/oshamas_bonus_detail_dialog.h"

#include <algorithm>
#include <set>

#include "avatar/ui/avatar_equipment_cells.h"
#include "base/format.h"
#include "features/collection_event/collection_event_gacha_banner_scroll_item.h"
#include "features/oshamas/equipped_effects.h"
#include "features/oshamas/oshamas_dialog_script.h"
#include "master/tables/avatar.h"
#include "rules/item.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

using Coefficient = CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo;

// Picks and orders the bonus entries of one gacha box, and runs the dialog that shows them. Init
// sets the kind of bonus, the banner order and the first selected box, then draws the banners and
// the item rows. A tap on a banner changes the selected box and redraws both lists, while the
// totals stay as they were, since they cover the entries of all boxes. The selected box and the
// filtered rows are members because the cell callbacks read them each time a cell is drawn.
std::vector<Coefficient> OshamasBonusDetailRows(const std::vector<Coefficient>& entries, int64_t gachaBoxId,
                                                OshamasBonusDetailDialogType type) {
  std::vector<Coefficient> rows;
  for (const Coefficient& entry : entries) {
    if (entry.gachaBoxId == gachaBoxId) rows.push_back(entry);
  }
  const auto counts = [](const Coefficient& entry) { return entry.isValid || entry.slotId > 0; };
  // Entries that count come first, then larger bonuses, and ties keep their incoming order. A 2.0
  // that does not count, a 1.5 that does and a 3.0 that does come out as 3.0, 1.5, 2.0.
  std::ranges::stable_sort(rows, [&](const Coefficient& a, const Coefficient& b) {
    if (counts(a) != counts(b)) return counts(a);
    return a.coefficientFloat > b.coefficientFloat;
  });
  // Duplicates go after the sort, so the row kept for an item is its best-ranked one; removing
  // them earlier could keep an entry that does not count. The set is captured by reference so that
  // copies of the predicate share it. Worn items keep all their rows.
  if (type == OshamasBonusDetailDialogType::Possession) {
    std::set<int64_t> seen;
    std::erase_if(rows, [&](const Coefficient& entry) { return !seen.insert(entry.avatarEquipmentId).second; });
  }
  return rows;
}

namespace {

using ApplicationContext::UserData;
using Type = OshamasBonusDetailDialogType;
using BannerPair = std::pair<int64_t, int64_t>;

// The result is markup, so it needs a label set through SetRichText; SetTargetValueText is the one
// setter of the item cell that does this.
std::string Magenta(const std::string& text) { return "<color=#E00062>" + text + "</color>"; }

// An item of the event's equipment: its bonus, and who holds or wears it.
class OshamasAvatarEquipmentScrollItem : public AvatarEquipmentDetailScrollItem {
 public:
  static constexpr auto kTemplate = "oshamas_avatar_equipment_scroll_item";

  void SetBonusTitleText(std::string_view text) const { _bonusTitleText.SetText(text); }
  void SetBonusValueText(std::string_view text) const { _bonusValueText.SetText(text); }
  void SetTargetTitleText(std::string_view text) const { _targetTitleText.SetText(text); }
  void SetTargetValueText(std::string_view markup) const { _targetValueText.SetRichText(markup); }

 private:
  Label _bonusTitleText{this, "bonusTitleText"};
  Label _bonusValueText{this, "bonusValueText"};
  Label _targetTitleText{this, "targetTitleText"};
  Label _targetValueText{this, "targetValueText"};
};

class OshamasBonusDetailDialogUIScript
    : public OshamasDialogBaseDialogUIScript<OshamasBonusDetailDialogRequest, OshamasBonusDetailDialogResponse> {
  using Base = OshamasDialogBaseDialogUIScript<OshamasBonusDetailDialogRequest, OshamasBonusDetailDialogResponse>;

 public:
  static constexpr auto kTemplate = "oshamas_bonus_detail_dialog";

  void Init() override {
    // The base runs first, and what follows still allows for oshamas being null: the cap and the
    // slot count then fall back to 0.
    Base::Init();
    type = param().type;
    const auto& entries = param().mainEffectAvatarEquipmentCoefficientList;
    sortedGachaBannerIdToGachaBoxIdList.assign(param().gachaBannerIdToGachaBoxIdDictionary.begin(),
                                               param().gachaBannerIdToGachaBoxIdDictionary.end());
    // The map arrives ordered by banner id, but the banners are shown by box id. Banner 5 with box
    // 31 and banner 7 with box 12 become 7, then 5. Banners that share a box stay in banner order.
    std::ranges::stable_sort(sortedGachaBannerIdToGachaBoxIdList, {}, &BannerPair::second);
    // Opens on the box of the first entry. It must be set before the two refreshes below, which
    // use it to mark a banner and to filter the rows.
    targetGachaBoxId = entries.empty() ? 0 : entries.front().gachaBoxId;
    const bool isEquipment = type == Type::Equipment;
    const int cap = oshamas ? (isEquipment ? oshamas->equippedEffectiveCap : oshamas->stockedEffectiveCap) : 0;
    // The coefficients are already percentages, so nothing is multiplied by 100: a capped sum of
    // 12.5 reads "12.5%". A cap of 0 gives "0.0%".
    const std::string total = Format("{0:F1}%", OshamasUtil::CappedBonus(entries, cap));
    _possessionBonusMainPanel.SetActive(!isEquipment);
    _equipmentBonusMainPanel.SetActive(isEquipment);
    if (isEquipment) {
      _titleText.SetText(Text("[OSHAMAS_EQUIPMENT_BONUS_DETAIL]"));
      _targetGachaText.SetText(Text("[OSHAMAS_EQUIPMENT_BONUS_DETAIL_TARGET_GACHA]"));
      _equipmentTotalBonusText.SetText(total);
      for (size_t i = 0; i < _equipmentBonusSlotTag.size(); ++i)
        _equipmentBonusSlotTag[i].SetText(Text("[AVATAR_DECK_TAG]") + std::to_string(i + 1));
      const int slots = oshamas ? oshamas->maxSlotNumber : 0;
      // Slots count from 1 and labels from 0, and the loop stops at whichever runs out first. With
      // three labels and a maximum of five slots, slots 1 to 3 are filled. The slot figures are
      // not capped, so they can add up to more than the total: 6.0 and 7.0 under a cap of 10 still
      // show a total of 10.0%.
      for (int slot = 1; slot <= slots && slot <= std::ssize(_equipmentBonusSlotText); ++slot)
        _equipmentBonusSlotText[slot - 1].SetText(Format("{0:F1}%", OshamasUtil::SlotBonus(entries, slot)));
    } else {
      _titleText.SetText(Text("[OSHAMAS_POSSESSION_BONUS_DETAIL]"));
      _targetGachaText.SetText(Text("[OSHAMAS_POSSESSION_BONUS_DETAIL_TARGET_GACHA]"));
      _possessionBonusCautionText.SetText(Text("[OSHAMAS_POSSESSION_BONUS_CAUTION_TEXT]"));
      _possessionTotalBonusText.SetText(total);
    }
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({}); });
    RefreshGachaBoxPanel();
    RefreshPanel();
    SetText();
  }

 private:
  void RefreshGachaBoxPanel() {
    _gachaBoxListInfiniteScroll->Clear();
    _gachaBoxListInfiniteScroll.Show(
        static_cast<int>(sortedGachaBannerIdToGachaBoxIdList.size()),
        [this](CollectionEventGachaBannerScrollItem& cell, int index) { OnUpdateGachaBoxItem(index, cell); });
  }

  void OnUpdateGachaBoxItem(int index, CollectionEventGachaBannerScrollItem& cell) {
    if (index < 0 || index >= std::ssize(sortedGachaBannerIdToGachaBoxIdList)) return;
    // Copies the pair, so the tap action below holds its own box id and does not depend on the
    // cell's index.
    const auto [bannerId, boxId] = sortedGachaBannerIdToGachaBoxIdList[index];
    cell.SetImage(bannerId);
    cell.ShowGrayoutButton(false, 0);
    cell.ShowSelectedMark(boxId == targetGachaBoxId);
    cell.SetOnClickAction([this, boxId] {
      // The new box has to be stored first, because the banner marks and the item rows are both
      // worked out from it.
      targetGachaBoxId = boxId;
      _gachaBoxListInfiniteScroll->UpdateCurrentDisplayItems();
      RefreshPanel();
    });
  }

  void RefreshPanel() {
    // Clearing comes before the empty check, so a box without entries shows an empty list and not
    // the rows of the box selected before.
    _infiniteScroll->Clear();
    targetMainEffectAvatarEquipmentCoefficientList =
        OshamasBonusDetailRows(param().mainEffectAvatarEquipmentCoefficientList, targetGachaBoxId, type);
    if (targetMainEffectAvatarEquipmentCoefficientList.empty()) return;
    _infiniteScroll.Show(static_cast<int>(targetMainEffectAvatarEquipmentCoefficientList.size()),
                         [this](OshamasAvatarEquipmentScrollItem& cell, int index) { OnUpdateItem(index, cell); });
    _infiniteScroll->ChangeScrollPositionEdge(true);
  }

  void OnUpdateItem(int index, OshamasAvatarEquipmentScrollItem& cell) const {
    if (index < 0 || index >= std::ssize(targetMainEffectAvatarEquipmentCoefficientList)) return;
    const Coefficient& entry = targetMainEffectAvatarEquipmentCoefficientList[index];
    const AvatarEquipmentMB* equipment = GetMasterOf<AvatarEquipmentMB>().Get(entry.avatarEquipmentId);
    if (equipment) {
      cell.SetName(equipment->name());
      cell.iconItem().SetIconImage(IconItemType::AvatarEquipment, equipment->id);
      cell.SetHeaderIcon(equipment->type);
      cell.SetBrandImage(equipment->brandId);
      cell.SetGrade(equipment->grade);
    }
    cell.ShowPossessStatusPanel(false);
    cell.SetBonusValueText(Format("+{0:F1}%", entry.coefficientFloat));
    if (type == Type::Equipment) {
      cell.SetBonusTitleText(Text("[OSHAMAS_EQUIPMENT_BONUS]"));
      cell.SetTargetTitleText(Text("[OSHAMAS_EQUIPMENT_BONUS_TARGET_SLOT]"));
      // Slot 0 is how the matching marks an item that no outfit wears.
      cell.SetTargetValueText(entry.slotId < 1 ? Magenta(Text("[NOT_APPLICABLE]"))
                                               : Text("[AVATAR_DECK_TAG]") + std::to_string(entry.slotId));
      // Leaves before the possession texts below, which would otherwise overwrite the slot texts
      // in the same labels.
      return;
    }
    cell.SetBonusTitleText(Text("[OSHAMAS_POSSESSION_BONUS]"));
    cell.SetTargetTitleText(Text("[OSHAMAS_POSSESSION_BONUS_NUM]"));
    // The number held comes from the current player data and not from the entry, so it is read
    // again whenever the cell is drawn.
    const int held = ItemUtil::GetPossessionNum(UserData(), ItemType::AvatarEquipment, entry.avatarEquipmentId);
    cell.SetTargetValueText(held < 1 ? Magenta(Text("[DO_NOT_POSSESS]")) : Format("{0}", held));
  }

  Type type{};
  // The rows now on show. The cell indices point into this list, so it is replaced only together
  // with a redraw.
  std::vector<Coefficient> targetMainEffectAvatarEquipmentCoefficientList;
  std::vector<BannerPair> sortedGachaBannerIdToGachaBoxIdList;
  int64_t targetGachaBoxId = 0;

  Label _titleText{this, "titleText"};
  Label _possessionBonusCautionText{this, "possessionBonusCautionText"};
  Label _targetGachaText{this, "targetGachaText"};
  RecyclingList<OshamasAvatarEquipmentScrollItem> _infiniteScroll{this, "infiniteScroll"};
  RecyclingList<CollectionEventGachaBannerScrollItem> _gachaBoxListInfiniteScroll{this, "gachaBoxListInfiniteScroll"};
  Label _possessionTotalBonusText{this, "possessionTotalBonusText"};
  Label _equipmentTotalBonusText{this, "equipmentTotalBonusText"};
  // Index 0 belongs to slot 1, here and in the tags below.
  std::vector<Label> _equipmentBonusSlotText = All<Label>(this, "equipmentBonusSlotText");
  std::vector<Label> _equipmentBonusSlotTag = All<Label>(this, "equipmentBonusSlotTag");
  Button _closeButton{this, "closeButton"};
  Widget _possessionBonusMainPanel{this, "possessionBonusMainPanel"};
  Widget _equipmentBonusMainPanel{this, "equipmentBonusMainPanel"};
};

}  // namespace

Observable<OshamasBonusDetailDialogResponse> OshamasBonusDetailDialogFactory::Create(
    OshamasBonusDetailDialogRequest request) {
  return ShowDialog<OshamasBonusDetailDialogUIScript>(std::move(request));
}

}  // namespace velmora
