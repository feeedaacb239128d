// Between our value types and the toolkit's.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QTransform>
#include <string_view>

#include "platform/geometry.h"
#include "platform/graphics/bitmap.h"

namespace velmora {

inline QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

inline QColor ToQt(Color color) {
  const auto channel = [](float value) { return std::clamp(value, 0.f, 1.f); };
  return QColor::fromRgbF(channel(color.r), channel(color.g), channel(color.b), channel(color.a));
}

inline QTransform ToQt(const Affine& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

inline Color FromQt(const QColor& color) { return {color.redF(), color.greenF(), color.blueF(), color.alphaF()}; }

inline Vec2 ToVec2(qreal x, qreal y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// The canvas counts from the bottom, the toolkit from the top.
inline QPointF FromCanvas(Vec2 point) { return {point.x, kCanvasSize.y - point.y}; }
inline Vec2 ToCanvas(QPointF point) { return ToVec2(point.x(), kCanvasSize.y - point.y()); }

// Shares the bitmap's pixels.
QImage ToQt(const Bitmap& bitmap);
Bitmap FromQt(const QImage& image);

// Whether no pixel of the image, or of that part of it, lets through what lies beneath. Of 32 bits a pixel with alpha.
bool IsWhollyOpaque(const QImage& image, QRect part);
inline bool IsWhollyOpaque(const QImage& image) { return IsWhollyOpaque(image, image.rect()); }

}  // namespace velmora
