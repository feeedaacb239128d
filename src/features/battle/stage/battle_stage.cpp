/*
 * Builds the battle ground from fixed coordinates: painted polygons, five plots a side, two avatar
 * bases and two banners. CreateBattleGround makes the root at kCentre and hangs the painted
 * ground, plots and banners below it, so the coordinates here are relative to that centre. The
 * BattleGroundProperty it returns carries the plots and bases. CreateBattleAvatarObservable needs
 * that finished ground, because it puts the avatar under one of its bases.
 */
#include "features/battle/stage/battle_stage.h"

#include <array>

#include "avatar/battle_player.h"
#include "base/format.h"
#include "rules/battle.h"
#include "scene/battle_ground.h"
#include "scene/field/garden_farm_property.h"
#include "scene/garden_ground.h"

namespace velmora::BattleStage {
namespace {

// Each side has a row of three plots next to the middle line and a row of two behind it.
constexpr std::array<Vec2, BattleUtil::kFarmPlotNum> kPlots{{{-2.5f, 0}, {0, 0}, {2.5f, 0}, {-1.25f, 1}, {1.25f, 1}}};
// The distance between a side's two rows. The player's rows stand at z -2.2 and -4.8, the rival's
// at 3.6 and 6.2.
constexpr float kPlotSpacing = 2.6f;
// A plot reaches 2.4 away from its place.
constexpr float kMyFrontRow = -2.2f;
constexpr float kEnemyFrontRow = 3.6f;
constexpr Vec3 kMyAvatarBase{-4.3f, 0, -3.2f};
constexpr Vec3 kEnemyAvatarBase{4.3f, 0, 6.4f};

struct Look {
  const char* lawn;
  const char* border;
  const char* line;
};

// By area; an area beyond these takes the last.
constexpr std::array<Look, 3> kLooks{{
    {"#8fcf7a", "#74b766", "#f4f1de"},
    {"#c9d98a", "#a9c27a", "#fff6dc"},
    {"#9cc9c0", "#7fb0aa", "#f2f7f2"},
}};

std::vector<Vec2> Quad(float left, float near, float right, float far) {
  return {{left, near}, {right, near}, {right, far}, {left, far}};
}

void PaintGround(const WorldObject& object, int64_t battleAreaId) {
  // Area 1 takes the first look and area 3 the last; area 7 is held at the last too, and an id of
  // 0 at the first. The clamp keeps the index inside the table.
  const Look& look = kLooks[std::clamp<int64_t>(battleAreaId - 1, 0, kLooks.size() - 1)];
  const Color lawn = Color::Parse(look.lawn).value();
  const Color border = Color::Parse(look.border).value();
  const Color line = Color::Parse(look.line).value();
  const Color soil = Color::Parse("#b48a5e").value();
  // Listed from the back to the front: the border's quad covers the whole lawn, so the lawn, line
  // and beds must come after it to be seen. The player's bed runs from z -5.0 to 0.4 and the
  // rival's from 3.4 to 8.8, which leaves the middle line at 1.05 to 1.35 free between them.
  object.SetPolygons({
      {Quad(-30, -30, 30, 40), border},
      {Quad(-7.6f, -9.6f, 7.6f, 10.6f), lawn},
      // The middle line, and the bed of each side.
      {Quad(-7.6f, 1.05f, 7.6f, 1.35f), line},
      {Quad(-3.9f, kMyFrontRow - kPlotSpacing - 0.2f, 3.9f, kMyFrontRow + 2.6f), soil.WithAlpha(0.35f)},
      {Quad(-3.9f, kEnemyFrontRow - 0.2f, 3.9f, kEnemyFrontRow + kPlotSpacing + 2.6f), soil.WithAlpha(0.35f)},
  });
  object.SetDrawOrder({GardenDrawLayer::kGround});
}

std::vector<std::shared_ptr<GardenFarmProperty>> Plots(const WorldObject& ground, bool isMine) {
  std::vector<std::shared_ptr<GardenFarmProperty>> plots;
  // The index in kPlots becomes the plot's number and part of its name, such as "myFarm0" or
  // "enemyFarm4". Numbers 0 to 2 are the front row and 3 and 4 the back row, so reordering the
  // table would renumber the plots.
  for (int plot = 0; plot < std::ssize(kPlots); ++plot) {
    // The player's back row is nearer the camera, the rival's further away.
    const float z =
        isMine ? kMyFrontRow - kPlots[plot].y * kPlotSpacing : kEnemyFrontRow + kPlots[plot].y * kPlotSpacing;
    const WorldObject object =
        ground.CreateChild(Format("{0}Farm{1}", isMine ? "my" : "enemy", plot), {kPlots[plot].x, 0, z});
    plots.push_back(object.Add<GardenFarmProperty>(false, plot));
  }
  return plots;
}

}  // namespace

// Area 2 with the part "banner" gives "Battle/Stage/2/banner". The area is not clamped as it is
// for the colours, so an area beyond the table still asks for pictures of its own.
std::string GroundPictureAddress(int64_t battleAreaId, std::string_view part) {
  return Format("Battle/Stage/{0}/{1}", battleAreaId, part);
}

std::shared_ptr<BattleGroundProperty> CreateBattleGround(int64_t battleAreaId) {
  const WorldObject object = WorldObject::Create("BattleGround", kCentre);
  const auto ground = object.Add<BattleGroundProperty>();
  PaintGround(object.CreateChild("ground"), battleAreaId);
  ground->myFarmPropertyList = Plots(object, true);
  ground->enemyFarmPropertyList = Plots(object, false);
  ground->myAvatarBase.SetLocalPosition(kMyAvatarBase);
  ground->enemyAvatarBase.SetLocalPosition(kEnemyAvatarBase);
  // The banners of the two sides stand behind each avatar.
  const std::string banner = GroundPictureAddress(battleAreaId, "banner");
  // With the offsets added, the player's banner stands at (-5.0, 0, -1.6) and the rival's at (5.0,
  // 0, 8.0).
  for (const auto& [name, place] : {std::pair{"myBanner", kMyAvatarBase + Vec3{-0.7f, 0, 1.6f}},
                                    std::pair{"enemyBanner", kEnemyAvatarBase + Vec3{0.7f, 0, 1.6f}}}) {
    object.CreateChild(name, place).SetPicture(banner);
  }
  return ground;
}

// The ground is taken by value, so the coroutine holds a share of it while the avatar is being
// prepared.
Observable<std::shared_ptr<BattlePlayer>> CreateBattleAvatarObservable(std::shared_ptr<BattleGroundProperty> ground,
                                                                       UserAvatarInfo userAvatar, bool isMine) {
  const WorldObject base = isMine ? ground->myAvatarBase : ground->enemyAvatarBase;
  const auto player = base.CreateChild("BattlePlayerContainer").Add<BattlePlayer>();
  // The avatar and its side are set before InitObservable is awaited, and the caller gets the
  // player once that has finished.
  player->SetAvatarAnimation(userAvatar, isMine, true);
  co_return co_await player->InitObservable();
}

}  // namespace velmora::BattleStage
