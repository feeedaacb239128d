// The presents exchanged in one shared garden: those the user sent and those the partner sent, each list with its
// own remembered filter and order.

#include "features/present/present_history_box_dialog.h"

#include "base/string_util.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/obje.h"
#include "prefs/sort.h"
#include "server/context/edition.h"
#include "services/util/sort_choices.h"
#include "ui/cells/scroll_item.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

namespace Sort = LocalPrefsUtil::Sort;

// Tab values are compared with this one alone, so any other value is read as the received tab.
constexpr int kSentTabValue = 0;

// A present in the history: its item, grade and the day it went.
class PresentHistoryBoxScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "present_history_box_scroll_item";

  // Fills the first `grade` stars and leaves the rest empty: with five images and a grade of 3,
  // indices 0 to 2 are filled and 3 and 4 are not. A grade below 1 hides all the images, which is
  // how an item without a master row is shown.
  void SetGradeImage(int grade) {
    for (size_t n = 0; n < _gradeImageList.size(); ++n) {
      _gradeImageList[n].SetActive(grade >= 1);
      _gradeImageList[n].SetPicture(static_cast<int>(n) < grade ? "Icon/star" : "Icon/star_empty");
    }
  }

  // The edition decides both the precision and the clock. The Japanese one formats the date as it
  // stands, down to the day; the others pass it through the local conversion first and show it
  // down to the minute.
  void SetPresentDate(DateTime date) {
    _timeText.SetText(AgeVerificationUtil::IsJapaneseVersion()
                          ? StringUtil::GetDateTextUpToDays(date)
                          : StringUtil::GetDateTextUpToMinutes(ForeignVersionUtil::ConvertDateToLocalIfNeeded(date)));
  }

 private:
  std::vector<Image> _gradeImageList = All<Image>(this, "gradeImage");
  Label _timeText{this, "timeText"};
};

// Pairs the two stored settings of one tab, so that reading and writing both go through the same
// pair and one tab's choice does not overwrite the other's.
struct TabKeys {
  const LocalPrefsUtil::IntKey* filterKey;
  const LocalPrefsUtil::FlagKey* ascendingKey;
};

const TabKeys kSentTab{&Sort::SendPresentHistoryBoxFilterByType, &Sort::SendPresentHistoryIsAscendingOrder};
const TabKeys kReceivedTab{&Sort::ReceivePresentHistoryBoxFilterByType, &Sort::ReceivePresentHistoryIsAscendingOrder};

// Only two filters narrow the list. Any other value, including an unknown one read from the
// preferences, lets each item through instead of leaving the list empty.
bool IsShownBy(FilterByType filter, ItemType itemType) {
  switch (filter) {
    case FilterByType::Obje: return itemType == ItemType::Obje;
    case FilterByType::AvatarEquipment: return itemType == ItemType::AvatarEquipment;
    default: return true;
  }
}

// Moves one step along the configured cycle and wraps at its end: in a cycle of A, B, C, A gives B
// and C gives A. A filter that is not in the cycle starts again at the front. The cycle must hold
// at least one entry, as front() needs one.
FilterByType NextFilter(FilterByType filter) {
  const auto& cycle = FilterConfig::presentHistoryBoxFilterList;
  const auto at = std::ranges::find(cycle, filter);
  if (at == cycle.end() || std::next(at) == cycle.end()) return cycle.front();
  return *std::next(at);
}

class PresentHistoryBoxDialogUIScript
    : public GenericDialogBase<PresentHistoryBoxDialogRequest, PresentHistoryBoxDialogResponse> {
 public:
  static constexpr auto kTemplate = "present_history_box_dialog";

  void Init() override {
    // The stored choice has to be loaded before the first RefreshPanel() below, which filters and
    // sorts by these members.
    GetSortInfo();
    OnTapOnce(_closeButton, [this] { CloseAndAnswer(); });
    OnTap(_filterButton, [this] {
      _filter = NextFilter(_filter);
      SetSortInfo();
      RefreshPanel();
    });
    OnToggleChange(_isAscendingOrderToggle, [this](bool isOn) {
      _isAscending = isOn;
      SetSortInfo();
      RefreshPanel();
    });
    OnTab(All<Toggle>(this, "tabToggle"), [this](int value) {
      if (value == _currentToggleValue) return;
      _currentToggleValue = value;
      // keys() follows _currentToggleValue, so the tab must be switched before this reads the new
      // tab's settings, and the list can be rebuilt only after that.
      GetSortInfo();
      RefreshPanel();
    });
    RefreshPanel();
  }

 private:
  const TabKeys& keys() const { return _currentToggleValue == kSentTabValue ? kSentTab : kReceivedTab; }

  void ShowSortInfo() {
    _filterText.SetText(FilterByTypeExtends::Name(_filter));
    _isAscendingOrderToggle.SetOn(_isAscending);
  }

  void GetSortInfo() {
    _filter = static_cast<FilterByType>(keys().filterKey->Get());
    _isAscending = keys().ascendingKey->Get();
    ShowSortInfo();
  }

  // Writes to the tab that is current at the time of the call. It stores both settings even if
  // just one changed, which is harmless because GetSortInfo() loaded the other from the same tab.
  void SetSortInfo() {
    keys().filterKey->Set(static_cast<int32_t>(_filter));
    keys().ascendingKey->Set(_isAscending);
    ShowSortInfo();
  }

  // Rebuilds the list from the current tab's full history each time. The matching entries are
  // copied, so the request keeps its own lists whole and in order, and the next filter can bring
  // back what this one left out.
  void RefreshPanel() {
    const auto& source =
        _currentToggleValue == kSentTabValue ? param().userPresentHistoryList : param().userPresentFromOtherHistoryList;
    std::vector<UserPresentHistoryInfo> shown;
    for (const UserPresentHistoryInfo& entry : source) {
      if (IsShownBy(_filter, entry.itemType)) shown.push_back(entry);
    }
    // Entries with the same time are less than each other in neither direction, so the stable sort
    // keeps them in the request's order whether the list is ascending or descending.
    std::ranges::stable_sort(shown, [this](const UserPresentHistoryInfo& a, const UserPresentHistoryInfo& b) {
      return _isAscending ? a.sentTime < b.sentTime : a.sentTime > b.sentTime;
    });
    _list.Show(shown, [](PresentHistoryBoxScrollItem& cell, const UserPresentHistoryInfo& entry) {
      cell.iconItem().SetItem(ItemMI{.itemType = entry.itemType, .itemId = entry.itemId, .num = 1});
      cell.iconItem().ShowNumText(false);
      // The item type chooses the master table, as an id has meaning only within its own table.
      // Whatever is not avatar equipment is looked up as an Obje. An id without a row gives a
      // blank name and no stars, but the entry still appears with its date.
      if (entry.itemType == ItemType::AvatarEquipment) {
        const AvatarEquipmentMB* row = GetMasterOf<AvatarEquipmentMB>().Get(entry.itemId);
        cell.SetName(row ? row->name() : "");
        cell.SetGradeImage(row ? row->grade : 0);
      } else {
        const ObjeMB* row = GetMasterOf<ObjeMB>().Get(entry.itemId);
        cell.SetName(row ? row->name() : "");
        cell.SetGradeImage(row ? row->initialGrade : 0);
      }
      cell.SetPresentDate(entry.sentTime);
    });
  }

  int _currentToggleValue = kSentTabValue;
  FilterByType _filter{};
  bool _isAscending = false;

  Button _closeButton{this, "closeButton"};
  Button _filterButton{this, "filterButton"};
  Label _filterText{this, "filterText"};
  Toggle _isAscendingOrderToggle{this, "isAscendingOrderToggle"};
  RecyclingList<PresentHistoryBoxScrollItem> _list{this, "list"};
};

}  // namespace

Observable<PresentHistoryBoxDialogResponse> PresentHistoryBoxDialogFactory::Create(
    PresentHistoryBoxDialogRequest request) {
  return ShowDialog<PresentHistoryBoxDialogUIScript>(std::move(request), {.displayingOnDialog = false});
}

}  // namespace velmora
