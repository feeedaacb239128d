#include "features/chat/chat_window.h"

#include "base/enum.h"
#include "features/chat/chat_composer.h"
#include "features/chat/chat_gifts.h"
#include "features/chat/chat_layout.h"
#include "features/chat/chat_menu.h"
#include "features/chat/chat_offers.h"
#include "features/chat/chat_pages.h"
#include "features/chat/chat_partner.h"
#include "features/chat/chat_read_check.h"
#include "features/chat/chat_rows.h"
#include "features/chat/chat_timeline.h"
#include "features/chat/chat_withdrawal.h"
#include "features/chat/open_chat.h"
#include "features/feature_hooks.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/constants/matching.h"
#include "prefs/badge.h"
#include "prefs/chat.h"
#include "scene/garden_manager.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/overlays.h"

namespace velmora {
namespace {

using ChatTimeline::RowKind;

// The template of each kind of row. A kind without one does not build.
ViewType CellTemplateOf(RowKind kind) {
  switch (kind) {
    case RowKind::Left: return kViewTypeOf<ChatLeftScrollItem>;
    case RowKind::Center: return kViewTypeOf<ChatCenterScrollItem>;
    case RowKind::Right: return kViewTypeOf<ChatRightScrollItem>;
    case RowKind::LeftStamp: return kViewTypeOf<ChatLeftStampScrollItem>;
    case RowKind::RightStamp: return kViewTypeOf<ChatRightStampScrollItem>;
    case RowKind::Present: return kViewTypeOf<ChatPresentReceiveScrollItem>;
  }
  throw std::invalid_argument("No such kind of chat row");
}

}  // namespace

// Binds the chat's view together: the list of lines, the line to write in, the panels below it and the menu. What
// each of them does is in its own part.
class ChatUIScript : public WindowPooledScrollBase<ChatUIRequest, ChatUIResponse, ChatCellData>, public OpenChat {
 public:
  static constexpr auto kTemplate = "chat_window";

  void Init() override {
    WindowPooledScrollBase::Init();
    // The kinds count up from 0, so that a row's kind is its place in this list.
    _cellViewTemplateList.clear();
    for (const RowKind kind : EnumValues<RowKind>()) _cellViewTemplateList.push_back(CellTemplateOf(kind));
    const ChatUIRequest& request = param();
    _partner.Open(request);
    _offers.Open();

    InitInputPanelState();
    InputField& input = _composer.input();
    input.SetText(LocalPrefsUtil::Chat::EnteringText(_partner.garden().id).Get());
    // Kept as it is typed, so that an app ended in the background keeps it too.
    input.OnChange()
        .Subscribe([gardenId = _partner.garden().id](const std::string& text) {
          if (gardenId > 0) LocalPrefsUtil::Chat::EnteringText(gardenId).Set(text);
        })
        .AddTo(*this);

    if (_partner.IsAgePromptDue() && !request.isOpenWithdrawDialog && !TutorialManager::isPlayingTutorial()) {
      // A prompt that ends with the pair counted as verified shows the partner's lines as they are.
      _composer.ShowAgeVerificationStatus(ChatPartner::UserDetail().certImageStatusType)
          .Subscribe([this, wasChecked = _partner.IsPairAgeChecked()] {
            if (_partner.IsPairAgeChecked() != wasChecked) RefreshScroll(true, 0, true);
          })
          .AddTo(*this);
    }

    GardenManager::ShowOffPanels(false);
    // The line to write in lies where the footer would be.
    GardenManager::ShowOffFooter();
    _titleText.SetText(request.shareUserName);
    BindButtons();
    _offers.RefreshPanel();
    // Listed now, though drawn only by the stamp button: the category the strip opens on is settled with the list,
    // and a chat left without a look at the stamps stores that one.
    _composer.ListStampCategories();

    if (request.isOpenWithdrawDialog) ShowWithdrawDialog(WithdrawType::WithdrawConfirm);
    if (request.isOpenShadowBanWithdrawDialog) ShowWithdrawDialog(WithdrawType::ShadowBan);
    if (request.isOpenChatRestrictionWithdrawDialog) ShowWithdrawDialog(WithdrawType::ChatRestriction);

    // The pull hook waits for a drag, and an empty list has nothing to drag: the first page comes now.
    Refresh();
  }

  void OnDestroy() override {
    GardenManager::ShowOnFooter();
    LocalPrefsUtil::Badge::ChatMessageLastSeenTime(_partner.userId()).Set(QenEnv::Now());
    LocalPrefsUtil::Chat::ChatMenuIsExpanded.Set(_isExpandedMenu);
    LocalPrefsUtil::Chat::SelectedStampCategoryId.Set(_composer.stampCategoryId());
    const int64_t gardenId = _partner.garden().id;
    if (gardenId > 0) LocalPrefsUtil::Chat::EnteringText(gardenId).Set(_composer.input().GetText());
  }

  // What the chat's flows reach.

  int64_t PartnerId() const override { return _partner.userId(); }
  int64_t GardenId() const override { return _partner.garden().id; }

  void AddTimeline(std::vector<UserTimelineInfo> entries, bool isAddBottom) override {
    const std::vector<UserTimelineInfo> added = _pages.Add(std::move(entries));
    if (added.empty()) return;
    const int focusIndex = isAddBottom ? std::ssize(_pages.entries()) - 1 : std::ssize(added) - 1;
    RefreshScroll(false, focusIndex, isAddBottom);
  }

  void UpdateReadFlagByMQ(bool isReceivedChat) override {
    if (_partner.IsShareReadCheckRunning() && isReceivedChat) _readCheck.ReportRead().Subscribe();
    if (_partner.IsOwnReadCheckRunning()) {
      _pages.MarkAllRead();
      RefreshScroll(true, 0, true);
    }
  }

  void ReloadOffers() override { _offers.Reload().Subscribe().AddTo(*this); }

  void Rename(std::string name) override {
    _titleText.SetText(name);
    _partner.Rename(std::move(name));
  }

  void ShowWithdrawDialog(WithdrawType type) override { _withdrawal.Show(type); }

 protected:
  void Refresh() override { LoadPage().Subscribe(); }

  float GetCellViewSize(int dataIndex) override {
    if (dataIndex < 0 || dataIndex >= std::ssize(_cellDataList)) return 0;
    const ChatCellData& cell = _cellDataList[dataIndex];
    const float base = WindowPooledScrollBase::GetCellViewSize(dataIndex);
    return ChatRows::GetCellHeight(base, static_cast<RowKind>(cell.typeIndex), cell.text);
  }

  Widget GetCellView(int dataIndex) override {
    const Widget view = WindowPooledScrollBase::GetCellView(dataIndex);
    const ChatCellData& cell = _cellDataList.at(dataIndex);
    if (const auto row = view.Get<ChatScrollItem>()) FillRow(*row, cell);
    return view;
  }

 private:
  // The list.

  // Lines whose notices are worded with the partner's name first.
  Observable<Unit> AddWorded(std::vector<UserTimelineInfo> entries) {
    if (entries.empty()) co_return {};
    AddTimeline(co_await _pages.Worded(std::move(entries)), true);
    co_return {};
  }

  Observable<Unit> LoadPage() {
    const ChatPages::Page page = co_await _pages.LoadPage();
    if (!page.isOlder) _composer.ForgetDraftOfLineArrived(page.entries);
    AddTimeline(page.entries, !page.isOlder);
    co_await _readCheck.ReportRead();
    co_return {};
  }

  void ShowPosted(const UserTimelineInfo& entry) {
    _pages.Append(entry);
    RefreshScroll(true, 0, true);
  }

  // Lays the rows out again and fills those in view anew, at the row given (0 for the newest). `isRefreshAll` makes
  // every row anew, as a row takes the chat's font size when it is made.
  void RefreshScroll(bool isRefreshAll, int focusIndex, bool isAddBottom) {
    _cellDataList.clear();
    _partner.ReloadAgeVerification();
    const bool isAgeChecked = _partner.IsPairAgeChecked();
    const int64_t userId = ApplicationContext::userId();
    // A line sent is held at the end; the rows go by the time of each line.
    std::vector<UserTimelineInfo> entries = _pages.entries();
    std::ranges::stable_sort(entries, std::less{}, &UserTimelineInfo::createAt);
    // Each row's words are broken into lines once, for its height and for the row that shows it.
    for (const UserTimelineInfo& entry : entries) {
      const RowKind kind = ChatTimeline::RowKindOf(entry, userId, isAgeChecked);
      _cellDataList.push_back({{.typeIndex = static_cast<int>(kind)}, entry, ChatRows::GetChatText(entry)});
    }
    if (isRefreshAll) _scroller->DiscardCells();
    const int index = focusIndex == 0 ? std::ssize(_cellDataList) - 1 : focusIndex;
    // The newest row at the bottom is where the list ends, which the list is shown at straight away.
    const bool isAtEnd = isAddBottom && index == std::ssize(_cellDataList) - 1;
    if (_cellDataList.empty() || isAtEnd) return _scroller->ReloadData(isAtEnd ? 1 : 0);
    // Elsewhere the rows are filled once the list stands at that row, and not first at the top.
    _scroller->ReloadSizes();
    if (isAddBottom) {
      // The row's bottom at the bottom of the view.
      const float bottom = _scroller->GetScrollPositionForDataIndex(index + 1);
      _scroller->SetScrollPosition(bottom - _scroller->view().Size().y);
    } else {
      _scroller->JumpToDataIndex(index);
    }
  }

  Observable<Unit> OpenProfile(ProfileDialogTabType tab, int64_t focusProfileId = 0, int64_t focusQuestionId = 0) {
    return ChatMenuActions::OpenProfile(_partner, tab, focusProfileId, focusQuestionId);
  }

  void FillPresentRow(ChatPresentReceiveScrollItem& present, const ChatCellData& cell, bool isOwn) {
    const UserTimelineInfo& entry = cell.userTimeline;
    present.SetIconImage(IconItemType::AvatarEquipment, entry.timelineOptionalValue);
    present.SetGradeImage(ItemType::AvatarEquipment, entry.timelineOptionalValue);
    present.SetMessage(cell.text);
    const auto event = static_cast<NotificationNoticeEventType>(entry.timelineValue);
    const bool isTappable = !isOwn && (event == NotificationNoticeEventType::CoaxPresentAvatar ||
                                       event == NotificationNoticeEventType::CoaxWear);
    present.SetButtonInteractable(isTappable);
    present.ShowTapImage(isTappable);
    const CoaxBoxTabType tab =
        event == NotificationNoticeEventType::CoaxWear ? CoaxBoxTabType::Wear : CoaxBoxTabType::Present;
    if (isTappable) present.SetOnClickAction([this, tab] { return _gifts.OpenCoaxBox(tab); });
  }

  void FillNoticeRow(ChatScrollItem& row, const ChatCellData& cell) {
    const UserTimelineInfo& entry = cell.userTimeline;
    row.SetTitleIconImage(entry.timelineValue);
    row.SetMessage(cell.text);
    row.ShowTapImage(true);
    const bool isPrivateQuestion =
        entry.timelineValue == static_cast<int64_t>(NotificationNoticeEventType::PrivateQuestionOpened);
    const int64_t focus = entry.timelineOptionalValue;
    row.SetOnClickAction([this, isPrivateQuestion, focus] {
      return isPrivateQuestion ? OpenProfile(ProfileDialogTabType::PrivateQuestion, 0, focus)
                               : OpenProfile(ProfileDialogTabType::Profile, focus, 0);
    });
  }

  void FillRow(ChatScrollItem& row, const ChatCellData& cell) {
    const UserTimelineInfo& entry = cell.userTimeline;
    const auto kind = static_cast<RowKind>(cell.typeIndex);
    const bool isOwn = entry.fromUserId == ApplicationContext::userId();
    row.ClearOnClickAction();
    row.SetMessageButtonOnHoldAction({});
    if (kind == RowKind::Present) return FillPresentRow(static_cast<ChatPresentReceiveScrollItem&>(row), cell, isOwn);
    if (kind == RowKind::Center) return FillNoticeRow(row, cell);
    const bool isMosaic = !_partner.IsPairAgeChecked() && !ChatTimeline::IsFixedMessage(entry);
    if (kind == RowKind::Left || kind == RowKind::LeftStamp) {
      row.SetThumbnail(_partner.userId(), _partner.userId());
      row.SetMosaic(isMosaic);
      row.SetThumbnailOnClickAction([this] { return OpenProfile(ProfileDialogTabType::Profile); });
    } else {
      row.SetMosaic(false);
    }
    if (entry.timelineType == TimelineType::Stamp) {
      if (kind == RowKind::Left) {
        row.SetMessage(Text("[SENT_STAMP]"));
      } else {
        row.SetStampIconImage(entry.timelineValue);
      }
    } else if (entry.timelineType == TimelineType::Message) {
      row.SetMessage(cell.text);
      if (!isMosaic) {
        row.SetMessageButtonOnHoldAction(
            [message = ChatRows::MessageOf(entry)] { TextUtil::CopyToClipBoard(message, Text("[MESSAGE_COPIED]")); });
      }
    }
    row.SetDate(entry.createAt);
    // Only what the player wrote can have been read by the partner.
    const bool isRead = isOwn && _partner.IsOwnReadCheckRunning() && entry.createAt <= _pages.lastReadTime();
    row.SetOptionText(isRead ? Text("[MESSAGE_READ]") : "");
    row.ShowTapImage(false);
  }

  // The window's own actions.

  Observable<Unit> OpenFontSettings() {
    co_await FeatureHooks().openChatSettings();
    RefreshScroll(true, 0, true);
    co_return {};
  }

  Observable<Unit> ReplayCoupleEffect() {
    const auto answer = co_await CommonDialogFactory::CreateConfirm(
        Text("[REPLAY_COUPLE_EFFECT_CONTENT]", _partner.name()), Text("[REPLAY_COUPLE_EFFECT_TITLE]"));
    if (!answer.IsYes()) co_return {};
    co_await CloseObservable(WindowAnimationType::GardenWindow);
    Answer({.result = ChatUIResultType::ReplayCoupleEffect});
    co_return {};
  }

  Observable<Unit> GoBack() {
    co_await CloseObservable(WindowAnimationType::GardenWindow);
    Answer({.result = ChatUIResultType::None});
    co_return {};
  }

  // The input panels.

  void InitInputPanelState() {
    if (LocalPrefsUtil::Badge::CoaxReceiveButtonBadge(_partner.userId()).Get()) {
      _isExpandedMenu = true;
      // Brings the requests button into view.
      MakeMenu();
      _menuStrip.ScrollTo({0.4f * _menuStrip.ScrollRange().x, 0});
    } else {
      _isExpandedMenu = LocalPrefsUtil::Chat::ChatMenuIsExpanded.Get();
    }
    _currentInputPanelType = _isExpandedMenu ? ChatUtil::InputPanelType::Menu : ChatUtil::InputPanelType::Closed;
    ApplyInputPanel(false);
  }

  void ApplyInputPanel(bool isAnimated) {
    if (_currentInputPanelType == ChatUtil::InputPanelType::Menu) MakeMenu();
    widget().Set("animated", isAnimated);
    widget().Set("listBottomOffset", ChatUtil::GetScrollOffset(_currentInputPanelType));
    widget().Set("panelHeight", ChatUtil::GetPanelHeight(_currentInputPanelType));
    widget().Set("panelType", static_cast<int>(_currentInputPanelType));
    widget().Set("isExpandedMenu", _isExpandedMenu);
  }

  void BindButtons() {
    OnTap(_sendButton, [this] { return _composer.PostMessage(); });
    OnTap(_closeButton, [this] { return GoBack(); });
    OnTap(_menuButton, [this] {
      _isExpandedMenu = !_isExpandedMenu;
      _currentInputPanelType = _isExpandedMenu ? ChatUtil::InputPanelType::Menu : ChatUtil::InputPanelType::Closed;
      ApplyInputPanel(true);
    });
    OnTap(_stampButton, [this] {
      _currentInputPanelType = ChatUtil::InputPanelType::Stamp;
      _composer.ShowStamps();
      ApplyInputPanel(true);
    });
    OnTap(_stampCloseButton, [this] {
      _currentInputPanelType = _isExpandedMenu ? ChatUtil::InputPanelType::Menu : ChatUtil::InputPanelType::Closed;
      ApplyInputPanel(true);
    });
  }

  // The menu.

  void ShowMenuOffers() {
    if (_menu) _menu->ShowOffers(_partner, _offers);
  }

  // Made the first time the menu opens.
  void MakeMenu() {
    if (_menu) return;
    widget().Set("hasMenu", true);
    _menuStrip.ResolveLayout();
    ChatMenu& menu = _menu.emplace(this);
    OnTap(menu.coupleOfferButton, [this] { return _offers.OnClickCoupleOffer(); });
    OnTap(menu.buddyOfferButton, [this] { return _offers.OnClickBuddyOffer(); });
    // The grey-outs answer every tap.
    menu.coupleOfferGrayOut.OnClick()
        .Subscribe([this] { _offers.OnClickCoupleGrayOut().Subscribe(); })
        .AddTo(bindings());
    menu.buddyOfferGrayOut.OnClick().Subscribe([this] { _offers.OnClickBuddyGrayOut().Subscribe(); }).AddTo(bindings());
    const auto coaxLocked = [this] {
      return ShowChatMenuMessage(Text("[COAX_OPEN_TASK_NOT_CLEARED_MESSAGE]", _partner.name()));
    };
    OnTap(menu.coaxSendGrayOut, coaxLocked);
    OnTap(menu.coaxReceiveGrayOut, coaxLocked);
    OnTap(menu.coaxSendButton, [this] { return _gifts.OpenCoaxSend(); });
    OnTap(menu.coaxReceiveButton, [this] { return _gifts.OpenCoaxBox(CoaxBoxTabType::Present); });
    OnTap(menu.presentButton, [this] { return _gifts.OpenPresent(); });
    OnTap(menu.profileButton, [this] { return OpenProfile(ProfileDialogTabType::Profile); });
    OnTap(menu.privateQuestionButton, [this] { return OpenProfile(ProfileDialogTabType::PrivateQuestion); });
    OnTap(menu.fashionButton, [this] { return ChatMenuActions::OpenFashionCheck(_partner); });
    OnTap(menu.reportButton, [] { return ChatMenuActions::OpenReportPage(); });
    OnTap(menu.fontButton, [this] { return OpenFontSettings(); });
    OnTap(menu.replayCoupleEffectButton, [this] { return ReplayCoupleEffect(); });
    const bool isShowingPartnersGarden = ChatMenuActions::IsShowingPartnersGarden(_partner);
    menu.gardenChangeGrayOut.SetActive(isShowingPartnersGarden);
    if (!isShowingPartnersGarden)
      OnTap(menu.gardenChangeButton, [this] { return ChatMenuActions::ChangeGarden(_partner); });
    OnTap(menu.withdrawButton, [this] { ShowWithdrawDialog(WithdrawType::Default); });
    const bool isReadCheckEnabled = ConstMatching::IsEnabledMessageReadCheck() > 0;
    menu.readCheckTicketBase.SetActive(isReadCheckEnabled);
    if (isReadCheckEnabled) OnTap(menu.readCheckTicketButton, [this] { return _readCheck.OnClickTicket(bindings()); });
    menu.coaxReceiveButton.SubscribeShowFunc(std::function<bool()>(
        [partner = _partner.userId()] { return LocalPrefsUtil::Badge::CoaxReceiveButtonBadge(partner).Get(); }));
    menu.coaxReceiveButton.ActivateBadge();
    menu.ShowOffers(_partner, _offers);
    menu.ShowCoax(_partner);
  }

  ChatPartner _partner;
  ChatPages _pages{_partner};
  // Stored lines that came in the answer being taken, to be shown together after it.
  ChatOffers _offers{this, _partner, [this] { ShowMenuOffers(); }};
  ChatComposer _composer{this, _partner, [this](const UserTimelineInfo& entry) { ShowPosted(entry); }};
  ChatReadCheck _readCheck{_partner};
  ChatGifts _gifts{_partner, [this](std::vector<UserTimelineInfo> entries) { return AddWorded(std::move(entries)); },
                   [this] {
                     if (_menu) _menu->coaxReceiveButton.ActivateBadge();
                   }};
  ChatWithdrawal _withdrawal{_partner, [this] { return GoBack(); }};
  bool _isExpandedMenu = false;
  ChatUtil::InputPanelType _currentInputPanelType = ChatUtil::InputPanelType::Closed;

  Label _titleText{this, "titleText"};
  Button _sendButton{this, "sendButton"};
  Button _closeButton{this, "closeButton"};
  Button _menuButton{this, "menuButton"};
  Button _stampButton{this, "stampButton"};
  Button _stampCloseButton{this, "stampCloseButton"};
  ScrollView _menuStrip{this, "menuStrip"};
  // The actions of the menu, which is made when it first opens.
  std::optional<ChatMenu> _menu;
};

Observable<ChatUIResponse> ChatUIFactory::Create(ChatUIRequest request) {
  return ShowWindow<ChatUIScript>(std::move(request),
                                  {.displayingOnDialog = false, .animationType = WindowAnimationType::None});
}

}  // namespace velmora
