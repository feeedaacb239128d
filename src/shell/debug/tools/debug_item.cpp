#include "shell/debug/tools/debug_item.h"

#include "base/format.h"
#include "base/process_state.h"
#include "prefs/user.h"
#include "server/context/application_context.h"
#include "services/core/scenes/scene_loader.h"
#include "shell/debug/tools/test_dialog.h"
#include "ui/framework/layers.h"
#include "ui/widgets/text_input.h"

namespace velmora {
namespace {

constexpr double kFpsWindowSeconds = 0.5;
// One hold's move, up or down; the canvas counts up.
constexpr float kYMovePreset = 240;
Resettable<Vec2> heldShift;
Resettable<Vec2> scenePlaceShift;

}  // namespace

Vec2 DebugOverlay::Shift() { return *scenePlaceShift + *heldShift; }

std::optional<std::string> DebugFpsMeter::Frame(double now) {
  ++_frameCount;
  const double elapsed = now - _prevTime;
  if (elapsed < kFpsWindowSeconds) return std::nullopt;
  const double rate = _frameCount / elapsed;
  const double shown = (_prevFps + rate) * 0.5;
  _frameCount = 0;
  _prevTime = now;
  _prevFps = rate;
  return Format("FPS:{0:F2}", shown);
}

bool DebugHideTaps::Count(double now) {
  if (now - _lastResetButtonTapTime > RESET_TAP_TIME_WINDOW) {
    _resetButtonTapCount = 1;
    _lastResetButtonTapTime = now;
    return false;
  }
  _lastResetButtonTapTime = now;
  if (++_resetButtonTapCount < 3) return false;
  _resetButtonTapCount = 0;
  return true;
}

void DebugItem::Awake() {
  _gardenPlace = _moveObjectBase.Position();
  _titlePlace = _titleCorner.Position();
  // A hidden overlay takes no frames. The ids are refreshed by the screens, at each sign-in and, in a developer's
  // build, after the user data and each change of garden.
  OnUpdate([this] {
    Place();
    if (const auto text = _fps.Frame(Time::RealNow())) _debugFPSText.SetText(*text);
  });
  // A plain click: the copy makes no click sound and lets no tap go.
  _debugUserIdButton.OnClick()
      .Subscribe(
          [this] { TextUtil::CopyToClipBoard(_debugUserIdText.GetText(), Format("userId:{0}をコピー", _userId)); })
      .AddTo(bindings());
  OnTap(_resetButton, [this] {
    if (_hideTaps.Count(Time::RealNow())) widget().SetActive(false);
    OpenMenu();
  });
  ButtonExtension::OnHoldAsObservable(_resetButton).Subscribe([this] { Move(); }).AddTo(bindings());
}

void DebugItem::UpdateUserId() {
  _userId = LocalPrefsUtil::User::UserId.Get();
  _debugUserIdText.SetText(Format("{0}\n{1}", _userId, ApplicationContext::currentUserGardenId()));
}

void DebugItem::OpenMenu() {
  const Widget tutorials = UIManager::TutorialParent();
  tutorials.SetActive(false);
  // The tutorials come back however the menu goes, also when a tool changes the scene under it.
  TestDialogFactory::Create().Finally([tutorials] { tutorials.SetActive(true); }).Subscribe();
}

void DebugItem::Place() {
  const Vec2 place = SceneLoader::loadedSceneType() == SceneType::Title ? _titlePlace : _gardenPlace;
  scenePlaceShift = place - _gardenPlace;
  // Up from the place after one hold, back down after the next.
  heldShift = _isBasePositionBottom ? Vec2{} : Vec2{0, kYMovePreset};
  _moveObjectBase.SetPosition(_gardenPlace + DebugOverlay::Shift());
}

void DebugItem::Move() {
  _isBasePositionBottom = !_isBasePositionBottom;
  Place();
}

}  // namespace velmora
