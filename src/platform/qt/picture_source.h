// A picture as it was loaded, and the rasters that were made of it.
#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <memory>
#include <string_view>

class QSvgRenderer;

namespace velmora {

class PictureSource {
 public:
  // Null, and logged once, for an address that does not exist.
  static PictureSource* Require(std::string_view address);

  explicit PictureSource(QImage image);
  explicit PictureSource(std::unique_ptr<QSvgRenderer> drawing);
  ~PictureSource();

  QSizeF size() const { return _size; }
  uint32_t id() const { return _id; }
  // Cached; the least recently used rasters go when they outgrow their budget.
  QImage Raster(QSize pixels, QRgb tint = kNoTint, bool isGrey = false) const;
  // Whether its raster of that size covers every pixel in full; found once for each raster.
  bool IsOpaque(QSize pixels) const;

  static constexpr QRgb kNoTint = 0xffffffff;
  // When it was last asked for, on the real clock.
  mutable double usedAt = 0;

 private:
  QImage Rasterise(QSize pixels) const;

  static inline uint32_t _nextId = 0;
  uint32_t _id = _nextId++;
  QImage _image;
  std::unique_ptr<QSvgRenderer> _drawing;
  QSizeF _size;
};

// Tells what is on screen that an address now means another picture.
class PictureChanges : public QObject {
  Q_OBJECT

 public:
  static PictureChanges& Instance();

 signals:
  void changed(const QString& address);
};

}  // namespace velmora
