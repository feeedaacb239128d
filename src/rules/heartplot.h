// The gardens that a user shares with partners, and the slots for them: in use, free, penalised or locked.
#pragma once

#include <vector>

#include "records/qen_env.h"
#include "records/user/user_data.h"

namespace velmora {

enum class HeartplotLockType { None = 0, OnlyVip = 2 };

struct GardenStateInfo {
  int heartplotIndex = 0;
  int64_t userGardenId = 0;  // 0 while the slot holds no pair.
  bool isLocked = false;
  bool isPenalized = false;
  int64_t userPenaltyId = 0;
  bool isShowUI = false;
};

namespace GardenUtil {

// These give null when the user has no such garden.
const UserGardenInfo* FindGarden(const UserDataInfo& data, int64_t userGardenId);
const UserGardenInfo* FindOwnGarden(const UserDataInfo& data);
const UserGardenInfo* FindGardenSharedWith(const UserDataInfo& data, int64_t shareUserId);
const UserGardenInfo* FindCoupleGarden(const UserDataInfo& data);
std::vector<UserGardenInfo> GetPairGardenList(const UserDataInfo& data);
bool HasPair(const UserDataInfo& data);
bool IsSharedGarden(const UserDataInfo& data, int64_t userGardenId);

HeartplotLockType GetHeartplotLockType(const UserDataInfo& data);
// Every slot: the pairs, then the free, the penalised and the locked ones.
std::vector<GardenStateInfo> GetHeartplotStateList(const UserDataInfo& data, DateTime now = QenEnv::Now());
int GetLockedHeartplotNum(const UserDataInfo& data);
int GetPenalizedHeartplotNum(const UserDataInfo& data, DateTime now = QenEnv::Now());
// The penalties in force.
std::vector<UserPenaltyInfo> GetPenalizedHeartplotList(const UserDataInfo& data, DateTime now = QenEnv::Now());
// Whether a new pair would find a slot.
bool ExistsBlankHeartplot(const UserDataInfo& data, DateTime now = QenEnv::Now());

}  // namespace GardenUtil

}  // namespace velmora
