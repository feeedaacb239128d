/*
 * Checks that date offsets in master tables are told apart from other texts and turned into dates
 * counted from a given moment.
 */
#include "master/date_offsets.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(DateOffsets, OnlyASignedCountOfDaysAndHoursIsAnOffset) {
  struct Case {
    std::string_view text;
    std::optional<TimeSpan> shift;
  };
  // Sign, number and unit are all required, and hours only follow days: +2d6h is 2 * 24 + 6 = 54
  // hours.
  for (const auto& [text, shift] : {
           Case{"+0d", TimeSpan()},
           Case{"+3d", TimeSpan::FromDays(3)},
           Case{"-1d", -TimeSpan::FromDays(1)},
           Case{"+2d6h", TimeSpan::FromHours(54)},
           Case{"3d", std::nullopt},
           Case{"+d", std::nullopt},
           Case{"+3", std::nullopt},
           Case{"+3d6", std::nullopt},
           Case{"+-3d", std::nullopt},
           Case{"2099-12-01T00:00:00", std::nullopt},
       }) {
    EXPECT_EQ(DateOffsets::Parse(text), shift) << text;
  }
}

TEST(DateOffsets, OnlyDateColumnsAreResolved) {
  const std::string table =
      R"({"BookList":[{"id":1,"title":"+1d","startDate":"-1d","endDate":"2030-01-01T00:00:00","expireDate":"+2d6h"}]})";
  // From 1 May, -1d gives 30 April and +2d6h gives 3 May at 06:00. The title +1d would parse as
  // well, but its column holds no date.
  EXPECT_EQ(DateOffsets::Resolve(table, DateTime(2031, 5, 1)),
            R"({"BookList":[{"id":1,"title":"+1d","startDate":"2031-04-30T00:00:00","endDate":"2030-01-01T00:00:00",)"
            R"("expireDate":"2031-05-03T06:00:00"}]})");
  EXPECT_EQ(DateOffsets::Resolve(R"({"BookList":[]})", DateTime(2031, 5, 1)), R"({"BookList":[]})");
}

}  // namespace
}  // namespace velmora
