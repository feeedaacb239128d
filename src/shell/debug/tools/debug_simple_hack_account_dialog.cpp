#include "shell/debug/tools/debug_simple_hack_account_dialog.h"

#include <algorithm>
#include <utility>

#include "avatar/avatar_thumbnail_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "base/random.h"
#include "base/scheduler.h"
#include "base/strings.h"
#include "features/couple/buddy_notification_dialog.h"
#include "master/constants/user.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/matching.h"
#include "master/tables/task.h"
#include "platform/device/device_info.h"
#include "platform/device/settings_store.h"
#include "prefs/coax.h"
#include "prefs/develop.h"
#include "prefs/system.h"
#include "prefs/user.h"
#include "records/qen_env.h"
#include "rules/avatar.h"
#include "rules/condition.h"
#include "server/api/endpoints/account.h"
#include "server/api/endpoints/avatar.h"
#include "server/api/endpoints/develop.h"
#include "server/api/endpoints/gacha.h"
#include "server/api/endpoints/garden_point.h"
#include "server/api/endpoints/thumbnail.h"
#include "server/api/endpoints/tutorial.h"
#include "server/api/login.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/locale/language_util.h"
#include "server/context/settings.h"
#include "server/context/velmora_logger.h"
#include "services/core/scenes/scene_loader.h"
#include "services/core/session.h"
#include "services/util/extensions/toggle_extension.h"
#include "shell/debug/tools/debug_list_dialog.h"
#include "shell/debug/tools/hack_account_option.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_input_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/locked_ui.h"
#include "ui/framework/ui_manager.h"
#include "ui/widgets/dropdown.h"
#include "ui/widgets/text_input.h"

namespace velmora {
namespace {

using namespace HackAccount;

constexpr auto kMatchingLog = "[AccountHackMatching] ";
constexpr auto kSkipLog = "[AccountHackSkip] ";
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

std::string StatusName(MatchingStatus status) {
  switch (status) {
    case MatchingStatus::Available: return "CanMatching";
    case MatchingStatus::Underage: return "NoEnoughAge";
    case MatchingStatus::HasCouple: return "IsCouple";
    case MatchingStatus::NoBlankHeartplot: return "NoEnoughHeartplot";
    case MatchingStatus::ExclusiveMode: return "EnabledExclusiveMode";
  }
  return "";
}

std::string TaskKindName(TaskSkipType kind) {
  switch (kind) {
    case TaskSkipType::Garden: return "Garden";
    case TaskSkipType::Love: return "Love";
    case TaskSkipType::Island: return "Island";
    case TaskSkipType::Unknown: break;
  }
  return "Unknown";
}

template <class T>
void Shuffle(std::vector<T>& list) {
  std::vector<std::pair<double, T>> keyed;
  for (T& item : list) keyed.emplace_back(Random::Value(), std::move(item));
  std::ranges::sort(keyed, {}, &std::pair<double, T>::first);
  list.clear();
  for (auto& [key, item] : keyed) list.push_back(std::move(item));
}

class DebugSimpleHackAccountDialogUIScript
    : public GenericDialogBase<DebugSimpleHackAccountDialogRequest, DebugSimpleHackAccountDialogResponse> {
 public:
  static constexpr auto kTemplate = "debug_simple_hack_account_dialog";

  void Init() override {
    _isForcedCreateNewAccount = !UIManager::IsCurrentWindow("GardenUIScript");
    OnTapOnce(_okButton, [this] { return RunAndClose(); });
    OnTapOnce(_closeButton, [this] {
      Log("Close");
      CloseAndAnswer();
    });
    OnTap(_copyClipBoardButton, [this] { return AskPresetNameAndCopy(); });
    InitCreateAccountPanel();
    InitMatchingPanel();
    InitItemPanel();
    InitGiveRandomAvatarOptionPanel();
    InitSkipOptionPanel();
    InitPreset();
    InitOpenGachaBoxListPanel();
  }

 private:
  // --- The option panel ---

  // One of a group: the toggle that turns on clicks and gives its value.
  template <class Action>
  void OnTypedToggles(const std::vector<Toggle>& toggles, int initial, Action action) {
    for (const Toggle& toggle : toggles) {
      toggle.SetOn(toggle.Value() == initial);
      ToggleExtension::OnValueChangedIntentAsObservable(toggle, ToggleType::Multiple)
          .Subscribe([toggle, action](bool) { action(toggle.Value()); })
          .AddTo(bindings());
    }
  }

  void OnText(const InputField& field, std::function<void(const std::string&)> action) {
    field.OnValue().Subscribe(std::move(action)).AddTo(bindings());
  }

  void InitCreateAccountPanel() {
    if (_isForcedCreateNewAccount) {
      for (const Toggle& toggle : _accountTypeToggles) toggle.SetActive(toggle.Value() == 0);
      _accountTypeToggles.front().SetOn(true);
      _createAccountBase.SetActive(true);
      _hackAccountOptionBase.SetActive(false);
    } else {
      OnTypedToggles(_accountTypeToggles, 0, [this](int value) {
        _option.hackAccountType = value;
        _createAccountBase.SetActive(value == static_cast<int>(HackAccountType::New));
        _hackAccountOptionBase.SetActive(value == static_cast<int>(HackAccountType::Select));
      });
    }
    OnTap(_hackAccountListButton, [this] { return ChooseAccount(); });
    _hackAccountIdText.SetText("ID：");
    _hackAccountNameText.SetText("アカウント名：");
    OnTypedToggles(_genderToggles, 1, [this](int value) { _option.gender = value; });
    OnToggle(_isSkipTutorialToggle, [this](bool isOn) { _option.isSkipTutorial = isOn; });
    OnText(_userNameInputText, [this](const std::string& text) { _option.newUserName = text; });
    OnText(_userBirthdayInputText, [this](const std::string& text) { _option.birthday = text; });
  }

  Observable<Unit> ChooseAccount() {
    const int64_t groupId = SoloGardenGroupId();
    const auto ranking =
        co_await APIConnection::GardenPointGetGPWithIslandRanking(groupId, QenEnv::Now(), 1, 50, /*isReal=*/false);
    std::vector<int64_t> ids;
    for (const GPRankingInfo& rank : ranking.gpRankingList) ids.push_back(rank.userId);
    const auto common = co_await APIConnection::UserGetUserDataCommon(ids);
    DebugListDialogRequest request{.title = "ハックするアカウント選択"};
    for (const UserDataInfo& user : common.userDataCommonList) {
      if (!user.userDetail) continue;
      const UserDetailInfo& detail = *user.userDetail;
      request.itemDataSetList.push_back(
          {.title = Format("ID : {0} / 名前 : {1}", detail.userId, detail.name),
           .description =
               Format("性別：{0} / Level : {1} / マッチング可能：{2}", EnumName(detail.gender), detail.level,
                      UserDetailExtends::Age(detail) >= ConstUserDetail::CanMatchingAge() ? "True" : "False"),
           .id = detail.userId});
    }
    const DebugListDialogResponse answer = co_await DebugListDialogFactory::Create(std::move(request));
    if (!answer.selectedDebugListDataSet) co_return {};
    _option.selectedId = answer.selectedDebugListDataSet->id;
    _hackAccountIdText.SetText(Format("ID：{0}", _option.selectedId));
    const auto chosen = co_await APIConnection::UserGetUserDataCommon({_option.selectedId});
    if (chosen.userDataCommonList.empty()) {
      _hackAccountNameText.SetText("");
      LogError("選択したユーザーのデータがnullです");
    } else if (const auto& detail = chosen.userDataCommonList.front().userDetail) {
      _hackAccountNameText.SetText("アカウント名：" + detail->name);
    } else {
      _hackAccountNameText.SetText("");
      LogError("選択したユーザーの詳細情報がnullです");
    }
    co_return {};
  }

  static int64_t SoloGardenGroupId() {
    for (const UserGardenInfo& garden : ApplicationContext::UserData().userGardenList) {
      if (garden.id == ApplicationContext::userGardenId()) return garden.groupId;
    }
    return 0;
  }

  void InitMatchingPanel() {
    OnToggle(_isPairingToggle, [this](bool isOn) {
      _option.isPairing = isOn;
      _pairOptionBase.SetActive(isOn);
      if (!isOn) _skipShareUserTaskidInputText.SetText("");
    });
    OnText(_forceMatchingIdInputText, [this](const std::string& text) { _option.newUserForceMatchingId = text; });
    OnTypedToggles(_pairTypeToggles, 0, [this](int value) { _option.pairTypeOption = value; });
  }

  void InitItemPanel() {
    OnToggle(_isGiveAllItemToggle, [this](bool isOn) { _option.isGiveAllItem = isOn; });
    OnToggle(_isUnlockAllUIToggle, [this](bool isOn) { _option.isUnlockAllUI = isOn; });
  }

  void InitGiveRandomAvatarOptionPanel() {
    OnToggle(_isGiveRandomAvatarToggle, [this](bool isOn) {
      _option.isGiveRandomAvatar = isOn;
      _giveRandomAvatarInputBase.SetActive(isOn);
    });
    _giveRandomAvatarPartsNumberText.SetText(std::to_string(DEFAULT_GIVE_RANDOM_AVATAR_NUMBER));
    OnText(_giveRandomAvatarPartsNumberText,
           [this](const std::string& text) { _option.ValidNumberofGiveRandomAvatarParts(text); });
    OnToggle(_isSetRandomAvatarDeckToggle, [this](bool isOn) { _option.isSetRandomAvatarDeck = isOn; });
  }

  template <class Row>
  void OnIdInput(const InputField& input, const Label& name, bool (SimpleHackAccountOption::*valid)(const std::string&),
                 int64_t SimpleHackAccountOption::* id) {
    OnText(input, [this, name, valid, id](const std::string& text) {
      if ((_option.*valid)(text)) {
        const Row& row = GetMasterOf<Row>().Require(_option.*id);
        // The table's own name column, whatever language the app is read in.
        name.SetText(Format("{0}:{1}", row.id, row.name.Base()));
        name.SetColor(kBlack);
      } else {
        name.SetText("存在しないIDです");
        name.SetColor(kRed);
      }
      if (text.empty()) name.SetText("");
    });
  }

  void InitSkipOptionPanel() {
    OnToggle(_isUseSkipFunctionToggle, [this](bool isOn) {
      _option.isUseSkipFunction = isOn;
      _skipFunctionBase.SetActive(isOn);
    });
    using O = SimpleHackAccountOption;
    OnIdInput<QuestMB>(_skipQuestIdInputText, _skipQuestNameText, &O::ValidSkipQuestId, &O::currentSkipQuestId);
    OnIdInput<TaskMB>(_skipUserTaskIdInputText, _skipUserTaskNameText, &O::ValidSkipUserTaskId,
                      &O::currentSkipUserTaskId);
    OnIdInput<TaskMB>(_skipShareUserTaskidInputText, _skipShareUserTaskNameText, &O::ValidSkipShareUserTaskId,
                      &O::currentSkipShareUserTaskId);
    OnIdInput<TaskMB>(_skipIslandTaskIdInputText, _skipIslandTaskNameText, &O::ValidSkipIslandTaskId,
                      &O::currentSkipIslandTaskId);
  }

  void InitPreset() {
    SimpleHackAccountOption unused;
    unused.presetName = "未使用";
    _presetList = {unused};
    for (SimpleHackAccountOption& preset : Presets()) _presetList.push_back(std::move(preset));
    _presetDropdown->Init(
        std::ssize(_presetList), 0,
        [this](int index) {
          // Choosing the preset already chosen is no change: the edits made since stay.
          if (index == std::exchange(_presetIndex, index)) return;
          ApplyPreset(index);
        },
        [this](int index, bool isOn, DropdownItemBase& item) {
          item.widget().Set("text", _presetList[index].presetName);
          item.widget().Set("tone", isOn ? "leaf" : "cream");
        });
  }

  static std::string IdText(int64_t id) { return id < 1 ? "" : std::to_string(id); }

  void ApplyPreset(int index) {
    if (index <= 0 || index >= std::ssize(_presetList)) {
      _option.presetName.clear();
      return;
    }
    const SimpleHackAccountOption preset = _presetList[index];
    _userBirthdayInputText.SetText(preset.birthday);
    _skipQuestIdInputText.SetText(IdText(preset.currentSkipQuestId));
    _skipUserTaskIdInputText.SetText(IdText(preset.currentSkipUserTaskId));
    _skipShareUserTaskidInputText.SetText(IdText(preset.currentSkipShareUserTaskId));
    _skipIslandTaskIdInputText.SetText(IdText(preset.currentSkipIslandTaskId));
    _giveRandomAvatarPartsNumberText.SetText(std::to_string(preset.numberOfGiveRandomAvatarParts));
    const auto& box = preset.selectedOpenedGachaBoxInfo;
    _gachaBoxIdText.SetText(box ? Format("ID: {0}", box->id) : "ID:");
    _gachaBoxNameText.SetText(box ? Format("名前：{0}_{1}", box->id, box->name) : "名前:");
    for (const Toggle& toggle : _genderToggles) toggle.SetOn(toggle.Value() == preset.gender);
    for (const Toggle& toggle : _pairTypeToggles) toggle.SetOn(toggle.Value() == preset.pairTypeOption);
    _isSkipTutorialToggle.SetOn(preset.isSkipTutorial);
    _isPairingToggle.SetOn(preset.isPairing);
    _isGiveAllItemToggle.SetOn(preset.isGiveAllItem);
    _isUseSkipFunctionToggle.SetOn(preset.isUseSkipFunction);
    _isUnlockAllUIToggle.SetOn(preset.isUnlockAllUI);
    _isGiveRandomAvatarToggle.SetOn(preset.isGiveRandomAvatar);
    _isSetRandomAvatarDeckToggle.SetOn(preset.isSetRandomAvatarDeck);
    // Shown only: the run decides by the account type, and the record keeps its own value.
    _isCreateNewAccountToggle.SetOn(preset.isCreateNewAccount);
    _option.presetName = preset.presetName;
    _option.selectedOpenedGachaBoxInfo = preset.selectedOpenedGachaBoxInfo;
  }

  void InitOpenGachaBoxListPanel() {
    OnTap(_openGachaBoxListButton, [this] { return ChooseGachaBox(); });
  }

  Observable<Unit> ChooseGachaBox() {
    _gachaBoxList = (co_await APIConnection::GachaGetGachaBoxList(/*ignoreUpperVipRank=*/false)).gachaBoxList;
    DebugListDialogRequest request{.title = "ガチャボックスを選択"};
    for (const GachaBoxInfo& box : _gachaBoxList) {
      request.itemDataSetList.push_back({.title = Format("ID : {0}", box.id),
                                         .description = Format("名前：{0}_{1}", box.id, box.name),
                                         .id = box.id});
    }
    const DebugListDialogResponse answer = co_await DebugListDialogFactory::Create(std::move(request));
    if (!answer.selectedDebugListDataSet) co_return {};
    const DebugListDataSet& chosen = *answer.selectedDebugListDataSet;
    const auto box = std::ranges::find(_gachaBoxList, chosen.id, &GachaBoxInfo::id);
    _option.selectedOpenedGachaBoxInfo = box == _gachaBoxList.end() ? std::nullopt : std::optional<GachaBoxInfo>(*box);
    _gachaBoxIdText.SetText(Format("ID:{0}", chosen.id));
    _gachaBoxNameText.SetText(chosen.description.value_or(""));
    co_return {};
  }

  // --- The buttons ---

  Observable<Unit> AskPresetNameAndCopy() {
    CommonInputDialogRequest request;
    request.type = CommonDialogInfo::DialogType::Confirm;
    request.title = "プリセット名入力";
    request.content = "プリセット名を入力してください。";
    request.input = _option.presetName;
    const CommonInputDialogResponse answer = co_await CommonInputDialogFactory::Create(std::move(request));
    if (answer.IsYes()) CopyCurrentSettingsToClipBoard(answer.input);
    co_return {};
  }

  void CopyCurrentSettingsToClipBoard(const std::string& presetName) {
    _option.presetName = presetName;
    TextUtil::CopyToClipBoard(ClipboardText(_option), "現在オプションがクリップボードにコピーされました");
  }

  Observable<Unit> RunAndClose() {
    _titleText.SetText("処理中...");
    bool hasFailed = false;
    try {
      co_await PlayCreateAccountActionObservable();
      _titleText.SetText("かんたんアカウント生成");
      co_await CommonDialogFactory::Create({.type = CommonDialogInfo::DialogType::Information,
                                            .title = "お知らせ",
                                            .content = "アプリを再起動します。"});
      SceneLoader::ChangeScene(SceneType::Title);
    } catch (const std::exception& error) {
      LogError(Format("{0}", error.what()));
      hasFailed = true;
      _failure = error.what();
    }
    if (hasFailed) {
      co_await CommonDialogFactory::CreateWithTitleAndContent("エラー", _failure);
      // The account step may have signed another account in: only a fresh start shows it whole.
      if (_hasChangedAccount) SceneLoader::ChangeScene(SceneType::Title);
    }
    Log("OK");
    CloseAndAnswer();
    co_return {};
  }

  // --- The run ---

  Observable<Unit> PlayCreateAccountActionObservable() {
    _isForcedSkipMatching = false;
    _hasMadePair = false;
    co_await PlayDefaultActionObservable();
    co_await PlayMatchingActionObservable();
    co_await PlayItemActionObservable();
    co_await PlayGiveSelectedAvatarSetObservable();
    const bool gaveRandomParts = co_await PlayGiveRandomAvatarPartsObservable();
    co_await PlaySetRandomAvatarDeckObservable(gaveRandomParts);
    co_await PlayExtraActionObservable();
    co_await PlaySkipActionObservable();
    co_return {};
  }

  Observable<Unit> PlayDefaultActionObservable() {
    const HackAccountType path = ChosenPath(_option, ApplicationContext::userId());
    if (path == HackAccountType::Current) co_return {};
    const std::string uuid = Device::UniqueIdentifier();
    const InAppLanguage language = LanguageUtil::GetTempInAppLanguage();
    // Stored only once an account answers to it, so that a failure keeps the installation as it was.
    const std::vector<uint8_t> clientKey = ApplicationContext::CreateClientKey();
    int64_t userId = 0;
    if (path == HackAccountType::New) {
      userId = (co_await APIConnection::RequestUserCreation(clientKey, uuid)).userId;
    } else {
      const Settings::DebugTools& tools = AppSettings().debugTools;
      const std::string mail = TakeOverMail(_option.selectedId, QenEnv::Now(), tools.takeOverMailDomain);
      co_await APIConnection::DevelopAccountHackMailAndPassword(_option.selectedId, mail, tools.takeOverPassword);
      co_await APIConnection::AccountCheck(mail, tools.takeOverPassword);
      userId = (co_await APIConnection::AccountMigrate(mail, tools.takeOverPassword, clientKey, uuid)).userId;
    }
    _hasChangedAccount = true;
    const int32_t tutorialPlayType = co_await HackAccount::SignIn(userId, clientKey);
    // The tool's accounts have agreed to the terms; the menu's account switch leaves them to the title.
    LocalPrefsUtil::System::TermsOfUseAgreement.Set(1);
    if (path == HackAccountType::Select) {
      const TutorialGetApiResponse tutorial = co_await APIConnection::TutorialGet();
      StoreTutorialProgress(TakenOverTutorialProgress(tutorial.tutorialInfo, tutorialPlayType));
      co_await APIConnection::GetUserInfo({.displayLoadingView = true, .isSkipLoginBonusStackableDialog = false});
      co_await Delay(0.5);
      co_return {};
    }
    if (_option.isSkipTutorial) StoreTutorialProgress(SkippedTutorialProgress());
    if (_option.newUserName.empty()) _option.newUserName = GeneratedUserName(LocalPrefsUtil::User::UserId.Get());
    co_await APIConnection::TutorialRegisterUser(_option.newUserName, static_cast<GenderType>(_option.gender), language,
                                                 0);
    if (const std::optional<DateTime> birthday = BirthdayToRegister(_option.birthday)) {
      co_await APIConnection::TutorialRegisterBirthday(*birthday);
    }
    co_return {};
  }

  Observable<Unit> PlayMatchingActionObservable() {
    if (!_option.isPairing) co_return {};
    const UserDataInfo& data = ApplicationContext::UserData();
    const MatchingStatus status = ConditionUtil::GetMatchingStatus(data);
    if (status != MatchingStatus::Available) {
      Log(Format("{0}ハックしたアカウントがマッチング出来ない状態です。Status：{1}", kMatchingLog, StatusName(status)));
      co_return {};
    }
    int64_t partnerId = 0;
    if (const std::optional<int64_t> forced = ParseLong(_option.newUserForceMatchingId)) {
      partnerId = *forced;
    } else {
      partnerId = co_await FindPartner();
    }
    if (partnerId < 1) {
      _isForcedSkipMatching = true;
      Log(Format("{0}マッチング可能な相手がいないため、スキップします", kMatchingLog));
      co_return {};
    }
    // A refusal that the request's own handler showed ends the request without an answer; the run goes on without
    // the pair, as it does after any failure of this request.
    std::optional<DevelopPairOfferAndAcceptApiResponse> answer;
    try {
      answer = co_await APIConnection::DevelopPairOfferAndAccept(partnerId).Maybe();
    } catch (const std::exception&) {
      answer.reset();
    }
    if (!answer || !answer->userData || answer->userData->userGardenList.empty()) {
      Log(Format("{0}ユーザーデータがnullになりエラーが発生しました。スキップします", kMatchingLog));
      co_return {};
    }
    _hasMadePair = true;
    co_await AfterSuccessMatchingObservable(*answer);
    co_return {};
  }

  Observable<int64_t> FindPartner() {
    std::vector<int64_t> partners;
    for (const UserGardenInfo& garden : ApplicationContext::UserData().userGardenList) {
      partners.push_back(garden.shareUserId);
    }
    int64_t conditionId = 0;
    for (const ConditionMatchMB& row : GetMasterOf<ConditionMatchMB>()) {
      if (row.type == ConditionMatchType::HasBlankGarden) {
        conditionId = row.id;
        break;
      }
    }
    const auto found = co_await APIConnection::DevelopPairFind(10, 0, false, conditionId);
    std::vector<int64_t> candidates;
    for (const UserDataInfo& profile : found.userDataProfileList) {
      if (profile.user) candidates.push_back(profile.user->id);
    }
    Shuffle(candidates);
    for (const int64_t id : candidates) {
      if (id != ApplicationContext::userId() && std::ranges::find(partners, id) == partners.end()) co_return id;
    }
    Log(Format("{0}マッチングできるユーザーがありません。スキップします", kMatchingLog));
    co_return 0;
  }

  Observable<Unit> AfterSuccessMatchingObservable(DevelopPairOfferAndAcceptApiResponse answer) {
    const UserGardenInfo garden = answer.userData->userGardenList.front();
    ApplicationContext::SetAndSaveCurrentUserGardenId(garden.id);
    co_await HackAccount::ShowNewPairGarden(!_isForcedCreateNewAccount);
    if (_option.pairTypeOption == 1) {
      co_await APIConnection::DevelopBuddyOfferAndAccept(garden.id);
      co_await BuddyNotificationDialogFactory::Create(
          {.shareUserId = garden.shareUserId, .buddyNotificationType = BuddyNotificationType::BuddyAccept});
    } else if (_option.pairTypeOption == 2) {
      co_await APIConnection::DevelopCoupleOfferAndAccept(garden.id);
      HackAccount::MarkNewCouple(garden.shareUserId, !_isForcedCreateNewAccount);
      co_await HackAccount::PresentNewCouple(garden);
    }
    co_return {};
  }

  Observable<Unit> PlayItemActionObservable() {
    if (!_option.isGiveAllItem) co_return {};
    using enum ItemType;
    using enum PropertyType;
    co_await APIConnection::DevelopIncreaseItem({Currency, Seed, Fertilizer, Obje, Material, GachaTicket, Stamp},
                                                {Coin, Clover, Rainbow, DropGreenS, MatchingCard, BuildingMaterial,
                                                 BoostTicket, PipiaGreen, ShilverScroll, PetToken, GachaTicketPlus},
                                                {});
    co_return {};
  }

  Observable<Unit> PlayGiveSelectedAvatarSetObservable() {
    if (!_option.selectedOpenedGachaBoxInfo) co_return {};
    const std::vector<ItemMI> parts = SelectedAvatarSetParts(*_option.selectedOpenedGachaBoxInfo);
    if (parts.empty()) co_return {};
    co_await APIConnection::DevelopIncreaseSetecledItemList(parts);
    co_return {};
  }

  Observable<bool> PlayGiveRandomAvatarPartsObservable() {
    if (!_option.isGiveRandomAvatar) co_return false;
    co_await APIConnection::DevelopIncreaseSetecledItemList(RandomAvatarParts(_option.numberOfGiveRandomAvatarParts));
    co_return true;
  }

  Observable<Unit> PlaySetRandomAvatarDeckObservable(bool isGiveRandomAvatar) {
    if (!_option.isSetRandomAvatarDeck) co_return {};
    const std::vector<AvatarEquipmentType> types = GetFashionTabTypeList();
    if (!isGiveRandomAvatar && !IsRandomAvatarDeckAvailable(types, DEFAULT_GIVE_RANDOM_AVATAR_NUMBER)) co_return {};
    for (const int deckNo : {3, 2, 1}) co_await EquipRandomAvatarToAvatarDeckObservable(types, deckNo);
    co_return {};
  }

  Observable<Unit> EquipRandomAvatarToAvatarDeckObservable(std::vector<AvatarEquipmentType> types, int deckNo) {
    const auto& decks = ApplicationContext::UserData().userAvatarDeckList;
    const auto deck = std::ranges::find(decks, deckNo, &UserAvatarDeckInfo::deckNo);
    if (deck == decks.end()) throw std::runtime_error(Format("Deck {0} does not exist", deckNo));
    const std::optional<UserAvatarDeckInfo> filled = GetEquipRandomAvatarDeck(types, *deck);
    if (!filled) {
      Log("[AccountHackEquipRandomAvatar] 所有中アバターが足りなく、ランダムデッキが作成できませんでした。");
      co_return {};
    }
    co_await APIConnection::AvatarUpdate(*filled);
    co_return {};
  }

  Observable<Unit> PlayExtraActionObservable() {
    LocalPrefsUtil::Develop::AgeVerified.Set(true);
    if (_isForcedCreateNewAccount) co_return {};
    if (_option.isUnlockAllUI) {
      UIManager::isUnlockAllUI = true;
      if (auto* parts = dynamic_cast<LockableParts*>(UIManager::CurrentWindow().get())) parts->UnlockAllUI();
      PropertyManager::UnlockAllUI();
    }
    UserDataInfo& data = ApplicationContext::UserData();
    if (!data.userAvatar || !data.userDetail) co_return {};
    UserAvatarInfo& avatar = *data.userAvatar;
    const int64_t contour =
        AvatarUtil::GetDefaultAvatarEquipmentId(AvatarEquipmentType::Countours, data.userDetail->gender);
    const AvatarEquipmentMB& row = GetMasterOf<AvatarEquipmentMB>().Require(contour);
    avatar.countoursId = contour;
    avatar.skinColorListIndex = row.colorList.empty() ? 0 : Random::Range(0, static_cast<int>(row.colorList.size()));
    const UserAvatarInfo sent = avatar;
    co_await APIConnection::AvatarUpdate(sent);
    Hold blocker = UIManager::ShowTapBlocker();
    const ThumbanilCacheContainer picture =
        co_await AvatarThumbnailManager::CreateUserThumbnailTextureObservable(sent, "", 450, 820, "default");
    blocker.Release();
    co_await APIConnection::ThumbnailRegister(ToBase64(picture.png), ThumbnailRegistrationType::DefaultAndAvatarDeck, 0,
                                              0, sent.deckNo);
    LocalPrefsUtil::Coax::RemoveReceivedCoaxUnitList(ApplicationContext::currentUserGardenId(), CoaxType::Wear, 0,
                                                     ItemType::AvatarEquipment,
                                                     AvatarUtil::GetFashionPartsIdList(sent));
    co_return {};
  }

  Observable<Unit> PlaySkipActionObservable() {
    if (!_option.isUseSkipFunction) co_return {};
    if (_option.currentSkipUserTaskId > 0 && FindTaskType(_option.currentSkipUserTaskId) == TaskSkipType::Garden) {
      co_await TaskSkipObservable(_option.currentSkipUserTaskId);
    }
    co_await SkipSharedGardenTasks();
    if (_option.currentSkipIslandTaskId > 0 && FindTaskType(_option.currentSkipIslandTaskId) == TaskSkipType::Island) {
      co_await TaskSkipObservable(_option.currentSkipIslandTaskId);
    }
    co_await SkipQuests();
    co_return {};
  }

  Observable<Unit> SkipSharedGardenTasks() {
    const UserDataInfo& data = ApplicationContext::UserData();
    const MatchingStatus status = ConditionUtil::GetMatchingStatus(data);
    switch (ChooseSharedGardenSkip(_option.isPairing, status == MatchingStatus::Available, _hasMadePair,
                                   _isForcedSkipMatching)) {
      case SharedGardenSkip::CannotMatch:
        Log(Format("{0}新しいマッチングが出来ない状況で、ヴェルモラタスクスキップをスキップします。ステータス：{1}",
                   kSkipLog, StatusName(status)));
        co_return {};
      case SharedGardenSkip::NoPartner:
        Log(Format("{0}新しいマッチングが成立しない状況で、ヴェルモラタスクスキップをスキップします。", kSkipLog));
        co_return {};
      case SharedGardenSkip::Run: break;
    }
    const auto garden =
        std::ranges::find(data.userGardenList, ApplicationContext::currentUserGardenId(), &UserGardenInfo::id);
    if (garden != data.userGardenList.end() && garden->shareUserId > 0 && _option.currentSkipShareUserTaskId > 0 &&
        FindTaskType(_option.currentSkipShareUserTaskId) == TaskSkipType::Love) {
      co_await TaskSkipObservable(_option.currentSkipShareUserTaskId);
    }
    co_return {};
  }

  Observable<Unit> TaskSkipObservable(int64_t targetTaskId) {
    const TaskSkipType kind = FindTaskType(targetTaskId);
    if (kind == TaskSkipType::Unknown) {
      LogWarning(Format("{0}タスクIDが正しくありません。", kSkipLog));
      co_return {};
    }
    const std::vector<UserTaskInfo> tasks = ApplicationContext::UserData().userTaskList;
    const int64_t lastDone = LastCompletedTask(kind, tasks);
    if (lastDone >= targetTaskId) {
      LogWarning(
          Format("{0}既にクリアしたタスクです。タイプ:{1} / 最終クリア：{2}", kSkipLog, TaskKindName(kind), lastDone));
      co_return {};
    }
    if (kind == TaskSkipType::Island) {
      co_await APIConnection::DevelopIncreaseSetecledItemList({{.itemType = ItemType::Property,
                                                                .itemId = static_cast<int64_t>(PropertyType::Moon),
                                                                .num = IslandMoonNeeded(targetTaskId, lastDone)}});
    }
    for (const int64_t id : TaskSkipList(targetTaskId, tasks)) co_await APIConnection::DevelopStageSkip(id);
    co_return {};
  }

  Observable<Unit> SkipQuests() {
    if (_option.currentSkipQuestId < 1) co_return {};
    const QuestMB& base = GetMasterOf<QuestMB>().Require(_option.currentSkipQuestId);
    const int64_t last = LastReceivedQuest(base.category, ApplicationContext::UserData().userQuestList);
    if (last >= base.id) {
      LogWarning(Format("{0}既にクリアしたクエストです。スキップします。最終クリア：{1} / クエストカテゴリー：{2}",
                        kSkipLog, last, EnumName(base.category)));
      co_return {};
    }
    for (const int64_t id : QuestCompletionList(base.id, last)) co_await APIConnection::DevelopQuestForceToComplete(id);
    co_return {};
  }

  Label _titleText{this, "titleText"};
  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
  Button _copyClipBoardButton{this, "copyClipBoardButton"};
  std::vector<Toggle> _accountTypeToggles = All<Toggle>(this, "accountTypeToggle");
  Widget _createAccountBase{this, "createAccountBase"};
  Widget _hackAccountOptionBase{this, "hackAccountOptionBase"};
  Button _hackAccountListButton{this, "hackAccountListButton"};
  Label _hackAccountIdText{this, "hackAccountIdText"};
  Label _hackAccountNameText{this, "hackAccountNameText"};
  std::vector<Toggle> _genderToggles = All<Toggle>(this, "genderToggle");
  Toggle _isCreateNewAccountToggle{this, "isCreateNewAccountToggle"};
  Toggle _isSkipTutorialToggle{this, "isSkipTutorialToggle"};
  InputField _userNameInputText{this, "userNameInputText"};
  InputField _userBirthdayInputText{this, "userBirthdayInputText"};
  Toggle _isPairingToggle{this, "isPairingToggle"};
  Widget _pairOptionBase{this, "pairOptionBase"};
  InputField _forceMatchingIdInputText{this, "forceMatchingIdInputText"};
  std::vector<Toggle> _pairTypeToggles = All<Toggle>(this, "pairTypeToggle");
  Toggle _isGiveAllItemToggle{this, "isGiveAllItemToggle"};
  Toggle _isUnlockAllUIToggle{this, "isUnlockAllUIToggle"};
  Toggle _isGiveRandomAvatarToggle{this, "isGiveRandomAvatarToggle"};
  Widget _giveRandomAvatarInputBase{this, "giveRandomAvatarInputBase"};
  InputField _giveRandomAvatarPartsNumberText{this, "giveRandomAvatarPartsNumberText"};
  Toggle _isSetRandomAvatarDeckToggle{this, "isSetRandomAvatarDeckToggle"};
  Toggle _isUseSkipFunctionToggle{this, "isUseSkipFunctionToggle"};
  Widget _skipFunctionBase{this, "skipFunctionBase"};
  InputField _skipQuestIdInputText{this, "skipQuestIdInputText"};
  Label _skipQuestNameText{this, "skipQuestNameText"};
  InputField _skipUserTaskIdInputText{this, "skipUserTaskIdInputText"};
  Label _skipUserTaskNameText{this, "skipUserTaskNameText"};
  InputField _skipShareUserTaskidInputText{this, "skipShareUserTaskidInputText"};
  Label _skipShareUserTaskNameText{this, "skipShareUserTaskNameText"};
  InputField _skipIslandTaskIdInputText{this, "skipIslandTaskIdInputText"};
  Label _skipIslandTaskNameText{this, "skipIslandTaskNameText"};
  Child<Dropdown> _presetDropdown{this, "presetDropdown"};
  Button _openGachaBoxListButton{this, "openGachaBoxListButton"};
  Label _gachaBoxIdText{this, "gachaBoxIdText"};
  Label _gachaBoxNameText{this, "gachaBoxNameText"};

  SimpleHackAccountOption _option;
  std::vector<SimpleHackAccountOption> _presetList;
  int _presetIndex = 0;
  std::vector<GachaBoxInfo> _gachaBoxList;
  bool _isForcedCreateNewAccount = true;
  bool _isForcedSkipMatching = false;
  bool _hasMadePair = false;
  bool _hasChangedAccount = false;
  std::string _failure;
};

}  // namespace

Observable<DebugSimpleHackAccountDialogResponse> DebugSimpleHackAccountDialogFactory::Create(
    DebugSimpleHackAccountDialogRequest request) {
  return ShowDialog<DebugSimpleHackAccountDialogUIScript>(std::move(request), {.displayingOnDialog = true});
}

}  // namespace velmora
