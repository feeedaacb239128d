/*
 * Checks which name a former partner is shown under: a rename a day after the parting gives
 * beforeName, while one a day earlier or at that very moment gives the current name.
 */
#include "features/pair/partner_name.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(PartnerName, AFormerPartnerGoesByTheNameTheyHadWhenThePairEnded) {
  const DateTime parted(2024, 5, 10, 12);
  UserDetailInfo detail{.name = "Rennie", .beforeName = "Ren"};
  const struct {
    DateTime renameTime;
    const char* shown;
  } cases[] = {{parted.AddDays(1), "Ren"}, {parted.AddDays(-1), "Rennie"}, {parted, "Rennie"}};
  for (const auto& [renameTime, shown] : cases) {
    detail.renameTime = renameTime;
    EXPECT_EQ(PartnerName::AtWithdrawal(detail, parted), shown) << renameTime.ToString();
  }
}

}  // namespace
}  // namespace velmora
