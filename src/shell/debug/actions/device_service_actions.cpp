// The developer tools of the device's services: warnings, web pages, the ad-tracking prompt, the store review, the
// gallery and the age check, each opened on demand.
#include "base/files.h"
#include "base/log.h"
#include "features/account/warning_dialog.h"
#include "features/advertising/advertising_confirm_dialog.h"
#include "features/age_verification/age_verification_dialog.h"
#include "features/task/app_review_manager.h"
#include "master/tables/system.h"
#include "platform/device/sharing.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/config_data.h"
#include "services/core/resource_manager.h"
#include "shell/debug/actions/action_sets.h"
#include "shell/debug/tools/native_camera_test_dialog.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_long_sentence_dialog.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/screenshot/camera_roll.h"

namespace velmora::DebugActionSets {
namespace {

// The heading and 31 lines, each opening with its own line break, make 32 lines with no break at
// the end. The tags in the heading need a dialog with rich text turned on.
std::string WarningTestText() {
  std::string text = "<size=40><color=red>警告</color></size>";
  for (int line = 0; line < 31; ++line) text += "\nテスト用警告メッセージ";
  return text;
}

EntryList WarningEntries() {
  // Built once, when the entries are made, and shared: the callback captures the pointer, so
  // copying the entry does not copy the text, which stays alive as long as a callback holds it.
  auto text = std::make_shared<const std::string>(WarningTestText());
  return {
      MakeEntry(
          DebugCategory::Dialog, "警告ダイアログ表示テスト",
          [text] { CommonLongSentenceDialogFactory::Create({.content = *text, .isRichText = true}).Subscribe(); }),
      MakeEntry(DebugCategory::Dialog, "警告ダイアログ表示テスト2",
                [] { WarningDialogFactory::Create({}).Subscribe(); }),
  };
}

// Gives an empty string when there is no user, so the offer wall link then ends in "&suid=" with
// nothing after it.
std::string PlayerIdText() {
  const std::optional<UserInfo>& user = ApplicationContext::UserData().user;
  return user ? user->playerId : "";
}

// Both addresses are put together when the entry is run, so they use the configuration and player
// ID of that moment. The offer wall address must already contain a query, since the player ID is
// joined on with "&".
EntryList WebViewEntries() {
  return {
      MakeEntry(DebugCategory::Develop, "WebViewテスト",
                [] {
                  WebViewDialogFactory::Create(
                      {.title = "WebView",
                       .url = ResourceManager::GetWebViewUrl(ConfigData::Instance().velmoraGachaItemURL + "1")})
                      .Subscribe();
                }),
      MakeEntry(
          DebugCategory::Develop, "OfferWallテスト",
          [] { SystemLinks::OpenUrl(ConfigData::Instance().velmoraOfferWallAndroidURL + "&suid=" + PlayerIdText()); }),
  };
}

EntryList AdvertisingEntries() {
  return {MakeEntry(DebugCategory::Dialog, "広告トラッキング確認ダイアログ",
                    [] { AdvertisingConfirmDialogFactory::Create({}).Subscribe(); })};
}

// Fills only the first of the text's forms and leaves the others at their defaults.
LocalizedText BaseText(std::string text) {
  LocalizedText localized;
  localized.forms.front() = std::move(text);
  return localized;
}

// A stand-alone row made in code, so the review flow can be tried without one from the master
// table. It holds the texts of three dialogs: the survey, the review request for the satisfied,
// and the way to the contact form for the rest.
AppReviewMB TestReview() {
  return {
      .enqueteTitle = BaseText("アンケートのお願い"),
      .enqueteBody = BaseText(
          "「ヴェルモラ」を利用していただき\n誠にありがとうございます。\n「ヴェルモラ」は満足に楽しめていますか？"),
      .enqueteDecide = BaseText("満足している"),
      .enqueteCancel = BaseText("不満もある"),
      .reviewRequestTitle = BaseText("レビューのお願い"),
      .reviewRequestBody =
          BaseText("皆様のレビューが、「ヴェルモラ」運営陣の糧となります！\nよろしければ\nレビューをお願いします。"),
      .reviewRequestDecide = BaseText("レビューする"),
      .reviewRequestCancel = BaseText("とじる"),
      .toFormDialogTitle = BaseText("アプリ改善に向けて"),
      .toFormDialogBody = BaseText(
          "よろしければ、不満に思う点を教えていただけますでしょうか？\n今後の運営の参考とさせていただきます。"),
      .toFormDialogDecide = BaseText("問い合わせる"),
      .toFormDialogCancel = BaseText("とじる"),
  };
}

EntryList AppReviewEntries() {
  return {MakeEntry(DebugCategory::Develop, "レビュー誘導テスト",
                    [] { AppReviewManager::OpenEnqueteDialogObservable(TestReview()).Subscribe(); })};
}

// At most 512 on its longer side, as the image test shows it.
std::optional<Bitmap> LoadPicture(const std::string& path) {
  constexpr int kLongerSide = 512;
  const std::optional<std::string> bytes = TryReadFile(path);
  // A file that cannot be read and one that cannot be decoded both end up as an empty optional, so
  // callers have a single failure to handle.
  std::optional<Bitmap> picture = bytes ? Bitmap::Decode(*bytes) : std::nullopt;
  // Sides below 1 are turned away here, which also keeps the divisor below from being zero.
  if (!picture || picture->width() < 1 || picture->height() < 1) return std::nullopt;
  const int longer = std::max(picture->width(), picture->height());
  if (longer > kLongerSide) {
    // Multiplying before dividing matters with integers, as 512 / 4000 alone would be 0. A 4000 by
    // 3000 picture becomes 512 by 384. For 4000 by 5 the short side would round down to 0, so it
    // is held at 1. Smaller pictures are not enlarged.
    picture = picture->Scaled(std::max(1, picture->width() * kLongerSide / longer),
                              std::max(1, picture->height() * kLongerSide / longer));
  }
  return picture;
}

// The flag picks the source: true takes a new photo, false chooses an existing image. Only the
// chosen call is made, and both deliver a file path, with an empty one treated as failure.
Observable<Unit> PickPicture(bool fromCamera) {
  const std::string path = co_await (fromCamera ? CameraRollUtil::TakePicture() : CameraRollUtil::PickImage());
  if (path.empty()) {
    LogError("画像の取得に失敗しました。");
    co_return {};
  }
  Log("画像の取得に成功しました。");
  // A file that is no picture shows nothing.
  if (std::optional<Bitmap> picture = LoadPicture(path)) {
    // The bitmap is moved into the request, not copied, as it is not needed here afterwards.
    co_await NativeCameraTestDialogFactory::Create({.texture = std::move(*picture)});
  }
  co_return {};
}

Observable<Unit> SaveAndShowScreenShot() {
  // If no picture comes back, the flow ends without a dialog.
  if (std::optional<Bitmap> picture = co_await CameraRollUtil::SaveScreenShotObservable()) {
    co_await NativeCameraTestDialogFactory::Create({.texture = std::move(*picture)});
  }
  co_return {};
}

EntryList CameraRollEntries() {
  return {
      MakeEntry(DebugCategory::Develop, "画像取得テスト", [] { PickPicture(false).Subscribe(); }),
      MakeEntry(DebugCategory::Develop, "写真撮影テスト", [] { PickPicture(true).Subscribe(); }),
      MakeEntry(DebugCategory::Develop, "スクショテスト", [] { SaveAndShowScreenShot().Subscribe(); }),
  };
}

void ConfirmBirthday() {
  // Before sign-in there is no birthday to confirm.
  const std::optional<UserDetailInfo>& detail = ApplicationContext::UserData().userDetail;
  // The detail is optional, so it must be tested before the birthday is read; without it an error
  // dialog takes the place of the question.
  if (!detail) {
    CommonDialogFactory::CreateWithTitleAndContent("エラー", "ユーザー情報が取得できません").Subscribe();
    return;
  }
  const DateTime birthday = detail->birthday;
  // The answer is not used: subscribing without a handler only shows the dialog, and neither
  // button changes the birthday here.
  CommonDialogFactory::Create(
      {.type = CommonDialogInfo::DialogType::Confirm,
       .title = Text("[CONFIRM]"),
       .content = Text("[BIRTHDAY_CONFIRM_CORRECT_CONTENT]", birthday.Year(), birthday.Month(), birthday.Day()),
       .yesButtonText = Text("[BIRTHDAY_OK_BUTTON_TEXT]"),
       .noButtonText = Text("[BIRTHDAY_CHANGE_BUTTON_TEXT]"),
       .displayingOnDialog = true})
      .Subscribe();
}

// ConfirmBirthday returns nothing and subscribes by itself, so it can serve as the callback
// directly; the other entry needs a lambda to start its dialog.
EntryList AgeVerificationEntries() {
  return {
      MakeEntry(DebugCategory::AgeVerification, "年齢認証ダイアログ表示",
                [] { AgeVerificationDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(DebugCategory::AgeVerification, "生年月日確認テスト", &ConfirmBirthday),
  };
}

}  // namespace

// The entry function is a template argument, so it has to be known at compile time and cannot
// carry captured state. The caller owns the returned action, here and in the functions below.
std::unique_ptr<ITestAction> Warning() { return Stateless<&WarningEntries>(); }
std::unique_ptr<ITestAction> WebView() { return Stateless<&WebViewEntries>(); }
std::unique_ptr<ITestAction> Advertising() { return Stateless<&AdvertisingEntries>(); }
std::unique_ptr<ITestAction> AppReview() { return Stateless<&AppReviewEntries>(); }
std::unique_ptr<ITestAction> CameraRoll() { return Stateless<&CameraRollEntries>(); }
std::unique_ptr<ITestAction> AgeVerification() { return Stateless<&AgeVerificationEntries>(); }

}  // namespace velmora::DebugActionSets
