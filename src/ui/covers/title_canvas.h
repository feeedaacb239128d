// The title's cover with its concept story, its clouds and its two buttons.
#pragma once

#include "server/context/locale/image_converter.h"
#include "ui/covers/dummy_canvas.h"

namespace velmora {

class DummyTitleCanvas : public DummyCanvas {
 public:
  static constexpr auto kTemplate = "dummy_title_canvas";

  // Fades away while the camera comes down into the garden.
  Observable<Unit> PlayFadeOutAnimationObservable() override;
  // Tells what the app is about, picture by picture; a tap skips one.
  Observable<Unit> ShowConceptEffectObservable();
  const Widget& GetStartButtonBase() const { return _startButtonBase; }

 private:
  Observable<Unit> ShowConceptImage(Widget image, double seconds);

  Widget _titleImage{this, "titleImage"};
  Child<ImageConverter> _logo{this, "logo"};
  Widget _storyBase{this, "storyBase"};
  Button _screenButton{this, "screenButton"};
  Widget _startButtonBase{this, "startButtonBase"};
};

class TitleCloud : public UIScript {
 public:
  static constexpr auto kTemplate = "title_cloud";

  Observable<Unit> PlayFadeOutAnimationObservable();
};

class TapToStartButton : public UIScript {
 public:
  static constexpr auto kTemplate = "tap_to_start_button";

  const Button button{widget()};
};

class CacheClearButton : public UIScript {
 public:
  static constexpr auto kTemplate = "cache_clear_button";

  const Button button{widget()};
};

}  // namespace velmora
