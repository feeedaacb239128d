/*
 * Implements Bitmap on top of QImage, with ToQt and FromQt as the way there and back. Pixels are
 * stored as 32-bit ARGB with the top row first, while Pixel, SetPixel and Cropped count y from the
 * bottom.
 */
#include "platform/graphics/bitmap.h"

#include <QBuffer>

#include "platform/qt/conversions.h"
#include "platform/qt/painting.h"

namespace velmora {

// The image borrows the bitmap's pixels without copying, so the bitmap must outlive it.
QImage ToQt(const Bitmap& bitmap) {
  return {reinterpret_cast<const uchar*>(bitmap.pixels().data()), bitmap.width(), bitmap.height(),
          QImage::Format_ARGB32};
}

Bitmap FromQt(const QImage& image) {
  // At four bytes a pixel the rows have no padding, which lets them be copied in one run.
  const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
  Bitmap bitmap(plain.width(), plain.height());
  std::copy_n(reinterpret_cast<const uint32_t*>(plain.constBits()), bitmap.pixels().size(), bitmap.pixels().begin());
  return bitmap;
}

bool IsWhollyOpaque(const QImage& image, QRect part) {
  part &= image.rect();
  // A part wholly outside the image is empty by now and does not count as opaque.
  if (image.isNull() || part.isEmpty()) return false;
  for (int row = part.top(); row <= part.bottom(); ++row) {
    const auto line = std::span(reinterpret_cast<const QRgb*>(image.constScanLine(row)) + part.left(), part.width());
    if (!std::ranges::all_of(line, [](QRgb pixel) { return qAlpha(pixel) == 255; })) return false;
  }
  return true;
}

// Negative sizes become 0, and the cast widens the product before it could overflow an int.
Bitmap::Bitmap(int width, int height)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(static_cast<size_t>(_width) * _height) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  QImage image;
  const QByteArrayView data(bytes.data(), std::ssize(bytes));
  if (!image.loadFromData(data, "png") && !image.loadFromData(data, "jpg")) return std::nullopt;
  return FromQt(image);
}

Bitmap Bitmap::Render(std::span<const Sprite> sprites, Rect view, int width, int height) {
  return PaintBitmap(width, height, [&](QPainter& painter) {
    PaintSprites(painter, sprites, ViewTransform(view, QSizeF(width, height)));
  });
}

std::string Bitmap::Encode(std::string_view format) const {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  ToQt(*this).save(&buffer, std::string(format).c_str());
  return buffer.data().toStdString();
}

Bitmap Bitmap::Scaled(int width, int height) const {
  return FromQt(ToQt(*this).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

Bitmap Bitmap::Cropped(int x, int y, int width, int height) const {
  // With a height of 100, y 10 and a cropped height of 20, the copy starts at row 70 from the top.
  return FromQt(ToQt(*this).copy(x, _height - y - height, width, height));
}

// In a bitmap 10 high, y 0 is stored row 9.
Color Bitmap::Pixel(int x, int y) const { return FromQt(QColor::fromRgba(_pixels.at((_height - 1 - y) * _width + x))); }

void Bitmap::SetPixel(int x, int y, Color color) { _pixels.at((_height - 1 - y) * _width + x) = ToQt(color).rgba(); }

}  // namespace velmora
