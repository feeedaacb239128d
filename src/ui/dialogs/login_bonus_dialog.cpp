/*
 * Announces a daily or a special login bonus with its icons, a text and a banner, directly or as a
 * queued notice. Init picks the kind from whichever optional the request holds, looks up the
 * master row by id and fills the view from it. Push makes the same choice for the priority and the
 * key, and IsStacked builds its key with the same KeyOf, so the two always match.
 */
#include "ui/dialogs/login_bonus_dialog.h"

#include "master/master_record.h"
#include "master/tables/bonus.h"
#include "master/tables/farm.h"
#include "server/context/locale/addressable_asset_util.h"
#include "services/util/text_util.h"
#include "ui/cells/icon_item.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

constexpr auto kClassName = "LoginBonusDialogUIScript";
constexpr int kPlaceholderNum = 10;

std::string FormatReceiveText(const std::string& titleName, const std::vector<ItemMI>& items) {
  // The text is an opening with the bonus name, one piece per item and a closing, so an empty list
  // still gives the opening and closing.
  std::string text = Text("[LOGIN_BONUS_RECEIVE_TEXT_1]", titleName);
  for (const ItemMI& item : items) text += Text("[LOGIN_BONUS_RECEIVE_TEXT_2]", TextUtil::GetItemName(item), item.num);
  return text + Text("[LOGIN_BONUS_RECEIVE_TEXT_3]");
}

// Shows the icon's place only when the list has that entry.
bool ShowEntry(IconItem& icon, const std::vector<ItemMI>& items, int index) {
  // Negative indexes are allowed, which lets callers ask for the day before the first without a
  // check of their own.
  const bool exists = index >= 0 && index < std::ssize(items);
  icon.widget().SetActive(exists);
  if (exists) icon.SetItem(items[index]);
  return exists;
}

class LoginBonusDialogUIScript : public GenericDialogBase<LoginBonusDialogRequest> {
 public:
  static constexpr auto kTemplate = "login_bonus_dialog";

  void Init() override {
    CloseOnTap(_closeButton);
    // Daily wins if both are set. With neither set, value() below throws std::bad_optional_access.
    if (param().dailyLoginBonus) return ShowDaily(*param().dailyLoginBonus);
    ShowSpecial(param().specialLoginBonus.value());
  }

 private:
  void ShowDaily(const DailyLoginBonusInfo& bonus) {
    const DailyLoginBonusMB* row = GetMasterOf<DailyLoginBonusMB>().Get(bonus.dailyLoginBonusId);
    if (!row) return;
    // Only the first reward has an icon, while the text names them all. The previous and next
    // icons are not touched for a daily bonus.
    if (!ShowEntry(*_todayIconItem, row->rewardItemList, 0)) ShowPlaceholder();
    _getText.SetText(FormatReceiveText(row->name(), row->rewardItemList));
    SetBanner(row->bannerImageFileName);
  }

  void ShowSpecial(const SpecialLoginBonusInfo& bonus) {
    const SpecialLoginBonusMB* row = GetMasterOf<SpecialLoginBonusMB>().Get(bonus.specialLoginBonusId);
    if (!row) return;
    const std::vector<ItemMI>& days = row->loginBonusItemList;
    // receivedCount counts from one and the list from zero. A count of 3 makes today index 2, with
    // 1 and 3 as its neighbours. On the first day the previous index is -1 and on the last day the
    // next one equals the size, so ShowEntry hides that icon.
    const int today = bonus.receivedCount - 1;
    ShowEntry(*_previousIconItem, days, today - 1);
    ShowEntry(*_nextIconItem, days, today + 1);
    if (ShowEntry(*_todayIconItem, days, today)) _getText.SetText(FormatReceiveText(row->name(), {days[today]}));
    SetBanner(row->bannerImageFileName);
  }

  void ShowPlaceholder() {
    const FertilizerMB* first = GetMasterOf<FertilizerMB>().Find([](const FertilizerMB&) { return true; });
    if (!first) return;
    // ShowEntry has just hidden this icon for want of a reward, so it has to be switched on again.
    _todayIconItem->widget().SetActive(true);
    _todayIconItem->SetIconImage(IconItemType::Fertilizer, first->id);
    _todayIconItem->SetNum(kPlaceholderNum);
  }

  void SetBanner(const std::string& fileName) {
    _loginBannerImage.SetPicture(
        AddressableAssetUtil::GetSpriteAddress("Image/Banner/[LANGUAGE_FOLDER_NAME]/LoginBonus/" + fileName));
  }

  Image _loginBannerImage{this, "loginBannerImage"};
  Child<IconItem> _previousIconItem{this, "previousIconItem"};
  Child<IconItem> _todayIconItem{this, "todayIconItem"};
  Child<IconItem> _nextIconItem{this, "nextIconItem"};
  Label _getText{this, "getText"};
  Button _closeButton{this, "closeButton"};
};

std::string KeyOf(const DailyLoginBonusInfo& daily) {
  // The suffix keeps a daily and a special bonus apart when they share both id and day. The day
  // makes the same bonus a new notice on another day.
  return NoticeKey(kClassName, daily.dailyLoginBonusId, ToString(daily.receivedDay, "yyyyMMdd")) + "_daily";
}

std::string KeyOf(const SpecialLoginBonusInfo& special) {
  return NoticeKey(kClassName, special.specialLoginBonusId, ToString(special.receivedDay, "yyyyMMdd")) + "_special";
}

}  // namespace

namespace LoginBonusDialogFactory {

Observable<Unit> Create(LoginBonusDialogRequest request) {
  return ShowDialog<LoginBonusDialogUIScript>(std::move(request));
}

Observable<Unit> CreateDailyLoginBonus(const DailyLoginBonusInfo& daily) { return Create({.dailyLoginBonus = daily}); }

Observable<Unit> CreateSpecialLoginBonus(const SpecialLoginBonusInfo& special) {
  return Create({.specialLoginBonus = special});
}

Observable<Unit> Push(LoginBonusDialogRequest request) {
  if (request.dailyLoginBonus) {
    // Create gets a copy, because the request is still read for the key in the same call.
    return StackableDialogManager::Push(Create(request), NoticePriority::DailyLoginBonus,
                                        KeyOf(*request.dailyLoginBonus));
  }
  return StackableDialogManager::Push(Create(request), NoticePriority::SpecialLoginBonus,
                                      KeyOf(request.specialLoginBonus.value()));
}

bool IsStacked(const DailyLoginBonusInfo& daily) { return StackableDialogManager::IsStacked(KeyOf(daily)); }
bool IsStacked(const SpecialLoginBonusInfo& special) { return StackableDialogManager::IsStacked(KeyOf(special)); }

}  // namespace LoginBonusDialogFactory
}  // namespace velmora
