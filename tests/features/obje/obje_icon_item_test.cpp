/*
 * Builds single obje cards and filter rows straight from the UI manager, without a list or window
 * around them, and reads back their parts by widget name. Cases fill a card, then refill, clear or
 * unset it, because a scrolling list reuses cards and nothing of the previous obje may remain. The
 * picture, info, placed mark and fade are checked apart, and the last case draws them together for
 * a screenshot.
 */
#include "features/obje/cells/obje_icon_item.h"

#include "base/format.h"
#include "master/master_record.h"
#include "rules/obje_power.h"
#include "server/context/application_context.h"
#include "tests/support/interface_test.h"
#include "tests/support/logged_errors.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

// The two kinds differ before they are owned: the default obje has a covered face, the original
// one shows its first picture.
constexpr int64_t kDefaultObje = 100001;
constexpr int64_t kOriginalObje = 300009;

class ObjeCard : public InterfaceTest {
 protected:
  // Cases that compare or picture several cards pass their own position, so that the cards do not
  // lie on top of each other.
  template <class Script>
  std::shared_ptr<Script> Make(Vec2 topLeft = {400, 800}) {
    const auto script = UIManager::CreateContent<Script>();
    script->widget().SetTopLeft(topLeft.x, topLeft.y);
    return script;
  }

  // The level is fixed at 12, which is the figure the level text is checked against. Build, rank
  // and grade vary, as they choose the picture, frame, plate and stars.
  static UserObjeInfo Obje(int64_t id, int64_t objeId, int build, int rank, int grade) {
    UserObjeInfo obje;
    obje.id = id;
    obje.objeId = objeId;
    obje.level = 12;
    obje.build = build;
    obje.rank = rank;
    obje.grade = grade;
    obje.natureSet = GetMasterOf<ObjeMB>().Require(objeId).initialNatureSet;
    return obje;
  }

  // A part that the card does not have comes back as a widget that tests false, which the placed
  // mark case uses to see that the mark has not been made yet.
  static Widget Part(const ObjeIconItem& card, const char* name) { return card.widget().Find(name); }
  // The whole chain of parents counts: a part that is itself active but lies in a hidden panel is
  // reported as not shown.
  static bool Shows(const ObjeIconItem& card, const char* name) { return Part(card, name).IsActiveInHierarchy(); }
  static std::string PictureOf(const ObjeIconItem& card, const char* name) { return Image(Part(card, name)).Address(); }
  // A hidden star is listed as "-" instead of being left out, so the result keeps each star's
  // place and can be compared with all five at once.
  static std::vector<std::string> Stars(const ObjeIconItem& card) {
    std::vector<std::string> stars;
    for (const Widget& star : card.widget().FindAll("gradeStar"))
      stars.push_back(star.IsActive() ? Image(star).Address() : "-");
    return stars;
  }
};

// No time passes between the requests, so the address has to be right as soon as each call
// returns. Builds 1 and 2 have pictures of their own, and from 3 on the final one stays: build 6
// still gives "final".
TEST_F(ObjeCard, TheCardPictureFollowsTheBuildAndTheLatestRequestWins) {
  const auto card = Make<ObjeIconItem>();
  const struct {
    int build;
    const char* file;
  } cases[] = {{1, "first"}, {2, "second"}, {3, "final"}, {6, "final"}};
  for (const auto& [build, file] : cases) {
    card->SetObjeIconImage(Obje(1, kDefaultObje, build, 1, 1));
    EXPECT_EQ(card->CardAddress(), Format("IconImage/Obje/{0}/Card/{1}", kDefaultObje, file)) << build;
  }
  // Before it is owned, a default obje shows its covered face; an original one its first.
  card->SetObjeIconImage(GetMasterOf<ObjeMB>().Require(kDefaultObje));
  EXPECT_EQ(card->CardAddress(), Format("IconImage/Obje/{0}/Card/before", kDefaultObje));
  EXPECT_TRUE(Shows(*card, "grayOutImage"));
  card->SetObjeIconImage(GetMasterOf<ObjeMB>().Require(kOriginalObje));
  EXPECT_EQ(card->CardAddress(), Format("IconImage/Obje/{0}/Card/first", kOriginalObje));
  // After the whole run of requests the image widget must hold the last address, not one asked for
  // earlier.
  EXPECT_EQ(PictureOf(*card, "iconImage"), card->CardAddress());
}

// A card whose picture is not there stays as it was: a cleared cell does not bring back the picture of the obje that
// it showed before.
TEST_F(ObjeCard, ACardWithoutItsPictureLeavesAClearedCellBlank) {
  const auto card = Make<ObjeIconItem>();
  card->SetObjeIconImage(Obje(1, kDefaultObje, 2, 2, 2));
  card->SetEmpty();
  // The picture's address is formed from the id, so a copy of a real row with the id 999999 leads
  // to a picture that does not exist.
  ObjeMB unknown = GetMasterOf<ObjeMB>().Require(kOriginalObje);
  unknown.id = 999999;
  // The message has to be allowed before the call that logs it.
  AllowError("Not found asset. address:IconImage/Obje/999999/Card/first");
  card->SetObjeIconImage(unknown);
  EXPECT_FALSE(Shows(*card, "iconImage"));
  // A picture that is there shows again.
  card->SetObjeIconImage(GetMasterOf<ObjeMB>().Require(kOriginalObje));
  EXPECT_TRUE(Shows(*card, "iconImage"));
  EXPECT_EQ(PictureOf(*card, "iconImage"), Format("IconImage/Obje/{0}/Card/first", kOriginalObje));
}

TEST_F(ObjeCard, FramesPlatesAndStarsStayWithinTheirSprites) {
  const auto card = Make<ObjeIconItem>();
  // The frame number is held between 1 and 7: -1 and 0 give frame 1, 3 and 7 give their own, and
  // 12 gives 7.
  for (const auto& [build, frame] : {std::pair{-1, 1}, {0, 1}, {3, 3}, {7, 7}, {12, 7}}) {
    card->SetBuildFrameImage(build);
    EXPECT_EQ(PictureOf(*card, "buildFrameImage"), Format("Ornament/obje_frame_{0}", frame)) << build;
  }
  // Unlike the frame, the rank plate has no lowest picture to fall back on: zero and below hide
  // it.
  for (const int rank : {-2, 0}) {
    card->SetRankTextImage(rank);
    EXPECT_FALSE(Shows(*card, "rankTextImage")) << rank;
  }
  card->SetRankTextImage(4);
  EXPECT_EQ(PictureOf(*card, "rankTextImage"), "Icon/obje_rank_4");
  card->SetCategoryImage(0);
  EXPECT_FALSE(Shows(*card, "categoryImage"));

  // Grade 0 hides all five stars, while any grade from 1 would keep them visible: 3 gives three
  // full stars and two empty ones.
  card->SetGradeImage(0);
  EXPECT_EQ(Stars(*card), std::vector<std::string>(5, "-"));
  card->SetGradeImage(3);
  EXPECT_EQ(Stars(*card),
            (std::vector<std::string>{"Icon/star", "Icon/star", "Icon/star", "Icon/star_empty", "Icon/star_empty"}));
}

TEST_F(ObjeCard, AnOwnedObjeShowsItsFiguresAndAnIconListOnlyTheSortedOne) {
  const auto card = Make<ObjeIconItem>();
  UserObjeInfo obje = Obje(5, kOriginalObje, 2, 3, 2);
  card->SetObjeIconImage(obje);
  EXPECT_FALSE(Shows(*card, "grayOutImage"));
  EXPECT_TRUE(Shows(*card, "buildFrameImage"));
  EXPECT_EQ(Label(Part(*card, "levelText")).GetText(), "Lv.12");
  // The expected power is worked out from the obje's own natures and the skill list the card has
  // put together, so the figure has to agree with the list the card reports.
  EXPECT_EQ(Label(Part(*card, "objePowerText")).GetText(),
            std::to_string(ObjeUtil::CalculateTotalPower(obje.natureSet, card->userObjeSkillList())));
  // This case stores no skill records, so the list has to come from the master row: one entry for
  // each master skill, all at level 2 for this obje of build 2 and grade 2.
  for (const UserObjeSkillInfo& skill : card->userObjeSkillList()) EXPECT_EQ(skill.level, 2);
  EXPECT_EQ(card->userObjeSkillList().size(), GetMasterOf<ObjeMB>().Require(kOriginalObje).skillList.size());

  const struct {
    OrderByType order;
    const char* shown;
  } orders[] = {{OrderByType::objePower, "objePowerText"},
                {OrderByType::rank, "rankTextImage"},
                {OrderByType::level, "levelText"},
                {OrderByType::id, "gradePanel"}};
  // Each order leaves one of the four parts visible and hides the other three; ordering by id
  // shows the grade stars, as there is no figure for the id itself.
  for (const auto& [order, shown] : orders) {
    card->SetObjeInfo(false, order);
    for (const char* part : {"objePowerText", "rankTextImage", "levelText", "gradePanel"})
      EXPECT_EQ(Shows(*card, part), std::string_view(part) == shown) << shown << " " << part;
  }

  // A rank-0 obje has no plate and no frame.
  card->SetObjeIconImage(Obje(6, kOriginalObje, 1, 0, 1));
  // The frame goes too, although build 1 does have a frame when it is asked for directly.
  EXPECT_FALSE(Shows(*card, "rankTextImage"));
  EXPECT_FALSE(Shows(*card, "buildFrameImage"));
}

TEST_F(ObjeCard, TheInfoOfAnIdIsLookedUpInTheUserData) {
  ApplicationContext::UserData().userObjeList.push_back(Obje(9, kDefaultObje, 1, 2, 1));
  const auto card = Make<ObjeIconItem>();
  // Only the id is handed over; the card finds level, power and rank in the user's obje list when
  // `SetInfoText` runs.
  card->SetUserObjeId(9);
  card->SetInfoText();
  EXPECT_TRUE(Shows(*card, "levelText"));
  EXPECT_EQ(PictureOf(*card, "rankTextImage"), "Icon/obje_rank_2");
  // No record has the id 404, so the texts must disappear instead of keeping the figures of obje
  // 9.
  card->SetUserObjeId(404);
  card->SetInfoText();
  EXPECT_FALSE(Shows(*card, "levelText") || Shows(*card, "objePowerText") || Shows(*card, "rankTextImage"));
}

TEST_F(ObjeCard, ThePlacedMarkNamesTheAreaAndAHeartplotNeedsAGardenThatHoldsIt) {
  UserGardenInfo garden;
  garden.id = 3;
  garden.color = GardenColorType::Pink;
  garden.placedUserObjeIdList = {7};
  ApplicationContext::UserData().userGardenList.push_back(garden);
  const auto card = Make<ObjeIconItem>();
  const std::string heart = Format("IconImage/Heart/{0}", static_cast<int>(GardenColorType::Pink));
  // Obje 7 is in the pink garden, so its heartplot row expects the pink heart. The rows for obje
  // 8, which no garden holds, for an unplaced 7 and for the id 0 expect no mark.
  const struct {
    ObjePlacedAreaType area;
    int64_t userObjeId;
    std::string icon;  // Empty: no mark.
  } cases[] = {{ObjePlacedAreaType::Garden, 7, "IconImage/Property/5"},
               {ObjePlacedAreaType::Island, 7, "IconImage/Property/49"},
               {ObjePlacedAreaType::Heartplot, 7, heart},
               {ObjePlacedAreaType::LoveIsland, 8, ""},
               {ObjePlacedAreaType::Unplaced, 7, ""},
               {ObjePlacedAreaType::Garden, 0, ""}};
  // The mark is made for the first card that shows one.
  EXPECT_FALSE(Part(*card, "placedAreaCanvas"));
  for (const auto& [area, userObjeId, icon] : cases) {
    card->SetPlacedAreaImage(area, userObjeId);
    EXPECT_EQ(Shows(*card, "placedAreaPanel"), !icon.empty()) << icon;
    if (!icon.empty()) EXPECT_EQ(PictureOf(*card, "placedAreaImage"), icon);
  }
  // Two marks set at different times pulse in step.
  card->SetPlacedAreaImage(ObjePlacedAreaType::Garden, 7);
  // The first mark has pulsed for 0.7 seconds when the second one starts. Were each pulse timed
  // from its own start, the two would be 0.7 seconds apart and their alphas could differ by more
  // than 0.05.
  Advance(0.7);
  const auto other = Make<ObjeIconItem>({100, 300});
  other->SetPlacedAreaImage(ObjePlacedAreaType::Garden, 7);
  Advance(0.4);
  EXPECT_NEAR(Part(*card, "placedAreaCanvas").Alpha(), Part(*other, "placedAreaCanvas").Alpha(), 0.05);
}

TEST_F(ObjeCard, EmptyUnsetRemoveAndFade) {
  const auto card = Make<ObjeIconItem>();
  // The card is filled first so that every part checked below had a chance to be on, and the
  // clearing has something to undo.
  card->SetObjeIconImage(Obje(1, kDefaultObje, 2, 2, 2));
  card->SetEmpty();
  for (const char* part :
       {"iconImage", "buildFrameImage", "categoryImage", "rankTextImage", "levelText", "objePowerText", "grayOutImage"})
    EXPECT_FALSE(Shows(*card, part)) << part;
  EXPECT_EQ(Stars(*card), std::vector<std::string>(5, "-"));

  card->Unset(0, 0);
  EXPECT_TRUE(Shows(*card, "unsetText") && Shows(*card, "grayOutImage"));
  EXPECT_FALSE(Shows(*card, "ownerThumbnail"));
  // The remove panel takes the place of the obje's panel, so it has to be switched off again
  // before an obje can be seen on the card.
  card->ShowRemoveIconPanel(true);
  EXPECT_TRUE(Shows(*card, "removeIconPanel"));
  EXPECT_FALSE(Shows(*card, "objeIconPanel"));
  // A list that reuses the card for an obje, or for no obje, leaves no unset label on it.
  card->ShowRemoveIconPanel(false);
  card->SetObjeIconImage(Obje(1, kDefaultObje, 2, 2, 2));
  EXPECT_FALSE(Shows(*card, "unsetText"));
  card->Unset(0, 0);
  card->SetEmpty();
  EXPECT_FALSE(Shows(*card, "unsetText"));

  bool faded = false;
  // The wait of 0.5 seconds outlasts the fade of 0.3, so by then the end has been reported and the
  // alpha has reached exactly 0.
  card->DoFadeAsObservable(false, 0.3f).Subscribe([&] { faded = true; });
  Advance(0.5);
  EXPECT_TRUE(faded);
  EXPECT_FLOAT_EQ(Part(*card, "cardCanvas").Alpha(), 0);
  // A new fade stops the running one, which still reports.
  bool stopped = false;
  // No time passes before the check, so the first fade's report must arrive during the call that
  // starts the second, not when its full second is over. Code waiting on a fade is therefore not
  // left hanging.
  card->DoFadeAsObservable(true, 1).Subscribe([&] { stopped = true; });
  card->DoFadeAsObservable(true, 0.1f).Subscribe();
  EXPECT_TRUE(stopped);
}

// The category and enhance rows give back the list they were set with, in ascending order here.
TEST_F(ObjeCard, TheFilterRowsReportTheirToggles) {
  const auto category = Make<ObjeCategoryFilterScrollItem>({100, 200});
  category->SetFilter({2, 5});
  EXPECT_EQ(category->GetFilterList(), (std::vector<int>{2, 5}));
  const auto enhance = Make<ObjeEnhanceFilterScrollItem>({100, 400});
  enhance->SetFilter({3});
  EXPECT_EQ(enhance->GetFilterList(), std::vector<int>{3});

  const auto lock = Make<ObjeLockStateFilterScrollItem>({100, 600});
  // The stored 0 matches none of the toggles, so the list is empty, and the state then reads as 1,
  // the value for no lock filter. States 2 and 3 match a toggle and come back unchanged.
  lock->SetLockStateFilter(0);
  EXPECT_EQ(lock->GetFilterList(), std::vector<int>{});
  EXPECT_EQ(lock->GetLockStateFilter(), 1);
  lock->SetLockStateFilter(2);
  EXPECT_EQ(lock->GetLockStateFilter(), 2);
  lock->SetLockStateFilter(3);
  EXPECT_EQ(lock->GetFilterList(), std::vector<int>{3});
}

TEST_F(ObjeCard, Looks) {
  // The cards stand 250 apart from x = 60, so the fourth is at 810. Index 1 has the lock, index 2
  // the check and index 3 the placed mark; the others pass the id 0, which gives no mark.
  const int64_t ids[] = {100001, 200002, 300006, 300009};
  for (int i = 0; i < 4; ++i) {
    const auto card = Make<ObjeIconItem>({60.f + i * 250, 200});
    card->SetObjeIconImage(Obje(i + 1, ids[i], i + 1, i + 2, i + 1));
    card->ShowLockImage(i == 1);
    card->ShowCheckImage(i == 2);
    card->SetPlacedAreaImage(ObjePlacedAreaType::Garden, i == 3 ? i + 1 : 0);
  }
  Make<ObjeIconItem>({60, 600})->SetObjeIconImage(GetMasterOf<ObjeMB>().Require(kDefaultObje));
  const auto removed = Make<ObjeIconItem>({310, 600});
  removed->ShowRemoveIconPanel(true);
  Make<ObjeIconItem>({560, 600})->Unset(0, 0);
  Make<ObjeCategoryFilterScrollItem>({110, 1000})->SetFilter({1});
  Make<ObjeEnhanceFilterScrollItem>({110, 1150})->SetFilter({2});
  Make<ObjeLockStateFilterScrollItem>({110, 1300})->SetLockStateFilter(1);
  // The mark and pictures get a second to settle before the screenshot and the search for clipped
  // text.
  Advance(1);
  Shot("obje_cards");
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
}

}  // namespace
}  // namespace velmora
