#include "platform/qt/painted_items.h"

#include <QPainterPath>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <limits>
#include <ranges>
#include <unordered_map>
#include <unordered_set>

#include "platform/qt/conversions.h"
#include "platform/qt/painting.h"
#include "platform/qt/picture_source.h"
#include "platform/ui/canvas.h"
#include "platform/world/draw_list.h"
#include "platform/world/world.h"
#include "platform/world/world_node.h"

namespace velmora {
namespace {

// Smoothed edges reach a little beyond the item.
constexpr qreal kFringe = 2;

// The raster engine shares out a fill of 96 lines or more among a pool of threads, each woken for its part. For the
// small areas that change in a frame at rest, waking them costs more than the fill: such areas are painted in pieces
// short enough for this thread alone, each with a plain rectangle for a clip, which also spares the engine the slower
// painting through a clip of many rectangles. A large repaint, as when the camera moves, keeps the pool.
constexpr int kPieceLines = 90;
constexpr qreal kSmallShareOfDevice = 0.25;

// The pieces of a small area, in the painter's own units, to be painted one after the other; none for a large one.
std::vector<QRect> PiecesOf(std::span<const QRect> area, const QPaintDevice& device) {
  const qreal pixelRatio = device.devicePixelRatio();
  qint64 pixels = 0;
  for (const QRect& rect : area) pixels += static_cast<qint64>(rect.width()) * rect.height();
  const qreal devicePixels = static_cast<qreal>(device.width()) * device.height() / (pixelRatio * pixelRatio);
  if (static_cast<qreal>(pixels) > kSmallShareOfDevice * devicePixels) return {};
  const int lines = std::max(1, static_cast<int>(kPieceLines / pixelRatio));
  std::vector<QRect> pieces;
  for (const QRect& rect : area) {
    for (int top = rect.top(); top <= rect.bottom(); top += lines) {
      pieces.emplace_back(rect.left(), top, rect.width(), std::min(lines, rect.bottom() + 1 - top));
    }
  }
  return pieces;
}

// The software renderer draws on the main thread, so the node may call into its item.
class PaintNode : public QSGRenderNode {
 public:
  explicit PaintNode(const PaintedItem* item) : _item(item) {}

  void SetArea(const QRectF& area, bool isOpaque = false) {
    _area = area;
    _isOpaque = isOpaque;
    markDirty(DirtyMaterial);
  }

  QRectF rect() const override { return _area; }
  bool IsOpaque() const { return _isOpaque; }
  // What an opaque node covers is not painted at all, such as the garden under a window.
  RenderingFlags flags() const override {
    return _isOpaque ? BoundedRectRendering | OpaqueRendering : RenderingFlags(BoundedRectRendering);
  }

  void render(const RenderState* state) override {
    if (!_item || !_item->window()) return;
    QQuickWindow* window = _item->window();
    auto* painter =
        static_cast<QPainter*>(window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
    // An item that has scrolled wholly out of its view comes with an empty region.
    if (!painter || (state->clipRegion() && state->clipRegion()->isEmpty())) return;
    painter->resetTransform();
    painter->setOpacity(inheritedOpacity());
    // Nothing beneath an opaque node has been painted, so it is copied over rather than blended, which costs less.
    const bool isCopied = _isOpaque && inheritedOpacity() >= 1;
    painter->setCompositionMode(isCopied ? QPainter::CompositionMode_Source : QPainter::CompositionMode_SourceOver);
    const QRegion* area = state->clipRegion();
    const std::vector<QRect> pieces = area && !_item->PaintsItsOwnPieces()
                                          ? PiecesOf({area->begin(), area->end()}, *painter->device())
                                          : std::vector<QRect>();
    if (pieces.empty()) {
      if (area) painter->setClipRegion(*area);
      return Paint(*painter);
    }
    for (const QRect& piece : pieces) {
      painter->save();
      painter->setClipRect(piece);
      Paint(*painter);
      painter->restore();
    }
  }

 private:
  void Paint(QPainter& painter) const {
    painter.setTransform(matrix()->toTransform());
    _item->Paint(painter);
  }

  QPointer<const PaintedItem> _item;
  QRectF _area;
  bool _isOpaque = false;
};

// Paints nothing: it only tells the toolkit where to draw its view again, and with it whatever lies over that part.
class DamageNode : public QSGRenderNode {
 public:
  void SetArea(const QRectF& area) {
    _area = area;
    markDirty(DirtyMaterial);
  }

  QRectF rect() const override { return _area; }
  RenderingFlags flags() const override { return BoundedRectRendering; }
  void render(const RenderState*) override {}

 private:
  QRectF _area;
};

}  // namespace

PaintedItem::PaintedItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &PaintedItem::lookChanged, this, &QQuickItem::update);
}

QSGNode* PaintedItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  auto* paintNode = node ? static_cast<PaintNode*>(node) : new PaintNode(this);
  // An opaque item paints exactly its bounds; other edges are smoothed beyond them.
  if (IsOpaque()) {
    paintNode->SetArea(boundingRect(), true);
  } else {
    paintNode->SetArea(boundingRect().adjusted(-kFringe, -kFringe, kFringe, kFringe));
  }
  return paintNode;
}

void PaintedItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

PanelItem::PanelItem(QQuickItem* parent) : PaintedItem(parent) {
  connect(this, &PanelItem::lookChanged, this, &PanelItem::Forget);
  for (const auto change : {&PanelItem::shapeChanged, &PanelItem::borderChanged}) {
    connect(this, change, this, &PanelItem::Forget);
    connect(this, change, this, &QQuickItem::update);
  }
}

void PanelItem::geometryChange(const QRectF& now, const QRectF& before) {
  PaintedItem::geometryChange(now, before);
  if (now.size() != before.size()) Forget();
}

void PanelItem::itemChange(ItemChange change, const ItemChangeData& value) {
  PaintedItem::itemChange(change, value);
  if (change == ItemVisibleHasChanged && !value.boolValue) {
    Forget();
    _isNew = true;
  }
}

void PanelItem::Forget() {
  _lastPlacing.reset();
  _snapshot = {};
}

QPainterPath PanelItem::Outline(const QRectF& area, qreal inset) const {
  const qreal largest = std::min(area.width(), area.height()) / 2;
  const auto diameter = [&](qreal own) {
    return 2 * std::max(std::min((own < 0 ? _radius : own) - inset, largest), 0.0);
  };
  const qreal top = diameter(_topRadius);
  const qreal bottom = diameter(_bottomRadius);

  QPainterPath path({area.left(), area.top() + top / 2});
  const auto corner = [&](QPointF square, qreal size, qreal fromDegrees) {
    size > 0 ? path.arcTo({square, QSizeF(size, size)}, fromDegrees, -90) : path.lineTo(square);
  };
  corner(area.topLeft(), top, 180);
  corner({area.right() - top, area.top()}, top, 90);
  corner({area.right() - bottom, area.bottom() - bottom}, bottom, 0);
  corner({area.left(), area.bottom() - bottom}, bottom, 270);
  path.closeSubpath();
  return path;
}

void PanelItem::Paint(QPainter& painter) const {
  if (width() <= 0 || height() <= 0) return;
  const qreal pixelRatio = painter.device()->devicePixelRatio();
  const QTransform toDevice = painter.transform() * QTransform::fromScale(pixelRatio, pixelRatio);
  if (toDevice.type() > QTransform::TxScale) return PaintShape(painter);

  // Apart from where it lies in whole pixels, which a copy can follow.
  const QPoint whole(static_cast<int>(std::floor(toDevice.dx())), static_cast<int>(std::floor(toDevice.dy())));
  const QTransform placing = toDevice * QTransform::fromTranslate(-whole.x(), -whole.y());
  if (placing != _lastPlacing) {
    // One that has just come is kept at once, as it is mostly painted again in the frames that follow; one that moves
    // is smoothed where it stands until it keeps still. One that comes at another scale than the canvas's own is
    // growing or shrinking into place, as a dialog that opens does, and each of the frames that follow finds it at
    // another scale: what it would keep of the first is never copied again.
    const bool isNew = std::exchange(_isNew, false);
    _lastPlacing = placing;
    _snapshot = {};
    if (!isNew || !IsAtCanvasScale(toDevice)) return PaintShape(painter);
  }
  if (_snapshot.isNull()) {
    const QRect pixels = placing.mapRect(boundingRect().adjusted(-kFringe, -kFringe, kFringe, kFringe)).toAlignedRect();
    _snapshot = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    _snapshot.fill(Qt::transparent);
    _snapshotOffset = pixels.topLeft();
    QPainter snapshot(&_snapshot);
    snapshot.setTransform(placing * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
    PaintShape(snapshot);
  }
  painter.setTransform(QTransform::fromScale(1 / pixelRatio, 1 / pixelRatio));
  painter.drawImage(whole + _snapshotOffset, _snapshot);
}

bool PanelItem::IsAtCanvasScale(const QTransform& toDevice) {
  const auto scale = static_cast<float>(Canvas::PixelScale());
  return qFuzzyCompare(static_cast<float>(toDevice.m11()), scale) &&
         qFuzzyCompare(static_cast<float>(toDevice.m22()), scale);
}

void PanelItem::PaintShape(QPainter& painter) const {
  const qreal border = _borderColor.alpha() > 0 ? _borderWidth : 0;
  const qreal lip = _lipColor.alpha() > 0 ? _lipHeight : 0;
  // The fill reaches under the middle of the border, so that no seam shows between them.
  const qreal half = border / 2;
  const QRectF area = boundingRect().adjusted(half, half, -half, -half);
  painter.setRenderHint(QPainter::Antialiasing);

  QBrush fill = _color;
  if (_bottomColor.isValid() && _bottomColor != _color) {
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setStops({{0, _color}, {1, _bottomColor}});
    fill = gradient;
  }
  const QRectF face = area.adjusted(0, 0, 0, -lip);
  const bool hasFace = fill.gradient() || _color.alpha() > 0;
  if (lip > 0) {
    // An opaque face hides all of the lip above its lower corners, and filling that part too would cost a whole panel.
    const qreal hidden = hasFace && fill.isOpaque() ? face.height() - (_bottomRadius < 0 ? _radius : _bottomRadius) : 0;
    painter.save();
    painter.setClipRect(area.adjusted(-half, std::max(hidden, 0.0), half, half), Qt::IntersectClip);
    painter.fillPath(Outline(area, half), _lipColor);
    painter.restore();
  }
  if (hasFace) painter.fillPath(Outline(face, half), fill);
  if (border > 0) {
    QPainterPath ring = Outline(boundingRect(), 0);
    ring.addPath(Outline(area.adjusted(half, half, -half, -half), border));
    painter.fillPath(ring, _borderColor);
  }
}

PictureItem::PictureItem(QQuickItem* parent) : PaintedItem(parent) {
  connect(this, &PictureItem::addressChanged, this, &PictureItem::Reload);
  connect(&PictureChanges::Instance(), &PictureChanges::changed, this, [this](const QString& address) {
    if (address == _address) Reload();
  });
}

void PictureItem::Reload() {
  const PictureSource* source = PictureSource::Require(_address.toStdString());
  const QSizeF size = source ? source->size() : QSizeF(0, 0);
  setImplicitSize(size.width(), size.height());
  update();
}

QRectF PictureItem::AreaOf(const PictureSource& source) const {
  constexpr Qt::AspectRatioMode kAspect[] = {Qt::KeepAspectRatio, Qt::IgnoreAspectRatio,
                                             Qt::KeepAspectRatioByExpanding};
  QRectF area({0, 0}, source.size().scaled(size(), kAspect[_fillMode]));
  area.moveCenter(boundingRect().center());
  return area;
}

bool PictureItem::IsOpaque() const {
  // A fitted picture may leave room beside it, and a tint that fades it lets through what lies beneath.
  if (_fillMode == Fit || _tint.alpha() < 255 || width() <= 0 || height() <= 0) return false;
  const PictureSource* source = PictureSource::Require(_address.toStdString());
  return source && source->IsOpaque((AreaOf(*source).size() * Canvas::PixelScale()).toSize());
}

void PictureItem::Paint(QPainter& painter) const {
  const PictureSource* source = PictureSource::Require(_address.toStdString());
  if (!source || width() <= 0 || height() <= 0) return;

  const QRectF area = AreaOf(*source);
  if (_fillMode == Crop) painter.setClipRect(boundingRect(), Qt::IntersectClip);
  if (_isMirrored) painter.setTransform(QTransform(-1, 0, 0, 1, width(), 0), true);

  // At rest a picture is rasterised at exactly its size in the window; while scaled, that raster is stretched.
  const qreal pixelRatio = painter.device()->devicePixelRatio();
  const qreal restScale = Canvas::PixelScale();
  const QSize pixels = (area.size() * restScale).toSize();
  painter.setOpacity(painter.opacity() * _tint.alphaF());

  const QTransform toDevice = painter.transform();
  const bool isAtRest = !toDevice.isRotating() && qFuzzyCompare(float(toDevice.m11() * pixelRatio), float(restScale));
  if (isAtRest) {
    const QPoint corner = (toDevice.map(area.topLeft()) * pixelRatio).toPoint();
    painter.setTransform(QTransform::fromScale(1 / pixelRatio, 1 / pixelRatio));
    // A raster that the cache has packed, as that of a window's backdrop shown again, is copied out of its runs
    // wherever the copy is a plain one, rather than unpacked into a picture of its own that is then copied over.
    if (_raster.isNull() && IsCopiedOver(painter) &&
        source->CopyPackedInto(*static_cast<QImage*>(painter.device()), corner, ClipOf(painter), pixels)) {
      return;
    }
    _raster = source->HeldRaster(pixels, _tint.rgb(), _isGrey);
    painter.drawImage(corner, _raster);
    return;
  }
  _raster = source->HeldRaster(pixels, _tint.rgb(), _isGrey);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(area, _raster);
}

bool PictureItem::IsCopiedOver(const QPainter& painter) const {
  // An opaque picture shown in full is copied over what lies beneath, which is not painted at all.
  const bool isPlain = painter.compositionMode() == QPainter::CompositionMode_Source && painter.opacity() >= 1;
  if (!isPlain || _tint.rgb() != PictureSource::kNoTint || _isGrey) return false;
  if (painter.device()->devType() != QInternal::Image || painter.device()->devicePixelRatio() != 1) return false;
  const auto& target = *static_cast<const QImage*>(painter.device());
  const QImage::Format format = target.format();
  const bool isOfWords = format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32 ||
                         format == QImage::Format_ARGB32;
  // Writing into a target that shares its pixels would first copy them away from the painter.
  return isOfWords && target.isDetached() && painter.transform().isIdentity();
}

QRegion PictureItem::ClipOf(const QPainter& painter) {
  return painter.hasClipping() ? painter.clipRegion()
                               : QRegion(0, 0, painter.device()->width(), painter.device()->height());
}

void SpriteViewItem::Show(std::span<const Sprite> sprites, Rect view) {
  _sprites.assign(sprites.begin(), sprites.end());
  _view = view;
  update();
}

void SpriteViewItem::Paint(QPainter& painter) const {
  painter.setClipRect(boundingRect(), Qt::IntersectClip);
  PaintSprites(painter, _sprites, ViewTransform(_view, size()));
}

namespace {

constexpr int kTileColumns = 8;
// How far the smoothing of an edge reaches beyond an item's bounds.
constexpr qreal kSmoothing = 2;
constexpr int kTileRows = 12;
// Each stale rectangle is a piece of the picture painted on its own, with the ground under it and every item that
// reaches into it, so a frame paints at most this many: beyond, the two that leave the least between them become one.
constexpr size_t kMostStaleRectangles = 20;
// While a frame's changes come, a new rectangle beyond this many joins the one that it adds the least to, which is
// quicker to find than the two that leave the least between them.
constexpr size_t kMostStaleRectanglesComing = 48;

qreal AreaOf(const QRectF& rect) { return rect.width() * rect.height(); }

// A rectangle's edges and area, read once for each of the many others that it may be joined with.
struct Edges {
  qreal left = 0;
  qreal top = 0;
  qreal right = 0;
  qreal bottom = 0;
  qreal area = 0;
  // Neither null nor of a negative size, so that the union of two is worked out in place as the toolkit's would be.
  bool isPlain = false;
};

Edges EdgesOf(const QRectF& rect) {
  return {rect.left(),   rect.top(),   rect.right(),
          rect.bottom(), AreaOf(rect), !rect.isNull() && rect.width() >= 0 && rect.height() >= 0};
}

// The area of the rectangle that holds both.
qreal AreaJoined(const Edges& one, const Edges& other) {
  return (std::max(one.right, other.right) - std::min(one.left, other.left)) *
         (std::max(one.bottom, other.bottom) - std::min(one.top, other.top));
}

// Whether two rectangles that are not empty overlap, as the toolkit's test tells, but worked out in place: a repaint
// asks it of every item in the world for each rectangle that it paints.
bool IsOverlapping(const QRectF& one, const QRectF& other) {
  return one.left() < other.right() && other.left() < one.right() && one.top() < other.bottom() &&
         other.top() < one.bottom();
}

}  // namespace

WorldViewItem::WorldViewItem(QQuickItem* parent)
    : PaintedItem(parent), _isTileChanged(kTileColumns * kTileRows, true), _damage(_isTileChanged.size()) {
  connect(&PictureChanges::Instance(), &PictureChanges::changed, this, [this] {
    InvalidateAll();
    update();
  });
}

void WorldViewItem::Refresh() {
  const Camera camera = World::MainCamera();
  const uint64_t listNumber = BuildDrawList(camera, _items);
  // The list tells where each item stood in the list built just before it, which is mostly the last refresh's own.
  const bool isAfterOwnList = listNumber == std::exchange(_itemsNumber, listNumber) + 1;
  _itemsGeneration = WorldNode::Generation();
  const std::vector<DrawItem>& items = _items;
  std::swap(_shown, _shownBefore);
  std::swap(_pieces, _piecesBefore);
  _shown.clear();
  _pieces.clear();
  std::vector<Shown>& before = _shownBefore;
  // What another list built in between, as for another camera or to repaint a world that changed since, does not tell
  // is looked for in the last showings sorted by object.
  std::vector<std::pair<const void*, size_t>>& byObject = _shownByObject;
  byObject.clear();
  const auto findBefore = [&](const DrawItem& item) -> Shown* {
    if (isAfterOwnList) {
      // What was not in the last list has just come.
      const bool isThere = item.placeBefore < before.size() && before[item.placeBefore].object == item.object;
      return isThere ? &before[item.placeBefore] : nullptr;
    }
    if (byObject.empty()) {
      for (size_t place = 0; place < before.size(); ++place) byObject.emplace_back(before[place].object, place);
      std::ranges::sort(byObject);
    }
    const auto found = std::ranges::lower_bound(byObject, std::pair(item.object, size_t(0)));
    return found == byObject.end() || found->first != item.object ? nullptr : &before[found->second];
  };

  bool isGroundChanged = camera != std::exchange(_camera, camera);
  // What came, went or changed is drawn again where it was and where it is.
  std::vector<QRectF> changes;
  for (size_t index = 0; index < items.size(); ++index) {
    const DrawItem& item = items[index];
    Shown now{item.object, LookOf(item), {}, item.sprites.empty(), _pieces.size()};
    Shown* last = findBefore(item);
    const auto piecesBefore =
        last ? std::span(_piecesBefore).subspan(last->firstPiece, last->pieceCount) : std::span<const Piece>();
    const bool isPieced = item.sprites.size() > 1 && item.polygons.empty();
    if (last && last->look == now.look) {
      now.bounds = last->bounds;
      if (isPieced) _pieces.insert(_pieces.end(), piecesBefore.begin(), piecesBefore.end());
      now.pieceCount = _pieces.size() - now.firstPiece;
    } else {
      if (isPieced) {
        const uint64_t ofItem = LookOfSprites(item);
        for (size_t sprite = 0; sprite < item.sprites.size(); ++sprite) {
          _pieces.push_back({LookOf(item.sprites[sprite], ofItem), CanvasBounds(item, sprite)});
          now.bounds |= _pieces.back().bounds;
        }
        now.pieceCount = item.sprites.size();
      } else {
        now.bounds = CanvasBounds(item);
      }
      // The ground lies under everything, so a change to it changes all of the view.
      isGroundChanged |= now.isGround || (last && last->isGround);
      // Of the same sprites, only those that changed, unless all of them did, or none did, as where the object's
      // look changed in what no sprite tells.
      const auto pieces = std::span(_pieces).subspan(now.firstPiece, now.pieceCount);
      const auto isChanged = [&](size_t sprite) { return pieces[sprite].look != piecesBefore[sprite].look; };
      const auto sprites = std::views::iota(size_t(0), pieces.size());
      if (isPieced && piecesBefore.size() == pieces.size() && std::ranges::any_of(sprites, isChanged) &&
          !std::ranges::all_of(sprites, isChanged)) {
        for (const size_t sprite : sprites | std::views::filter(isChanged)) {
          changes.push_back(pieces[sprite].bounds);
          changes.push_back(piecesBefore[sprite].bounds);
        }
      } else {
        changes.push_back(now.bounds);
        if (last) changes.push_back(last->bounds);
      }
    }
    if (last) last->object = nullptr;
    _shown.push_back(now);
  }
  if (isGroundChanged) {
    InvalidateAll();
    update();
    return;
  }
  for (const QRectF& area : changes) Invalidate(area);
  for (const Shown& gone : before) {
    if (gone.object) Invalidate(gone.bounds);
  }
  JoinStale();
  if (std::ranges::find(_isTileChanged, true) != _isTileChanged.end()) update();
}

void WorldViewItem::JoinStale() {
  std::vector<Edges> edges;
  while (_stale.size() > kMostStaleRectangles) {
    edges.clear();
    std::ranges::transform(_stale, std::back_inserter(edges), EdgesOf);
    std::pair<size_t, size_t> closest;
    qreal leastBetween = std::numeric_limits<qreal>::max();
    for (size_t one = 0; one < _stale.size(); ++one) {
      for (size_t other = one + 1; other < _stale.size(); ++other) {
        const qreal joined = edges[one].isPlain && edges[other].isPlain ? AreaJoined(edges[one], edges[other])
                                                                        : AreaOf(_stale[one] | _stale[other]);
        const qreal between = joined - edges[one].area - edges[other].area;
        if (between < leastBetween) std::tie(leastBetween, closest) = std::pair(between, std::pair(one, other));
      }
    }
    const QRectF joined = _stale[closest.first] | _stale[closest.second];
    _stale.erase(_stale.begin() + static_cast<ptrdiff_t>(closest.second));
    _stale.erase(_stale.begin() + static_cast<ptrdiff_t>(closest.first));
    AddStale(joined);
  }
}

void WorldViewItem::Invalidate(const QRectF& area) {
  const QRectF changed = area.adjusted(-kSmoothing, -kSmoothing, kSmoothing, kSmoothing) & boundingRect();
  if (changed.isEmpty()) return;
  const QRect tiles = TilesOf(changed);
  for (int row = tiles.top(); row <= tiles.bottom(); ++row) {
    for (int column = tiles.left(); column <= tiles.right(); ++column) {
      const int tile = row * kTileColumns + column;
      _isTileChanged[tile] = true;
      _damage[tile] |= changed & TileRect(tile);
    }
  }
  // In whole pixels of the picture, so that rectangles apart share none of them, which would be painted twice over.
  bool isInvertible = false;
  const QTransform fromWindow = _pictureTransform.inverted(&isInvertible);
  AddStale(isInvertible ? fromWindow.mapRect(QRectF(_pictureTransform.mapRect(changed).toAlignedRect())) : changed);
}

void WorldViewItem::AddStale(QRectF area) {
  for (;;) {
    // What overlaps the grown rectangle is taken into it in turn, so that no part of the picture is painted twice.
    for (size_t index = 0; index < _stale.size();) {
      if (!_stale[index].intersects(area)) {
        ++index;
        continue;
      }
      area |= _stale[index];
      _stale[index] = _stale.back();
      _stale.pop_back();
      index = 0;
    }
    if (_stale.size() < kMostStaleRectanglesComing) break;
    // With as many as there may be, it joins the one that it adds the least to.
    const auto nearest =
        std::ranges::min_element(_stale, {}, [&](const QRectF& rect) { return AreaOf(rect | area) - AreaOf(rect); });
    area |= *nearest;
    *nearest = _stale.back();
    _stale.pop_back();
  }
  _stale.push_back(area);
}

QRect WorldViewItem::TilesOf(const QRectF& area) const {
  const auto tileOf = [](qreal at, qreal tile, int count) {
    return std::clamp(static_cast<int>(std::floor(at / tile)), 0, count - 1);
  };
  const qreal tileWidth = width() / kTileColumns;
  const qreal tileHeight = height() / kTileRows;
  return QRect(QPoint(tileOf(area.left(), tileWidth, kTileColumns), tileOf(area.top(), tileHeight, kTileRows)),
               QPoint(tileOf(area.right(), tileWidth, kTileColumns), tileOf(area.bottom(), tileHeight, kTileRows)));
}

void WorldViewItem::InvalidateAll() {
  for (int tile = 0; tile < std::ssize(_damage); ++tile) {
    _isTileChanged[tile] = true;
    _damage[tile] = TileRect(tile);
  }
  _stale.assign(1, boundingRect());
  ForgetWhatIsOpaque();
}

void WorldViewItem::ForgetWhatIsOpaque() const {
  _isOpaque = false;
  _isToLookAt = false;
}

QRectF WorldViewItem::TileRect(int tile) const {
  const QSizeF size(width() / kTileColumns, height() / kTileRows);
  return {QPointF(tile % kTileColumns * size.width(), tile / kTileColumns * size.height()), size};
}

QSGNode* WorldViewItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  // One node paints the whole view from its picture, where the toolkit draws anew: under what changed of the interface
  // over it, and where the nodes of the tiles in front of it mark what went stale in the world. Drawn again by tiles,
  // the rest of each tile would be drawn again too, and all that lies over it.
  if (!node) {
    node = new QSGNode;
    node->appendChildNode(new PaintNode(this));
    for (size_t tile = 0; tile < _damage.size(); ++tile) node->appendChildNode(new DamageNode);
  }
  // Where the world leaves nothing to see through, as over the ground of a garden, nothing beneath need be painted. The
  // picture is looked at only once it stays: while the camera moves, it is painted anew for every frame.
  LookForPixelsToSeeThrough();
  auto* view = static_cast<PaintNode*>(node->firstChild());
  if (view->rect() != boundingRect() || view->IsOpaque() != _isOpaque) view->SetArea(boundingRect(), _isOpaque);
  int tile = 0;
  for (QSGNode* child = view->nextSibling(); child; child = child->nextSibling(), ++tile) {
    if (!_isTileChanged[tile]) continue;
    _isTileChanged[tile] = false;
    static_cast<DamageNode*>(child)->SetArea(std::exchange(_damage[tile], {}));
  }
  return node;
}

void WorldViewItem::geometryChange(const QRectF& now, const QRectF& before) {
  PaintedItem::geometryChange(now, before);
  if (now.size() != before.size()) InvalidateAll();
}

void WorldViewItem::RepaintStale() const {
  const std::vector<QRectF> repainted = std::exchange(_stale, {});
  // Each lies on whole pixels of the picture already, but for the rounding of its corners there and back.
  constexpr qreal kRounding = 1e-3;
  std::vector<QRect> inWindow;
  for (const QRectF& area : repainted) {
    const QRectF mapped = _pictureTransform.mapRect(area);
    inWindow.push_back(mapped.adjusted(kRounding, kRounding, -kRounding, -kRounding).toAlignedRect());
  }
  // Painted anew where it went stale, the kept ground first in place of what was there.
  QPainter picture(&_picture);
  const std::vector<QRect> pieces = PiecesOf(inWindow, _picture);
  if (pieces.empty()) {
    QRegion area;
    for (const QRect& rect : inWindow) area += rect;
    picture.setClipRegion(area);
  }
  picture.setTransform(_pictureTransform);
  // Unless the world has changed since the last refresh, which keeps the list of what it found.
  const Camera camera = World::MainCamera();
  const bool isListed = _itemsGeneration == WorldNode::Generation() && camera == _camera;
  // What an item can reach, as an empty rectangle reaches nothing, and the rectangle that holds all of that: most
  // items, as the many beyond the view, lie wholly outside it, which tells that they reach none of the others.
  std::vector<QRectF> reachable;
  std::ranges::copy_if(repainted, std::back_inserter(reachable), [](const QRectF& area) { return !area.isEmpty(); });
  QRectF aroundReachable;
  for (const QRectF& area : reachable) aroundReachable |= area;
  // An item just as the last refresh saw it is where that refresh found it.
  const auto isWanted = [&](size_t index, const DrawItem& item) -> std::optional<QRectF> {
    const bool isAsFound = index < _shown.size() && _shown[index].object == item.object &&
                           (isListed || _shown[index].look == LookOf(item));
    const QRectF found = isAsFound ? _shown[index].bounds : CanvasBounds(item);
    // Never empty, as it reaches as far as the smoothing on every side.
    const QRectF bounds = found.adjusted(-kSmoothing, -kSmoothing, kSmoothing, kSmoothing);
    const bool isReached =
        IsOverlapping(aroundReachable, bounds) &&
        std::ranges::any_of(reachable, [&](const QRectF& area) { return IsOverlapping(area, bounds); });
    return isReached ? std::optional(found) : std::nullopt;
  };
  if (isListed) {
    PaintWorld(picture, camera, _items, &_ground, isWanted, pieces);
  } else {
    PaintWorld(picture, camera, BuildDrawList(camera), &_ground, isWanted, pieces);
  }
  // The picture painted anew whole is looked at for pixels to see through, unless painted anew again before the next
  // frame.
  if (std::ranges::any_of(repainted, [&](const QRectF& area) { return area.contains(boundingRect()); }))
    _isToLookAt = true;
}

void WorldViewItem::LookForPixelsToSeeThrough() {
  // What changes later lies over the same ground, as any change to the ground or the camera paints the whole picture
  // anew, and painting over a pixel leaves it as opaque.
  if (!std::exchange(_isToLookAt, false)) return;
  const qreal pixelRatio = _picture.devicePixelRatio();
  const QRectF area = _pictureTransform.mapRect(boundingRect());
  const QRect pixels = QRectF(area.topLeft() * pixelRatio, area.size() * pixelRatio).toAlignedRect();
  _isOpaque = IsWhollyOpaque(_picture, pixels & _picture.rect());
}

void WorldViewItem::Paint(QPainter& painter) const {
  const qreal pixelRatio = painter.device()->devicePixelRatio();
  const QSize size(painter.device()->width(), painter.device()->height());
  const QTransform toWindow = painter.transform();
  if (_picture.size() != size * pixelRatio || toWindow != _pictureTransform) {
    _picture = QImage(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    _picture.setDevicePixelRatio(pixelRatio);
    _pictureTransform = toWindow;
    _stale.assign(1, boundingRect());
    ForgetWhatIsOpaque();
  }
  // The view's node paints through here, once for each part of what the toolkit draws again, and the first call of a
  // frame repaints what went stale.
  if (!_stale.empty()) RepaintStale();
  painter.resetTransform();
  // A clip of many rectangles is slow to paint through, so the part of the picture under each is copied on its own, and
  // in pieces where the area is small, as a painted item's area is painted.
  const QRect window(QPoint(0, 0), size);
  const QRegion area = painter.hasClipping() ? painter.clipRegion() & window : QRegion(window);
  std::vector<QRect> pieces = PiecesOf({area.begin(), area.end()}, *painter.device());
  if (pieces.empty()) pieces.assign(area.begin(), area.end());
  painter.save();
  painter.setClipping(false);
  for (const QRect& rect : pieces) {
    painter.drawImage(rect, _picture, QRectF(QPointF(rect.topLeft()) * pixelRatio, QSizeF(rect.size()) * pixelRatio));
  }
  painter.restore();
}

}  // namespace velmora
