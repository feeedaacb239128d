#include "records/user/avatar.h"

#include <cstring>
#include <stdexcept>

#include "base/format.h"
#include "base/reflection.h"
#include "master/tables/battle.h"

namespace velmora {
namespace {

bool IsPlainValue(TypeKind kind) {
  return kind == TypeKind::Bool || kind == TypeKind::Integer || kind == TypeKind::Enum || kind == TypeKind::Float ||
         kind == TypeKind::Double;
}

}  // namespace

// The row lays an outfit out under the same names, and has no pet: each member that both have is copied, by its name,
// so that one added to both is never left behind. The row's hair switch is its own: an enemy shows its hair.
UserAvatarInfo UserAvatarInfo::Create(const BattleAvatarDeckMB& battleAvatarDeck) {
  UserAvatarInfo avatar;
  const TypeInfo& row = TypeOf<BattleAvatarDeckMB>();
  for (const FieldInfo& member : TypeOf<AvatarOutfit>().fields) {
    if (member.name == "isHairDisabled") continue;
    const FieldInfo* same = row.FindField(member.name);
    if (!same) continue;
    const TypeInfo& type = member.type();
    if (&same->type() != &type || !IsPlainValue(type.kind)) {
      throw std::logic_error(Format("BattleAvatarDeckMB.{0} is not a value of the outfit's type", member.name));
    }
    std::memcpy(member.In(static_cast<AvatarOutfit*>(&avatar)), same->In(&battleAvatarDeck), type.size);
  }
  return avatar;
}

bool UserAvatarInfo::IsSameAvatar(const UserAvatarInfo& other) const {
  AvatarOutfit outfit = *this;
  outfit.isHairDisabled = other.isHairDisabled;
  return outfit == other;
}

}  // namespace velmora
