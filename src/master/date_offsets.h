// Event dates that the content writes as days from a base, such as "+0d", "-1d" or "+14d12h", so that on any day the
// events run. The development server resolves them from the day its database was made, as it publishes the tables;
// tests resolve them from today.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace velmora::DateOffsets {

// "+3d", "-1d", "+2d6h": the shift from the base, or none for any other text.
std::optional<TimeSpan> Parse(std::string_view text);

// A table's text with every offset in a column whose name ends in "Date" replaced by its date.
std::string Resolve(std::string_view tableJson, DateTime base);

// Copies the packed tables below `from` (its "master" folder) to `to`, their offsets resolved from `base`, with their
// catalogue made anew.
void ResolveFolder(const std::string& from, const std::string& to, DateTime base);

}  // namespace velmora::DateOffsets
