/*
 * Shows one of two garden power values on a plate that flips whenever the value changes sides.
 * Each update compares the camera's place with the side last shown and starts a flip only on a
 * change. Following pauses while the panel is marked as operating, and in the player's own garden,
 * where there is no second value to show.
 */
#include "shell/screen/garden_power_panel.h"

#include "base/format.h"
#include "base/observable_ops.h"
#include "features/ranking/ranking_flows.h"
#include "features/task/status_dialog.h"
#include "rules/heartplot.h"
#include "scene/camera_controller.h"
#include "scene/input_source.h"
#include "server/context/application_context.h"

namespace velmora {
namespace {

constexpr float kAnimationTime = 0.15f;
// At 90 degrees the plate is seen from its edge, so the text can be swapped there unnoticed.
constexpr float kEdgeOn = 90;

}  // namespace

void GardenPowerPanel::Awake() {
  OnTap(_gpStatusShowButton, [this] { return StatusDialogFactory::Create({.isShowHGP = _isShowHGP}); });
  OnTap(_gpRankingButton, [this] { return RankingUtil::OpenRankingDialogObservable(_isShowHGP ? 1 : 0); });
  OnUpdate([this] { FollowCamera(); });
}

void GardenPowerPanel::FollowCamera() {
  if (_isOperating || ApplicationContext::currentUserGardenId() == ApplicationContext::userGardenId()) return;
  const bool isInLoveArea = CameraController::IsMainCameraInLoveArea();
  // The exchange stores the new side and returns the old one, so a flip starts once per crossing
  // and not on every update.
  if (std::exchange(_isShowHGP, isInLoveArea) != isInLoveArea) Sync();
}

void GardenPowerPanel::Sync() {
  if (!ApplicationContext::UserData().userGardenList.IsPresent()) return;
  const auto turn = [this](float degrees) { widget().Set("flip", degrees); };
  _flip.Kill();
  // Starts from the present angle, as the flip just killed may have stopped midway: from 30
  // degrees it turns to 90, draws, then turns from 90 to 0.
  _flip =
      Tween::Sequence(widget())
          .Append(
              Tween::Value(widget(), widget().GetFloat("flip"), kEdgeOn, kAnimationTime, turn).SetEase(Ease::InCubic))
          .AppendCallback([this] { Draw(); })
          .Append(Tween::Value(widget(), kEdgeOn, 0, kAnimationTime, turn).SetEase(Ease::OutCubic));
}

void GardenPowerPanel::Draw() {
  // Read at the middle of the flip, so the plate shows the side and value valid then, even if they
  // changed after the flip began.
  const int64_t id = _isShowHGP ? ApplicationContext::currentUserGardenId() : ApplicationContext::userGardenId();
  const UserGardenInfo* garden = GardenUtil::FindGarden(ApplicationContext::UserData(), id);
  widget().Set("isShowHGP", _isShowHGP);
  _gardenPowerText.SetText(garden ? ToString(garden->gp, "N0") : "");
}

void GardenPowerPanel::OnStartOperationUI() {
  using enum InputSourceType;
  std::vector<Observable<TouchInfo>> gestures;
  for (const InputSourceType type : {Tap, Drag, TapOut, Pinch, LongTap}) gestures.push_back(InputSource::On(type));
  _isOperating = true;
  // Drops the wait left by an earlier call, so that one wait at most is pending and the newest
  // call decides when following resumes.
  _nextGesture.Dispose();
  _nextGesture = Merge(gestures).Take(1).Subscribe([this] { _isOperating = false; }).AddTo(*this);
}

}  // namespace velmora
