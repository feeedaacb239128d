// What the partner has placed in an area of the shared garden.

#include "devserver/core/endpoint.h"
#include "server/records/endpoints/obje.h"

namespace velmora::devserver {
namespace {

std::optional<UserObjeInfo> FindObje(Player owner, int64_t userObjeId, std::vector<UserObjeSkillInfo>& skills) {
  const UserObjeInfo* obje = owner.All<UserObjeInfo>().Get(userObjeId);
  if (!obje) return std::nullopt;
  for (const UserObjeSkillInfo& skill : owner.All<UserObjeSkillInfo>()) {
    if (skill.userObjeId == userObjeId) skills.push_back(skill);
  }
  return *obje;
}

ObjeGetPlacedObjeApiResponse GetPlacedObje(Call& call, const ObjeGetPlacedObjeApiRequest& request) {
  const Garden garden = call.garden();
  const std::optional<Player> partner = garden.partner();
  const UserAreaInfo* stored = garden.All<UserAreaInfo>().Get(request.userAreaId);
  if (!partner || !stored) return {};

  const UserAreaInfo area = garden.Oriented(*stored);
  ObjeGetPlacedObjeApiResponse response;
  response.userObje = FindObje(*partner, area.shareUserObjeId, response.userObjeSkillList);
  for (const IslandPlacedUserObjeSetMI& slot : area.islandPlacedUserObjeSetList) {
    const auto obje = FindObje(*partner, slot.shareUserObjeId, response.islandUserObjeSkillList);
    if (obje) response.islandUserObjeList.push_back(*obje);
  }
  return response;
}

const Endpoints kEndpoints{GetPlacedObje};

}  // namespace
}  // namespace velmora::devserver
