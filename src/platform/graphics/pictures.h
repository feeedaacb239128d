// Pictures by address. An address names an SVG or PNG file, without its extension, below one of the art folders, or a
// bitmap that was registered at run time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace velmora {

class Bitmap;

// One picture, placed. Its space has y up; `transform` is applied after the pivot has been put at the origin.
struct Sprite {
  std::string address;
  Affine transform;
  Color tint;                 // Multiplies the picture's colours.
  Vec2 pivot = {0.5f, 0.5f};  // As a share of the picture's size, from its bottom left.

  bool operator==(const Sprite&) const = default;
};

inline constexpr Vec2 kFootPivot{0.5f, 0};

namespace Pictures {

// The built-in art folder is always searched, and first.
void AddFolder(const std::string& folder);
// Stops searching the folders that lie below `root`, whose files are about to be deleted. What has been parsed still
// shows; a picture those folders held is no fault of the content when it is not found, until a folder is added again,
// as its art is yet to come. Any other picture that is not found is missing as ever.
void ForgetFolders(std::string_view root);
// Whether folders were forgotten and none has been added since: what is missing now is yet to come.
bool IsAwaitingArt();

// The file of an address, such as Locate("Skeleton/Avatar", ".json").
std::optional<std::string> Locate(std::string_view address, std::string_view extension);
bool Exists(std::string_view address);
// What a view does when it is given an address to show: a missing picture is warned of at each such load, in the
// words of every missing built-in resource; its paintings then say nothing more.
void Load(std::string_view address);
// Starts reading the files of these addresses on worker threads, for their first use to find them read: a screen about
// to be built names what it will show while this thread still has other work to do.
void ReadAhead(const std::vector<std::string>& addresses);
// In picture units; zero for an address that does not exist.
Vec2 SizeOf(std::string_view address);

// Gives a bitmap an address, for thumbnails and photos. Whatever shows that address is drawn anew.
void Register(const std::string& address, const Bitmap& bitmap);
// The same for a bitmap that is made when it is to be drawn, such as one decoded from a file held in memory: made at
// once, let go of a few seconds after its last raster, as a parsed drawing is, and made again for the next one. What it
// costs while nothing draws it is what `make` holds.
void Register(const std::string& address, std::function<Bitmap()> make);
void Unregister(const std::string& address);

// Frees what was parsed and rasterised, and looks at the folders afresh.
void ClearCache();
// Frees what nothing on screen holds and what has not been painted in the last frames: what a closed view alone
// showed. What shows again is loaded again.
void TrimUnused();
// What the cached rasters weigh, in bytes.
int64_t CachedBytes();
// Whether what was made for the bitmaps painted last, such as an avatar's thumbnail, is now due to go: once, a few
// seconds after they were painted, when no view may have gone to have it trimmed.
bool TakeTrimDue();

}  // namespace Pictures
}  // namespace velmora
