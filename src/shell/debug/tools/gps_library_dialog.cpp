#include "shell/debug/tools/gps_library_dialog.h"

#include "base/enum.h"
#include "base/format.h"
#include "platform/device/sensors.h"
#include "records/qen_env.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

// The platform's own choice of accuracy and update distance.
constexpr float kDefaultAccuracyMeters = 10;
constexpr float kDefaultUpdateDistanceMeters = 10;

// A value in the app's default text of a number: plain digits, never an exponent.
std::string Number(float value) { return ToString(value); }

std::string_view StatusName(LocationService::State state) {
  switch (state) {
    case LocationService::State::Stopped: return "Stopped";
    case LocationService::State::Initializing: return "Initializing";
    case LocationService::State::Running: return "Running";
    case LocationService::State::Failed: return "Failed";
  }
  return "";
}

class GpsLibraryDialogUIScript : public GenericDialogBase<GpsLibraryDialogRequest, GpsLibraryDialogResponse> {
 public:
  static constexpr auto kTemplate = "gps_library_dialog";

  void Init() override {
    OnTapOnce(_closeButton, [this] { CloseAndAnswer(); });
    OnUpdate([this] { ReadOut(); });
  }

  // The read-out stops with it, also in the frames that its close animation takes.
  void Close() override {
    _isClosed = true;
    LocationService::Stop();
  }

 private:
  void ReadOut() {
    if (_isClosed) return;
    if (!LocationService::IsEnabledByUser()) {
      _statusText.SetText("ステータス:GPSがONになっていません");
      return;
    }
    const LocationService::State state = LocationService::Status();
    _statusText.SetText(std::string("ステータス:") + std::string(StatusName(state)));
    if (state == LocationService::State::Stopped) {
      LocationService::Start(kDefaultAccuracyMeters, kDefaultUpdateDistanceMeters);
      return;
    }
    if (state != LocationService::State::Running) return;
    const DeviceLocation fix = LocationService::LastFix();
    _latitudeText.SetText("緯度:" + Number(fix.latitude));
    _longitudeText.SetText("経度:" + Number(fix.longitude));
    _altitudeText.SetText("高度:" + Number(fix.altitude));
    _horizontalAccuracyText.SetText("平面精度:" + Number(fix.horizontalAccuracy));
    _verticalAccuracyText.SetText("高度精度:" + Number(fix.verticalAccuracy));
    // The date and time in the app's default text form, as Format writes them.
    _dateTimeText.SetText(Format("更新時刻:{0}", QenEnv::Epoch().AddSeconds(fix.timestamp)));
  }

  Label _statusText{this, "statusText"};
  Label _latitudeText{this, "latitudeText"};
  Label _longitudeText{this, "longitudeText"};
  Label _altitudeText{this, "altitudeText"};
  Label _horizontalAccuracyText{this, "horizontalAccuracyText"};
  Label _verticalAccuracyText{this, "verticalAccuracyText"};
  Label _dateTimeText{this, "dateTimeText"};
  Button _closeButton{this, "closeButton"};
  bool _isClosed = false;
};

}  // namespace

Observable<GpsLibraryDialogResponse> GpsLibraryDialogFactory::Create(GpsLibraryDialogRequest request) {
  return ShowDialog<GpsLibraryDialogUIScript>(std::move(request));
}

}  // namespace velmora
