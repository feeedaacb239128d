// The reveal of a draw: which tree grows for the best grade, with its sound, and how the rewards come into view.
#include "base/format.h"
#include "features/gacha/gacha_box_panel.h"
#include "features/gacha/gacha_effects.h"
#include "tests/support/interface_test.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

// The form with a roll is deterministic, so the table can test both sides of each threshold. For
// grade 2, rolls 0 to 19 give tree 0, 20 to 69 tree 1 and 70 to 99 tree 2, which is 20, 50 and 30
// in a hundred.
TEST(GachaReveal, TheTreeFollowsTheChancesOfTheBestGrade) {
  const struct {
    int grade, roll, tree;
  } cases[] = {
      {1, 0, 0},  {1, 89, 0}, {1, 90, 1}, {1, 99, 1},                                     // 90 and 10 in a hundred.
      {2, 19, 0}, {2, 20, 1}, {2, 69, 1}, {2, 70, 2}, {2, 99, 2}, {3, 0, 3}, {3, 99, 3},  // The very rare tree, always.
      {0, 50, 0}, {4, 99, 0},  // A grade without chances grows the first tree.
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GachaAnimationFx::GetEffectIndex(c.grade, c.roll), c.tree) << c.grade << " " << c.roll;
  }
  int trees[4] = {};
  for (int draw = 0; draw < 2000; ++draw) ++trees[GachaAnimationFx::GetEffectIndex(1)];
  // Without a roll the index is random. At 90 in a hundred, 2000 draws give 1800 on average with a
  // standard deviation of about 13, so a margin of 90 makes a chance failure very unlikely.
  EXPECT_NEAR(trees[0], 1800, 90);
  // Grade 1 has no share in the last two trees, so this count is exact and needs no margin.
  EXPECT_EQ(trees[2] + trees[3], 0);
}

class GachaRevealFx : public InterfaceTest {
 protected:
  static UserItemPtr Hair() {
    auto hair = std::make_shared<UserAvatarEquipmentInfo>();
    hair->avatarEquipmentId = 1007;
    hair->num = 1;
    return hair;
  }
  static UserItemPtr Coins(int num) {
    auto coins = std::make_shared<UserPropertyInfo>();
    coins->propertyId = PropertyType::Coin;
    coins->num = num;
    return coins;
  }
  // Counts the active slots of the grid, as each true adds one. The large single slot has another
  // name and is not included.
  int Shown() const {
    int shown = 0;
    for (const Widget& slot : fx->widget().FindAll("gachaRewardItem")) shown += slot.IsActive();
    return shown;
  }

  // With the empty slots' picture that the draw gives it.
  std::shared_ptr<GachaRewardFx> fx = [] {
    // The lambda is called on the spot while the fixture is being built, after its base class, so
    // every test gets a fresh effect with its empty picture already set.
    auto made = UIManager::CreateContent<GachaRewardFx>();
    made->SetEmptySprite(std::string(GachaBoxPanel::kEmptySprite));
    return made;
  }();
};

TEST_F(GachaRevealFx, ASingleRewardIsLargeForAPieceToWearAndCountedOtherwise) {
  const Widget single = fx->widget().Find("singleGachaRewardItem");
  for (const auto& [reward, size, count] : {std::tuple{Hair(), 512.0f, ""}, std::tuple{Coins(300), 256.0f, "300"}}) {
    fx->SetRewardItem({reward});
    fx->SetStarPanel({reward});
    bool isDone = false;
    // The first argument chooses the large single slot. Completion comes during Subscribe itself,
    // so isDone is checked before any time passes.
    fx->ShowRewardItemObservable(true, 0.2f).Subscribe([&](Unit) { isDone = true; });
    EXPECT_TRUE(isDone) << "at once";
    Advance(0.1);
    EXPECT_TRUE(single.IsActive());
    EXPECT_FLOAT_EQ(single.Find("iconImageRect").Size().x, size);
    EXPECT_EQ(Sees("~300"), *count != '\0');
    EXPECT_EQ(Shown(), 0) << "the grid stays hidden";
    Shot(Format("gacha_reveal_single_{0}", size));
  }
}

// Every grade that the pieces to wear come in, up to five stars, shows its mark under the reward, one mark alone.
TEST_F(GachaRevealFx, EachGradeOfAPieceToWearShowsItsOwnMark) {
  // Each id is paired with the grade of its master row, and the order of the pairs is also the
  // order of the slots checked below.
  const std::pair<int64_t, int> pieces[] = {{1001, 1}, {2007, 2}, {1007, 3}, {1010, 4}, {2011, 5}};
  std::vector<UserItemPtr> rewards;
  for (const auto& [id, grade] : pieces) {
    auto piece = std::make_shared<UserAvatarEquipmentInfo>();
    piece->avatarEquipmentId = id;
    piece->num = 1;
    rewards.push_back(piece);
  }
  fx->SetRewardItem(rewards);
  fx->SetStarPanel(rewards);
  fx->ShowRewardItemObservable(false, 0.2f).Subscribe();
  // At 0.2 seconds apart the fifth reward appears after 0.8 seconds, so all five are in view by
  // now.
  Advance(1.2);
  const std::vector<Widget> slots = fx->widget().FindAll("gachaRewardItem");
  for (int n = 0; n < std::ssize(pieces); ++n) {
    const std::vector<Widget> marks = slots[n].FindAll("star");
    std::vector<int> shown;
    for (int mark = 0; mark < std::ssize(marks); ++mark) {
      if (marks[mark].IsActive()) shown.push_back(mark + 1);
    }
    // Marks are numbered from one, so the mark at index 2 stands for grade 3. Comparing whole
    // lists fails on a missing mark and on an extra one alike.
    EXPECT_EQ(shown, std::vector{pieces[n].second}) << "grade " << pieces[n].second;
  }
  Shot("gacha_reveal_grades");
  fx->ResetRewardItem();
}

TEST_F(GachaRevealFx, TenRewardsComeOneEveryFifthOfASecondAndTheRevealEndsWithTheLast) {
  std::vector<UserItemPtr> rewards;
  // Even positions hold coins, in the amounts 10, 30, 50, 70 and 90, and odd positions hold the
  // same piece of hair.
  for (int n = 0; n < 10; ++n) rewards.push_back(n % 2 ? Hair() : Coins(10 * (n + 1)));
  fx->SetRewardItem(rewards);
  fx->SetStarPanel(rewards);
  bool isDone = false;
  fx->ShowRewardItemObservable(false, 0.2f).Subscribe([&](Unit) { isDone = true; });
  // This offset of half an interval keeps each check midway between two rewards. The tenth comes
  // at 1.8 seconds and is checked at 1.9, so small rounding in the time steps does not matter.
  Advance(0.1);
  EXPECT_EQ(Shown(), 1) << "the first at once";
  for (int slot = 2; slot <= 10; ++slot) {
    Advance(0.2);
    EXPECT_EQ(Shown(), slot);
    EXPECT_EQ(isDone, slot == 10);
  }
  EXPECT_FALSE(fx->widget().Find("singleGachaRewardItem").IsActive());
  Shot("gacha_reveal_ten");
  fx->ResetRewardItem();
}

TEST_F(GachaRevealFx, TheVeryRareTreeGrowsToItsEndAndTheLightOfItsGradeStays) {
  const auto tree = UIManager::CreateContent<GachaAnimationFx>();
  tree->HideEffect();
  bool isDone = false;
  // The argument is the index of the tree, counted from zero, so 3 plays the last of the four
  // panels.
  tree->PlayAnimationObservable(3).Subscribe([&](Unit) { isDone = true; });
  const std::vector<Widget> panels = tree->widget().FindAll("treePanel");
  ASSERT_EQ(panels.size(), 4u);
  EXPECT_TRUE(panels[3].IsActive());
  EXPECT_FALSE(panels[0].IsActive());
  // Stops as soon as the animation reports its end, and gives up after 100 steps, or ten seconds,
  // so an animation that never ends fails the test instead of hanging it.
  for (int frame = 0; frame < 100 && !isDone; ++frame) Advance(0.1);
  EXPECT_TRUE(isDone);
  tree->SetCircleLight(3);
  // Here 3 is a grade, counted from one, so its light is found at index 2, unlike the tree index
  // above.
  EXPECT_TRUE(tree->widget().FindAll("circleLightPanel").at(2).IsActive());
  Shot("gacha_reveal_very_rare_tree");
  tree->HideEffect();
  EXPECT_FALSE(panels[3].IsActive());
}

}  // namespace
}  // namespace velmora
