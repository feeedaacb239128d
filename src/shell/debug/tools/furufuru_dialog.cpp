#include "shell/debug/tools/furufuru_dialog.h"

#include <array>
#include <cmath>
#include <numeric>

#include "base/format.h"
#include "platform/device/sensors.h"
#include "server/context/locale/text.h"
#include "services/core/shake/furufuru_manager.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

// The values from which shaking is decided, ten times a second, beside what the detector reports.
class FurufuruDialogUIScript : public GenericDialogBase<FurufuruDialogRequest, FurufuruDialogResponse> {
 public:
  static constexpr auto kTemplate = "furufuru_dialog";
  static constexpr float kIntervalSeconds = 0.1f;
  static constexpr int kIntervalCount = 30;
  static constexpr double kAccelerationScalarThreshold = 1.0;
  static constexpr int kTotalThreshold = 5;
  // The length of the acceleration is in units of g.
  static constexpr double kGravitationalAccelerationScalar = 0.980665;

  static int NormalizeCurrentAccelerationScalar(double corrected) {
    return corrected >= kAccelerationScalarThreshold ? 1 : 0;
  }

  void Init() override {
    _onOffText.SetText(Text("[FURUFURU_OFF]"));
    _furufuru.Activate([this] { _onOffText.SetText(Text("[FURUFURU_ON]")); },
                       [this] { _onOffText.SetText(Text("[FURUFURU_OFF]")); });
    CloseOnTap(_closeButton);
    EveryFrame().Subscribe([this] { Sample(); }).AddTo(bindings());
  }

  void Close() override { _furufuru.Stop(); }

 private:
  void Sample() {
    _elapsedSeconds += Time::Delta();
    if (_elapsedSeconds < kIntervalSeconds) return;
    const Vec3 a = _accelerometer.Acceleration();
    _accelerationXText.SetText(Text("[X_AXIS_ACCELERATION_COLON]") + Format("{0}", a.x));
    _accelerationYText.SetText(Text("[Y_AXIS_ACCELERATION_COLON]") + Format("{0}", a.y));
    _accelerationZText.SetText(Text("[Z_AXIS_ACCELERATION_COLON]") + Format("{0}", a.z));
    const double scalar = std::sqrt(double{a.x} * a.x + double{a.y} * a.y + double{a.z} * a.z);
    _accelerationScalarText.SetText(Text("[GRAVITY_INCLUDED_SCALAR_COLON]") + Format("{0}", scalar));
    const double corrected = std::abs(scalar - kGravitationalAccelerationScalar);
    _correctedAccelerationScalarText.SetText(Text("[CORRECTED_SCALAR_COLON]") + Format("{0}", corrected));
    _ring[_keyNumber] = NormalizeCurrentAccelerationScalar(corrected);
    _keyNumber = (_keyNumber + 1) % kIntervalCount;
    _totalThresholdText.SetText(Text("[TOTAL_THRESHOLD_TEXT]", kTotalThreshold));
    _sumText.SetText(Text("[SUM_COLON]") + Format("{0}", std::accumulate(_ring.begin(), _ring.end(), 0)));
    _elapsedSeconds = 0;
  }

  Label _accelerationXText{this, "accelerationXText"};
  Label _accelerationYText{this, "accelerationYText"};
  Label _accelerationZText{this, "accelerationZText"};
  Label _accelerationScalarText{this, "accelerationScalarText"};
  Label _correctedAccelerationScalarText{this, "correctedAccelerationScalarText"};
  Label _totalThresholdText{this, "totalThresholdText"};
  Label _sumText{this, "sumOfNormalizedAccelerationScalarListText"};
  Label _onOffText{this, "onOffText"};
  Button _closeButton{this, "closeButton"};
  Accelerometer _accelerometer;
  VelmoraFurufuruManager _furufuru;
  std::array<int, kIntervalCount> _ring{};
  int _keyNumber = 0;
  float _elapsedSeconds = 0;
};

}  // namespace

Observable<FurufuruDialogResponse> FurufuruDialogFactory::Create(FurufuruDialogRequest request) {
  return ShowDialog<FurufuruDialogUIScript>(std::move(request));
}

}  // namespace velmora
