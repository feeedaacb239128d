/*
 * Holds the views of four settings dialogs and the functions that size their rows. The main one
 * creates a single row for the requested type and, on closing, awaits the update or sync which
 * that type needs before it answers. The avatar and age dialogs make no request here and return
 * the edited settings in their response instead. The animal dialog stores its switches in the
 * local prefs and syncs them on closing. Row heights follow feature switches, so a row and its
 * height must change together.
 */
#include "features/settings/option_settings_dialog.h"

#include "avatar/ui/avatar_widgets.h"
#include "features/account/account_register_scroll_item.h"
#include "features/settings/animal_push_notification_settings_dialog.h"
#include "features/settings/avatar_option_settings_dialog.h"
#include "features/settings/settings_rows.h"
#include "features/settings/status_scroll_item.h"
#include "features/settings/unpublish_age_dialog.h"
#include "master/constants/event.h"
#include "master/constants/matching.h"
#include "master/constants/shop.h"
#include "master/constants/system.h"
#include "prefs/config.h"
#include "server/api/endpoints/settings.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/velmora_logger.h"
#include "services/util/notification_util.h"
#include "ui/framework/factory.h"
#include "ui/widgets/unpublish_age_panel.h"

namespace velmora {
namespace {

// Used only when the System dialog is opened for chat alone.
constexpr float kDialogFrameHeightForChat = 670;
// The two base heights of the status row, 68 apart; GetStatusScrollItemHeight picks one and adds
// the offsets below to it.
constexpr float kStatusHeightWithMessageReadCheck = 2742, kStatusHeightWithoutMessageReadCheck = 2674;
constexpr float kStatusRevivalItemOffset = 68, kStatusOshamasOffset = 204, kStatusRoyalTokenOffset = 136;

// A row takes the height given, which its template is laid out to fill.
template <class Row>
std::shared_ptr<Row> CreateSizedRow(const Widget& list, float height) {
  auto row = UIManager::CreateContent<Row>(list);
  row->widget().Set("rowHeight", static_cast<double>(height));
  return row;
}

// The switch has no default, which lets a compiler warn about a type left out. The empty title is
// for a value outside the enumerators.
const char* TitleOf(OptionSettingsDialogType type) {
  switch (type) {
    case OptionSettingsDialogType::System: return "[SYSTEM_SETTING]";
    case OptionSettingsDialogType::Notification: return "[NOTIFICATION_SETTING]";
    case OptionSettingsDialogType::AccountResister: return "[ACCOUNT_REGISTER]";
    case OptionSettingsDialogType::Status: return "[POSSESSION_MONEY_AND_STATUS]";
    case OptionSettingsDialogType::MatchingSetting: return "[MATCHING_SETTING]";
  }
  return "";
}

class OptionSettingsDialogUIScript
    : public GenericDialogBase<OptionSettingsDialogRequest, OptionSettingsDialogResponse> {
 public:
  static constexpr auto kTemplate = "option_settings_dialog";

  void Init() override {
    // Taken before the row exists, since a change made in the row would otherwise already be part
    // of the value that SaveAndClose compares with.
    _wasVibrationEnabled = LocalPrefsUtil::Config::EnableVibration.Get();
    _titleText.SetText(Text(TitleOf(param().dialogType)));
    CreateRow();
    OnTap(_closeButton, [this] { return SaveAndClose(); });
  }

 private:
  // Holds only for the System type with a list of exactly one entry, Chat. Chat together with
  // another type, or All, gets the full system row.
  bool IsChatOnly() const {
    return param().dialogType == OptionSettingsDialogType::System && param().displayTypeList.size() == 1 &&
           param().displayTypeList.front() == DisplayType::Chat;
  }

  // Exactly one row is created for a type. System, Status and MatchingSetting rows vary in height
  // and get theirs from OptionSettingsLayout; the chat, notification and account rows are created
  // without one.
  void CreateRow() {
    switch (param().dialogType) {
      case OptionSettingsDialogType::System:
        if (IsChatOnly()) {
          widget().Set("frameHeight", kDialogFrameHeightForChat);
          UIManager::CreateContent<ChatSettingScrollItem>(_list)->SetItem();
        } else {
          CreateSizedRow<SystemSettingScrollItem>(_list, OptionSettingsLayout::GetSystemSettingScrollItemHeight())
              ->SetItem();
        }
        break;
      case OptionSettingsDialogType::Notification:
        UIManager::CreateContent<NotificationSettingScrollItem>(_list)->SetItem();
        break;
      case OptionSettingsDialogType::AccountResister:
        // The row closes the dialog itself once an address is registered.
        UIManager::CreateContent<AccountRegisterScrollItem>(_list)->SetItem([this] { Answer({}); });
        break;
      case OptionSettingsDialogType::Status:
        CreateSizedRow<StatusScrollItem>(_list, OptionSettingsLayout::GetStatusScrollItemHeight())->SetItem();
        break;
      case OptionSettingsDialogType::MatchingSetting:
        // The row reports its settings through this callback. Each call replaces the whole copy,
        // and SaveAndClose sends whichever came last.
        CreateSizedRow<MatchingSettingScrollItem>(_list, OptionSettingsLayout::GetMatchingSettingScrollItemHeight())
            ->SetItem([this](const UserOptionSettingsInfo& settings) { _userOptionSettings = settings; });
        break;
    }
  }

  // The update or sync is awaited before CloseAndAnswer, so the dialog does not answer until it
  // has completed. System, Status and AccountResister go straight to the vibration check.
  Observable<Unit> SaveAndClose() {
    switch (param().dialogType) {
      case OptionSettingsDialogType::MatchingSetting:
        co_await APIConnection::OptionSettingsUpdate(_userOptionSettings);
        break;
      case OptionSettingsDialogType::Notification:
        co_await NotificationUtil::SyncUserPushNotificationSettingObservable();
        break;
      default: break;
    }
    const bool isVibrationEnabled = LocalPrefsUtil::Config::EnableVibration.Get();
    // Only a net change is logged: switching off and on again before closing leaves both values
    // equal and adds no entry. The check runs for every dialog type.
    if (isVibrationEnabled != _wasVibrationEnabled) {
      VibrationChangeLog log;
      log.userId = ApplicationContext::userId();
      log.isEnableVibration = isVibrationEnabled;
      VelmoraLogger::AddUserActivityLog(log);
    }
    CloseAndAnswer({});
    co_return {};
  }

  bool _wasVibrationEnabled = false;
  // Written by the matching row's callback and read by SaveAndClose for that type alone.
  UserOptionSettingsInfo _userOptionSettings;
  Label _titleText{this, "titleText"};
  Widget _list{this, "listContent"};
  Button _closeButton{this, "closeButton"};
};

class AvatarOptionSettingsDialogUIScript
    : public GenericDialogBase<AvatarOptionSettingsDialogRequest, AvatarOptionSettingsDialogResponse> {
 public:
  static constexpr auto kTemplate = "avatar_option_settings_dialog";

  void Init() override {
    // Seeded from the request so that closing without an edit answers with the settings as they
    // came.
    _userOptionSettings = param().userOptionSettingsInfo;
    UIManager::CreateContent<AvatarOptionSettingsScrollItem>(_list)->SetApplyFaceParts(
        [this](const UserOptionSettingsInfo& settings) { _userOptionSettings = settings; });
    // The response is built at the tap, not when the handler is bound, so it holds the latest
    // edit.
    OnTap(_closeButton, [this] { CloseAndAnswer({_userOptionSettings}); });
  }

 private:
  UserOptionSettingsInfo _userOptionSettings;
  Widget _list{this, "listContent"};
  Button _closeButton{this, "closeButton"};
};

class AnimalPushNotificationSettingsScrollItem : public SettingsRowBase {
 public:
  static constexpr auto kTemplate = "animal_push_notification_settings_scroll_item";

  // A row that is shown again drops the bindings of before, so that one switch stores once.
  void SetItem() {
    bindings().Clear();
    // The switches are tied to local prefs, which is why this row needs no callback to the dialog.
    BindFlag("highRarityAppearedToggle", LocalPrefsUtil::Config::AnimalHighRarityAppearedNotice);
    BindFlag("unknownAppearedToggle", LocalPrefsUtil::Config::AnimalUnknownAppearedNotice);
  }
};

class AnimalPushNotificationSettingsDialogUIScript
    : public GenericDialogBase<AnimalPushNotificationSettingsDialogRequest,
                               AnimalPushNotificationSettingsDialogResponse> {
 public:
  static constexpr auto kTemplate = "animal_push_notification_settings_dialog";

  void Init() override {
    UIManager::CreateContent<AnimalPushNotificationSettingsScrollItem>(_list)->SetItem();
    OnTapOnce(_closeButton, [this] { return SyncAndClose(); });
  }

 private:
  // The sync is awaited before the answer. The response is empty because the choices are already
  // in the prefs and the caller has nothing to take over.
  Observable<Unit> SyncAndClose() {
    co_await NotificationUtil::SyncUserPushNotificationSettingObservable();
    CloseAndAnswer({});
    co_return {};
  }

  Widget _list{this, "listContent"};
  Button _closeButton{this, "closeButton"};
};

class UnpublishAgeDialogUIScript : public GenericDialogBase<UnpublishAgeDialogRequest, UnpublishAgeDialogResponse> {
 public:
  static constexpr auto kTemplate = "unpublish_age_dialog";

  // The panel works on the settings it was given and is asked for them again when OK is tapped, so
  // the dialog keeps no copy of its own.
  void Init() override {
    _panel->Init(param().userOptionSettings);
    OnTap(_okButton, [this] { CloseAndAnswer({_panel->userOptionSettings()}); });
  }

 private:
  Child<UnpublishAgePanel> _panel{this, "unpublishAgePanel"};
  Button _okButton{this, "okButton"};
};

}  // namespace

// Two independent conditions give four heights. The fertilizer confirmation picks the base, and a
// hidden vibration panel then takes its offset off whichever base was picked. With both shown the
// default height is returned unchanged.
float OptionSettingsLayout::GetSystemSettingScrollItemHeight() {
  const float height = SystemSettingScrollItem::IsFertilizerConfirmationShown()
                           ? SYSTEM_SETTING_SCROLL_ITEM_HEIGHT_FOR_DEFAULT
                           : SYSTEM_SETTING_SCROLL_ITEM_HEIGHT_FOR_WITHOUT_MACH_FERTILIZER;
  return SystemSettingScrollItem::IsVibrationPanelShown()
             ? height
             : height - SYSTEM_SETTING_SCROLL_ITEM_OFFSET_FOR_WITHOUT_VIBRATION_SETTINGS;
}

// A switch counts as on from 1 upwards. With all of them off the height is 2674; with the read
// check, the revival item and the royal token on it is 2742 + 68 + 136 = 2946, and with everything
// on it is 3150. An entry added to the status row under a switch needs its own offset here.
float OptionSettingsLayout::GetStatusScrollItemHeight() {
  float height = ConstMatching::IsEnabledMessageReadCheck() >= 1 ? kStatusHeightWithMessageReadCheck
                                                                 : kStatusHeightWithoutMessageReadCheck;
  if (ConstSettings::IsEnabledGachaRevivalItem() >= 1) height += kStatusRevivalItemOffset;
  if (ConstOshamas::IsEnabled() >= 1) height += kStatusOshamasOffset;
  if (ConstRoyalToken::IsEnabled() >= 1) height += kStatusRoyalTokenOffset;
  return height;
}

// The edition alone decides between the two heights; the request's display types play no part.
float OptionSettingsLayout::GetMatchingSettingScrollItemHeight() {
  return AgeVerificationUtil::IsJapaneseVersion() ? MATCHING_SETTING_SCROLL_ITEM_SMALL_HEIGHT
                                                  : MATCHING_SETTING_SCROLL_ITEM_BIG_HEIGHT;
}

// The request is moved into the dialog, which reads its type and display types again on closing,
// so they have to stay there for as long as it is open.
Observable<OptionSettingsDialogResponse> OptionSettingsDialogFactory::Create(OptionSettingsDialogRequest request) {
  return ShowDialog<OptionSettingsDialogUIScript>(std::move(request), {.propertyGroupType = PropertyGroupType::None});
}

Observable<AvatarOptionSettingsDialogResponse> AvatarOptionSettingsDialogFactory::Create(
    AvatarOptionSettingsDialogRequest request) {
  return ShowDialog<AvatarOptionSettingsDialogUIScript>(std::move(request));
}

Observable<AnimalPushNotificationSettingsDialogResponse> AnimalPushNotificationSettingsDialogFactory::Create(
    AnimalPushNotificationSettingsDialogRequest request) {
  return ShowDialog<AnimalPushNotificationSettingsDialogUIScript>(std::move(request));
}

Observable<UnpublishAgeDialogResponse> UnpublishAgeDialogFactory::Create(UnpublishAgeDialogRequest request) {
  return ShowDialog<UnpublishAgeDialogUIScript>(std::move(request));
}

}  // namespace velmora
