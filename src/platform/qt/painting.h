// Drawing sprites and the world with a QPainter, on screen or into a bitmap.
#pragma once

#include <QPainter>
#include <functional>
#include <span>

#include "platform/graphics/bitmap.h"

namespace velmora {

struct Camera;

// `toPainter` maps the sprites' space, where y is up, into the painter's.
void PaintSprites(QPainter& painter, std::span<const Sprite> sprites, const Affine& toPainter, Color tint = {});

// The painter counts canvas units from the top left.
void PaintWorld(QPainter& painter, const Camera& camera);

// Fits `view` into the middle of an area of that size.
Affine ViewTransform(Rect view, QSizeF size);

Bitmap PaintBitmap(int width, int height, const std::function<void(QPainter&)>& paint);

// Device pixels to a unit of the painter, along its more stretched axis.
qreal PixelsPerUnit(const QTransform& toDevice);

}  // namespace velmora
