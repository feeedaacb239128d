// Drawing sprites and the world with a QPainter, on screen or into a bitmap.
#pragma once

#include <QImage>
#include <QPainter>
#include <functional>
#include <span>

#include "platform/graphics/bitmap.h"
#include "platform/world/world.h"

namespace velmora {

struct DrawItem;

// `toPainter` maps the sprites' space, where y is up, into the painter's.
void PaintSprites(QPainter& painter, std::span<const Sprite> sprites, const Affine& toPainter, Color tint = {});

// The ground lies under everything else and changes only when the camera moves, so a view keeps its picture for as
// long as it stays the same. The picture is made once the ground has been painted twice alike.
class GroundPicture {
 public:
  // Paints the run of ground items at the front of the world anew, in place of what was within each of `pieces` if
  // there are any, or within the painter's clip: its picture is copied as it stands.
  void Paint(QPainter& painter, const Camera& camera, std::span<const DrawItem> ground, std::span<const QRect> pieces);

 private:
  // Its outlines by their object's version, which is another whenever they change and never the same for two objects.
  struct Piece {
    uint64_t version = 0;
    Vec3 position;
    float scale = 1;
    Color tint;
  };

  struct Scene {
    Camera camera;
    QTransform toDevice;
    qreal pixelRatio = 1;
    std::vector<Piece> pieces;
  };

  Scene _scene;
  QImage _picture;
};

// What part of the canvas an item above the ground covers where it is to be painted, and none for one that is not.
using WantedBounds = std::function<std::optional<QRectF>(size_t index, const DrawItem& item)>;

// The painter counts canvas units from the top left. A view that is painted again and again keeps its `ground`, which
// is painted in place of what was there, and may leave out, by `isWanted`, the items above the ground that lie wholly
// outside what it paints again.
void PaintWorld(QPainter& painter, const Camera& camera, GroundPicture* ground = nullptr,
                const WantedBounds& isWanted = {});
// The same, of a draw list that the camera gave while the world was as it is now. Given `pieces`, rectangles of the
// painter's device, it paints within each of them in turn rather than through the painter's clip.
void PaintWorld(QPainter& painter, const Camera& camera, std::span<const DrawItem> items, GroundPicture* ground,
                const WantedBounds& isWanted, std::span<const QRect> pieces = {});

// What part of the canvas, counted from the top left, an item of the world covers.
QRectF CanvasBounds(const DrawItem& item);
// The same of one of its sprites, which covers nothing where its picture is missing.
QRectF CanvasBounds(const DrawItem& item, size_t sprite);
// Another whenever the item is painted otherwise; by chance alike for two different looks only once in 2^64.
uint64_t LookOf(const DrawItem& item);
// What of an item without polygons tells how its sprites are painted among the others, the same for each of them.
uint64_t LookOfSprites(const DrawItem& item);
// The look of one of those sprites, going on from its item's part.
uint64_t LookOf(const Sprite& sprite, uint64_t ofItem);

// Fits `view` into the middle of an area of that size.
Affine ViewTransform(Rect view, QSizeF size);

Bitmap PaintBitmap(int width, int height, const std::function<void(QPainter&)>& paint);

// Device pixels to a unit of the painter, along its more stretched axis.
qreal PixelsPerUnit(const QTransform& toDevice);

}  // namespace velmora
