// The matching screen: the deck of recommended candidates, the condition matches, the search by player id and the
// search by place, with the filter, the boost ticket and a help page.

#include "features/matching/matching_dialog.h"

#include "base/lists.h"
#include "features/account/age_verification_util.h"
#include "features/matching/matching_availability.h"
#include "features/matching/matching_filter_dialog.h"
#include "features/matching/offer_flows.h"
#include "features/matching/search/gps_panel.h"
#include "features/matching/search/id_search_scroll_item.h"
#include "features/matching/swipe_deck.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/constants/matching.h"
#include "master/master_record.h"
#include "prefs/matching.h"
#include "rules/item.h"
#include "server/api/endpoints/pair.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/text.h"
#include "services/core/config_data.h"
#include "services/core/location/gps_manager.h"
#include "ui/cells/scroll_item.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/item_detail_dialog.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"
#include "ui/toast/toast_manager.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
namespace Stored = LocalPrefsUtil::Matching;

// This tag names the dialog to both the tutorial manager and the spot popup controller in Init().
constexpr auto kTag = "MatchingDialog";

// The enabled condition matches, by their order; the one of age certification only where it means something.
std::vector<ConditionMatchMB> ConditionMatchList() {
  std::vector<ConditionMatchMB> rows;
  for (const ConditionMatchMB& row : GetMasterOf<ConditionMatchMB>().GetAll()) {
    // The age certification row drops out exactly when AgeVerificationUtil::IsNeeded() is false;
    // every other enabled row stays.
    if (row.enabled && (AgeVerificationUtil::IsNeeded() || row.type != ConditionMatchType::HasAgeCertification))
      rows.push_back(row);
  }
  // The sort is stable, so rows with equal sortOrder keep the order of the master table.
  std::ranges::stable_sort(rows, {}, &ConditionMatchMB::sortOrder);
  return rows;
}

// Runs the tabs of the matching screen on top of a base class that supplies the deck, its user
// list and the current tab value. Init() wires the buttons and loads the deck; from then on a tab
// change goes through OnTabChanged() to RefreshPanel(), which shows one panel and starts what
// belongs to it. The filter, the boost and a condition match each open a dialog of their own and
// bring their result back into this one. A pair formed in the GPS panel closes the dialog with the
// id of its garden.
class MatchingDialogUIScript : public MatchingSendPairOfferDialogBase {
 public:
  static constexpr auto kTemplate = "matching_dialog";
  // These values are compared both with the value that OnTab() reports and with positions in
  // _panelList, so tabs and panels must stand in the same order in the template.
  static constexpr int CONDITION_MATCH_PANEL_INDEX = 1;
  static constexpr int ID_SEARCH_PANEL_INDEX = 2;
  static constexpr int FURUFURU_PANEL_INDEX = 3;

  void Init() override {
    MatchingSendPairOfferDialogBase::Init();
    // The filter is a copy from the request; OpenFilter() edits and replaces this copy.
    _userMatchingFilter = param().userMatchingFilter;
    _conditionMatchList = ConditionMatchList();
    // ShowPanel() is enough here, because the next line loads the deck itself. The first tab must
    // be shown by hand, since OnTabChanged() ignores a value equal to the current one.
    ShowPanel(_currentToggleValue);
    RefreshUserListObservable().Subscribe();
    // A tap while matching is not possible ends at once in a finished observable, so the filter
    // cannot be opened then, whatever lies over the button.
    OnTap(_filterButton, [this] { return canMatching() ? OpenFilter() : Observable<Unit>::Return(); });
    OnTap(_boostButton, [this] { return OpenBoost(); });
    OnTap(_helpButton, [] {
      return WebViewDialogFactory::CreatePage("[RECOMMENDATION_DETAIL]", ConfigData::Instance().velmoraMatchingHowURL);
    });
    _gpsPanel->Init([this](int64_t userGardenId) { CloseWith(userGardenId); });
    OnTab(_tabList, [this](int value) { OnTabChanged(value); });
    Stored::MatchingDialogDisplayCount.Set(Stored::MatchingDialogDisplayCount.Get() + 1);
    if (MatchingUtil::ShouldShowEmblemPromotion()) {
      // The time is stored when the promotion is opened, not when it is closed.
      Stored::EmblemPromotionDialogLastDisplayTime.Set(QenEnv::Now());
      MatchingUtil::OpenEmblemPromotionDialogObservable().Subscribe();
    }
    TutorialManager::UITriggered::PlayIfNeeded(kTag);
    SpotPopupController::DisplaySpotPopupObservable(kTag).Subscribe();
    WatchReturnFromBackground();
    RefreshGrayoutPanel();
  }

  void Open() override { CloseIfLeftForeignEdition(); }

  // What it told in toasts speaks of this dialog, as "close matching to...".
  void Tell(std::string news) {
    // The toast gets a copy of the text before the next line moves the string away. In the other
    // order the toast would be built from a moved-from string.
    ToastManager::Add({.message = news, .speaksOfOpenWindow = true});
    _toldNews.push_back(std::move(news));
  }

  void Close() override {
    // std::exchange empties _toldNews before the loop runs, so a second Close() finds nothing to
    // withdraw. Toasts are withdrawn by their text, which is why Tell() keeps it.
    for (const std::string& news : std::exchange(_toldNews, {})) ToastManager::Withdraw(news);
  }

 private:
  void OnTabChanged(int value) {
    // A tap on the tab already shown must not go further, or it would fetch the deck again.
    if (value == _currentToggleValue) return;
    _currentToggleValue = value;
    RefreshPanel(value);
    // The MatchingCard group belongs to the deck alone. CreateMatching() already opens the dialog
    // with it, so it has to be set only when the tab changes.
    PropertyManager::SetPropertyGroup(value == SEND_OFFER_PANEL_INDEX() ? PropertyGroupType::MatchingCard
                                                                        : PropertyGroupType::None);
    RefreshGrayoutPanel();
    // Any real change of tab asks for exclusive mode to be off, whichever tab is entered.
    VelmoraGpsManager::SetExclusiveModeObservable(false).Subscribe();
  }

  void ShowPanel(int value) {
    // With value 2, the panel at index 2 is turned on and all others are turned off, so no two
    // panels show together.
    for (size_t index = 0; index < _panelList.size(); ++index)
      _panelList[index].SetActive(static_cast<int>(index) == value);
  }

  // Entering the deck fetches its users anew, and entering the condition matches fills their list
  // from the rows that Init() collected.
  void RefreshPanel(int value) {
    ShowPanel(value);
    if (value == SEND_OFFER_PANEL_INDEX()) {
      RefreshUserListObservable().Subscribe();
    } else if (value == CONDITION_MATCH_PANEL_INDEX) {
      SetConditionMatchPanel();
    } else if (value == ID_SEARCH_PANEL_INDEX) {
      // The exchange returns the old flag and sets it in one step: the first visit sees false and
      // runs Init(), later visits see true and leave the search as it was.
      if (!std::exchange(_isIdSearchReady, true)) _idSearch->Init();
    }
    // This test stands apart from the chain above so that each tab other than the GPS one reaches
    // StopFurufuru(). Joined to the chain, leaving for the deck would keep it running.
    if (value == FURUFURU_PANEL_INDEX) {
      _gpsPanel->ActivateFurufuru();
    } else {
      _gpsPanel->StopFurufuru();
    }
  }

  void SetConditionMatchPanel() {
    _conditionMatchScroll.Show(_conditionMatchList, [this](ScrollItem& cell, const ConditionMatchMB& row) {
      cell.SetName(row.name());
      cell.SetDescription(row.description());
      // The handler holds its own copy of the row, as it runs long after this filling callback has
      // returned.
      cell.SetOnClickAction([this, row] { return OpenConditionMatch(row); });
    });
  }

  // The row is taken by value because the coroutine still needs its parameters after it has been
  // started by a click. Title, content and id describe the condition match; the request's filter
  // stays at its default. Once the opened dialog is done, the deck here is loaded again.
  Observable<Unit> OpenConditionMatch(ConditionMatchMB row) {
    MatchingDialogRequest request;
    request.title = row.name();
    request.content = row.description();
    request.conditionMatchId = row.id;
    co_await MatchingDialogFactory::CreateConditionMatch(std::move(request)).Maybe();
    co_await RefreshUserListObservable();
    co_return {};
  }

  void RefreshGrayoutPanel() override {
    // The filter's gray panel follows the same canMatching() that its tap handler tests, so look
    // and effect agree.
    _filterButtonGrayoutPanel.SetActive(!canMatching());
    _boostButtonGrayoutPanel.SetActive(!canMatching());
    RefreshReactionGrayout();
  }

  void AddOfferLog(const UserDataInfo& profile) override {
    MatchingUtil::AddMatchingJudgeLog(profile, MatchingDialogType::MatchingDialog, JudgeType::Offer, matchingCardNum(),
                                      0);
  }
  void AddIgnoreLog(const UserDataInfo& profile) override {
    MatchingUtil::AddMatchingJudgeLog(profile, MatchingDialogType::MatchingDialog, JudgeType::Ignore, matchingCardNum(),
                                      0);
  }

  Observable<Unit> OpenFilter() {
    // This snapshot is what the answer is compared with, so that pressing OK without a change
    // costs no request.
    const MatchingFilterMI before = _userMatchingFilter.CreateMatchingFilterMI();
    const auto answer =
        co_await MatchingFilterDialogFactory::Create({.userMatchingFilter = _userMatchingFilter,
                                                      .isJapaneseVersion = AgeVerificationUtil::IsJapaneseVersion(),
                                                      .dialogType = MatchingFilterDialogType::PairOfferFilter});
    // Two cases end here: the filter dialog was closed and gives no filter, or it gives one equal
    // to the snapshot.
    if (!answer.userMatchingFilter || answer.userMatchingFilter->CreateMatchingFilterMI().Same(before)) co_return {};
    _userMatchingFilter = *answer.userMatchingFilter;
    // The update has to be answered before PairFind() is sent, because that call is given no
    // filter of its own.
    co_await APIConnection::PairUpdateMatchingFilter(_userMatchingFilter);
    const auto found = co_await APIConnection::PairFind(FIND_COUNT, 0, false, 0);
    // The found users replace the old list instead of joining it, since the old ones were chosen
    // by the former filter. The panel is then rebuilt from the new list.
    _offerUserList = found.userDataProfileList;
    SetSendOfferPanel();
    RefreshGrayoutPanel();
    co_return {};
  }

  Observable<Unit> OpenBoost() {
    ItemDetailConfirmDialogRequest request;
    request.itemType = ItemType::Property;
    request.itemId = static_cast<int64_t>(PropertyType::MatchingBoostTicket);
    request.isRepeatable = true;
    request.isShowLimitTimePanel = true;
    request.limitTime = UserData().userDetail->matchingBoostExpirationTime;
    // The cast comes before the division, so fractions survive: a BoostTime() of 90 gives 1.5,
    // where whole numbers would give 1.
    request.maxValue = static_cast<float>(ConstMatching::BoostTime()) / 60;
    // Subscribing, not awaiting, lets OpenBoost() end while the item dialog is still open. The
    // subscription is kept in the bindings of this dialog, since its handler uses `this`.
    ItemDetailConfirmDialogFactory::Create(std::move(request))
        .Subscribe([this](const ItemDetailConfirmDialogResponse& answer) {
          if (answer.IsYes()) UseBoostTicket(answer.refreshAction).Subscribe();
        })
        .AddTo(bindings());
    co_return {};
  }

  Observable<Unit> UseBoostTicket(std::function<void(DateTime)> refresh) {
    // With a ticket in hand, one is used and the new expiry comes from the server's reply. Without
    // one, the shop opens and no ticket is used here; the expiry shown afterwards is the one in
    // the user data.
    if (ItemUtil::HasProperty(UserData(), PropertyType::MatchingBoostTicket)) {
      const auto used = co_await APIConnection::PairUseMatchingBoostTicket();
      // The function may be empty, and calling an empty std::function throws.
      if (refresh) refresh(used.boostExpirationTime);
      co_return {};
    }
    co_await MatchingUtil::OpenShopDialogObservable(PropertyType::MatchingBoostTicket, false);
    if (refresh) refresh(UserData().userDetail->matchingBoostExpirationTime);
    co_return {};
  }

  UserMatchingFilterInfo _userMatchingFilter;
  std::vector<ConditionMatchMB> _conditionMatchList;
  // Holds the texts of the toasts added by Tell() until Close() withdraws them.
  std::vector<std::string> _toldNews;
  std::vector<Toggle> _tabList = All<Toggle>(this, "tab");
  std::vector<Widget> _panelList = All<Widget>(this, "panel");
  Child<IdSearchScrollItem> _idSearch{this, "idSearchScrollItem"};
  Child<GpsPanel> _gpsPanel{this, "gpsPanel"};
  // Turns true on the first visit to the id search and is never reset, so that panel is set up
  // once per dialog.
  bool _isIdSearchReady = false;
  Button _filterButton{this, "filterButton"};
  Button _boostButton{this, "boostButton"};
  Button _helpButton{this, "helpButton"};
  Widget _filterButtonGrayoutPanel{this, "filterButtonGrayoutPanel"};
  Widget _boostButtonGrayoutPanel{this, "boostButtonGrayoutPanel"};
  RecyclingList<ScrollItem> _conditionMatchScroll{this, "conditionMatchList"};
};

}  // namespace

Observable<MatchingDialogResponse> MatchingDialogFactory::CreateMatching(MatchingDialogRequest request) {
  return ShowDialog<MatchingDialogUIScript>(std::move(request),
                                            DialogOptions{.propertyGroupType = PropertyGroupType::MatchingCard});
}

bool MatchingDialogFactory::TellOfReceivedOffer() {
  if (TutorialManager::isPlayingTutorial()) return false;
  // The cast gives null for a null pointer and for a dialog of another class alike, so anything
  // opened over the matching screen leads to false.
  const auto dialog = std::dynamic_pointer_cast<MatchingDialogUIScript>(UIManager::CurrentDialog());
  if (!dialog) return false;
  dialog->Tell(Text("[LIKE_RECEIVED_IN_MATCHING]"));
  dialog->RefreshUserListObservable().Subscribe();
  return true;
}

}  // namespace velmora
