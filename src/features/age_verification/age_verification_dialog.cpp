#include "features/age_verification/age_verification_dialog.h"

#include <filesystem>

#include "base/files.h"
#include "base/scheduler.h"
#include "base/strings.h"
#include "master/constants/user.h"
#include "platform/device/sharing.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/pictures.h"
#include "server/api/endpoints/account.h"
#include "server/context/application_context.h"
#include "server/context/velmora_logger.h"
#include "services/core/config_data.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/factory.h"
#include "ui/screenshot/camera_roll.h"

namespace velmora {
namespace {

constexpr int kTextureMaxSize = 512;
constexpr auto kPreviewAddress = "Photo/AgeVerificationPreview";

// The text after the last dot of the path; empty when it has none.
std::string ExtensionOf(std::string_view path) {
  const size_t dot = path.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot + 1));
}

std::optional<Bitmap> LoadPreview(const std::string& path) {
  const std::optional<std::string> bytes = TryReadFile(path);
  std::optional<Bitmap> picture = bytes ? Bitmap::Decode(*bytes) : std::nullopt;
  if (!picture) return std::nullopt;
  const float scale = std::min(
      1.0f, static_cast<float>(kTextureMaxSize) / static_cast<float>(std::max(picture->width(), picture->height())));
  if (scale >= 1) return picture;
  return picture->Scaled(std::max(1, static_cast<int>(picture->width() * scale)),
                         std::max(1, static_cast<int>(picture->height() * scale)));
}

// Where the player picks the picture of an identity document, sees it and sends it.
class AgeVerificationScrollItem : public UIScript {
 public:
  void Init(std::function<void()> onUploadAction, std::function<void()> onErrorAction) {
    _onUploadAction = std::move(onUploadAction);
    _onErrorAction = std::move(onErrorAction);
    SetGrayOutPanel(true);
    OnTap(_termsButton,
          [] { return WebViewDialogFactory::CreatePage("[TERMS_OF_SERVICE]", ConfigData::Instance().velmoraEulaURL); });
    OnTap(_privacyPolicyButton, [] {
      return WebViewDialogFactory::CreatePage("[PRIVACY_POLICY]", ConfigData::Instance().velmoraPrivacyPolicyURL);
    });
    OnTap(_albumButton, [this] { return Pick(); });
    OnTap(_uploadButton, [this] { return Upload(); });
    OnTap(_privacyCertificationButton, [] { SystemLinks::OpenUrl(ConfigData::Instance().velmoraTrustEAndroidURL); });
  }

  void OnImagePicked(std::string path) {
    _imagePath = std::move(path);
    if (const std::optional<Bitmap> preview = LoadPreview(_imagePath)) {
      Pictures::Register(kPreviewAddress, *preview);
      _previewImage.SetPicture(kPreviewAddress);
    }
    _previewPlaceholderText.SetActive(false);
    SetGrayOutPanel(false);
  }

  void SetGrayOutPanel(bool isShow) const { _uploadGrayOut.SetActive(isShow); }

 private:
  Observable<Unit> Pick() {
    const std::string path = co_await CameraRollUtil::PickImage();
    if (!path.empty()) OnImagePicked(path);
    co_return {};
  }

  Observable<Unit> Upload() {
    if (_imagePath.empty()) co_return {};
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(_imagePath, error);
    if (!error && size > static_cast<uintmax_t>(ConstAgeVerification::MaxUplodableImageSizeByte())) {
      co_await CommonDialogFactory::CreateInformation(Text("[IMAGE_LOAD_FAILURE_REASON]"));
      co_return {};
    }
    std::optional<std::string> bytes;
    {
      const Hold blocker = UIManager::ShowTapBlocker();
      bytes = co_await RunInBackground([path = _imagePath] { return TryReadFile(path); });
    }
    if (error || !bytes) {
      // The file went away after it was picked: the player may pick another.
      co_await CommonDialogFactory::CreateInformation(Text("[IMAGE_READ_FAILURE_REASON]"));
      co_return {};
    }
    co_await APIConnection::SendAgeCertImage(ToBase64(*bytes), ExtensionOf(_imagePath), _onErrorAction);
    AgeVerificationSendLog log;
    log.userId = ApplicationContext::userId();
    VelmoraLogger::AddUserActivityLog(log);
    co_await CommonDialogFactory::CreateInformation(Text("[IMAGE_UPLOADED]"));
    if (const std::function<void()> action = std::exchange(_onUploadAction, {})) action();
    co_return {};
  }

  std::string _imagePath;
  std::function<void()> _onUploadAction;
  std::function<void()> _onErrorAction;
  Button _termsButton{this, "termsButton"};
  Button _privacyPolicyButton{this, "privacyPolicyButton"};
  Button _albumButton{this, "albumButton"};
  Image _previewImage{this, "previewImage"};
  Widget _previewPlaceholderText{this, "previewPlaceholderText"};
  Widget _uploadGrayOut{this, "uploadGrayOut"};
  Button _uploadButton{this, "uploadButton"};
  Button _privacyCertificationButton{this, "privacyCertificationButton"};
};

class AgeVerificationDialogUIScript
    : public GenericDialogBase<AgeVerificationDialogRequest, AgeVerificationDialogResponse> {
 public:
  static constexpr auto kTemplate = "age_verification_dialog";

  void Init() override {
    CloseOnTap(_closeButton, {CommonDialogResultType::No});
    const auto uploaded = [this] { CloseAndAnswer({CommonDialogResultType::Yes}); };
    _item->Init(uploaded, uploaded);
  }

 private:
  Child<AgeVerificationScrollItem> _item{this, "item"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<AgeVerificationDialogResponse> AgeVerificationDialogFactory::Create(AgeVerificationDialogRequest request) {
  return ShowDialog<AgeVerificationDialogUIScript>(std::move(request));
}

}  // namespace velmora
