/*
 * Turns dates written as shifts, such as "+3d", into absolute dates counted from a base time, for
 * a whole folder of gzipped JSON tables. ResolveFolder walks the catalogue, passes each unpacked
 * table through Resolve, which asks Parse about each date value, and writes the outcome to the
 * target folder. Changed tables get a new digest and size in their catalogue entries, and the
 * summaries are then rebuilt from those entries.
 */
#include "master/date_offsets.h"

#include <charconv>

#include "base/compression.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/json.h"
#include "master/json_zip.h"
#include "master/local_catalog.h"

namespace velmora::DateOffsets {
namespace {

// Matches the end of a column name together with the opening quote of its value, so "startDate" is
// found too. The JSON has to be compact: a space after the colon would hide the column.
constexpr std::string_view kColumnEnd = "Date\":\"";
constexpr std::string_view kCatalog = "master/master-catalog.mct";
// The tables that a battle reads, whose summary the catalogue keeps apart.
constexpr std::string_view kBattleTables[] = {"master/avatarEquipment.acp", "master/avatarEquipmentColor.acp"};

// Reads a signed number and the unit after it; false when the text does not go on so.
bool TakeAmount(std::string_view& text, char unit, int64_t& amount) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
  // Digits that run to the end of the text have no unit, and that test must come before `*end` is
  // read, which would otherwise be past the end.
  if (error != std::errc() || end == text.data() + text.size() || *end != unit) return false;
  text.remove_prefix(end - text.data() + 1);
  return true;
}

// What `pack_master.py` makes of a catalogue's files: the digest of their names and digests, in order.
std::string SummaryOf(const std::map<std::string, ContentAssetCatalogEntry>& entries, auto keep) {
  std::string joined;
  for (const auto& [path, entry] : entries) {
    if (keep(path)) joined += entry.remotePath + entry.hash;
  }
  return Md5Hex(joined);
}

}  // namespace

std::optional<TimeSpan> Parse(std::string_view text) {
  // The shortest shift is a sign, a digit and a unit, as in "+0d". Days must come first and hours
  // may follow: "-1d12h" is 36 hours back, while "+12h" is refused.
  if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  const bool isBack = text[0] == '-';
  text.remove_prefix(1);
  int64_t days = 0;
  int64_t hours = 0;
  if (!TakeAmount(text, 'd', days)) return std::nullopt;
  if (!text.empty() && !TakeAmount(text, 'h', hours)) return std::nullopt;
  // `from_chars` accepts a minus of its own, so "+-1d" gets this far with -1 days and is refused
  // here, as is text left after the hours.
  if (!text.empty() || days < 0 || hours < 0) return std::nullopt;
  const TimeSpan shift =
      TimeSpan::FromDays(static_cast<double>(days)) + TimeSpan::FromHours(static_cast<double>(hours));
  return isBack ? TimeSpan() - shift : shift;
}

std::string Resolve(std::string_view tableJson, DateTime base) {
  std::string resolved;
  size_t copied = 0;
  for (size_t found = tableJson.find(kColumnEnd); found != std::string_view::npos;
       found = tableJson.find(kColumnEnd, found + 1)) {
    const size_t valueStart = found + kColumnEnd.size();
    const size_t valueEnd = tableJson.find('"', valueStart);
    if (valueEnd == std::string_view::npos) break;
    const auto shift = Parse(tableJson.substr(valueStart, valueEnd - valueStart));
    // An ordinary date is not a shift. As `copied` stays where it is, the next append or the final
    // one carries the value over unchanged.
    if (!shift) continue;
    resolved.append(tableJson.substr(copied, valueStart - copied));
    resolved.append((base + *shift).ToString());
    // Points at the closing quote, not past it, so the quote is copied with the text that follows.
    copied = valueEnd;
  }
  if (copied == 0) return std::string(tableJson);
  resolved.append(tableJson.substr(copied));
  return resolved;
}

void ResolveFolder(const std::string& from, const std::string& to, DateTime base) {
  auto catalog = JsonZipUtil::ReadObject<ContentAssetCatalog>(ReadFile(from + "/" + std::string(kCatalog)));
  bool isChanged = false;
  for (auto& [path, entry] : catalog.entryMap) {
    const std::string packed = ReadFile(from + "/" + path);
    const std::string plain = GzipDecompress(packed);
    const std::string resolved = Resolve(plain, base);
    // An unchanged table keeps its packed bytes, because compressing it again could give other
    // bytes and the digest in the catalogue would no longer fit.
    const std::string written = resolved == plain ? packed : GzipCompress(resolved);
    if (resolved != plain) {
      entry.hash = Md5Hex(written);
      entry.fileSize = static_cast<int64_t>(written.size());
      isChanged = true;
    }
    WriteFileAtomically(to + "/" + path, written);
  }
  if (isChanged) {
    // Has to wait until the loop is done, since the summary is built from the digests that the
    // loop replaces.
    catalog.hashSummary = SummaryOf(catalog.entryMap, [](const std::string&) { return true; });
    catalog.battleHashSummary = SummaryOf(catalog.entryMap, [](const std::string& path) {
      return std::ranges::find(kBattleTables, path) != std::end(kBattleTables);
    });
  }
  // Written after the tables it lists, so their new digests and sizes are already in it.
  WriteFileAtomically(to + "/" + std::string(kCatalog), GzipCompress(ToJson(catalog)));
}

}  // namespace velmora::DateOffsets
