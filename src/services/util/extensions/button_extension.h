// The streams through which every button is bound: they drop taps made with several fingers, limit repeated taps,
// play the click sound and block the screen during the press animation, both through CoreHooks().
#pragma once

#include <functional>

#include "base/hold.h"
#include "platform/ui/controls.h"

namespace velmora {

enum class ButtonClickIntent { Normal, OnlyOneTap, IntervalTap };
enum class ButtonTapType { Single, Holding, LongHolding };

struct ClickOptions {
  bool isPlaySE = true;
  bool isScreenShotPanel = false;
  bool isPlayAnimation = true;
};

namespace ButtonExtension {

// One value for each accepted tap, after the press animation.
Observable<Unit> OnClickIntentAsObservable(const Button& button,
                                           ButtonClickIntent intent = ButtonClickIntent::IntervalTap,
                                           ClickOptions options = {});

// For quantity buttons: Single for a tap or after `ms`, then `switchNum` ticks of Holding, then LongHolding.
Observable<ButtonTapType> OnClickAndHoldAsObservable(const Button& button, double ms = 1000, int switchNum = 5,
                                                     bool isPlaySE = true);

// One value for each press that lasts `ms`; `releaseEvent` runs at the end of every press.
Observable<Unit> OnHoldAsObservable(const Button& button, double ms = 350, std::function<void()> releaseEvent = {});

// Every click, with no filter, sound or animation.
inline Observable<Unit> OnClickForTutorialGuide(const Button& button) { return button.OnClick(); }

// The kit's buttons dim their own captions when they are not interactable.
inline void ChangeInteractableRecursively(const Button& button, bool value) { button.SetInteractable(value); }

bool IsSingleTouch();
void PlayClickSound();

}  // namespace ButtonExtension
}  // namespace velmora
