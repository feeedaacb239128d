#include "tests/journeys/random_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>

#include "server/records/endpoints/user.h"

namespace velmora {

void ExpectHeldAsStored(DevServer& server, Player& player, const std::string& who) {
  player.Raise("pause");
  player.Raise("resume");
  player.Advance(3);
  const UserDataInfo held = player.UserData();
  const Player::Gardens gardens = player.ShownGardens();
  const UserDataInfo stored = server.UserData(held.user->id, gardens.shown == gardens.own ? 0 : gardens.shown);
  const auto expectSame = [&](const auto UserDataInfo::* rows, const char* name) {
    auto heldRows = std::vector(held.*rows);
    using Row = typename decltype(heldRows)::value_type;
    if constexpr (IUserGardenInfo<Row>) {
      std::erase_if(heldRows, [&](const Row& row) {
        return row.userGardenId != gardens.own && row.userGardenId != gardens.shown;
      });
    }
    EXPECT_EQ(ToJson(heldRows), ToJson(std::vector(stored.*rows))) << who << "'s " << name;
  };
  expectSame(&UserDataInfo::userFarmList, "plots");
  expectSame(&UserDataInfo::userSeedList, "seeds");
  expectSame(&UserDataInfo::userCropList, "crops");
  expectSame(&UserDataInfo::userFertilizerList, "fertilizers");
  expectSame(&UserDataInfo::userPropertyList, "properties");
  expectSame(&UserDataInfo::userTaskList, "tasks");
  expectSame(&UserDataInfo::userAreaList, "areas");
  expectSame(&UserDataInfo::userAvatarEquipmentList, "avatar equipment");
  expectSame(&UserDataInfo::userPresentBoxList, "presents");
  expectSame(&UserDataInfo::userStampList, "stamps");
  expectSame(&UserDataInfo::userGardenList, "gardens");
  EXPECT_EQ(ToJson(held.userCurrency), ToJson(stored.userCurrency)) << who << "'s currency";
}

std::string ReportViews(const std::set<std::string>& seen, std::span<const char* const> windows) {
  std::string missed;
  for (const char* window : windows)
    if (!seen.contains(window)) missed += Format(" {0}", window);
  std::cout << Format("Saw {0} views, {1} of the {2} windows; never reached:{3}\n", seen.size(),
                      windows.size() - std::ranges::count(missed, ' '), windows.size(),
                      missed.empty() ? " none" : missed);
  std::string views;
  for (const std::string& view : seen) views += " " + view;
  std::cout << "Views seen:" << views << "\n";
  return missed;
}

// Every sending of a call carries its request id. A call that met a stall or a late answer was given up on after the
// time-out.
void ReportFaultsMet(DevServer& server) {
  std::map<FaultKind, int> met;
  std::map<std::string, std::pair<int, bool>> calls;  // Sendings, and whether one of them met a time-out.
  for (const LoggedRequest& request : server.Requests()) {
    if (request.fault) ++met[*request.fault];
    const auto id = request.headers.find(ToLower(VornApiHeaderNames::kRequestId));
    if (id == request.headers.end()) continue;
    auto& [sendings, hasTimedOut] = calls[id->second];
    ++sendings;
    hasTimedOut |= request.fault == FaultKind::Stall || request.fault == FaultKind::LateAnswer;
  }
  const auto count = [&](bool afterTimeOut) {
    return std::ranges::count_if(
        calls, [&](const auto& call) { return call.second.first > 1 && (!afterTimeOut || call.second.second); });
  };
  std::string kinds;
  for (const auto& [kind, requests] : met) kinds += Format(" {0} {1}", ToString(kind), requests);
  std::cout << Format("Faults met requests:{0}; {1} calls were sent again, {2} of them after a time-out\n",
                      kinds.empty() ? " none" : kinds, count(false), count(true));
}

}  // namespace velmora
