/*
 * Shows a user's profile card and, when that user is someone else, a second tab with the private
 * questions of the pair. For another user, a coroutine started on opening fetches the partner's
 * details, then both sides' answer records, and builds the list from them. A cell only shows
 * values and reports the end of an edit; the dialog checks the text, sends it, shows any reward,
 * fetches the player's records again and rebuilds the list. Cells are drawn from the garden id,
 * the partner's details and the two record vectors, so these must be set before the list is built.
 */
#include "features/profile/private_question_box_dialog.h"

#include "avatar/garden_player.h"
#include "base/string_util.h"
#include "base/strings.h"
#include "features/account/age_verification_util.h"
#include "features/profile/private_questions.h"
#include "features/profile/profile_card.h"
#include "features/profile/ribbon_box_dialog.h"
#include "master/constants/system.h"
#include "master/enums/display_extends.h"
#include "master/master_record.h"
#include "prefs/develop.h"
#include "rules/item.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/private_question.h"
#include "server/api/endpoints/ribbon.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/util/text_util.h"
#include "services/util/user_gardens.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/reward_notice_dialogs.h"
#include "ui/framework/factory.h"
#include "ui/widgets/text_input.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

constexpr int kEditingLineLimit = 5;
constexpr int kDefaultLineLimit = 0;

std::string Colour(TextColorType color) { return std::string(TextColorTypeExtends::Color(color)); }

// The label and the date go into one text widget, so a line break parts them.
std::string TimeText(DateTime time) { return Text("[UPDATE_TIME]") + "\n" + TextUtil::GetLocalTimelineDate(time); }

// One question, the player's answer in a field and the partner's beside it.
class PrivateQuestionScrollItem : public UIScript {
 public:
  static constexpr auto kTemplate = "private_question_scroll_item";

  // Runs first on each fill of the cell, so the field is read-only and the edit button is on offer
  // whatever the cell held before.
  void Init() {
    _myAnswerInputField.SetInteractable(false);
    _editButton.SetActive(true);
    _myAnswerInputField.Set("lineLimit", kDefaultLineLimit);
  }

  // Shows only the first item of the list, and hides the panel for an empty list even when isOn is
  // true. The id is stored in both cases, because StartEditing passes it back in when it hides the
  // reward.
  void SetRewardItem(bool isOn, int64_t privateQuestionId, const std::vector<ItemMI>& rewardItemList) {
    this->privateQuestionId = privateQuestionId;
    _rewardItemPanel.SetActive(isOn && !rewardItemList.empty());
    if (isOn && !rewardItemList.empty()) _rewardIconItem->SetItem(rewardItemList.front());
  }

  void SetThumbnail(int64_t shareUserId) {
    ShowPairThumbnails(*_myThumbnailIcon, *_shareUserThumbnailIcon, shareUserId);
  }

  void SetMosaic(bool isShow) { _mosaicImage.SetActive(isShow); }
  void SetMyPlaceHolder(bool isOn) {
    _myAnswerInputField.Set("placeholderKey", std::string(isOn ? "[PRIVATE_QUESTION_ANSWER_PLACEHOLDER]" : ""));
  }
  void SetQuestionTitle(std::string_view title) { _questionText.SetText(title); }
  void SetMyAnswer(std::string_view answer, std::string_view timeText) {
    _myAnswerInputField.SetText(answer);
    _myAnswerTimeText.SetText(timeText);
  }
  // Centring is for the two status texts; a real answer comes uncentred and with its time. The
  // status texts pass an empty time, which clears the one that an earlier fill may have left.
  void SetShareAnswer(std::string_view answer, std::string_view hexColour, bool isCentered, std::string_view timeText) {
    _shareAnswerText.SetText(answer);
    _shareAnswerText.SetColor(TextUtil::GetColorFromHex(hexColour));
    _shareAnswerText.Set("centered", isCentered);
    _shareAnswerTimeText.SetText(timeText);
  }

  // Lets the player type; each end of editing hands the text to the action. The check button ends the editing by
  // taking the focus from the field, so a tap on it and the focus leaving the field never answer twice.
  template <class Action>
  void SetOnEndEditAction(Action onEndEdit) {
    _editClick.Bind(_editButton, [this] { StartEditing(); });
    _endEdit.Bind(widget(), _myAnswerInputField.OnEndEdit(), onEndEdit);
    _saveClick.Bind(_saveButton, [this, onEndEdit] {
      if (_myAnswerInputField.GetBool("activeFocus")) {
        _myAnswerInputField.Set("focus", false);
        return Observable<Unit>::Return({});
      }
      // Reached when the field has already lost the focus while the button is still shown.
      // Dropping the focus could not end the editing then, so the text is handed over directly.
      return onEndEdit(_myAnswerInputField.GetText());
    });
  }

  void StartEditing() {
    // The empty list hides the reward panel, and passing the stored id keeps it unchanged.
    SetRewardItem(false, privateQuestionId, {});
    SetMyPlaceHolder(false);
    _myAnswerInputField.Set("lineLimit", kEditingLineLimit);
    _myAnswerInputField.SetInteractable(true);
    _myAnswerInputField.Focus();
    _editButton.SetActive(false);
    _saveButton.SetActive(true);
  }
  // Called by Answer before it looks at the text, so the field is locked while the check and the
  // requests run.
  void EndEditing() {
    _myAnswerInputField.SetInteractable(false);
    _saveButton.SetActive(false);
    _editButton.SetActive(true);
  }
  // Used when the text check refuses an answer. The typed text stays in the field for correction,
  // and StartEditing has already hidden the reward and the placeholder.
  void ResumeEditing() {
    _myAnswerInputField.SetInteractable(true);
    _myAnswerInputField.Focus();
    _editButton.SetActive(false);
    _saveButton.SetActive(true);
  }
  void ResetLineLimit() { _myAnswerInputField.Set("lineLimit", kDefaultLineLimit); }

  int64_t privateQuestionId = 0;

 private:
  Label _questionText{this, "questionText"};
  Widget _rewardItemPanel{this, "rewardItemPanel"};
  Child<IconItem> _rewardIconItem{this, "rewardIconItem"};
  Label _myAnswerTimeText{this, "myAnswerTimeText"};
  Label _shareAnswerTimeText{this, "shareAnswerTimeText"};
  InputField _myAnswerInputField{this, "myAnswerInputField"};
  Label _shareAnswerText{this, "shareAnswerText"};
  Child<ThumbnailIconButton> _myThumbnailIcon{this, "myThumbnailIcon"};
  Child<ThumbnailIconButton> _shareUserThumbnailIcon{this, "shareUserThumbnailIcon"};
  Widget _mosaicImage{this, "mosaicImage"};
  Button _editButton{this, "editButton"};
  Button _saveButton{this, "saveButton"};
  // SetOnEndEditAction binds these again on each fill, with the action for the question that the
  // cell then holds.
  ClickBinding _editClick;
  ClickBinding _saveClick;
  ClickBinding _endEdit;
};

class PrivateQuestionBoxDialogUIScript
    : public GenericDialogBase<PrivateQuestionBoxDialogRequest, PrivateQuestionBoxDialogResponse> {
 public:
  static constexpr auto kTemplate = "private_question_box_dialog";

  void Init() override {
    const PrivateQuestionBoxDialogRequest& request = param();
    // The card gets the request before isAccessMyself() is asked further down, where the answer
    // decides the title, the tabs and whether questions are loaded.
    _card->Init(request);
    _shareUserId = request.shareUserId;
    const auto& detail = ApplicationContext::UserData().userDetail;
    // Read once on opening. A missing userDetail counts as not verified.
    _isAgeVerified = detail && detail->certImageStatusType == CertImageStatusType::DoneOK;

    // The request and the setting must both allow the button, and the tap is bound only in that
    // case.
    const bool showsRibbonButton = request.isShowRibbonBoxButton && ConstSettings::IsEnabledRibbonEditButton() > 0;
    _ribbonBoxButton.SetActive(showsRibbonButton);
    if (showsRibbonButton) OnTap(_ribbonBoxButton, [this] { return OpenRibbonBox(); });

    _titleText.SetText(Text(_card->isAccessMyself() ? "[PROFILE]" : "[USER_INFORMATION]"));
    _tabPanel.SetActive(!_card->isAccessMyself());
    if (_card->isAccessMyself()) {
      ShowPanel(0);
    } else {
      // The numbers are toggle values and also positions in _panelList: a request for
      // PrivateQuestion gives 1, which turns on the toggle whose Value() is 1 and turns off the
      // others.
      const int tab = request.tabType == ProfileDialogTabType::PrivateQuestion ? 1 : 0;
      for (const Toggle& toggle : _tabs) toggle.SetOn(toggle.Value() == tab);
      // ShowPanel is not called directly in this branch but left to this handler.
      // _currentToggleValue starts at -1, so even tab 0 passes the comparison the first time.
      OnTab(_tabs, [this](int value) {
        if (value != _currentToggleValue) ShowPanel(value);
      });
      // Init does not wait for the load: the profile side can be used while the requests run, and
      // the subscription is handed to the dialog's bindings.
      SetPrivateQuestionPanelInfo().Subscribe().AddTo(bindings());
    }
    // The inner braces fill the ProfileDialogResponse base. The flag tells the caller whether
    // ribbons were saved while the dialog was open.
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({{.isChangedRibbon = _isChangedRibbon}}); });
  }

 private:
  void ShowPanel(int value) {
    // Activates the panel at that index and hides the rest; a value outside the list would hide
    // them all. std::cmp_equal compares size_t with int correctly even for a negative value.
    for (size_t index = 0; index < _panelList.size(); ++index) {
      _panelList[index].SetActive(std::cmp_equal(index, value));
    }
    _currentToggleValue = value;
  }

  // Fetches the owned ribbons each time, lets the player choose and saves only on Yes. Any other
  // result returns before the save, so the card and _isChangedRibbon stay as they were.
  Observable<Unit> OpenRibbonBox() {
    const PrivateQuestionBoxDialogRequest& request = param();
    const RibbonGetApiResponse owned = co_await APIConnection::RibbonGet();
    RibbonBoxDialogRequest ribbonRequest;
    ribbonRequest.userGardenId = request.userGardenId;
    ribbonRequest.userAvatar = request.userAvatar;
    ribbonRequest.userProfileList = ApplicationContext::UserData().userProfileList;
    ribbonRequest.emblemLevel = request.emblemLevel;
    ribbonRequest.userTaskList = request.userTaskList;
    ribbonRequest.userAvatarDeckList = request.userAvatarDeckList;
    ribbonRequest.userRibbonList = owned.userRibbonList;
    const RibbonBoxDialogResponse chosen = co_await RibbonBoxDialogFactory::Create(std::move(ribbonRequest));
    if (chosen.result != CommonDialogResultType::Yes) co_return {};
    co_await APIConnection::RibbonSet(chosen.selectedRibbonIdList);
    if (const auto player = GardenManager::GetPlayer()) player->TellAvatarUpdate();
    GardenManager::SetMyThumbnail();
    // Read after RibbonSet, so the card shows the selection held in the user data; the ids just
    // chosen serve only when no detail is loaded.
    const auto& detail = ApplicationContext::UserData().userDetail;
    _card->SetRibbonImage(detail ? detail->selectedRibbonIdList : chosen.selectedRibbonIdList);
    _isChangedRibbon = true;
    co_return {};
  }

  Observable<Unit> SetPrivateQuestionPanelInfo() {
    _myUserPrivateQuestionList.clear();
    _shareUserPrivateQuestionList.clear();
    const auto garden = UserGardens::SharedWith(_shareUserId);
    // 0 stands for no shared garden, and CreatePrivateQuestionScrollItem then lists nothing.
    _targetUserGardenId = garden ? garden->id : 0;
    _isNeededAgeVerification = AgeVerificationUtil::IsNeeded();
    ShowPairThumbnails(*_myThumbnailIcon, *_shareUserThumbnailIcon, _shareUserId);

    const auto partner = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, _shareUserId);
    // Without the partner's details the load stops here, before any question request, and the list
    // is not built.
    if (!partner || !partner->userDetail) co_return {};
    _shareUserDetail = *partner->userDetail;
    _ageVerificationImage.SetActive(_isNeededAgeVerification &&
                                    _shareUserDetail.certImageStatusType == CertImageStatusType::DoneOK);
    const ApiErrorAction onError = param().onErrorAction;
    // The two requests differ in what they ask by. The player's side is asked by garden and then
    // reduced to the player's own records; the partner's side is asked by user id and taken as it
    // comes.
    const auto mine = co_await APIConnection::PrivateQuestionGet(0, _targetUserGardenId, onError);
    _myUserPrivateQuestionList = PrivateQuestions::OwnedBy(mine.userPrivateQuestionList, ApplicationContext::userId());
    const auto theirs = co_await APIConnection::PrivateQuestionGet(_shareUserId, 0, onError);
    _shareUserPrivateQuestionList = theirs.userPrivateQuestionList;
    CreatePrivateQuestionScrollItem();
    // Has to follow the build, since it looks the question up in the list just made.
    FocusScrollItem();
    co_return {};
  }

  void CreatePrivateQuestionScrollItem() {
    _list->Clear();
    // The vector holds pointers to the master questions, so rebuilding it does not move the
    // questions that the cells' actions point to.
    _privateQuestionList = PrivateQuestions::Listed(_myUserPrivateQuestionList, _shareUserPrivateQuestionList);
    // Without a garden there is no purpose to choose the wording by, and OnUpdatePrivateItem would
    // return without filling the cells.
    if (_targetUserGardenId == 0) _privateQuestionList.clear();
    _list.Show(_privateQuestionList, [this](PrivateQuestionScrollItem& cell, const PrivateQuestionMB* question) {
      OnUpdatePrivateItem(cell, *question);
    });
  }

  void OnUpdatePrivateItem(PrivateQuestionScrollItem& cell, const PrivateQuestionMB& question) {
    const auto garden = UserGardens::WithId(_targetUserGardenId);
    if (!garden) return;
    // Of supplies an unanswered, unopened record where none exists, so the code below needs no
    // check for a missing one.
    const UserPrivateQuestionInfo mine = PrivateQuestions::Of(_myUserPrivateQuestionList, question.id);
    const UserPrivateQuestionInfo theirs = PrivateQuestions::Of(_shareUserPrivateQuestionList, question.id);
    const bool isMineAnswered = PrivateQuestions::IsAnswered(mine);

    cell.Init();
    cell.SetQuestionTitle(StringUtil::ReplaceDefinedWord(PrivateQuestions::Wording(question, garden->purposeTypeId),
                                                         _shareUserDetail.name));
    // Reward and placeholder appear only while the player's own answer is missing.
    cell.SetRewardItem(!isMineAnswered, question.id, question.rewardItemList);
    cell.SetMyPlaceHolder(!isMineAnswered);
    cell.SetMyAnswer(isMineAnswered ? mine.answer : "", isMineAnswered ? TimeText(mine.answerTime) : "");
    // The order of the cases matters. An openTime at the epoch shows the not-opened text; a later
    // openTime with answerTime at the epoch shows the waiting text; with both later the answer
    // itself is shown. Only the last can carry the mosaic, and the others switch it off because
    // the cell may have shown it before.
    if (!PrivateQuestions::IsOpened(theirs)) {
      cell.SetShareAnswer(Text("[NOT_OPENED]"), Colour(TextColorType::Magenta), true, "");
      cell.SetMosaic(false);
    } else if (!PrivateQuestions::IsAnswered(theirs)) {
      cell.SetShareAnswer(Text("[ANSWER_WAITING]"), Colour(TextColorType::Black), true, "");
      cell.SetMosaic(false);
    } else {
      cell.SetShareAnswer(theirs.answer, Colour(TextColorType::Black), false, TimeText(theirs.answerTime));
      cell.SetMosaic(IsMosaicShown(*garden));
    }
    cell.SetThumbnail(_shareUserId);
    // The address taken is that of the master question behind the reference, so it stays usable
    // after this call. The answer is copied as it stood at the fill, which lets Answer tell a
    // changed text from an untouched one. The cell is looked up when the edit ends.
    cell.SetOnEndEditAction([this, question = &question, answer = mine.answer](std::string text) {
      return Answer(_list.CellAt(IndexOf(question->id)), question, answer, std::move(text));
    });
  }

  // Each condition lifts the mosaic on its own: the garden's isFurufuru, no need for verification,
  // both users at DoneOK, or the local AgeVerified preference. One verified side is not enough:
  // with verification needed, the partner at DoneOK, the player not, and the other two unset, the
  // result is true.
  bool IsMosaicShown(const UserGardenInfo& garden) const {
    if (garden.isFurufuru || !_isNeededAgeVerification) return false;
    if (_shareUserDetail.certImageStatusType == CertImageStatusType::DoneOK && _isAgeVerified) return false;
    return !LocalPrefsUtil::Develop::AgeVerified.Get();
  }

  // The cell stays bound to the question until the list is built again, which ends this flow.
  Observable<Unit> Answer(std::shared_ptr<PrivateQuestionScrollItem> cell, const PrivateQuestionMB* question,
                          std::string stored, std::string text) {
    if (!cell) co_return {};
    cell->EndEditing();
    // Comes before the blank check, so an empty field over an empty stored answer ends here
    // without an error dialog or a request.
    if (text == stored) co_return {};
    cell->ResetLineLimit();
    if (IsBlank(text)) {
      // The rebuild puts the stored answer back in place of the blank one.
      CreatePrivateQuestionScrollItem();
      co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[ERROR]"), Text("[PLEASE_INPUT_CHARACTER]"));
      co_return {};
    }
    if (!co_await TextUtil::ValidateInpuTextObservable(text, PlayerText::Answer)) {
      cell->ResumeEditing();
      co_return {};
    }
    const ApiErrorAction onError = param().onErrorAction;
    const auto put = co_await APIConnection::PrivateQuestionPut(question->id, text, _targetUserGardenId, onError);
    // Awaited before the new fetch, so the list changes only after the reward dialog has closed.
    co_await RewardPrivateQuestionObservable(put.rewardItemList, *question);
    // The player's records are read back instead of being patched here, so the answer and its time
    // come from the server.
    const auto mine = co_await APIConnection::PrivateQuestionGet(0, _targetUserGardenId, onError);
    _myUserPrivateQuestionList = PrivateQuestions::OwnedBy(mine.userPrivateQuestionList, ApplicationContext::userId());
    CreatePrivateQuestionScrollItem();
    co_return {};
  }

  // An unknown id gives the size of the list, not -1: with three questions listed it returns 3.
  // FocusScrollItem recognises a miss by that.
  int IndexOf(int64_t privateQuestionId) const {
    const auto found = std::ranges::find(_privateQuestionList, privateQuestionId, &PrivateQuestionMB::id);
    return static_cast<int>(found - _privateQuestionList.begin());
  }

  // Both arguments are taken by value because the coroutine is suspended while the dialog is open.
  // An empty reward list shows no dialog.
  Observable<Unit> RewardPrivateQuestionObservable(std::vector<ItemMI> rewardItemList, PrivateQuestionMB question) {
    if (rewardItemList.empty()) co_return {};
    PrivateQuestionReceiveDialogRequest request;
    request.userItemList = ItemUtil::CreateUserItemInfo(rewardItemList);
    request.shareUserId = _shareUserId;
    // True only if the request's task list has the question's taskIdToOpen with a completion time
    // after the epoch; a task that is listed but not completed does not count.
    request.isOpened = std::ranges::any_of(param().userTaskList, [&](const UserTaskInfo& task) {
      return task.taskId == question.taskIdToOpen && task.completeTime > QenEnv::Epoch();
    });
    co_await PrivateQuestionReceiveDialogFactory::Create(std::move(request));
    co_return {};
  }

  void FocusScrollItem() {
    const int64_t focused = param().focusPrivateQuestionId;
    // 0 means that no question was asked for. A question that is not listed is ignored too,
    // leaving the list where it is.
    if (focused == 0 || IndexOf(focused) >= std::ssize(_privateQuestionList)) return;
    _list->FocusIndex(IndexOf(focused));
  }

  Child<ProfileCard> _card{this, "profileCard"};
  Label _titleText{this, "titleText"};
  Widget _tabPanel{this, "tabPanel"};
  std::vector<Toggle> _tabs = All<Toggle>(this, "tab");
  // The order fixes the tab values: 0 is the card and 1 the questions. The first entry names the
  // same widget as _card, here only to show or hide it.
  std::vector<Widget> _panelList{Widget(this, "profileCard"), Widget(this, "questionPanel")};
  RecyclingList<PrivateQuestionScrollItem> _list{this, "privateQuestionList"};
  Button _ribbonBoxButton{this, "ribbonBoxButton"};
  Button _closeButton{this, "closeButton"};
  Child<ThumbnailIconButton> _myThumbnailIcon{this, "myThumbnailIcon"};
  Child<ThumbnailIconButton> _shareUserThumbnailIcon{this, "shareUserThumbnailIcon"};
  Widget _ageVerificationImage{this, "ageVerificationImage"};

  int64_t _shareUserId = 0;
  int64_t _targetUserGardenId = 0;
  // Matches no tab, so the first value reported is always acted on.
  int _currentToggleValue = -1;
  bool _isAgeVerified = false;
  bool _isNeededAgeVerification = false;
  bool _isChangedRibbon = false;
  UserDetailInfo _shareUserDetail;
  std::vector<const PrivateQuestionMB*> _privateQuestionList;
  // Replaced after each answer that is sent, while the partner's records below stay as loaded on
  // opening.
  std::vector<UserPrivateQuestionInfo> _myUserPrivateQuestionList;
  std::vector<UserPrivateQuestionInfo> _shareUserPrivateQuestionList;
};

}  // namespace

Observable<PrivateQuestionBoxDialogResponse> PrivateQuestionBoxDialogFactory::Create(
    PrivateQuestionBoxDialogRequest request) {
  return ShowDialog<PrivateQuestionBoxDialogUIScript>(std::move(request));
}

}  // namespace velmora
