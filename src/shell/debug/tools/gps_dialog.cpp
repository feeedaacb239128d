#include "shell/debug/tools/gps_dialog.h"

#include "server/api/endpoints/gps.h"
#include "services/core/location/gps_manager.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_sprite_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

constexpr auto kSampleImage = "TestResource/sample1";

class GpsDialogUIScript : public GenericDialogBase<GpsDialogRequest, GpsDialogResponse> {
 public:
  static constexpr auto kTemplate = "gps_dialog";
  enum class SwitchButtonMode { Matching = 0, Cancel = 1 };

  void Init() override {
    _getText.SetText("GPSテスト");
    OnTapOnce(_closeButton, [this] { CloseAndAnswer(); });
    SetOnClickMatchingButtonDisposable();
    OnTap(_cancelMatchingButton, [this] {
      SwitchButton(SwitchButtonMode::Matching);
      SetOnClickMatchingButtonDisposable();
      return CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"), "キャンセルされました。").AsUnit();
    });
    SwitchButton(SwitchButtonMode::Matching);
  }

  void Close() override { _matching.Dispose(); }

 private:
  void SetOnClickMatchingButtonDisposable() {
    _matching.Dispose();
    _matching = ButtonExtension::OnClickIntentAsObservable(_matchingButton, ButtonClickIntent::IntervalTap)
                    .SelectMany([this](Unit) {
                      SwitchButton(SwitchButtonMode::Cancel);
                      return ExecuteGpsObservable();
                    })
                    .Subscribe();
  }

  void SwitchButton(SwitchButtonMode mode) {
    const bool isMatching = mode == SwitchButtonMode::Matching;
    _matchingButton.SetActive(isMatching);
    _closeButton.SetActive(isMatching);
    _cancelMatchingButton.SetActive(!isMatching);
    _getText.SetText(isMatching ? "GPSテスト" : "マッチング中");
  }

  Observable<Unit> ExecuteGpsObservable() {
    return Match().Catch([this](const std::exception_ptr& error) {
      SwitchButton(SwitchButtonMode::Matching);
      return CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"), ErrorMessage(error)).AsUnit();
    });
  }

  Observable<Unit> Match() {
    const UserGpsInfo fix = co_await VelmoraGpsManager::GetGpsObservable();
    co_await APIConnection::GpsRegister(fix, false);
    co_await VelmoraGpsManager::FindMatchingObservable();
    SwitchButton(SwitchButtonMode::Matching);
    CommonSpriteDialogRequest confirm;
    confirm.type = CommonDialogInfo::DialogType::Confirm;
    confirm.title = Text("[CONFIRM]");
    confirm.content = "以下のユーザーが見つかりました！お互いに成立をタップすることで、ヴェルモラが誕生します！";
    confirm.yesButtonText = "成立";
    confirm.noButtonText = "キャンセル";
    confirm.centerImagePath = kSampleImage;
    if (!(co_await CommonSpriteDialogFactory::Create(confirm)).IsYes()) co_return {};
    CommonSpriteDialogRequest result;
    result.title = "ヴェルモラ誕生";
    result.content = "マッチングが成立し、ヴェルモラが誕生しました！";
    result.leftImagePath = kSampleImage;
    result.rightImagePath = kSampleImage;
    co_await CommonSpriteDialogFactory::Create(result);
    co_return {};
  }

  Button _cancelMatchingButton{this, "cancelMatchingButton"};
  Button _matchingButton{this, "matchingButton"};
  Button _closeButton{this, "closeButton"};
  Label _getText{this, "getText"};
  // Owns a running search, so that cancelling ends it.
  Subscription _matching;
};

}  // namespace

Observable<GpsDialogResponse> GpsDialogFactory::Create(GpsDialogRequest request) {
  return ShowDialog<GpsDialogUIScript>(std::move(request));
}

}  // namespace velmora
