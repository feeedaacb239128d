#include "prefs/battle.h"

namespace velmora::LocalPrefsUtil::Battle {

namespace {

// Formations saved before there was a key for each size all had this many slots.
constexpr int kOlderFormationSize = 5;
constexpr IdListKey kOlderFormation{"battle/SelectedUserObjeIdList"};

constexpr IdListKey Formation(int size) { return {{"battle/SelectedUserObjeIdListByMaxSetObjeNum_{}", size}}; }

}  // namespace

std::vector<int64_t> GetSelectedUserObjeIdList(int maxSetObjeNum) {
  const auto ids = Formation(maxSetObjeNum).Get();
  return ids.empty() && maxSetObjeNum == kOlderFormationSize ? kOlderFormation.Get() : ids;
}

void SetSelectedUserObjeIdList(int maxSetObjeNum, const std::vector<int64_t>& userObjeIdList) {
  Formation(maxSetObjeNum).Set(userObjeIdList);
}

}  // namespace velmora::LocalPrefsUtil::Battle
