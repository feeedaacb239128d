/*
 * Checks that a hook nobody filled can still be called, giving 0 for an int, and is listed by its
 * member name until it is filled.
 */
#include "base/hook.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A table of hooks as the lower folders declare them.
struct Table {
  Hook<int()> owed;
  Hook<int()> defaulted = [] { return 5; };
  Hook<void(int)> alsoOwed;
};

TEST(Hooks, TheUnfilledAreNamedUntilFilledAndAgainOnceTheTableIsEmptied) {
  Table table;
  EXPECT_EQ(table.owed(), 0);
  EXPECT_EQ(table.defaulted(), 5);
  EXPECT_THAT(UnfilledHooks(table), ElementsAre("owed", "alsoOwed"));

  table.owed = [] { return 1; };
  EXPECT_THAT(UnfilledHooks(table), ElementsAre("alsoOwed"));
  const Table copy = table;
  EXPECT_THAT(UnfilledHooks(copy), ElementsAre("alsoOwed"));
  table.alsoOwed = [](int) {};
  EXPECT_THAT(UnfilledHooks(table), IsEmpty());

  // A fresh table brings the default back too, so defaulted is not listed.
  table = {};
  EXPECT_THAT(UnfilledHooks(table), ElementsAre("owed", "alsoOwed"));
}

}  // namespace
}  // namespace velmora
