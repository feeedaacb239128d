/*
 * Answers taps on a visiting animal, a piece of material and the hint bird. The tap shows on
 * screen at once; for animal and material a server request then decides between a toast and a
 * notice. Both note whether the find is new before asking, because the effect for a new find plays
 * only afterwards. The bird needs no request of its own here and picks from the user's quest list.
 */
#include "shell/taps/creature_taps.h"

#include "base/lists.h"
#include "base/random.h"
#include "features/quest/quest_hint_panel.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "master/tables/material.h"
#include "master/tables/task.h"
#include "rules/game_calendar.h"
#include "rules/picturebook.h"
#include "scene/birds.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/field/garden_animal_property.h"
#include "scene/field/garden_mine_manager.h"
#include "server/api/endpoints/animal.h"
#include "server/api/endpoints/mine.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/vibration/vibration.h"
#include "shell/taps/tap_helpers.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/effects/effect_util.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

Observable<Unit> Pick(UserMineInfo mine) {
  // Runs when the coroutine ends, on the failure path too. The garden is then drawn from the
  // current mine list, which brings the hidden material back after a failed pick.
  const Hold showWhatIsLeft([] { GardenMineManager::SyncMineObservable(UserData().userMineList).Subscribe(); });
  const bool isNew = PicturebookUtil::IsNew(UserData(), PicturebookCategoryType::Material, mine.materialId);
  if ((co_await APIConnection::MinePick(mine.id)).rewardItemList.empty()) {
    co_await CommonDialogFactory::CreateNotice(Text("[MATERIAL_PICK_FAILED_MESSAGE]"));
    co_return {};
  }
  if (isNew) co_await EffectUtil::PlayGetNewItemEffectObservable(PicturebookCategoryType::Material, mine.materialId);
  // Records with materialId 0 hold nothing: 0, 0, 7 still leaves something, while 0, 0 adds the
  // closing line to the toast.
  const bool isAnyLeft =
      FindIf(UserData().userMineList, [](const UserMineInfo& other) { return other.materialId > 0; });
  ToastManager::Add(Text("[DISCOVERED]", GetMasterOf<MaterialMB>().Require(mine.materialId).name()) +
                    (isAnyLeft ? "" : "\n" + Text("[PICKED_ALL_MESSAGE]")));
  co_return {};
}

}  // namespace

Observable<Unit> OnClickGardenAnimal(std::shared_ptr<GardenAnimalProperty> animal) {
  animal->PlayTapAnimation();
  if (animal->IsCaptured()) co_return {};
  const UserAnimalInfo visit = animal->userAnimal();
  const bool isNew = PicturebookUtil::IsNew(UserData(), PicturebookCategoryType::Animal, visit.animalId);
  const UserDataInfo answer =
      (co_await APIConnection::AnimalCapture(visit.userDecorationId)).userData.value_or(UserDataInfo());

  // An answer without user data was turned into an empty one above, so it ends in the else branch,
  // as does a record whose animalId is 0.
  if (const UserAnimalInfo* caught = FindBy(answer.userAnimalList, &UserAnimalInfo::id, visit.id);
      caught && caught->animalId > 0) {
    if (isNew) co_await EffectUtil::PlayGetNewItemEffectObservable(PicturebookCategoryType::Animal, caught->animalId);
    ToastManager::Add(Text("[DISCOVERED]", GetMasterOf<AnimalMB>().Require(caught->animalId).name()));
    animal->SetUserAnimal(*caught);
    animal->RemoveEffect();
    GardenAnimalManager::Update();
  } else {
    co_await CommonDialogFactory::CreateNotice(Text("[GARDEN_ANIMAL_ALREADY_GONE]"));
    GardenAnimalManager::DestroyProperty(animal);
  }
  GardenAnimalManager::RefreshGardenAnimalPushNotificationSettingsPropertyAnimation();
  co_return {};
}

// Not a coroutine: both references are used before it returns, and Pick keeps its own copy of the
// mine record across its awaits.
Observable<Unit> OnClickGardenMine(GardenPlayerInput& input, const GardenMineProperty& mine, Vec2 trackPosition) {
  mine.object().SetActive(false);
  VibrationManager::Vibrate(VibrationConfig::minePick);
  input.CreateTappedIconItem(ItemType::Material, mine.userMine().materialId, trackPosition);
  return Pick(mine.userMine());
}

Observable<Unit> OnClickQuestHintBird(std::shared_ptr<GardenQuestHintBirdProperty> bird) {
  bird->PlayTapAnimation();
  // Quests without a master record or hint sentences are left out too, so the random pick cannot
  // land on one with nothing to tell.
  const auto openQuests = Filter<UserQuestInfo>(UserData().userQuestList, [](const UserQuestInfo& userQuest) {
    const QuestMB* quest = GetMasterOf<QuestMB>().Get(userQuest.questId);
    return quest && !quest->hintSentenceList().empty() && !DateTimeUtil::IsSet(userQuest.completeTime) &&
           !DateTimeUtil::IsSet(userQuest.receiveTime);
  });
  if (!openQuests.empty()) co_await PlayQuestHintObservable(Random::Pick(openQuests).questId);
  co_return {};
}

}  // namespace velmora
