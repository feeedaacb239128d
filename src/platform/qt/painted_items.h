// The primitives that draw: Panel, Picture, SpriteView, and the view of the world.
#pragma once

#include <QPainter>
#include <QQuickItem>
#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/pictures.h"
#include "platform/qt/painting.h"
#include "platform/world/draw_list.h"

namespace velmora {

class PictureSource;

// Paints straight into the software renderer's target, at the window's resolution and with no buffer of its own.
class PaintedItem : public QQuickItem {
  Q_OBJECT

 public:
  explicit PaintedItem(QQuickItem* parent = nullptr);
  virtual void Paint(QPainter& painter) const = 0;
  // Covers every pixel of its bounds with no transparency, so that nothing beneath it need be painted.
  virtual bool IsOpaque() const { return false; }
  // Splits the painter's clip into pieces itself, each rectangle apart and in smaller pieces where the area is small,
  // so it is given all of the area in one clip rather than painted once for each piece.
  virtual bool PaintsItsOwnPieces() const { return false; }

 signals:
  void lookChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
};

class PanelItem : public PaintedItem {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)
  Q_PROPERTY(QColor bottomColor MEMBER _bottomColor NOTIFY lookChanged)
  Q_PROPERTY(QColor borderColor MEMBER _borderColor NOTIFY lookChanged)
  Q_PROPERTY(QColor lipColor MEMBER _lipColor NOTIFY lookChanged)
  Q_PROPERTY(qreal radius MEMBER _radius NOTIFY shapeChanged)
  Q_PROPERTY(qreal topRadius MEMBER _topRadius NOTIFY lookChanged)
  Q_PROPERTY(qreal bottomRadius MEMBER _bottomRadius NOTIFY lookChanged)
  Q_PROPERTY(qreal borderWidth MEMBER _borderWidth NOTIFY borderChanged)
  Q_PROPERTY(qreal lipHeight MEMBER _lipHeight NOTIFY lookChanged)

 public:
  explicit PanelItem(QQuickItem* parent = nullptr);
  void Paint(QPainter& painter) const override;

 signals:
  // Apart from lookChanged, so that other properties can be bound to these two without a loop.
  void shapeChanged();
  void borderChanged();

 protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  static bool IsAtCanvasScale(const QTransform& toDevice);
  QPainterPath Outline(const QRectF& area, qreal inset) const;
  void PaintShape(QPainter& painter) const;
  void Forget();

  // Smoothing its outline costs many times what copying the result does, so a panel that is painted twice alike, or
  // that has just been made or shown, keeps its picture for as long as its look, size and scale in the window stay the
  // same.
  mutable std::optional<QTransform> _lastPlacing;
  mutable bool _isNew = true;
  mutable QImage _snapshot;
  mutable QPoint _snapshotOffset;

  QColor _color = Qt::transparent;
  QColor _bottomColor;
  QColor _borderColor = Qt::transparent;
  QColor _lipColor = Qt::transparent;
  qreal _radius = 0;
  qreal _topRadius = -1;
  qreal _bottomRadius = -1;
  qreal _borderWidth = 0;
  qreal _lipHeight = 0;
};

class PictureItem : public PaintedItem {
  Q_OBJECT
  Q_PROPERTY(QString address MEMBER _address NOTIFY addressChanged)
  Q_PROPERTY(QColor tint MEMBER _tint NOTIFY lookChanged)
  Q_PROPERTY(bool grey MEMBER _isGrey NOTIFY lookChanged)
  Q_PROPERTY(bool mirror MEMBER _isMirrored NOTIFY lookChanged)
  Q_PROPERTY(FillMode fillMode MEMBER _fillMode NOTIFY lookChanged)

 public:
  enum FillMode { Fit, Stretch, Crop };
  Q_ENUM(FillMode)

  explicit PictureItem(QQuickItem* parent = nullptr);
  void Paint(QPainter& painter) const override;
  bool IsOpaque() const override;

 signals:
  void addressChanged();

 private:
  void Reload();
  // Where the picture lies in the item, by its fill mode.
  QRectF AreaOf(const PictureSource& source) const;
  // Whether painting its raster at rest copies the raster's pixels into the painter's picture as they are.
  bool IsCopiedOver(const QPainter& painter) const;
  // Where the painter paints, in its own units.
  static QRegion ClipOf(const QPainter& painter);

  QString _address;
  // Kept while it shows, so that the cache keeps it too.
  mutable QImage _raster;
  QColor _tint = Qt::white;
  bool _isGrey = false;
  bool _isMirrored = false;
  FillMode _fillMode = Fit;
};

class SpriteViewItem : public PaintedItem {
  Q_OBJECT

 public:
  using PaintedItem::PaintedItem;
  void Show(std::span<const Sprite> sprites, Rect view);
  void Paint(QPainter& painter) const override;

 private:
  std::vector<Sprite> _sprites;
  Rect _view;
};

// The world is painted into a picture of the window's size, and only where it has changed: in a few rectangles apart,
// that hold what changed and little else. The view is cut into tiles too, so that the toolkit draws again only those
// parts of the window, and what lies over them.
class WorldViewItem : public PaintedItem {
 public:
  explicit WorldViewItem(QQuickItem* parent = nullptr);
  // Finds what has changed in the world since the last call, and has it drawn.
  void Refresh();
  void Paint(QPainter& painter) const override;
  bool PaintsItsOwnPieces() const override { return true; }

 protected:
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  struct Shown {
    const void* object = nullptr;
    uint64_t look = 0;
    QRectF bounds;
    bool isGround = false;
    // Of an item of several sprites, its run of them in the pieces shown.
    size_t firstPiece = 0;
    size_t pieceCount = 0;
  };
  // One sprite of an item of several: a figure at rest moves only some of its limbs, and the rest of it is not drawn
  // again.
  struct Piece {
    uint64_t look = 0;
    QRectF bounds;
  };

  void Invalidate(const QRectF& area);
  void InvalidateAll();
  // Takes an area into what is stale, as one rectangle with every other that it overlaps, and with the nearest if there
  // are many.
  void AddStale(QRectF area);
  // Makes what is stale few enough rectangles to paint.
  void JoinStale();
  // Paints what went stale into the picture.
  void RepaintStale() const;
  void LookForPixelsToSeeThrough();
  // Until the picture has been painted anew and looked at.
  void ForgetWhatIsOpaque() const;
  QRectF TileRect(int tile) const;
  // The tiles that an area of the item reaches into, as first and last column and row.
  QRect TilesOf(const QRectF& area) const;

  Camera _camera;
  std::vector<Shown> _shown;
  // Of the refresh before, and where each object stood in it, kept for their room.
  std::vector<Shown> _shownBefore;
  std::vector<std::pair<const void*, size_t>> _shownByObject;
  std::vector<Piece> _pieces;
  std::vector<Piece> _piecesBefore;
  // The draw list of the last refresh and its number, painted from for as long as the world stays as it was.
  std::vector<DrawItem> _items;
  uint64_t _itemsNumber = 0;
  uint64_t _itemsGeneration = 0;
  // For the toolkit to draw again: which tiles have changed, and where in each.
  std::vector<bool> _isTileChanged;
  std::vector<QRectF> _damage;
  // What waits to be painted into the picture, in the item's units: rectangles on whole pixels of the picture that do
  // not overlap.
  mutable std::vector<QRectF> _stale;
  // Whether the picture has no pixel to see through, as last looked at, and whether it has been painted anew whole
  // since, to be looked at again.
  mutable bool _isOpaque = false;
  mutable bool _isToLookAt = false;
  mutable QImage _picture;
  mutable QTransform _pictureTransform;
  mutable GroundPicture _ground;
};

}  // namespace velmora
