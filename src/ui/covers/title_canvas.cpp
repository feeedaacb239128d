/*
 * Runs the title screen's timed sequences: the fade into the garden, the picture story and the
 * parting clouds. The story is a coroutine that hides the title and start button, steps through
 * groups of images one after another, and then puts both back. The screen button is on only during
 * the story, where a tap cuts the current image short.
 */
#include "ui/covers/title_canvas.h"

#include "base/observable_ops.h"
#include "platform/tween/tween.h"
#include "ui/framework/ui_hooks.h"

namespace velmora {
namespace {

constexpr float kFadeOutTime = 2;
constexpr float kTitleFadeTime = 0.6f;
constexpr float kConceptFadeTime = 0.3f;
constexpr double kCloudDelay = 0.5;
constexpr double kCloudLeavingTime = 2;
constexpr auto kStoryTemplate = "title_story";

// One picture has more to read than the others.
double ConceptImageTime(size_t group, size_t image) { return group == 1 && image == 1 ? 3.7 : 2.0; }

}  // namespace

Observable<Unit> DummyTitleCanvas::PlayFadeOutAnimationObservable() {
  const Tween fade = Tween::Fade(widget(), 0, kFadeOutTime).OnComplete([cover = widget()] { cover.SetActive(false); });
  // Completes only when both the fade and the camera move have ended; both are given the same 2
  // seconds.
  return WhenAll(fade.Finished(), UIHooks().moveCameraIntoGarden(kFadeOutTime)).AsUnit();
}

Observable<Unit> DummyTitleCanvas::ShowConceptEffectObservable() {
  _startButtonBase.SetActive(false);
  co_await Tween::Fade(_titleImage, 0, kTitleFadeTime).Finished();
  _titleImage.SetActive(false);
  _screenButton.SetActive(true);

  // The story is made anew for each showing and destroyed at the end, so a second showing starts
  // from the template's state.
  const Widget story = Widget::Instantiate(kStoryTemplate, _storyBase);
  const std::vector<Widget> groups = story.FindAll("effectGroup");
  for (size_t group = 0; group < groups.size(); ++group) {
    const Widget panel = groups[group];
    panel.SetAlpha(1);
    panel.SetActive(true);
    const std::vector<Widget> images = panel.FindAll("effectImage");
    for (size_t image = 0; image < images.size(); ++image) {
      // Both indexes count from 0, so the second image of the second group is the one that gets
      // 3.7 seconds; the others get 2.
      co_await ShowConceptImage(images[image], ConceptImageTime(group, image));
    }
    // The images of a group stay on, one over another, and fade out together with their panel.
    co_await Tween::Fade(panel, 0, kConceptFadeTime).Finished();
    panel.SetActive(false);
  }
  story.Destroy();

  _screenButton.SetActive(false);
  _titleImage.SetActive(true);
  _startButtonBase.SetActive(true);
  co_return co_await Tween::Fade(_titleImage, 1, kTitleFadeTime).Finished();
}

Observable<Unit> DummyTitleCanvas::ShowConceptImage(Widget image, double seconds) {
  image.SetAlpha(0);
  image.SetActive(true);
  const Tween fade = Tween::Fade(image, 1, kConceptFadeTime);
  // Goes on at the timer or at a tap, whichever comes first. The fade-in is added to the reading
  // time, so an image of 2 seconds holds for 2.3.
  co_await Merge(Delay(kConceptFadeTime + seconds), _screenButton.OnClick());
  // A tap may come in the middle of the fade. It is stopped first, so that it cannot overwrite the
  // full alpha set next.
  fade.Kill();
  image.SetAlpha(1);
  co_return {};
}

Observable<Unit> TitleCloud::PlayFadeOutAnimationObservable() {
  co_await Delay(kCloudDelay);
  // The script only sets this value and then waits out the leaving time, so the whole takes 0.5 +
  // 2 = 2.5 seconds.
  widget().Set("isLoadCompleted", true);
  co_return co_await Delay(kCloudLeavingTime);
}

}  // namespace velmora
