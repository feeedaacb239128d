#include "features/advertising/advertising_confirm_dialog.h"

#include "ui/framework/factory.h"

namespace velmora {
namespace {

class AdvertisingConfirmDialogUIScript
    : public GenericDialogBase<AdvertisingConfirmDialogRequest, AdvertisingConfirmDialogResponse> {
 public:
  static constexpr auto kTemplate = "advertising_confirm_dialog";

  void Init() override { CloseOnTap(_okButton); }

 private:
  Button _okButton{this, "okButton"};
};

}  // namespace

Observable<AdvertisingConfirmDialogResponse> AdvertisingConfirmDialogFactory::Create(
    AdvertisingConfirmDialogRequest request) {
  return ShowDialog<AdvertisingConfirmDialogUIScript>(std::move(request));
}

}  // namespace velmora
