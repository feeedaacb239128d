/*
 * Runs a loop: Update asks the server, TakeAnswer brings the shown animals into line with the
 * reply, and ScheduleNextUpdate times the next request by the predictions or, without any ahead,
 * by the feed. The loop ends when there is nothing to ask about; Start begins it anew, as does
 * RefreshFeedSpace when there is feed. Animals are children of element objects, so an element must
 * be listed before a visit to it can be shown.
 */
#include "scene/field/garden_animal_manager.h"

#include "base/format.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/process_state.h"
#include "base/scheduler.h"
#include "master/constants/system.h"
#include "master/master_record.h"
#include "platform/skeleton/skeleton_data.h"
#include "prefs/animal.h"
#include "rules/game_calendar.h"
#include "scene/field/garden_animal_property.h"
#include "scene/field/garden_animal_push_notification_settings_property.h"
#include "scene/field/garden_element_property.h"
#include "scene/field/garden_feed_space_property.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/animal.h"
#include "server/context/application_context.h"
#include "services/core/config_data.h"

namespace velmora::GardenAnimalManager {
namespace {

using ApplicationContext::UserData;

// How often the clock is checked, not how often the server is asked; a request may come this much
// late.
constexpr double kRefreshIntervalSeconds = 30;
constexpr double kPredictionRefreshIntervalSeconds = 1;

// The objects die with the platform, but the lists that name them would outlast it: they go with the process's state,
// so that a later use, such as the laboratory's search for animals, finds none of an earlier one.
Resettable<std::vector<Animal>> animals;
Resettable<std::vector<Element>> elements;
Resettable<std::vector<UserAnimalAppearanceHistoryInfo>> predictions;
// Weak, so that the manager does not keep the object alive; its users must expect null from the
// lock.
std::weak_ptr<GardenFeedSpaceProperty> feedSpace;
std::weak_ptr<GardenAnimalPushNotificationSettingsProperty> signpost;
Subscription nextUpdate;

bool IsAnnounced(PushNotificationType type) {
  return type == PushNotificationType::AnimalHighRarityAppearedNotice ||
         type == PushNotificationType::AnimalUnknownAppearedNotice;
}

// TakeAnswer looks in the reply, RefreshFeedSpace in the stored data. The result points into
// `data`, and is null if the garden has no feed.
const UserFeedInfo* FeedOfShownGarden(const UserDataInfo& data) {
  return FindBy(data.userFeedList, &UserFeedInfo::userGardenId, ApplicationContext::currentUserGardenId());
}

// The feeding object must have a level above 0. Beyond that, a shown animal, a stored visit or
// remaining feed is enough on its own.
bool ValidateUpdate() {
  const UserDataInfo& data = UserData();
  const auto isFeedingObje = [](const UserObjeInfo& obje) {
    return obje.objeId == ConstTutorial::AnimalFeedObjeId() && obje.level > 0;
  };
  if (std::ranges::none_of(data.userObjeList, isFeedingObje)) return false;
  return !animals->empty() || FindIf(data.userAnimalList, [](const UserAnimalInfo& it) { return it.animalId > 0; }) ||
         FindIf(data.userFeedList, [](const UserFeedInfo& it) { return it.num > 0; });
}

template <class Key>
Animal FindShown(Key key, int64_t value) {
  const Animal* found = FindIf(*animals, [&](const Animal& animal) { return animal->userAnimal().*key == value; });
  return found ? *found : nullptr;
}

// A visit without an animal removes the one shown under its id. An animal already shown is updated
// in place, so it gets no second object; otherwise one is created only while the visit has time
// left.
void ShowVisit(const UserAnimalInfo& visit) {
  if (visit.animalId < 1) return DestroyProperty(FindShown(&UserAnimalInfo::id, visit.id));
  if (const Animal shown = FindShown(&UserAnimalInfo::animalId, visit.animalId)) return shown->SetUserAnimal(visit);
  if (SecondsLeft(visit) > 0) CreateGardenAnimal(visit);
}

// When the next predicted animal comes or goes.
std::optional<DateTime> NextPredictedChange() {
  const DateTime now = QenEnv::Now();
  std::optional<DateTime> next;
  for (const UserAnimalAppearanceHistoryInfo& visit : *predictions) {
    // A visit to come is due at its arrival, a running one at its end, and one that is over is
    // skipped. At 12:00, an arrival at 12:10 and a visit of 900 seconds from 11:50 give 12:05.
    const DateTime due = visit.appearTime > now ? visit.appearTime
                                                : visit.appearTime.AddSeconds(static_cast<double>(visit.durationTime));
    if (due > now) next = std::min(next.value_or(due), due);
  }
  return next;
}

// Dropping the old timer first keeps a single one waiting, and First ends the polling at the first
// match, so a timer leads to one request.
void UpdateAt(DateTime time, double checkInterval) {
  Stop();
  Log(Format("次回更新は{0}です", time));
  nextUpdate =
      Interval(checkInterval).Where([time] { return QenEnv::Now() >= time; }).First().Subscribe([] { Update(); });
}

// With neither a predicted change ahead nor a known feed, no new timer is set.
void ScheduleNextUpdate(const UserFeedInfo* userFeed) {
  if (const auto predicted = NextPredictedChange()) return UpdateAt(*predicted, kPredictionRefreshIntervalSeconds);
  if (const FeedMB* feed = userFeed ? GetMasterOf<FeedMB>().Get(userFeed->feedId) : nullptr) {
    UpdateAt(userFeed->lastUpdateTime.AddMinutes(feed->judgeDuration), kRefreshIntervalSeconds);
  }
}

void TakeAnswer(const AnimalUpdateApiResponse& answer) {
  if (!answer.userData || !answer.userData->userAnimalList.IsPresent() || !answer.userData->userFeedList.IsPresent())
    return;
  const UserFeedInfo* userFeed = FeedOfShownGarden(*answer.userData);
  if (const auto space = feedSpace.lock(); space && userFeed) space->RefreshFeedObject(userFeed);
  std::ranges::for_each(answer.userData->userAnimalList, ShowVisit);
  CleanGardenAnimalPropertyList();
  if (!answer.addedAnimalAppearanceHistoryList.empty()) {
    LocalPrefsUtil::Animal::ReceivablePresentExists(answer.addedAnimalAppearanceHistoryList.front().userGardenId)
        .Set(true);
  }
  GardenManager::ActivateAnimalButton();
  ScheduleNextUpdate(userFeed);
}

}  // namespace

void Start() {
  Stop();
  Update();
}

void Stop() { nextUpdate.Dispose(); }

void Update() {
  if (!ValidateUpdate()) return Stop();
  APIConnection::AnimalUpdate().Subscribe(TakeAnswer);
}

void SetPredictionList(std::vector<UserAnimalAppearanceHistoryInfo> userAnimalPredictionList) {
  // Affects the timing from the next ScheduleNextUpdate on; a timer already waiting stays as it
  // is.
  predictions = std::move(userAnimalPredictionList);
  std::vector<NoticedAnimalInfo> noticed = LocalPrefsUtil::Animal::NoticedAnimalList.Get();
  for (const UserAnimalAppearanceHistoryInfo& visit : *predictions) {
    if (IsAnnounced(visit.pushNotificationType)) noticed.push_back(NoticedAnimalInfo::Create(visit));
  }
  // Done after the new entries are added, so that old and new ones pass the same test before they
  // are stored.
  std::erase_if(noticed, std::mem_fn(&NoticedAnimalInfo::IsDeletedTarget));
  LocalPrefsUtil::Animal::NoticedAnimalList.Set(noticed);
  // The announced animal may be here already.
  RefreshGardenAnimalPushNotificationSettingsPropertyAnimation();
}

// The lists are emptied before their objects are destroyed, and the animals go before the elements
// that hold them. The predictions stay.
void Clear() {
  Stop();
  for (const Animal& animal : std::exchange(*animals, {})) animal->object().Destroy();
  for (const Element& element : std::exchange(*elements, {})) element->object().Destroy();
}

const std::vector<Animal>& propertyList() { return *animals; }

void CreateGardenAnimal(const UserAnimalInfo& userAnimal) {
  const std::string address = Format("{0}/{1}", ConfigData::Instance().gardenAnimalPath, userAnimal.animalId);
  const auto skeleton = SkeletonData::Load(address);
  if (!skeleton) return Log("該当のアドレスがありません。" + address);
  const auto* decoration = FindBy(UserData().userDecorationList, &UserDecorationInfo::id, userAnimal.userDecorationId);
  // The visit names the user's decoration record, the record names the decoration, and the
  // decoration leads to the element that wears it. If a link is missing, no animal appears.
  const Element* element =
      decoration ? FindBy(*elements, &GardenElementProperty::decorationId, decoration->decorationId) : nullptr;
  if (!element || FindShown(&UserAnimalInfo::id, userAnimal.id)) return;
  const auto* target = FindBy(GetMasterOf<AnimalMB>().Require(userAnimal.animalId).targetDecorationList,
                              &AnimalTargetDecorationMI::decorationId, decoration->decorationId);
  if (!target) return;

  const Animal animal = (*element)->object().CreateChild("animal").Add<GardenAnimalProperty>(skeleton, *target);
  animals->push_back(animal);
  animal->SetUserAnimal(userAnimal);
  // Must follow SetUserAnimal, since ExistsNotificationTarget finds the animal by its record.
  RefreshGardenAnimalPushNotificationSettingsPropertyAnimation();
  GardenManager::ActivateAnimalButton();
}

// Taken by value, so that the animal outlives its removal from the list. Null removes nothing, but
// the button and the signpost are still refreshed.
void DestroyProperty(Animal animal) {
  if (animal) animal->object().Destroy();
  std::erase(*animals, animal);
  GardenManager::ActivateAnimalButton();
  RefreshGardenAnimalPushNotificationSettingsPropertyAnimation();
}

void CleanGardenAnimalPropertyList() {
  // Drops animals whose object is already gone, as happens when their element is destroyed.
  std::erase_if(*animals, [](const Animal& animal) { return !animal->object(); });
  // Loops over a copy, because DestroyProperty erases from the list.
  for (const Animal& animal : std::vector(*animals)) {
    if (animal->userAnimal().animalId < 1) DestroyProperty(animal);
  }
}

const std::vector<Element>& gardenElementPropertyList() { return *elements; }
void AddGardenElement(Element element) { elements->push_back(std::move(element)); }

void DestroyGardenElement(Element element) {
  element->object().Destroy();
  std::erase(*elements, element);
  CleanGardenAnimalPropertyList();
}

void SetGardenFeedSpaceProperty(const std::shared_ptr<GardenFeedSpaceProperty>& property) { feedSpace = property; }
std::shared_ptr<GardenFeedSpaceProperty> GetGardenFeedSpaceProperty() { return feedSpace.lock(); }

void RefreshFeedSpace() {
  const auto space = feedSpace.lock();
  const UserFeedInfo* userFeed = FeedOfShownGarden(UserData());
  if (!space || !userFeed) return;
  space->RefreshFeedObject(userFeed);
  // Update stops the loop when nothing is left to ask about, so new feed has to start it again.
  if (userFeed->num > 0) Start();
}

void SetGardenAnimalPushNotificationSettingsProperty(
    const std::shared_ptr<GardenAnimalPushNotificationSettingsProperty>& property) {
  signpost = property;
  // The signpost may come after the animals that it tells of.
  RefreshGardenAnimalPushNotificationSettingsPropertyAnimation();
}

void RefreshGardenAnimalPushNotificationSettingsPropertyAnimation() {
  if (const auto property = signpost.lock()) property->UpdateAnimation(ExistsNotificationTarget());
}

// Without animals the stored list is not even read. Otherwise one entry is enough, if its animal
// is shown and uncaught, its type is an announced one, and it belongs to the current garden and
// the present time.
bool ExistsNotificationTarget() {
  if (animals->empty()) return false;
  return std::ranges::any_of(LocalPrefsUtil::Animal::NoticedAnimalList.Get(), [](const NoticedAnimalInfo& noticed) {
    const Animal shown = FindShown(&UserAnimalInfo::animalId, noticed.animalId);
    return shown && !shown->IsCaptured() && IsAnnounced(noticed.pushNotificationType) &&
           noticed.userGardenId == ApplicationContext::currentUserGardenId() &&
           DateTimeUtil::IsInSession(noticed.startDate, noticed.endDate);
  });
}

}  // namespace velmora::GardenAnimalManager
