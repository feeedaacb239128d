// The everyday list helpers, where ties and rings decide what a player sees first.
#include <gmock/gmock.h>

#include "base/lists.h"
#include "base/random.h"

namespace velmora {
namespace {

// The name tells apart elements whose numbers are equal, which shows the order of ties.
struct Named {
  char name;
  int number;
};

std::string Names(const std::vector<Named>& list) {
  std::string names;
  for (const Named& element : list) names += element.name;
  return names;
}

TEST(Lists, TiesKeepTheirOrderAndTheFirstExtremeWins) {
  const std::vector<Named> list = {{'a', 2}, {'b', 1}, {'c', 2}, {'d', 1}};
  EXPECT_EQ(Names(OrderBy(list, &Named::number)), "bdac");
  // Descending order is not the ascending one reversed, which would give "cadb": a still comes
  // before c, and b before d.
  EXPECT_EQ(Names(OrderBy(list, &Named::number, false)), "acbd");
  EXPECT_EQ(MaxElement(list, &Named::number)->name, 'a');
  EXPECT_EQ(MinElement(list, &Named::number)->name, 'b');
  EXPECT_EQ(Names(DistinctBy(list, &Named::number)), "ab");
  const std::vector<Named> none;
  // An empty list gives a null pointer, so a caller must check before reading through the result.
  EXPECT_EQ(MaxElement(none, &Named::number), nullptr);
}

TEST(Lists, ARingWrapsAndStartsOverFromAStranger) {
  const std::vector<int> ring = {1, 2, 3};
  // 3 is last and wraps to 1; 7 is not in the ring and also leads to the first element.
  for (const auto& [current, next] : {std::pair(1, 2), {2, 3}, {3, 1}, {7, 1}}) {
    EXPECT_EQ(NextInRing(ring, current), next) << current;
  }
}

TEST(Lists, APickFromNothingIsTheDefaultAndAShuffleKeepsEveryElement) {
  EXPECT_EQ(Random::Pick(std::vector<int64_t>()), 0);
  std::vector<int> shuffled = {1, 2, 3, 4, 5, 6, 7, 8};
  Random::Shuffle(shuffled);
  EXPECT_THAT(shuffled, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

}  // namespace
}  // namespace velmora
