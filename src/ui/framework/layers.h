// The roots of the interface, from back to front. They outlive every scene.
#pragma once

#include "platform/ui/canvas.h"

namespace velmora::UIManager {

// What stands in the garden itself, such as the words over an avatar's head: under the garden's buttons and every
// window, whenever it came.
inline Widget FieldParent() { return Canvas::Layer("fieldParent", 50); }
inline Widget WindowParent() { return Canvas::Layer("windowParent", 100); }
inline Widget DialogParent() { return Canvas::Layer("dialogParent", 200); }
inline Widget PropertyParent() { return Canvas::Layer("propertyParent", 300); }
inline Widget EffectParent() { return Canvas::Layer("effectParent", 400); }
inline Widget TutorialParent() { return Canvas::Layer("tutorialParent", 500); }
inline Widget ToastParent() { return Canvas::Layer("toastParent", 600); }
inline Widget BlockParent() { return Canvas::Layer("blockParent", 700); }
inline Widget ScreenShotPanelParent() { return Canvas::Layer("screenShotPanelParent", 800); }
inline Widget ScreenShotPanelTapBlockerParent() { return Canvas::Layer("screenShotPanelTapBlockerParent", 850); }
inline Widget DebugParent() { return Canvas::Layer("debugParent", 900); }

}  // namespace velmora::UIManager
