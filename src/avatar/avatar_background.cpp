#include "avatar/avatar_background.h"

#include "avatar/avatar_animation_asset.h"
#include "master/constants/system.h"
#include "platform/world/world.h"
#include "services/util/layer_mask.h"

namespace velmora {
namespace {

// The card is drawn in the pixels of a thumbnail, and surrounds the avatar as it does there.
constexpr float kCardScale = 0.45f;
constexpr Vec2 kCardPivot{0.5f, 45.0f / 820};
constexpr Vec2 kCopyrightPlace{66, -6};

constexpr float kGrayoutAlpha = 100.0f / 255;
// Half the side of the veil's square, which therefore spans 80 by 80 units around its position.
constexpr float kGrayoutReach = 40;

// The panel is switched on even for a fade to nothing, and goes off only once that fade completes.
// With no duration the alpha jumps at once, but the tween is still made, so hiding the panel and
// calling onFaded stay on the same path.
Tween FadePanel(const WorldObject& panel, bool isOn, float alpha, float seconds, std::function<void()> onFaded) {
  panel.SetActive(true);
  const float target = isOn ? alpha : 0;
  if (seconds <= 0) panel.SetAlpha(target);
  return Tween::Fade(panel, target, seconds).OnComplete([panel, isOn, onFaded = std::move(onFaded)] {
    if (!isOn) panel.SetActive(false);
    if (onFaded) onFaded();
  });
}

void SetMark(const WorldObject& mark, std::string address) {
  mark.SetSprites(
      {{std::move(address), Affine::Translation(kCopyrightPlace) * Affine::Scaling(kCardScale, kCardScale)}});
}

}  // namespace

WorldObject AvatarBackground::CreatePart(std::string_view name, int order) const {
  const WorldObject part = object().CreateChild(name);
  part.SetDrawOrder({.order = order});
  // The layer that the camera of avatar photos sees.
  part.SetLayer(LayerMaskUtil::GetLayerIndex(LayerMaskType::PlayerOther));
  part.SetActive(false);
  return part;
}

void AvatarBackground::Awake() {
  constexpr float r = kGrayoutReach;
  // The fill is opaque black; the dimming comes from the panel's alpha alone, which starts at 0
  // and fades up to about 0.39.
  _grayoutPanel.SetPolygons({{.points = {{-r, -r}, {r, -r}, {r, r}, {-r, r}}, .fill = {0, 0, 0, 1}}});
  _grayoutPanel.SetAlpha(0);
  _backgroundPanel.SetAlpha(0);
  SetMark(_oldCopyright, "Avatar/Copyright/Old");
  SetMark(_copyright, "Avatar/Copyright/Current");
  OnUpdate([this] {
    // The veil is finite, so while it shows it is moved each update to the ground point under the
    // middle of the canvas.
    if (_grayoutPanel.IsActive()) _grayoutPanel.SetPosition(World::MainCamera().CanvasToGround(kCanvasSize / 2));
  });
}

void AvatarBackground::SetImage(int64_t backgroundId) const {
  const std::string address = AvatarCardAddress(backgroundId);
  if (!Pictures::Exists(address)) return;
  _backgroundPanel.SetSprites(
      {{.address = address, .transform = Affine::Scaling(kCardScale, kCardScale), .pivot = kCardPivot}});
}

void AvatarBackground::FadeBackgroundPanel(bool isOn, float seconds, std::function<void()> onFaded) {
  // Killing the old tween first keeps a fade-out that was still running from switching the panel
  // off in the middle of a new fade-in.
  _backgroundFade.Kill();
  _backgroundFade = FadePanel(_backgroundPanel, isOn, 1, seconds, std::move(onFaded));
}

void AvatarBackground::FadeGrayoutPanel(bool isOn, float seconds, std::function<void()> onFaded) {
  _grayoutFade.Kill();
  _grayoutFade = FadePanel(_grayoutPanel, isOn, kGrayoutAlpha, seconds, std::move(onFaded));
}

// The marks are siblings of the card, not its children, so fading the card does not hide them.
void AvatarBackground::ShowCopyright(bool isShow) const {
  (ConstScreenShot::IsEnabledNewCopyrightImage() >= 1 ? _copyright : _oldCopyright).SetActive(isShow);
}

}  // namespace velmora
