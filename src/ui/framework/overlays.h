// What lies over every window and dialog: the loading view, the tap blockers, the progress bar, the developer overlay.
#pragma once

#include "base/hold.h"

namespace velmora::UIManager {

// Each is up for as long as any hold on it is. A dialog beneath cannot be tapped, so release before asking.
Hold ShowLoadingView();
Hold ShowTapBlocker();
Hold ShowScreenShotPanelTapBlocker();
bool IsLoadingViewShown();
bool IsTapBlockerShown();

// Takes the loading view and the tap blocker down while held: for an error dialog that interrupts whoever holds them.
Hold LiftOverlays();

// Has the templates of the loading view, the tap blocker and the progress bar compiled on the loader's thread, ahead
// of their first showing, which is otherwise held up by their compiling.
void CompileOverlaysAhead();

// Makes the bar, or sets the one there is back to nothing. It never moves back otherwise.
void CreateLoadingProgressBar();
void AdvanceLoadingProgressBar(float percentageValue);
void UpdateLoadingProgressBar(float current, float max);
void DestroyLoadingProgressBar();

void ShowDebugUI(bool isShowDebugItem, bool isShowConsole);
bool IsDebugMenuActive();
void UpdateDebugUI();

}  // namespace velmora::UIManager
