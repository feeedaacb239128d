// The gacha's draw rules over the shipped master and made-up user data, without the window.
#include "features/gacha/gacha_state.h"

#include <gtest/gtest.h>

#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using namespace GachaRules;

const DateTime kNow{2024, 5, 10, 12, 0};

GachaBoxDetailInfo Option(int64_t id, int daily = 0, int permanent = 0) {
  return {.id = id, .permanentLimitCount = permanent, .dailyLimitCount = daily};
}

GachaBoxInfo Box(int64_t id, GachaBoxType type, std::vector<int64_t> options) {
  return {.id = id, .type = type, .gachaBoxDetailIdList = std::move(options)};
}

std::vector<int64_t> IdsOf(const std::vector<GachaBoxInfo>& boxes) {
  std::vector<int64_t> ids;
  for (const GachaBoxInfo& box : boxes) ids.push_back(box.id);
  return ids;
}

class GachaState : public ::testing::Test {
 protected:
  GachaState() { UseShippedMaster(); }
};

TEST_F(GachaState, AnOptionDrawsWithinEachOfItsLimitsAndHidesOnlyWhenItsLifetimeLimitIsUsedUp) {
  struct Case {
    int daily, permanent, drawnToday, drawnEver;
    bool canDraw, isShown;
  };
  for (const Case& c : {
           Case{0, 0, 7, 40, true, true},   // without limits
           Case{1, 0, 0, 9, true, true},    // a daily limit not reached
           Case{1, 0, 1, 9, false, true},   // reached today: greyed, still shown
           Case{0, 2, 5, 1, true, true},    // a lifetime limit not reached
           Case{0, 2, 0, 2, false, false},  // used up: gone
           Case{3, 1, 0, 1, false, false},  // both, the lifetime one used up
           Case{3, 5, 3, 1, false, true},   // both, the daily one reached
       }) {
    SCOPED_TRACE(::testing::Message() << c.daily << "/" << c.permanent << " after " << c.drawnToday << "/"
                                      << c.drawnEver);
    const GachaBoxDetailInfo option = Option(1, c.daily, c.permanent);
    const velmora::GachaState state(
        {}, {option}, {{.gachaBoxDetailId = 1, .permanentCount = c.drawnEver, .dailyCount = c.drawnToday}});
    EXPECT_EQ(state.CanDraw(option), c.canDraw);
    EXPECT_EQ(state.IsShown(option), c.isShown);
    EXPECT_EQ(state.DrawnToday(1), c.drawnToday);
  }
  // An option never drawn is within its limits.
  EXPECT_TRUE(velmora::GachaState({}, {Option(2, 1, 1)}, {}).CanDraw(Option(2, 1, 1)));
}

TEST_F(GachaState, ADrawTakesTodaysCountFromTheServerAndCountsTowardsTheLifetimeLimit) {
  const GachaBoxDetailInfo once = Option(1, 0, 1);
  const GachaBoxDetailInfo daily = Option(2, 2, 0);
  velmora::GachaState state({Box(10, GachaBoxType::Avatar, {1})}, {once, daily}, {});
  state.TakeDraw(2, 2);
  EXPECT_EQ(state.DrawnToday(2), 2);
  EXPECT_FALSE(state.CanDraw(daily));
  EXPECT_TRUE(state.IsShown(daily));

  EXPECT_TRUE(state.HasDrawableOption(state.boxes().front()));
  state.TakeDraw(1, 1);
  EXPECT_FALSE(state.IsShown(once));
  EXPECT_FALSE(state.HasDrawableOption(state.boxes().front()));
  EXPECT_TRUE(state.BoxesOfTab(static_cast<int>(GachaTabType::Avatar), kNow).empty());

  // Boxes listed again keep the draws made.
  state.Reload({Box(11, GachaBoxType::Avatar, {1, 2})}, {once, daily});
  EXPECT_FALSE(state.IsShown(once));
  EXPECT_EQ(state.DrawnToday(2), 2);
}

TEST_F(GachaState, ABoxOffersOptionsWhileOneShowsAndIsWholeWhenAllDo) {
  const velmora::GachaState state({}, {Option(1), Option(2, 0, 1)}, {{.gachaBoxDetailId = 2, .permanentCount = 1}});
  struct Case {
    std::vector<int64_t> options;
    bool hasDrawable, allDrawable;
  };
  for (const Case& c : {
           Case{{1}, true, true},
           Case{{1, 2}, true, false},
           Case{{2}, false, false},
           Case{{1, 99}, true, false},  // an option the server did not list
           Case{{}, false, true},
       }) {
    SCOPED_TRACE(c.options.size());
    const GachaBoxInfo box = Box(1, GachaBoxType::Avatar, c.options);
    EXPECT_EQ(state.HasDrawableOption(box), c.hasDrawable);
    EXPECT_EQ(state.AllOptionsDrawable(box), c.allDrawable);
  }
}

TEST_F(GachaState, EachTabListsTheOpenBoxesOfItsKindThatPassItsFilter) {
  // Condition 202 of the shipped master asks for VIP rank 2.
  ASSERT_EQ(UpperVipRank(202), 2);
  ASSERT_EQ(UpperVipRank(0), 0);
  GachaBoxInfo revived = Box(2, GachaBoxType::Avatar, {1});
  revived.isAppliedUserGachaRevival = true;
  GachaBoxInfo vip = Box(4, GachaBoxType::Obje, {1});
  vip.conditionId = 202;
  GachaBoxInfo ended = Box(5, GachaBoxType::Avatar, {1});
  ended.openingCondition.endDate = kNow;
  GachaBoxInfo running = Box(6, GachaBoxType::Avatar, {1});
  running.openingCondition.endDate = kNow.AddHours(1);
  const velmora::GachaState state({Box(1, GachaBoxType::Avatar, {1}), revived, Box(3, GachaBoxType::Obje, {1}), vip,
                                   ended, running, Box(7, GachaBoxType::Avatar, {2}), Box(8, GachaBoxType::Obje, {})},
                                  {Option(1), Option(2, 0, 1)}, {{.gachaBoxDetailId = 2, .permanentCount = 1}});
  struct Case {
    GachaTabType tab;
    std::vector<int64_t> boxes;
  };
  for (const Case& c : {
           Case{GachaTabType::Avatar, {1, 6}},
           Case{GachaTabType::GachaRevivalAvatar, {2}},
           Case{GachaTabType::Obje, {3}},
           Case{GachaTabType::Vip, {4}},
       }) {
    const int tab = static_cast<int>(c.tab);
    SCOPED_TRACE(tab);
    EXPECT_EQ(IdsOf(state.BoxesOfTab(tab, kNow)), c.boxes);
    EXPECT_EQ(BoxTypeOfTab(tab), IsObjeTab(tab) ? GachaBoxType::Obje : GachaBoxType::Avatar);
  }
  EXPECT_TRUE(HasEndedBy(ended, kNow));
  EXPECT_FALSE(HasEndedBy(running, kNow));
  EXPECT_FALSE(HasEndedBy(Box(1, GachaBoxType::Avatar, {}), kNow));  // no end date: always open
}

// What pays for a draw is a rule shared with the server (tests/rules); the window keeps the ticket in use while it
// runs, and counts the orbs of a player who has none yet as none.
TEST_F(GachaState, TheTicketInUseIsTheOneOfItsIdWhileItRuns) {
  UserDataInfo data;
  UserGachaTicketInfo running;
  running.id = 1;
  running.num = 2;
  running.endDate = kNow.AddDays(1);
  UserGachaTicketInfo endingNow;
  endingNow.id = 2;
  endingNow.num = 10;
  endingNow.endDate = kNow;
  data.userGachaTicketList = {running, endingNow};
  EXPECT_EQ(UsableTicket(data, 1, kNow), &data.userGachaTicketList[0]);
  EXPECT_EQ(UsableTicket(data, 2, kNow), nullptr);
  EXPECT_EQ(UsableTicket(data, 3, kNow), nullptr);
  EXPECT_EQ(Orbs(UserDataInfo{}, false), 0);
}

}  // namespace
}  // namespace velmora
