// A picture as it was loaded, and the rasters that were made of it.
#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QSvgRenderer;

namespace velmora {

// A raster as runs of equal pixels. A backdrop of washes and a few shapes takes a small share of its bytes in this
// form, and is copied out far faster than its drawing is painted again.
class PixelRuns {
 public:
  // None when the runs would take more than `budget` bytes, as those of a photo would.
  static std::optional<PixelRuns> Of(const QImage& image, qsizetype budget);

  QSize size() const { return _size; }
  qsizetype bytes() const { return std::ssize(_words) * qsizetype{sizeof(uint32_t)}; }
  QImage Image() const;
  // Writes the pixels that fall within `clip` into `target`, its top left corner at `at`, as a plain copy of the image
  // would. The target is of 32-bit pixels.
  void CopyInto(QImage& target, QPoint at, const QRegion& clip) const;

 private:
  class Rows;

  QSize _size;
  // Each run is a count, whose top bit marks a repeated pixel, followed by that pixel or by as many as it counts. A
  // run may go on from the end of one row into the next.
  std::vector<uint32_t> _words;
};

class PictureSource {
 public:
  // Null, and warned of once, for an address that does not exist.
  static PictureSource* Require(std::string_view address);

  explicit PictureSource(QImage image);
  // A bitmap that `make` makes at once, and again for a raster once it was let go.
  explicit PictureSource(std::function<QImage()> make);
  // A drawing parsed from the file at `path`, which is parsed again for a raster of a new size once it was let go.
  PictureSource(std::unique_ptr<QSvgRenderer> drawing, QString path);
  ~PictureSource();

  QSizeF size() const { return _size; }
  uint32_t id() const { return _id; }
  // Cached; the least recently used rasters go when they outgrow their budget.
  QImage Raster(QSize pixels, QRgb tint = kNoTint, bool isGrey = false) const;
  // The same, for a picture on screen that holds its raster for as long as it shows: once none holds it, a large one is
  // let go of at once.
  QImage HeldRaster(QSize pixels, QRgb tint = kNoTint, bool isGrey = false) const;
  // Whether its raster of that size covers every pixel in full; found once for each of the last few sizes asked, so
  // that a window shown again need not look through its raster again.
  bool IsOpaque(QSize pixels) const;
  // Copies the raster of that size into `target` as `PixelRuns::CopyInto` does, if it is kept as its runs alone, in the
  // cache or as a large raster's: a picture shown again after a while, as a window's backdrop, is copied out of them
  // where it shows, rather than unpacked into a raster of its own first.
  bool CopyPackedInto(QImage& target, QPoint at, const QRegion& clip, QSize pixels) const;

  // Frees the parsed drawing, or the bitmap that is made on demand, if no raster was made of it since `since`, on the
  // real clock; a drawing stays while its last raster was a large one, which goes as soon as nothing holds it. Its
  // rasters stay.
  void LetGoOfDrawing(double since);

  static constexpr QRgb kNoTint = 0xffffffff;
  // When it was last asked for, on the real clock.
  mutable double usedAt = 0;

 private:
  QImage Rasterise(QSize pixels) const;
  // Whether a picture on screen holds it, as the last use tells; none leaves that as it was.
  QImage Raster(QSize pixels, QRgb tint, bool isGrey, std::optional<bool> isHeld) const;

  static inline uint32_t _nextId = 0;
  uint32_t _id = _nextId++;
  std::function<QImage()> _make;
  // Null while a bitmap that is made on demand is let go of.
  mutable QImage _image;
  QString _path;
  // Parsed drawings take more memory than their rasters, and a window shown again finds its rasters cached.
  mutable std::unique_ptr<QSvgRenderer> _drawing;
  mutable double _drawnAt = 0;
  mutable bool _isDrawnLarge = false;
  // What the last large raster of the drawing was, for when it is shown again: the raster itself goes as soon as
  // nothing holds it.
  mutable std::optional<PixelRuns> _largeRuns;
  QSizeF _size;
  struct SizeOpacity {
    QSize pixels;
    bool isOpaque = false;
  };
  mutable std::array<SizeOpacity, 4> _opacities{};
  mutable size_t _nextOpacity = 0;
};

// While one lives, the rasters that are made serve a bitmap that is being painted, which is painted once: they are kept
// only briefly, as a drawing is, for the next few bitmaps of the same parts.
class BitmapPainting {
 public:
  BitmapPainting();
  ~BitmapPainting();
  BitmapPainting(const BitmapPainting&) = delete;
  BitmapPainting& operator=(const BitmapPainting&) = delete;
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
