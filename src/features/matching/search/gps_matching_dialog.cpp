#include "features/matching/search/gps_matching_dialog.h"

#include "features/matching/search/gps_panel.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class GpsMatchingDialogUIScript : public GenericDialogBase<GpsMatchingDialogRequest, GpsMatchingDialogResponse> {
 public:
  static constexpr auto kTemplate = "gps_matching_dialog";

  // Listens for no shake until the first search has ended; the button starts it.
  void Init() override {
    CloseOnTap(_closeButton);
    _gpsPanel->Init([this](int64_t userGardenId) { CloseAndAnswer({.userGardenId = userGardenId}); });
  }

 private:
  Button _closeButton{this, "closeButton"};
  Child<GpsPanel> _gpsPanel{this, "gpsPanel"};
};

}  // namespace

Observable<GpsMatchingDialogResponse> GpsMatchingDialogFactory::Create(GpsMatchingDialogRequest request) {
  return ShowDialog<GpsMatchingDialogUIScript>(std::move(request));
}

}  // namespace velmora
