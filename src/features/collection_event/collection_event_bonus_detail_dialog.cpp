/*
 * Shows which pieces of a collection event's equipment raise the player's points, one gacha box at
 * a time, together with the capped total of what is worn. Two free functions do the filtering,
 * ordering and summing; the dialog keeps the id of the selected box and derives both of its lists
 * from it. Opening picks that id first, and a tap on a banner replaces it and rebuilds the
 * equipment rows. The total, the count and the main banner are set once, on opening.
 */
#include "features/collection_event/collection_event_bonus_detail_dialog.h"

#include <algorithm>
#include <limits>

#include "avatar/ui/avatar_equipment_cells.h"
#include "base/format.h"
#include "features/collection_event/collection_event_gacha_banner_scroll_item.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/event.h"
#include "server/context/application_context.h"
#include "services/util/collection_event_state.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

using Coefficient = CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo;

// Ties keep the order of the input because the sort is stable. With worn pieces at 2 and 3 and an
// unworn one at 5, the rows come out as 3, 2, 5. A box id that no entry carries gives an empty
// list.
std::vector<Coefficient> CollectionEventBonusRows(const std::vector<Coefficient>& coefficients, int64_t gachaBoxId) {
  std::vector<Coefficient> rows;
  std::ranges::copy_if(coefficients, std::back_inserter(rows),
                       [gachaBoxId](const Coefficient& entry) { return entry.gachaBoxId == gachaBoxId; });
  std::ranges::stable_sort(rows, [](const Coefficient& a, const Coefficient& b) {
    if (a.isValid != b.isValid) return a.isValid;
    return a.coefficientFloat > b.coefficientFloat;
  });
  return rows;
}

// Entries of every box count here, not only those of one box. Worn pieces at 4.5 and 3 with a cap
// of 5 sum to 7.5 and give 5; an unworn 10 beside them changes nothing.
float CollectionEventTotalBonus(const std::vector<Coefficient>& coefficients, float cap) {
  float total = 0;
  for (const Coefficient& entry : coefficients) {
    if (entry.isValid) total += entry.coefficientFloat;
  }
  // std::clamp needs a lower bound that does not exceed the upper one, so a negative cap is raised
  // to 0 first and then yields 0.
  return std::clamp(total, 0.0f, std::max(cap, 0.0f));
}

namespace {

// A piece of the event's equipment, with what it adds while worn.
class CollectionEventAvatarEquipmentScrollItem : public AvatarEquipmentDetailScrollItem {
 public:
  static constexpr auto kTemplate = "collection_event_avatar_equipment_scroll_item";

  void SetBonusText(std::string_view text) const {
    if (_bonusText) _bonusText.SetText(text);
  }

 private:
  Label _bonusText{this, "bonusText", Presence::Optional};
};

class CollectionEventBonusDetailDialogUIScript
    : public GenericDialogBase<CollectionEventBonusDetailDialogRequest, CollectionEventBonusDetailDialogResponse> {
 public:
  static constexpr auto kTemplate = "collection_event_bonus_detail_dialog";

  void Init() override {
    // A copy taken on opening; the owned marks in the rows are worked out from it for as long as
    // the dialog lives.
    userAvatarEquipmentList = ApplicationContext::UserData().userAvatarEquipmentList;
    const auto& coefficients = param().mainEffectAvatarEquipmentCoefficientList;
    // The box of the first worn entry is preselected, else the first box of the list; with
    // neither, the id stays 0. This has to come before the three calls that end Init, since each
    // of them reads the id.
    const auto worn = std::ranges::find_if(coefficients, &Coefficient::isValid);
    if (worn != coefficients.end())
      targetGachaBoxId = worn->gachaBoxId;
    else if (!param().gachaBoxList.empty())
      targetGachaBoxId = param().gachaBoxList.front().id;
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({}); });
    RefreshPanel();
    RefreshGachaBoxPanel();
    SetMainGachaBoxUI();
  }

 private:
  void RefreshPanel() {
    // Cleared ahead of the check for an empty result, so a box without rows does not leave the
    // previous box's rows on show.
    _infiniteScroll->Clear();
    // Kept in a member because the cell callback looks its row up here by index.
    targetMainEffectAvatarEquipmentCoefficientList =
        CollectionEventBonusRows(param().mainEffectAvatarEquipmentCoefficientList, targetGachaBoxId);
    if (targetMainEffectAvatarEquipmentCoefficientList.empty()) return;
    _infiniteScroll.Show(
        static_cast<int>(targetMainEffectAvatarEquipmentCoefficientList.size()),
        [this](CollectionEventAvatarEquipmentScrollItem& cell, int index) { OnUpdateItem(index, cell); });
    _infiniteScroll->ChangeScrollPositionEdge(true);
  }

  void OnUpdateItem(int index, CollectionEventAvatarEquipmentScrollItem& cell) const {
    if (index < 0 || index >= std::ssize(targetMainEffectAvatarEquipmentCoefficientList)) return;
    const Coefficient& entry = targetMainEffectAvatarEquipmentCoefficientList[index];
    const AvatarEquipmentMB* equipment = GetMasterOf<AvatarEquipmentMB>().Get(entry.avatarEquipmentId);
    if (equipment == nullptr) return;
    cell.SetName(equipment->name());
    cell.iconItem().SetIconImage(IconItemType::AvatarEquipment, equipment->id);
    cell.SetHeaderIcon(equipment->type);
    cell.SetBrandImage(equipment->brandId);
    cell.SetGrade(equipment->grade);
    // Both the id and a positive count are required: an entry whose count is 0 is not owned.
    const bool isOwned = std::ranges::any_of(userAvatarEquipmentList, [&](const UserAvatarEquipmentInfo& owned) {
      return owned.avatarEquipmentId == equipment->id && owned.num > 0;
    });
    cell.SetPossesStatus(isOwned);
    cell.SetBonusText(Format("+{0:F1}%", entry.coefficientFloat));
  }

  void RefreshGachaBoxPanel() {
    _gachaBoxListInfiniteScroll->Clear();
    const auto& boxes = param().gachaBoxList;
    if (boxes.empty()) return;
    _gachaBoxListInfiniteScroll.Show(
        static_cast<int>(boxes.size()),
        [this](CollectionEventGachaBannerScrollItem& cell, int index) { OnUpdateGachaBoxItem(index, cell); });
    // The selected id can come from a worn piece whose box is not in the list; the list is then
    // left where it is.
    const auto selected = std::ranges::find(boxes, targetGachaBoxId, &GachaBoxInfo::id);
    if (selected != boxes.end()) _gachaBoxListInfiniteScroll->FocusIndex(static_cast<int>(selected - boxes.begin()));
  }

  void OnUpdateGachaBoxItem(int index, CollectionEventGachaBannerScrollItem& cell) {
    const auto& boxes = param().gachaBoxList;
    if (index < 0 || index >= std::ssize(boxes)) return;
    const GachaBoxInfo& box = boxes[index];
    cell.SetImage(box.bannerId);
    cell.ShowGrayoutButton(false, 0);
    cell.ShowSelectedMark(box.id == targetGachaBoxId);
    // The id is captured by value, so the action stays with this box. It is stored before the two
    // refreshes because the marks and the rows are both derived from it.
    cell.SetOnClickAction([this, id = box.id] {
      targetGachaBoxId = id;
      _gachaBoxListInfiniteScroll->UpdateCurrentDisplayItems();
      RefreshPanel();
    });
  }

  void SetMainGachaBoxUI() const {
    const CollectionEventMB* event = CollectionEventUtil::GetOpenedCollectionEvent(false);
    const auto& coefficients = param().mainEffectAvatarEquipmentCoefficientList;
    // Opened from the event's home, an event is running; without one there is no cap to keep to.
    const float cap = event ? static_cast<float>(event->mainEffectiveCap) : std::numeric_limits<float>::max();
    _totalBonusText.SetText(Format("{0:F1}%", CollectionEventTotalBonus(coefficients, cap)));
    _numText.SetText(std::to_string(std::ranges::count_if(coefficients, &Coefficient::isValid)));
    const auto& boxes = param().gachaBoxList;
    const auto box = std::ranges::find(boxes, targetGachaBoxId, &GachaBoxInfo::id);
    // The banner is hidden when the chosen id matches no box, as with an empty box list.
    _mainGachaBoxBannerImage.SetActive(box != boxes.end());
    if (box != boxes.end()) _mainGachaBoxBannerImage.SetPicture(GachaSubBannerAddress(box->bannerId));
  }

  std::vector<Coefficient> targetMainEffectAvatarEquipmentCoefficientList;
  std::vector<UserAvatarEquipmentInfo> userAvatarEquipmentList;
  int64_t targetGachaBoxId = 0;

  RecyclingList<CollectionEventAvatarEquipmentScrollItem> _infiniteScroll{this, "infiniteScroll"};
  RecyclingList<CollectionEventGachaBannerScrollItem> _gachaBoxListInfiniteScroll{this, "gachaBoxListInfiniteScroll"};
  Button _closeButton{this, "closeButton"};
  Label _totalBonusText{this, "totalBonusText"};
  Label _numText{this, "numText"};
  Image _mainGachaBoxBannerImage{this, "mainGachaBoxBannerImage"};
};

}  // namespace

Observable<CollectionEventBonusDetailDialogResponse> CollectionEventBonusDetailDialogFactory::Create(
    CollectionEventBonusDetailDialogRequest request) {
  return ShowDialog<CollectionEventBonusDetailDialogUIScript>(std::move(request));
}

}  // namespace velmora
