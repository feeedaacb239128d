// What the desktop itself lends to the device layer. All of it needs a real window.
#pragma once

#include <string>

#include "base/observable.h"

namespace velmora::Desktop {

void SetClipboardText(const std::string& text);
std::string ClipboardText();
void OpenUrl(const std::string& url);

// Shows the newest pictures of `galleryFolder` and of the user's own folders in a window, which also takes a dropped
// file. Gives an empty path when it is closed without a choice.
Observable<std::string> PickImage(const std::string& galleryFolder);

// Starts feeding AudioMixer::Render to the default output, if there is one and this has not happened yet.
void StartAudioOutput();

}  // namespace velmora::Desktop
