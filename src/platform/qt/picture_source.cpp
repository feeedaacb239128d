#include "platform/qt/picture_source.h"

#include <QCoreApplication>
#include <QSvgRenderer>
#include <QThreadPool>
#include <algorithm>
#include <future>
#include <optional>
#include <set>
#include <span>

#include "base/files.h"
#include "base/log.h"
#include "base/process_state.h"
#include "base/scheduler.h"
#include "base/strings.h"
#include "platform/app.h"
#include "platform/qt/conversions.h"

namespace velmora {
namespace {

constexpr qsizetype kRasterBudgetBytes = 48 << 20;
// How long a raster or a picture that nothing holds is kept for after it was last painted, so that a window that is
// opened again soon shows at once. In seconds of the real clock: a scene at rest runs far fewer frames than one that
// moves.
constexpr double kUnusedSeconds = 60;
// How long a bitmap made on demand is kept for after its last raster was made, so that the rasters of a window that
// opens, or of a scene that moves, are made from one making.
constexpr double kDrawingSeconds = 5;
// The same for what was parsed of a drawing's file. A window makes its rasters as it opens and a scene that moves makes
// them in every frame, so a second serves both; a parse weighs far more than its rasters, and all the drawings of a
// few windows kept for longer would weigh a few megabytes.
constexpr double kParsedSeconds = 1;
// How long a raster that only the cache holds keeps its pixels after it was last asked for; after that, it is kept as
// its runs of equal pixels where those take at most a share of its bytes. A window's art is mostly flat colour: its
// rasters weigh a few times less so, and a window shown again copies them out of their runs, which costs far less than
// drawing them again.
constexpr double kUnpackedSeconds = 1;
constexpr qsizetype kPackedRunsShare = 2;
// A raster of this size or more, such as a backdrop that fills the window, is made again rather than kept once the
// pictures that held it are gone: kept for the minute, a few of them would weigh more than all the rest.
constexpr qsizetype kLargeRasterBytes = 1 << 20;
// What the runs of a large raster may take in its stead, as a share of the raster's own bytes.
constexpr qsizetype kLargeRunsShare = 8;
// Pixels in a row that are worth a run of their own.
constexpr size_t kShortestRun = 3;
constexpr uint32_t kRepeated = 1u << 31;

struct RasterKey {
  uint32_t source;
  QSize pixels;
  QRgb tint;
  bool isGrey;

  bool operator==(const RasterKey&) const = default;
};

size_t qHash(const RasterKey& key, size_t seed) {
  return qHashMulti(seed, key.source, key.pixels.width(), key.pixels.height(), key.tint, key.isGrey);
}

struct AddressHash : std::hash<std::string_view> {
  using is_transparent = void;
};
using Sources = std::unordered_map<std::string, std::unique_ptr<PictureSource>, AddressHash, std::equal_to<>>;

std::vector<std::string> addedFolders;
// Where each file name was found among the folders, or that it was not.
using Located = std::unordered_map<std::string, std::optional<std::string>>;
// What this thread knows: a window looks for the same names at every opening, and the folders change only through this
// file.
Located located;
Sources loaded;  // Null stands for an address that was looked for in vain.
Sources registered;
Resettable<std::set<std::string, std::less<>>> reportedMissing;
// Thumbnails and photos that were let go of: what still names them goes blank, which is no fault of the content.
Resettable<std::set<std::string, std::less<>>> unregistered;
bool isAwaitingArt = false;
// The pictures that the forgotten folders held, while their art is yet to come again: these alone are missing by
// design meanwhile; any other is as missing as ever.
Resettable<std::set<std::string, std::less<>>> awaited;
struct CachedRaster {
  QImage image;  // Null while it is kept as its runs.
  double usedAt = 0;
  bool isForBitmap = false;
  bool isHeld = false;
  std::optional<PixelRuns> runs;

  qsizetype bytes() const { return runs ? runs->bytes() : image.sizeInBytes(); }
};
int paintedBitmaps = 0;
// When the rasters of the bitmaps painted last are due to go; zero once they were let go of.
double bitmapRastersDueAt = 0;
QCache<RasterKey, CachedRaster> rasters(kRasterBudgetBytes);

constexpr std::string_view kDrawingExtension = ".svg";
constexpr std::string_view kBitmapExtension = ".png";

// Where a picture's file was found, and what was read of it: a drawing, or else a bitmap; neither for a file that
// cannot be read as its kind. Its bitmap is looked for only where it has no drawing.
struct FileRead {
  std::optional<std::string> drawingPath;
  std::optional<std::string> bitmapPath;
  std::unique_ptr<QSvgRenderer> drawing;
  QImage image;
  // What a read on another thread found, for this thread to know as well.
  Located located;
};

// Any thread.
std::optional<std::string> FindIn(const std::vector<std::string>& folders, const std::string& name) {
  for (const std::string& folder : folders) {
    if (std::optional<std::string> path = SafeJoin(folder, name); path && FileExists(*path)) return path;
  }
  return std::nullopt;
}

std::vector<std::string> SearchedFolders() {
  std::vector<std::string> folders{Platform::ContentFolder() + "/art"};
  folders.insert(folders.end(), addedFolders.begin(), addedFolders.end());
  return folders;
}

// Where the file of an address's picture of one kind lies among the folders that `folders()` gives, as `known` has it
// or else as looked for and kept there. Any thread, with a `known` of its own.
template <class Folders>
const std::optional<std::string>& LocateIn(Located& known, std::string_view address, std::string_view extension,
                                           const Folders& folders) {
  std::string name = std::string(address).append(extension);
  if (const auto found = known.find(name); found != known.end()) return found->second;
  std::optional<std::string> path = FindIn(folders(), name);
  return known.emplace(std::move(name), std::move(path)).first->second;
}

// Any thread, given where to look and what is known of it; a drawing belongs to the main thread once it is read.
template <class Folders>
FileRead Read(std::string_view address, Located& known, const Folders& folders) {
  FileRead read;
  if ((read.drawingPath = LocateIn(known, address, kDrawingExtension, folders))) {
    read.drawing = std::make_unique<QSvgRenderer>(ToQt(*read.drawingPath));
    if (!read.drawing->isValid()) read.drawing.reset();
    if (read.drawing) read.drawing->moveToThread(QCoreApplication::instance()->thread());
  } else if ((read.bitmapPath = LocateIn(known, address, kBitmapExtension, folders))) {
    read.image = QImage(ToQt(*read.bitmapPath));
  }
  return read;
}

std::unique_ptr<PictureSource> SourceOf(FileRead read) {
  if (read.drawing) return std::make_unique<PictureSource>(std::move(read.drawing), ToQt(*read.drawingPath));
  if (!read.image.isNull()) return std::make_unique<PictureSource>(std::move(read.image));
  return nullptr;
}

// The files of the addresses that a screen about to be built named, being looked for and read on the pool's threads.
std::unordered_map<std::string, std::future<FileRead>, AddressHash, std::equal_to<>> readingAhead;

std::unique_ptr<PictureSource> Load(std::string_view address) {
  const auto ahead = readingAhead.find(address);
  if (ahead == readingAhead.end()) return SourceOf(Read(address, located, SearchedFolders));
  FileRead read = ahead->second.get();
  readingAhead.erase(ahead);
  // What was found stays known, as it would have had it been looked for here.
  located.merge(read.located);
  return SourceOf(std::move(read));
}

// Waits for what is being read ahead and lets it go here, where its drawings belong.
void ForgetReadingAhead() {
  for (auto& [address, read] : readingAhead) read.wait();
  readingAhead.clear();
}

// Most of the pictures asked for, many times in every frame, are files: they are looked for first, as registering an
// address forgets what was read under it.
PictureSource* Find(std::string_view address) {
  auto found = loaded.find(address);
  if (found == loaded.end()) {
    if (const auto own = registered.find(address); own != registered.end()) return own->second.get();
    found = loaded.emplace(address, Load(address)).first;
  }
  if (found->second) found->second->usedAt = Time::RealNow();
  return found->second.get();
}

// Whether an address names a picture, without reading its file: a view given it may be built long before it shows.
bool IsNamed(std::string_view address) {
  if (registered.find(address) != registered.end() || readingAhead.find(address) != readingAhead.end()) return true;
  if (const auto found = loaded.find(address); found != loaded.end()) return found->second != nullptr;
  return LocateIn(located, address, kDrawingExtension, SearchedFolders).has_value() ||
         LocateIn(located, address, kBitmapExtension, SearchedFolders).has_value();
}

void Recolour(QImage& image, QRgb tint, bool isGrey) {
  for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.width() * image.height())) {
    const QRgb base = isGrey ? qRgb(qGray(pixel), qGray(pixel), qGray(pixel)) : pixel;
    pixel = qRgba(qRed(base) * qRed(tint) / 255, qGreen(base) * qGreen(tint) / 255, qBlue(base) * qBlue(tint) / 255,
                  qAlpha(pixel));
  }
}

// Keeps a raster that only the cache holds as its runs, where they take few enough bytes, and counts it at their size.
void PackIntoRuns(const RasterKey& key) {
  const CachedRaster& cached = *rasters.object(key);
  std::optional<PixelRuns> runs = PixelRuns::Of(cached.image, cached.image.sizeInBytes() / kPackedRunsShare);
  if (!runs) return;
  const qsizetype bytes = runs->bytes();
  rasters.insert(
      key,
      new CachedRaster{
          .usedAt = cached.usedAt, .isForBitmap = cached.isForBitmap, .isHeld = cached.isHeld, .runs = std::move(runs)},
      bytes);
}

// Gives a raster kept as its runs its pixels back, counted at their size.
CachedRaster* UnpackFromRuns(const RasterKey& key) {
  const CachedRaster& packed = *rasters.object(key);
  QImage image = packed.runs->Image();
  const qsizetype bytes = image.sizeInBytes();
  rasters.insert(key, new CachedRaster{std::move(image), packed.usedAt, packed.isForBitmap, packed.isHeld}, bytes);
  return rasters.object(key);
}

// The length of the run of equal pixels that starts at `pixels.front()`.
size_t RunAt(std::span<const uint32_t> pixels) {
  const auto end = std::ranges::find_if(pixels, [first = pixels.front()](uint32_t pixel) { return pixel != first; });
  return static_cast<size_t>(end - pixels.begin());
}

}  // namespace

std::optional<PixelRuns> PixelRuns::Of(const QImage& image, qsizetype budget) {
  if (image.format() != QImage::Format_ARGB32_Premultiplied) return std::nullopt;
  // Rows of 32-bit pixels follow each other with no gap.
  const std::span pixels(reinterpret_cast<const uint32_t*>(image.constBits()),
                         static_cast<size_t>(image.width()) * image.height());
  const auto maxWords = static_cast<size_t>(budget) / sizeof(uint32_t);
  PixelRuns runs;
  runs._size = image.size();
  size_t literalsAt = 0;  // The count of the literals that are being gathered, if any.
  for (size_t at = 0; at < pixels.size();) {
    const size_t run = RunAt(pixels.subspan(at));
    if (run >= kShortestRun) {
      literalsAt = 0;
      runs._words.insert(runs._words.end(), {static_cast<uint32_t>(run) | kRepeated, pixels[at]});
    } else {
      if (literalsAt == 0) {
        literalsAt = runs._words.size();
        runs._words.push_back(0);
      }
      runs._words[literalsAt] += static_cast<uint32_t>(run);
      runs._words.insert(runs._words.end(), pixels.begin() + at, pixels.begin() + at + run);
    }
    at += run;
    if (runs._words.size() > maxWords) return std::nullopt;
  }
  return runs;
}

// Reads the runs a row at a time, from the top.
class PixelRuns::Rows {
 public:
  explicit Rows(const PixelRuns& runs) : _word(runs._words.data()), _width(static_cast<uint32_t>(runs._size.width())) {}

  // Unpacks the next row into `out`, which has room for a row; with no `out` the row is only passed over.
  void Next(uint32_t* out) {
    for (uint32_t x = 0; x < _width;) {
      if (_left == 0) {
        _isRepeated = *_word & kRepeated;
        _left = *_word++ & ~kRepeated;
      }
      const uint32_t count = std::min(_left, _width - x);
      if (_isRepeated) {
        if (out) std::fill_n(out + x, count, *_word);
      } else {
        if (out) std::copy_n(_word, count, out + x);
        _word += count;
      }
      x += count;
      _left -= count;
      // The repeated pixel follows its count.
      if (_isRepeated && _left == 0) ++_word;
    }
  }

 private:
  const uint32_t* _word;
  uint32_t _width;
  uint32_t _left = 0;  // Of the run being read, which a row may end within.
  bool _isRepeated = false;
};

QImage PixelRuns::Image() const {
  QImage image(_size, QImage::Format_ARGB32_Premultiplied);
  Rows rows(*this);
  for (int y = 0; y < _size.height(); ++y) rows.Next(reinterpret_cast<uint32_t*>(image.scanLine(y)));
  return image;
}

void PixelRuns::CopyInto(QImage& target, QPoint at, const QRegion& clip) const {
  const QRegion shown = clip & QRect(at, _size) & target.rect();
  if (shown.isEmpty()) return;
  const std::vector<QRect> areas(shown.begin(), shown.end());
  const int lastRow = shown.boundingRect().bottom() - at.y();
  // Each row that shows is unpacked here and its parts within the areas copied out; the rows above it are only passed
  // over.
  std::vector<uint32_t> row(static_cast<size_t>(_size.width()));
  Rows rows(*this);
  for (int y = 0; y <= lastRow; ++y) {
    const int targetY = at.y() + y;
    const auto isInRow = [&](const QRect& area) { return area.top() <= targetY && targetY <= area.bottom(); };
    if (!std::ranges::any_of(areas, isInRow)) {
      rows.Next(nullptr);
      continue;
    }
    rows.Next(row.data());
    auto* line = reinterpret_cast<uint32_t*>(target.scanLine(targetY));
    for (const QRect& area : areas) {
      if (isInRow(area)) std::copy_n(row.begin() + (area.left() - at.x()), area.width(), line + area.left());
    }
  }
}

namespace {

void WarnOfMissing(std::string_view address) {
  LogWarning("Fail LoadAsset<T> Path : " + ToLower(Replace(address, "\\", "/")));
}

// The addresses of the pictures that lie below a folder.
void AddPicturesOf(const std::string& folder, std::set<std::string, std::less<>>& addresses) {
  for (const std::string& file : ListFiles(folder)) {
    for (const std::string_view extension : {kDrawingExtension, kBitmapExtension}) {
      if (file.ends_with(extension)) addresses.emplace(file.substr(0, file.size() - extension.size()));
    }
  }
}

}  // namespace

PictureSource* PictureSource::Require(std::string_view address) {
  if (address.empty()) return nullptr;
  PictureSource* source = Find(address);
  // A picture is required at every painting of it: one that no load asked for is warned of the first time it is
  // missing, in the words of every missing built-in resource.
  if (!source && !awaited->contains(address) && reportedMissing->emplace(address).second) WarnOfMissing(address);
  return source;
}

PictureSource::PictureSource(QImage image)
    : _image(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)), _size(_image.size()) {}

PictureSource::PictureSource(std::function<QImage()> make)
    : _make(std::move(make)), _image(_make()), _drawnAt(Time::RealNow()), _size(_image.size()) {}

PictureSource::PictureSource(std::unique_ptr<QSvgRenderer> drawing, QString path)
    : _path(std::move(path)),
      _drawing(std::move(drawing)),
      _drawnAt(Time::RealNow()),
      _size(_drawing->viewBoxF().size()) {}

PictureSource::~PictureSource() = default;

QImage PictureSource::Raster(QSize pixels, QRgb tint, bool isGrey) const { return Raster(pixels, tint, isGrey, false); }

QImage PictureSource::HeldRaster(QSize pixels, QRgb tint, bool isGrey) const {
  return Raster(pixels, tint, isGrey, true);
}

QImage PictureSource::Raster(QSize pixels, QRgb tint, bool isGrey, std::optional<bool> isHeld) const {
  const RasterKey key{_id, pixels.expandedTo({1, 1}), tint, isGrey};
  CachedRaster* cached = rasters.object(key);
  if (cached && cached->runs) cached = UnpackFromRuns(key);
  if (cached) {
    cached->usedAt = Time::RealNow();
    cached->isForBitmap &= paintedBitmaps > 0;
    if (isHeld) cached->isHeld = *isHeld;
    return cached->image;
  }

  const bool isPlain = tint == kNoTint && !isGrey;
  QImage image = isPlain ? Rasterise(key.pixels) : Raster(pixels, kNoTint, false, std::nullopt);
  if (!isPlain) Recolour(image, tint, isGrey);
  rasters.insert(key, new CachedRaster{image, Time::RealNow(), paintedBitmaps > 0, isHeld.value_or(false)},
                 image.sizeInBytes());
  return image;
}

bool PictureSource::CopyPackedInto(QImage& target, QPoint at, const QRegion& clip, QSize pixels) const {
  CachedRaster* cached = rasters.object({_id, pixels.expandedTo({1, 1}), kNoTint, false});
  const PixelRuns* runs = nullptr;
  if (cached && cached->runs) {
    cached->usedAt = Time::RealNow();
    runs = &*cached->runs;
  } else if (!cached && _largeRuns && _largeRuns->size() == pixels) {
    // As a raster made again of them would be.
    _drawnAt = Time::RealNow();
    runs = &*_largeRuns;
  }
  if (runs) runs->CopyInto(target, at, clip);
  return runs;
}

bool PictureSource::IsOpaque(QSize pixels) const {
  pixels = pixels.expandedTo({1, 1});
  const auto known = std::ranges::find(_opacities, pixels, &SizeOpacity::pixels);
  if (known != _opacities.end()) return known->isOpaque;
  // Most pictures are round or cut out, and their first corner already tells.
  const bool isOpaque = IsWhollyOpaque(Raster(pixels, kNoTint, false, std::nullopt));
  _opacities[_nextOpacity] = {pixels, isOpaque};
  _nextOpacity = (_nextOpacity + 1) % _opacities.size();
  return isOpaque;
}

QImage PictureSource::Rasterise(QSize pixels) const {
  if (_path.isEmpty()) {
    if (_image.isNull() && _make) _image = _make();
    _drawnAt = Time::RealNow();
    return _image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  _drawnAt = Time::RealNow();
  if (_largeRuns && _largeRuns->size() == pixels) return _largeRuns->Image();
  if (!_drawing) _drawing = std::make_unique<QSvgRenderer>(_path);
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  _isDrawnLarge = image.sizeInBytes() >= kLargeRasterBytes;
  image.fill(Qt::transparent);
  // A file that has gone since it was first parsed leaves the raster blank, as its address now names nothing.
  if (_drawing->isValid()) {
    QPainter painter(&image);
    _drawing->render(&painter, image.rect());
  }
  if (_isDrawnLarge) _largeRuns = PixelRuns::Of(image, image.sizeInBytes() / kLargeRunsShare);
  return image;
}

void PictureSource::LetGoOfDrawing(double since) {
  if (_drawnAt >= since) return;
  if (_make) {
    _image = QImage();
  } else if (!_isDrawnLarge || _largeRuns) {
    // A large raster is made again on each showing, from its runs where they were kept, and else from its drawing,
    // which weighs little beside it.
    _drawing.reset();
  }
}

BitmapPainting::BitmapPainting() { ++paintedBitmaps; }

BitmapPainting::~BitmapPainting() {
  if (--paintedBitmaps == 0) bitmapRastersDueAt = Time::RealNow() + kDrawingSeconds + 1;
}

PictureChanges& PictureChanges::Instance() {
  static PictureChanges changes;
  return changes;
}

namespace Pictures {

void AddFolder(const std::string& folder) {
  if (std::ranges::find(addedFolders, folder) == addedFolders.end()) addedFolders.push_back(folder);
  isAwaitingArt = false;
  awaited->clear();
  ClearCache();
}

void ForgetFolders(std::string_view root) {
  const std::string prefix = std::string(root) + "/";
  std::erase_if(addedFolders, [&](const std::string& folder) {
    const bool isBelow = folder == root || folder.starts_with(prefix);
    if (isBelow) AddPicturesOf(folder, *awaited);
    return isBelow;
  });
  ForgetReadingAhead();
  located.clear();
  isAwaitingArt = true;
}

bool IsAwaitingArt() { return isAwaitingArt; }

std::optional<std::string> Locate(std::string_view address, std::string_view extension) {
  return LocateIn(located, address, extension, SearchedFolders);
}

bool Exists(std::string_view address) { return Find(address) != nullptr; }

void ReadAhead(const std::vector<std::string>& addresses) {
  // All on one of the pool's threads: each task more costs this thread about as much as it saves.
  using Batch = std::vector<std::pair<std::string, std::promise<FileRead>>>;
  auto batch = std::make_shared<Batch>();
  for (const std::string& address : addresses) {
    if (registered.contains(address) || loaded.contains(address) || readingAhead.contains(address)) continue;
    batch->emplace_back(address, std::promise<FileRead>());
    readingAhead.emplace(address, batch->back().second.get_future());
  }
  if (batch->empty()) return;
  QThreadPool::globalInstance()->start([batch, folders = SearchedFolders()] {
    const auto searched = [&]() -> const std::vector<std::string>& { return folders; };
    for (auto& [address, read] : *batch) {
      Located found;
      FileRead fileRead = Read(address, found, searched);
      fileRead.located = std::move(found);
      read.set_value(std::move(fileRead));
    }
  });
}

Vec2 SizeOf(std::string_view address) {
  const PictureSource* source = Find(address);
  return source ? ToVec2(source->size().width(), source->size().height()) : Vec2{};
}

void Register(const std::string& address, const Bitmap& bitmap) {
  loaded.erase(address);
  registered[address] = std::make_unique<PictureSource>(ToQt(bitmap));
  emit PictureChanges::Instance().changed(ToQt(address));
}

void Register(const std::string& address, std::function<Bitmap()> make) {
  loaded.erase(address);
  registered[address] = std::make_unique<PictureSource>(
      [make = std::move(make)] { return ToQt(make()).convertToFormat(QImage::Format_ARGB32_Premultiplied); });
  emit PictureChanges::Instance().changed(ToQt(address));
}

void Unregister(const std::string& address) {
  // What still shows the address goes blank, which is no fault of the content.
  if (registered.erase(address) > 0) {
    reportedMissing->insert(address);
    unregistered->insert(address);
  }
}

void Load(std::string_view address) {
  if (address.empty() || awaited->contains(address) || unregistered->contains(address) || IsNamed(address)) return;
  reportedMissing->emplace(address);
  WarnOfMissing(address);
}

void ClearCache() {
  ForgetReadingAhead();
  located.clear();
  loaded.clear();
  rasters.clear();
}

bool TakeTrimDue() {
  if (bitmapRastersDueAt == 0 || Time::RealNow() < bitmapRastersDueAt) return false;
  bitmapRastersDueAt = 0;
  return true;
}

void TrimUnused() {
  const double since = Time::RealNow() - kUnusedSeconds;
  const double drawnSince = Time::RealNow() - kDrawingSeconds;
  const double parsedSince = Time::RealNow() - kParsedSeconds;
  std::set<uint32_t> gone;
  std::erase_if(loaded, [&](const auto& entry) {
    if (!entry.second || entry.second->usedAt >= since) return false;
    gone.insert(entry.second->id());
    return true;
  });
  // While art is being replaced its files may be gone, and what was parsed of them is all that still shows.
  if (!isAwaitingArt) {
    for (const auto& [address, source] : loaded) {
      if (source) source->LetGoOfDrawing(parsedSince);
    }
  }
  for (const auto& [address, source] : registered) source->LetGoOfDrawing(drawnSince);
  // A raster that only the cache holds is one that no picture on screen keeps.
  const double unpackedSince = Time::RealNow() - kUnpackedSeconds;
  for (const RasterKey& key : rasters.keys()) {
    const CachedRaster* cached = rasters.object(key);
    // Packing a raster puts it back into the cache, which first makes room as if both forms were held: near the
    // budget, that lets go of rasters this pass has not come to yet.
    if (cached == nullptr) continue;
    const bool isOnlyCached = cached->runs || cached->image.isDetached();
    const bool isLarge = cached->isHeld && cached->image.sizeInBytes() >= kLargeRasterBytes;
    const double keptSince = isLarge ? Time::RealNow() : cached->isForBitmap ? drawnSince : since;
    if (gone.contains(key.source) || (cached->usedAt < keptSince && isOnlyCached)) {
      rasters.remove(key);
    } else if (!cached->runs && cached->usedAt < unpackedSince && isOnlyCached) {
      PackIntoRuns(key);
    }
  }
}

int64_t CachedBytes() {
  int64_t bytes = 0;
  for (const RasterKey& key : rasters.keys()) bytes += rasters.object(key)->bytes();
  return bytes;
}

}  // namespace Pictures
}  // namespace velmora
