// The last question before the player's outfits are entered in a vote event, or entered anew: the event's banner,
// the outfits with the bonus that each earns by what it wears, the boxes whose items give that bonus, and the
// condition of the entry.

#include "features/oshamas/oshamas_entry_dialog.h"

#include <set>

#include "avatar/avatar_thumbnail_manager.h"
#include "avatar/ui/avatar_panel_scroll_item.h"
#include "base/format.h"
#include "base/string_util.h"
#include "features/collection_event/collection_event_gacha_banner_scroll_item.h"
#include "features/fashion_contest/oshamas_prefs.h"
#include "features/oshamas/equipped_effects.h"
#include "features/oshamas/oshamas_bonus_detail_dialog.h"
#include "features/oshamas/oshamas_dialog_script.h"
#include "features/shop/orb_use_confirm_dialog.h"
#include "master/constants/event.h"
#include "master/constants/shop.h"
#include "server/context/locale/addressable_asset_util.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

namespace {

namespace Stored = LocalPrefsUtil::Oshamas;
using BannerPair = std::pair<int64_t, int64_t>;

// The map gives the banners by ascending id, and the stable sort keeps that order within a box:
// banners 5, 7 and 9 in boxes 20, 10 and 20 come out as 7, 5, 9.
std::vector<BannerPair> SortedByBox(const std::map<int64_t, int64_t>& bannerToBox) {
  std::vector<BannerPair> pairs(bannerToBox.begin(), bannerToBox.end());
  std::ranges::stable_sort(pairs, {}, &BannerPair::second);
  return pairs;
}

class OshamasEntryDialogUIScript
    : public OshamasDialogBaseDialogUIScript<OshamasEntryDialogRequest, OshamasEntryDialogResponse> {
  using Base = OshamasDialogBaseDialogUIScript<OshamasEntryDialogRequest, OshamasEntryDialogResponse>;

 public:
  static constexpr auto kTemplate = "oshamas_entry_dialog";

  // Base::Init comes first because it finds the event and the period that SetText reads. The
  // coefficients must be there before RefreshPanel, whose cells take their bonus from them.
  void Init() override {
    Base::Init();
    userAvatarList = param().userAvatarList;
    coefficientList = OshamasUtil::GetEquippedEffectAvatarEquipmentCoefficientList(userAvatarList);
    OnTap(_okButton, [this] { return Confirm(); });
    OnTapOnce(_closeButton, [this] {
      DisposeCache();
      CloseAndAnswer({.result = CommonDialogResultType::No});
    });
    // The handler reads the banner map at the tap, so it gets what RefreshPanel loaded although it
    // is bound earlier.
    OnTap(_equipmentBonusDetailButton, [this] {
      OshamasBonusDetailDialogRequest request{
          .type = OshamasBonusDetailDialogType::Equipment,
          .mainEffectAvatarEquipmentCoefficientList =
              OshamasUtil::GetEquippedEffectAvatarEquipmentCoefficientList(userAvatarList),
          .gachaBannerIdToGachaBoxIdDictionary = equippedEffectGachaBannerIdToGachaBoxIdDictionary};
      request.oshamasId = OshamasId();
      return OshamasBonusDetailDialogFactory::Create(std::move(request)).AsUnit();
    });
    SetBannerImage(OshamasId());
    RefreshPanel();
    SetText();
  }

 protected:
  // Orbs gained or spent while another dialog lay above can change whether the cost is covered, so
  // the gray-out over the OK button is worked out again.
  void OnOrbNumChanged() override { SetText(); }

  // The Entry period is tested first, so a garden that has already entered still reads the text
  // without a cost there. Outside it, a new entry over an old one names the cost and grays the
  // button when orbs fall short: with a cost of 100, 99 orbs gray it and 100 do not.
  void SetText() override {
    Base::SetText();
    const int cost = ConstOshamas::RequiredOrbChangeAvatar();
    if (currentPeriodType == CurrentPeriodType::Entry) {
      _entryText.SetText(Text("[OSHAMAS_ENTRY_TEXT]"));
    } else if (IsReentry()) {
      _entryText.SetText(Text("[OSHAMAS_ENTRY_TEXT_2]", cost));
      _okButtonGrayoutPanel.SetActive(OshamasOrbTotal() < cost);
    } else {
      _entryText.SetText(Text("[OSHAMAS_ENTRY_TEXT_3]"));
    }
    // A set counts an item once however many outfits wear it, and entries without a slot are
    // passed over. Item 7 in slots 1 and 2 and item 9 in slot 0 give 1.
    std::set<int64_t> worn;
    for (const auto& entry : coefficientList) {
      if (entry.slotId > 0) worn.insert(entry.avatarEquipmentId);
    }
    _equippedNumText.SetText(Format("{0}", worn.size()));
  }

 private:
  bool IsReentry() const { return OshamasUtil::IsEntried(OshamasId()); }

  // The path is built from the language folder and the event's id, so for event 12 it ends in
  // Oshamas/12.
  void SetBannerImage(int64_t id) const {
    _bannerImage.SetPicture(AddressableAssetUtil::GetSpriteAddress(
        Format("Image/Banner/{0}/Oshamas/{1}", AddressableAssetUtil::kLanguageFolderName, id)));
  }

  // A change of outfits in the change period costs orbs, which the player confirms.
  Observable<Unit> Confirm() {
    // Both conditions are needed: a first entry, or a change in any other period, goes straight to
    // Yes without the orb question.
    if (IsReentry() && currentPeriodType == CurrentPeriodType::AvatarChangeWithPointSpawn) {
      const int cost = ConstOshamas::RequiredOrbChangeAvatar();
      // Without an event the date in the question stays empty instead of being read through a null
      // pointer.
      const std::string end = oshamas ? StringUtil::GetDateTextUpToMinutes(oshamas->settingEndDate) : std::string();
      const auto answer = co_await OrbUseConfirmDialogFactory::Create(
          {.title = Text("[OSHAMAS_RETRY_ENTRY]"),
           .acceptButtonText = Text("[OSHAMAS_RETRY_ENTRY]"),
           .content = Text("[OSHAMAS_RETRY_ENTRY_DIALOG_CONTENT]", cost, end),
           .requireOrb = cost});
      // Declining sends no answer, so this dialog stays open and the player can still close it or
      // try again.
      if (!answer.isAccepted) co_return {};
    }
    // Yes is only the player's consent. The caller uploads the pictures and sends the entry.
    CloseAndAnswer({.result = CommonDialogResultType::Yes});
    co_return {};
  }

  void RefreshPanel() {
    _avatarInfiniteScroll->Clear();
    _avatarInfiniteScroll.Show(userAvatarList, [this](AvatarPanelScrollItem& cell, const UserAvatarInfo& outfit) {
      OnUpdateAvatarItem(cell, outfit);
    });
    // The map comes from the device's store and not from the request, so the caller must have
    // fetched the banners before it opens this dialog.
    equippedEffectGachaBannerIdToGachaBoxIdDictionary =
        Stored::EquippedEffectGachaBannerIdToGachaBoxIdDictionary().Get();
    sortedEquippedEffectGachaBannerIdToGachaBoxIdList = SortedByBox(equippedEffectGachaBannerIdToGachaBoxIdDictionary);
    _equippedEffectInfiniteScroll->Clear();
    _equippedEffectInfiniteScroll.Show(sortedEquippedEffectGachaBannerIdToGachaBoxIdList,
                                       [](CollectionEventGachaBannerScrollItem& cell, const BannerPair& pair) {
                                         cell.SetImage(pair.first);
                                         cell.ShowGrayoutButton(false, 0);
                                         cell.ShowSelectedMark(false);
                                       });
    // The scroll position is set only when there is a cell to scroll to.
    if (!sortedEquippedEffectGachaBannerIdToGachaBoxIdList.empty())
      _equippedEffectInfiniteScroll->ChangeScrollPositionEdge(false);
  }

  // Runs again whenever the list fills a cell, so it sets every part of the cell it relies on and
  // must bear being called repeatedly for one outfit.
  void OnUpdateAvatarItem(AvatarPanelScrollItem& cell, const UserAvatarInfo& outfit) {
    std::string key = AvatarThumbnailManager::AvatarDeckQueueKey(outfit.userId, outfit.deckNo);
    // The search keeps each key once, however often the outfit is drawn.
    if (std::ranges::find(cacheTypeKeyList, key) == cacheTypeKeyList.end()) cacheTypeKeyList.push_back(key);
    // The remote picture is used only once the outfit's last change is older than the thumbnail's
    // lifetime. With a lifetime of 60 seconds, a change 60 seconds ago still gives false and one
    // 61 seconds ago gives true.
    const bool isUseRemoteCache =
        QenEnv::Now() > outfit.changedTime.AddSeconds(ConstAvatar::ThumbnailImageTTLSeconds());
    cell.SetAvatarPanel(outfit, key, 0, 0, false, isUseRemoteCache);
    cell.SetInfoText("");
    cell.ShowVoteButton(false);
    cell.ShowAvatarTag(true, outfit.deckNo);
    cell.ShowScore(false, 0);
    cell.ShowExtraInfo(true, AvatarPanelExtraInfoType::EquipmentPointBonus,
                       OshamasUtil::SlotBonus(coefficientList, outfit.deckNo));
  }

  // Clearing the list after the disposal makes a second call do nothing.
  void DisposeCache() {
    for (const std::string& key : cacheTypeKeyList) AvatarThumbnailManager::DisposeCache(key);
    cacheTypeKeyList.clear();
  }

  std::vector<std::string> cacheTypeKeyList;
  std::vector<UserAvatarInfo> userAvatarList;
  // Worked out once in Init from the copied outfits; the count of worn items and the bonus on each
  // cell both come from it.
  std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo> coefficientList;
  std::map<int64_t, int64_t> equippedEffectGachaBannerIdToGachaBoxIdDictionary;
  std::vector<BannerPair> sortedEquippedEffectGachaBannerIdToGachaBoxIdList;

  Button _okButton{this, "okButton"};
  Widget _okButtonGrayoutPanel{this, "okButtonGrayoutPanel"};
  Button _closeButton{this, "closeButton"};
  Image _bannerImage{this, "bannerImage"};
  RecyclingList<AvatarPanelScrollItem> _avatarInfiniteScroll{this, "avatarInfiniteScroll"};
  Button _equipmentBonusDetailButton{this, "equipmentBonusDetailButton"};
  RecyclingList<CollectionEventGachaBannerScrollItem> _equippedEffectInfiniteScroll{this,
                                                                                    "equippedEffectInfiniteScroll"};
  Label _equippedNumText{this, "equippedNumText"};
  Label _entryText{this, "entryText"};
};

}  // namespace

Observable<OshamasEntryDialogResponse> OshamasEntryDialogFactory::Create(OshamasEntryDialogRequest request) {
  return ShowDialog<OshamasEntryDialogUIScript>(std::move(request));
}

}  // namespace velmora
