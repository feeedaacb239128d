// The texts that the present box shows in place of the records that the server sends.
#include "features/present/present_display.h"
#include "master/enums/event.h"
#include "master/tables/bonus.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

using enum PresentDisplayType;

// The sender changes from Ren to Ray one day after sentTime, so a present sent at sentTime must
// name Ren and one sent after the rename must name Ray.
class PresentDisplay : public InterfaceTest {
 protected:
  PresentDisplay() {
    sender.userDetail.emplace();
    sender.userDetail->name = "Ray";
    sender.userDetail->beforeName = "Ren";
    sender.userDetail->renameTime = sentTime.AddDays(1);
  }

  const DateTime sentTime{2024, 5, 10, 12, 0};
  UserDataInfo sender;
};

TEST_F(PresentDisplay, EachKindHasItsTextAndSomeNameTheSenderAsTheyWereCalledThen) {
  DailyLoginBonusMB bonus{.id = 3};
  bonus.name.forms[0] = "Spring bonus";
  // Gives the DailyLoginBonus cases a record to find: value 3 matches it, while value 4 matches
  // none and must give an empty text.
  MasterRecord::SetMasterOf<DailyLoginBonusMB>({bonus});
  struct Case {
    PresentDisplayType type;
    int64_t value;
    std::string_view text;
  };
  // What the value means depends on the kind: a bonus id for DailyLoginBonus, a RankingType for
  // GPRankingReward, and for SpotBonus a number whose low byte picks the text, so 258 = 256 + 2
  // reads as 2.
  for (const Case& c : {
           Case{DailyLoginBonus, 3, "Spring bonus"},
           Case{DailyLoginBonus, 4, ""},
           Case{PresentFromUser, 0, "A present from Ren"},
           Case{FarmHarvestFromUser, 0, "Harvested by Ren"},
           Case{BattleRankingRewardFromUser, 0, "A share of Ren's ranking reward"},
           Case{TaskCompleteFromUser, 0, "Your partner completed a task"},
           Case{QuestProgressFromUser, 0, "Your partner completed a quest"},
           Case{Gacha, 0, "From the gacha"},
           Case{GPRankingReward, static_cast<int64_t>(RankingType::HgpWithIslandRanking), "HGP ranking reward"},
           Case{GPRankingReward, static_cast<int64_t>(RankingType::GPRanking), "GP ranking reward"},
           Case{SpotBonus, 258, "Obje gacha bonus"},  // low byte 2
           Case{SpotBonus, 1, "Avatar gacha bonus"},
           Case{SpotBonus, 3, "A bonus present"},
           Case{BattleFastReachReward, 0, ""},
           Case{static_cast<PresentDisplayType>(0), 0, ""},
           Case{static_cast<PresentDisplayType>(46), 0, ""},
       }) {
    EXPECT_EQ(PresentUtil::GetPresentDisplay(c.type, c.value, sentTime, &sender), c.text) << static_cast<int>(c.type);
  }
  // Two days on is past the rename, so the same kind now gives the current name.
  EXPECT_EQ(PresentUtil::GetPresentDisplay(PresentFromUser, 0, sentTime.AddDays(2), &sender), "A present from Ray");
}

TEST_F(PresentDisplay, OnlyARecordIsReplacedAndABrokenOneStays) {
  // The last text below opens with a brace but does not decode, so this error is expected here.
  AllowError("Error Json Decoding");
  // ComplementDisplay rewrites display in place, so the lambda returns the field after the call.
  const auto shown = [&](std::string display) {
    UserPresentBoxInfo present{.display = std::move(display), .sentTime = sentTime};
    PresentUtil::ComplementDisplay(present, &sender);
    return present.display;
  };
  EXPECT_EQ(shown(R"({"presentDisplayType": 5, "value": 0})"), "A present from Ren");
  // The same type 5 is left alone when other words come before the record.
  EXPECT_EQ(shown(R"(A present from {"presentDisplayType": 5})"), R"(A present from {"presentDisplayType": 5})");
  EXPECT_EQ(shown("{not a record"), "{not a record");
}

}  // namespace
}  // namespace velmora
