// The ways in and out of the app: gallery, share sheet, clipboard and links.
#pragma once

#include <string>
#include <string_view>

#include "base/observable.h"

namespace velmora {

// The gallery is the folder "gallery" of the profile. It needs Permissions::kImages.
namespace Gallery {

// Gives the path of the new file; an empty one on failure. A name that is taken gets a number.
Observable<std::string> SaveImage(std::string album, std::string fileName, std::string png);
// Lets the player choose among the gallery's and the desktop's pictures. Gives an empty path when none was chosen.
Observable<std::string> PickImage();

}  // namespace Gallery

namespace ShareSheet {

void Open(const std::string& text, const std::string& link = {}, const std::string& filePath = {});

}  // namespace ShareSheet

namespace Clipboard {

void SetText(const std::string& text);
std::string GetText();

}  // namespace Clipboard

namespace SystemLinks {

// In a window, web and mail addresses really open.
void OpenUrl(const std::string& url);
void OpenAppSettings();

}  // namespace SystemLinks
}  // namespace velmora
