// Pictures that leave the app or come into it: screenshots, the gallery, the share sheet and images to upload.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/observable.h"
#include "platform/graphics/bitmap.h"

namespace velmora {

class Widget;

namespace CameraRollUtil {

enum class LoadOrSaveResultType { Failed, Succeeded, PermissionDenied };

// Screenshots have one pixel to a canvas unit, whatever the window's size.
inline constexpr int AVATAR_SCREEN_SHOT_WIDTH = 1010;
inline constexpr int AVATAR_SCREEN_SHOT_HEIGHT = 1430;
inline constexpr int AVATAR_SCREEN_SHOT_RECT_Y_OFFSET = 124;
inline constexpr int HIDE_BACKGROUND_AVATAR_SCREEN_SHOT_SIZE = 1800;
inline constexpr int PAIR_FASHION_SCREEN_SHOT_WIDTH = 930;
inline constexpr int PAIR_FASHION_SCREEN_SHOT_HEIGHT = 656;

// That much of the picture, around a point that is offset from its centre, y up.
Bitmap AroundCenter(const Bitmap& picture, int width, int height, int xOffset, int yOffset);

// The garden as it is seen, or the player's avatar and pet alone. Nothing while the garden has no avatar.
std::optional<Bitmap> TakeScreenShot(bool isAvatarScreenShot, bool isHideBackground);
// That much of the widget, around a point that is offset from its centre, y up.
std::optional<Bitmap> TakeUIScreenShot(const Widget& target, int width, int height, int xOffset = 0, int yOffset = 0);
std::optional<Bitmap> TakePairFashionScreenShot(const Widget& target);
// The result area of a draw as it is shown, with what lies behind it on screen; empty without one.
Bitmap TakeGachaResultScreenShot(const Widget& targetParent);
// Stamps the overlay's mostly opaque pixels on the bottom left corner.
void OverlayCopyrightImage(Bitmap& target, const Bitmap& overlay);

Observable<LoadOrSaveResultType> SaveImageObservable(Bitmap image);
// Takes a picture of the garden in the next frame, and gives it if it was saved.
Observable<std::optional<Bitmap>> SaveScreenShotObservable();
// The file that is handed to the share sheet.
std::string GetScreenShotPath();
Observable<Unit> ShareImageObservable(Bitmap image);

// The path of the image that the player chose; empty for none. A refused permission is explained to the player.
Observable<std::string> PickImage();
// There is no camera, so the player picks a file.
inline Observable<std::string> TakePicture() { return PickImage(); }
void ShowPermissionConfirmDialog();
// The file's bytes, with the image halved until they are few enough to upload; nothing for a missing file.
Observable<std::optional<std::string>> GetShrinkedImageByteArray(std::string imagePath);

}  // namespace CameraRollUtil

}  // namespace velmora
