#include "platform/qt/painting.h"

#include "platform/qt/conversions.h"
#include "platform/qt/picture_source.h"
#include "platform/world/draw_list.h"

namespace velmora {
namespace {

constexpr qreal kSizeStepsPerDoubling = 3;
constexpr qreal kLargestRasterSide = 2048;

// Sprites change size all the time, so each is rasterised at the next size step up and scaled down a little from there.
QSize RasterSize(QSizeF size, qreal pixelsPerUnit) {
  const qreal step = std::exp2(std::ceil(std::log2(pixelsPerUnit) * kSizeStepsPerDoubling) / kSizeStepsPerDoubling);
  return (size * std::min(step, kLargestRasterSide / std::max(size.width(), size.height()))).toSize();
}

// Keeps the part of an outline for which `inside`, a linear function of the point, is not negative.
template <class Inside>
void Clip(std::vector<Vec2>& outline, const Inside& inside) {
  if (std::ranges::all_of(outline, [&](Vec2 point) { return inside(point) >= 0; })) return;
  std::vector<Vec2> kept;
  Vec2 from = outline.back();
  for (const Vec2 to : outline) {
    const float before = inside(from);
    const float after = inside(to);
    if ((before < 0) != (after < 0)) kept.push_back(Lerp(from, to, before / (before - after)));
    if (after >= 0) kept.push_back(to);
    from = to;
  }
  outline = std::move(kept);
}

// The toolkit takes long over outlines that reach far off the screen, and what lies behind the camera has no place on
// it.
void PaintPolygon(QPainter& painter, const GroundPolygon& polygon, const DrawItem& item, Camera camera) {
  constexpr float kMargin = 8;
  camera.position.y -= item.position.y;
  const Vec3 near = camera.CanvasToGround({-kMargin, -kMargin});
  const Vec3 farLeft = camera.CanvasToGround({-kMargin, kCanvasSize.y + kMargin});
  const Vec3 farRight = camera.CanvasToGround(kCanvasSize + Vec2{kMargin, kMargin});

  std::vector<Vec2> points = polygon.points;
  for (Vec2& point : points) point = Vec2{item.position.x, item.position.z} + point * item.scale;
  Clip(points, [&](Vec2 point) { return point.y - near.z; });
  Clip(points, [&](Vec2 point) { return farLeft.z - point.y; });
  Clip(points, [&](Vec2 point) { return point.x - farLeft.x; });
  Clip(points, [&](Vec2 point) { return farRight.x - point.x; });
  if (points.empty()) return;

  QPolygonF outline;
  outline.reserve(std::ssize(points));
  for (const Vec2 point : points) outline << FromCanvas(camera.WorldToCanvas({point.x, 0, point.y}));
  const QColor fill = ToQt(polygon.fill * item.tint);
  if (fill.alpha() < 255) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill);
    return painter.drawPolygon(outline);
  }
  // Smoothing a large outline costs the toolkit many times what filling it does, so an opaque one is filled plainly
  // and only its edge is smoothed, by a line of its own colour.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPolygon(outline);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(fill, 0));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolygon(outline);
  painter.setPen(Qt::NoPen);
}

// Paints within each of the pieces in turn, each a rectangle of the device that it is given, or through the painter's
// clip, with none given, if there are no pieces.
template <class Paint>
void PaintEachPiece(QPainter& painter, std::span<const QRect> pieces, Paint paint) {
  if (pieces.empty()) return paint(nullptr);
  const QTransform transform = painter.transform();
  for (const QRect& piece : pieces) {
    painter.resetTransform();
    painter.setClipRect(piece);
    painter.setTransform(transform);
    paint(&piece);
  }
}

// Makes the piece wholly transparent, to be painted anew; with none given, all of the painter's clip, or all of its
// device where it has none.
void Clear(QPainter& painter, const QRect* piece) {
  const QTransform transform = painter.transform();
  const QPainter::CompositionMode mode = painter.compositionMode();
  painter.resetTransform();
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const QRectF whole = painter.hasClipping() ? painter.clipBoundingRect() : QRectF(painter.viewport());
  painter.fillRect(piece ? QRectF(*piece) : whole, Qt::transparent);
  painter.setCompositionMode(mode);
  painter.setTransform(transform);
}

// The background and what lies flat under everything else.
void PaintGround(QPainter& painter, const Camera& camera, std::span<const DrawItem> ground) {
  painter.fillRect(QRectF(0, 0, kCanvasSize.x, kCanvasSize.y), ToQt(camera.background));
  painter.setPen(Qt::NoPen);
  for (const DrawItem& item : ground) {
    for (const GroundPolygon& polygon : item.polygons) PaintPolygon(painter, polygon, item, camera);
  }
}

}  // namespace

qreal PixelsPerUnit(const QTransform& toDevice) {
  return std::max(std::hypot(toDevice.m11(), toDevice.m12()), std::hypot(toDevice.m21(), toDevice.m22()));
}

void PaintSprites(QPainter& painter, std::span<const Sprite> sprites, const Affine& toPainter, Color tint) {
  const QTransform base = painter.transform();
  const qreal baseOpacity = painter.opacity();
  const qreal pixelRatio = painter.device()->devicePixelRatio();
  // Only what reaches into the part being painted.
  const QRectF device = painter.hasClipping() ? base.mapRect(painter.clipBoundingRect()) : QRectF(painter.viewport());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::Antialiasing, false);

  for (const Sprite& sprite : sprites) {
    const Color color = sprite.tint * tint;
    const PictureSource* source = color.a > 0 ? PictureSource::Require(sprite.address) : nullptr;
    if (!source) continue;

    const QSizeF size = source->size();
    const QRectF area(QPointF(-sprite.pivot.x * size.width(), (sprite.pivot.y - 1) * size.height()), size);
    const QTransform toDevice = ToQt(toPainter * sprite.transform * Affine::Scaling(1, -1)) * base;
    if (!toDevice.mapRect(area).intersects(device)) continue;

    painter.setTransform(toDevice);
    painter.setOpacity(baseOpacity * color.a);
    const QSize pixels = RasterSize(size, PixelsPerUnit(toDevice) * pixelRatio);
    painter.drawImage(area, source->Raster(pixels, ToQt(color).rgb()));
  }
  painter.setTransform(base);
  painter.setOpacity(baseOpacity);
}

void GroundPicture::Paint(QPainter& painter, const Camera& camera, std::span<const DrawItem> ground,
                          std::span<const QRect> pieces) {
  // Looked at in place: the ground of a garden holds many outlines, and it mostly stays as it was.
  const QTransform toDevice = painter.transform();
  const qreal pixelRatio = painter.device()->devicePixelRatio();
  const auto isShownBy = [](const DrawItem& item, const Piece& piece) {
    return item.version == piece.version && item.position == piece.position && item.scale == piece.scale &&
           item.tint == piece.tint;
  };
  const bool isSame = _scene.camera == camera && _scene.toDevice == toDevice && _scene.pixelRatio == pixelRatio &&
                      std::ranges::equal(ground, _scene.pieces, isShownBy);
  if (!isSame) {
    _scene = {camera, toDevice, pixelRatio, {}};
    for (const DrawItem& item : ground) _scene.pieces.push_back({item.version, item.position, item.scale, item.tint});
  }
  if (!isSame || toDevice.isRotating()) {
    _picture = {};
    return PaintEachPiece(painter, pieces, [&](const QRect* piece) {
      Clear(painter, piece);
      PaintGround(painter, camera, ground);
    });
  }

  const QRect area = _scene.toDevice.mapRect(QRectF(0, 0, kCanvasSize.x, kCanvasSize.y)).toAlignedRect();
  if (_picture.isNull()) {
    _picture = QImage(area.size() * _scene.pixelRatio, QImage::Format_ARGB32_Premultiplied);
    _picture.setDevicePixelRatio(_scene.pixelRatio);
    _picture.fill(Qt::transparent);
    QPainter picture(&_picture);
    picture.translate(-area.topLeft());
    picture.setTransform(_scene.toDevice, true);
    PaintGround(picture, camera, ground);
  }
  painter.save();
  painter.resetTransform();
  // The picture is copied over what was there, transparent pixels and all, so only what lies beyond it need be cleared:
  // nothing, mostly, as the ground fills the view. Where a window pixel is not one pixel of the picture, the copy's
  // edges are only as exact as the scaling, so the piece is cleared first there too, as it is where the picture could
  // not be made.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const bool isExactCopy = _scene.pixelRatio == 1 && !_picture.isNull();
  PaintEachPiece(painter, pieces, [&](const QRect* piece) {
    if (!piece || !area.contains(*piece) || !isExactCopy) Clear(painter, piece);
    painter.drawImage(area.topLeft(), _picture);
  });
  painter.restore();
}

void PaintWorld(QPainter& painter, const Camera& camera, GroundPicture* kept, const WantedBounds& isWanted) {
  PaintWorld(painter, camera, BuildDrawList(camera), kept, isWanted);
}

void PaintWorld(QPainter& painter, const Camera& camera, std::span<const DrawItem> items, GroundPicture* kept,
                const WantedBounds& isWanted, std::span<const QRect> pieces) {
  constexpr Affine kFromCanvas{1, 0, 0, -1, 0, kCanvasSize.y};
  const auto groundEnd = std::ranges::find_if_not(items, [](const DrawItem& item) { return item.sprites.empty(); });
  const std::span<const DrawItem> ground(items.begin(), groundEnd);
  if (kept) {
    kept->Paint(painter, camera, ground, pieces);
  } else {
    PaintEachPiece(painter, pieces, [&](const QRect*) { PaintGround(painter, camera, ground); });
  }

  // Each piece paints only the items that reach into it, by where they lie in the device.
  struct Wanted {
    const DrawItem* item;
    QRectF bounds;
  };
  constexpr qreal kSmoothing = 2;
  std::vector<Wanted> wanted;
  for (auto at = groundEnd; at != items.end(); ++at) {
    if (!isWanted) {
      wanted.push_back({&*at, pieces.empty() ? QRectF() : painter.transform().mapRect(CanvasBounds(*at))});
    } else if (const std::optional<QRectF> bounds = isWanted(static_cast<size_t>(at - items.begin()), *at)) {
      wanted.push_back({&*at, painter.transform().mapRect(*bounds)});
    } else {
      continue;
    }
    wanted.back().bounds.adjust(-kSmoothing, -kSmoothing, kSmoothing, kSmoothing);
  }
  painter.setPen(Qt::NoPen);
  PaintEachPiece(painter, pieces, [&](const QRect* piece) {
    for (const Wanted& each : wanted) {
      if (piece && !each.bounds.intersects(*piece)) continue;
      const DrawItem& item = *each.item;
      for (const GroundPolygon& polygon : item.polygons) PaintPolygon(painter, polygon, item, camera);
      if (!item.sprites.empty()) PaintSprites(painter, item.sprites, kFromCanvas * item.toCanvas, item.tint);
    }
  });
}

QRectF CanvasBounds(const DrawItem& item) {
  // Ground polygons are clipped to the view only when painted, so one may cover any part of it.
  if (!item.polygons.empty()) return {0, 0, kCanvasSize.x, kCanvasSize.y};
  QRectF bounds;
  for (size_t sprite = 0; sprite < item.sprites.size(); ++sprite) bounds |= CanvasBounds(item, sprite);
  return bounds;
}

QRectF CanvasBounds(const DrawItem& item, size_t index) {
  constexpr Affine kFromCanvas{1, 0, 0, -1, 0, kCanvasSize.y};
  const Sprite& sprite = item.sprites[index];
  const PictureSource* source = PictureSource::Require(sprite.address);
  if (!source) return {};
  const QSizeF size = source->size();
  const QRectF area(QPointF(-sprite.pivot.x * size.width(), (sprite.pivot.y - 1) * size.height()), size);
  return ToQt(kFromCanvas * item.toCanvas * sprite.transform * Affine::Scaling(1, -1)).mapRect(area);
}

namespace {

template <class Value>
void HashInto(uint64_t& hash, const Value& value) {
  std::array<uint32_t, sizeof value / sizeof(uint32_t)> words{};
  std::memcpy(words.data(), &value, sizeof words);
  for (const uint32_t word : words) hash = (hash ^ word) * 0x100000001b3u + (hash >> 29);
}

}  // namespace

uint64_t LookOf(const DrawItem& item) {
  uint64_t hash = item.version;
  HashInto(hash, item.toCanvas);
  HashInto(hash, item.tint);
  HashInto(hash, item.position);
  HashInto(hash, item.scale);
  return hash;
}

uint64_t LookOfSprites(const DrawItem& item) {
  uint64_t hash = 0xcbf29ce484222325u;
  HashInto(hash, item.toCanvas);
  HashInto(hash, item.tint);
  // What it is drawn over or under: a sprite that stays where it was is drawn anew where it comes over another.
  HashInto(hash, item.position);
  HashInto(hash, item.order);
  HashInto(hash, item.orderInGroup);
  return hash;
}

uint64_t LookOf(const Sprite& sprite, uint64_t ofItem) {
  uint64_t hash = ofItem;
  HashInto(hash, std::hash<std::string_view>()(sprite.address));
  HashInto(hash, sprite.transform);
  HashInto(hash, sprite.tint);
  HashInto(hash, sprite.pivot);
  return hash;
}

Affine ViewTransform(Rect view, QSizeF size) {
  const Vec2 area = ToVec2(size.width(), size.height());
  const float scale = std::min(area.x / view.width, area.y / view.height);
  return Affine::Translation(area / 2) * Affine::Scaling(scale, -scale) * Affine::Translation(-view.Center());
}

Bitmap PaintBitmap(int width, int height, const std::function<void(QPainter&)>& paint) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  image.fill(Qt::transparent);
  const BitmapPainting painting;
  QPainter painter(&image);
  paint(painter);
  painter.end();
  return FromQt(image);
}

Bitmap World::Capture(const Camera& camera, int width, int height) {
  return PaintBitmap(width, height, [&](QPainter& painter) {
    const float scale = static_cast<float>(height) / kCanvasSize.y;
    painter.translate((static_cast<float>(width) - kCanvasSize.x * scale) / 2, 0);
    painter.scale(scale, scale);
    PaintWorld(painter, camera);
  });
}

}  // namespace velmora
