/*
 * Draws stored settings into toggles and sliders and passes the player's changes on. Toggle groups
 * go through BindValues, which turns on the matching toggle before it listens; sliders likewise
 * get their range and value before they are subscribed. Device choices are written to preference
 * keys, while the matching row edits the session's user data and hands it to a callback.
 */
#include "features/settings/settings_rows.h"

#include "features/account/age_verification_util.h"
#include "features/chat/chat_layout.h"
#include "master/constants/system.h"
#include "master/enums/garden_extends.h"
#include "prefs/config.h"
#include "server/context/application_context.h"
#include "services/core/sound/sound_manager.h"
#include "services/util/current_player.h"

namespace velmora {

namespace Config = LocalPrefsUtil::Config;

namespace {

// Creates default settings when the session has none, so callers can edit in place. The reference
// points into the session's data, so fetch it anew for each change rather than keeping it.
UserOptionSettingsInfo& LiveOptionSettings() {
  std::optional<UserOptionSettingsInfo>& settings = ApplicationContext::UserData().userOptionSettings;
  if (!settings) settings.emplace();
  return *settings;
}

}  // namespace

// A stored true selects the toggle of value 1 and false that of value 0; on the way back any
// nonzero value stores true. The key is captured by copy because the handler outlives this call.
void SettingsRowBase::BindFlag(std::string_view group, const LocalPrefsUtil::FlagKey& key) {
  BindValues(group, key.Get() ? 1 : 0, [key](int value) { key.Set(value != 0); });
}

void SettingsRowBase::BindValues(std::string_view group, int current, std::function<void(int)> store) {
  const std::vector<Toggle> toggles = All<Toggle>(this, group);
  for (const Toggle& toggle : toggles) {
    // Done before OnTab, so the group already shows the stored value when listening starts. A
    // value that no toggle carries turns none on.
    if (toggle.Value() == current) toggle.SetOn(true);
  }
  OnTab(toggles, std::move(store));
}

void NotificationSettingScrollItem::SetItem() {
  // Clears the row's bindings first, so that drawing it again doesn't leave old handlers beside
  // the new ones.
  Dispose();
  BindFlag("farmHarvestNotificationToggle", Config::FarmHarvestNotice);
  BindFlag("minePickNotificationToggle", Config::MinePickNotice);
  BindFlag("pairOfferNotificationToggle", Config::PairOfferNotice);
  BindFlag("timelineSendNotificationToggle", Config::TimelineSendNotice);
  BindFlag("presentSendNotificationToggle", Config::PresentSendNotice);
  BindFlag("midnightNotificationToggle", Config::MidnightNotice);
}

void NotificationSettingScrollItem::Dispose() { bindings().Clear(); }

void ChatSettingScrollItem::SetItem() {
  const std::vector<Toggle> toggles = All<Toggle>(this, "fontSizeToggle");
  const std::vector<Label> texts = All<Label>(this, "fontSizeText");
  // Toggles and texts are paired by index, and extras in the longer list are skipped. The size
  // comes from the toggle's value, not from its index.
  for (size_t i = 0; i < toggles.size() && i < texts.size(); ++i)
    texts[i].SetFontSize(ChatUtil::GetMessageFontSize(toggles[i].Value()));
  BindChoice("fontSizeToggle", Config::ChatFontSizeSettingValue);
}

bool SystemSettingScrollItem::IsFertilizerConfirmationShown() {
  return ConditionUtil::ValidateUserCondition(ConstSettings::ActiveConfirmedMachFertilizerUseDialogConditionId());
}

bool SystemSettingScrollItem::IsVibrationPanelShown() {
  return ConditionUtil::ValidateUserCondition(ConstSettings::ShowVibrationPanelConditionId());
}

void SystemSettingScrollItem::SetItem() {
  const bool isShowVibrationPanel = IsVibrationPanelShown();
  SetGraphicPanel();
  SetSoundPanel();
  SetVibrationPanel(isShowVibrationPanel);
  _chatPanel->SetItem();
}

void SystemSettingScrollItem::SetGraphicPanel() {
  BindChoice("skipAnimationToggle", Config::SkipAnimation);
  BindFlag("skipRewardDialogToggle", Config::SkipRewardDialogSetting);
  BindFlag("skipQuestionnaireToggle", Config::SkipQuestionnaire);
  const bool isShowFertilizer = IsFertilizerConfirmationShown();
  _confirmedMachFertilizerUsePanel.SetActive(isShowFertilizer);
  if (isShowFertilizer) {
    _confirmedMachFertilizerUseSlider.SetRange(0, static_cast<float>(ConfirmedMachFertilizerUseType::Never));
    _confirmedMachFertilizerUseSlider.SetValue(static_cast<float>(Config::ConfirmedMachFertilizerUseValue.Get()));
    _confirmedMachFertilizerUseSlider.OnValue()
        .Subscribe([this](float value) {
          // The fraction is cut off, so 1.9 is stored as 1. The description is written from the
          // same value, which keeps it in step with the stored choice.
          const auto type = static_cast<ConfirmedMachFertilizerUseType>(static_cast<int>(value));
          Config::ConfirmedMachFertilizerUseValue.Set(type);
          _confirmedMachFertilizerUseContentText.SetText(ConfirmedMachFertilizerUseTypeExtends::Description(type));
        })
        .AddTo(bindings());
  }
  BindFlag("skipHarvestConfirmDialogToggle", Config::SkipHarvestConfirmDialog);
}

// Both ranges are set before the values, so the stored volumes are placed on the 0 to 1 scale.
// Changes go straight to SoundManager.
void SystemSettingScrollItem::SetSoundPanel() {
  _bgmSlider.SetRange(0, 1);
  _seSlider.SetRange(0, 1);
  _bgmSlider.SetValue(Config::BgmVolume.Get());
  _seSlider.SetValue(Config::SeVolume.Get());
  _bgmSlider.OnValue().Subscribe(&SoundManager::SetBgmVolume).AddTo(bindings());
  _seSlider.OnValue().Subscribe(&SoundManager::SetSeVolume).AddTo(bindings());
}

void SystemSettingScrollItem::SetVibrationPanel(bool isShow) {
  _vibrationSettingPanel.SetActive(isShow);
  // A hidden panel's toggles stay unbound, so they can't alter the stored flag.
  if (isShow) BindFlag("enableVibrationToggle", Config::EnableVibration);
}

void MatchingSettingScrollItem::SetItem(std::function<void(const UserOptionSettingsInfo&)> action) {
  const UserOptionSettingsInfo& settings = LiveOptionSettings();
  const auto bind = [&](std::string_view group, bool UserOptionSettingsInfo::* option) {
    // The callback and the option are captured by copy, and the settings are looked up again at
    // each change, because the handler outlives this call. Value 1 sets the option and any other
    // clears it; the callback receives the whole record, with the other options as they stand.
    BindValues(group, settings.*option ? 1 : 0, [action, option](int value) {
      UserOptionSettingsInfo& live = LiveOptionSettings();
      live.*option = value == 1;
      action(live);
    });
  };
  bind("unpublishAgeModeToggle", &UserOptionSettingsInfo::enableAgeUnpublishingMode);
  bind("unpublishDistanceModeToggle", &UserOptionSettingsInfo::enableDistanceUnpublishingMode);
  bind("domesticModeToggle", &UserOptionSettingsInfo::enableDomesticMode);
  const bool isForeign = !AgeVerificationUtil::IsJapaneseVersion();
  _unpublishDistanceModePanel.SetActive(isForeign);
  _domesticModePanel.SetActive(isForeign);
}

}  // namespace velmora
