// The battle ground in the world: a field away from the garden, with the plots of both sides, where their avatars
// stand and where the bird presides.
#pragma once

#include <memory>

#include "base/observable.h"
#include "platform/world/world_object.h"
#include "records/user/avatar.h"

namespace velmora {

class BattleGroundProperty;
class BattlePlayer;

namespace BattleStage {

// The middle of the ground, under the middle of the battle camera's view.
inline constexpr Vec3 kCentre{0, 0, -200};
// Where the bird stands on the ground: at the middle line, beside the rival's field.
inline constexpr Vec3 kBirdPlace{-5, 0, 3.4f};

std::string GroundPictureAddress(int64_t battleAreaId, std::string_view part);
// Lays out the ground of an area: its lawn, its plots and its two avatar bases.
std::shared_ptr<BattleGroundProperty> CreateBattleGround(int64_t battleAreaId);
// Dresses an avatar on its side's base; the player's own faces the other way.
Observable<std::shared_ptr<BattlePlayer>> CreateBattleAvatarObservable(std::shared_ptr<BattleGroundProperty> ground,
                                                                       UserAvatarInfo userAvatar, bool isMine);

}  // namespace BattleStage
}  // namespace velmora
