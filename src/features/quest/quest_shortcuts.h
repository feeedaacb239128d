// Where a quest still in progress sends the player: a free field and the seed dialog, the obje's strengthening
// window, or the partner collaboration. Only the quest dialog uses these.
#pragma once

#include <optional>

#include "features/farm/planting/plant_confirm_dialog.h"
#include "features/obje/obje_detail_window.h"
#include "master/enums/progress.h"
#include "records/user/garden.h"

namespace velmora {

struct QuestMB;

namespace QuestShortcuts {

// The empty field that a harvest quest is planted on, in the own or the shared garden as the quest asks.
std::optional<UserFarmInfo> GetTargetUserFarm(const QuestMB& quest);
ObjeDetailTabType GetObjeDetailTabType(QuestType questType);

// Plant at once, plant after a question on a condition the garden misses, or first become buddies or a couple.
Observable<PlantConfirmDialogResponse> ChoosePlantObservable(QuestMB quest, UserGardenInfo currentGarden);
// The camera on the field, then the seed dialog.
Observable<Unit> PlantObservable(UserFarmInfo userFarm, QuestMB quest);
// The quest's obje in its window, on the tab of the quest.
Observable<Unit> ObjeStrengthenObservable(QuestMB quest);

}  // namespace QuestShortcuts
}  // namespace velmora
