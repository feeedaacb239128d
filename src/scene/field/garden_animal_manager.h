// Keeps the visiting animals in step with the server, asking again when the next one may have come or gone. It also
// lists the scene's elements, at which they appear.
#pragma once

#include <memory>
#include <vector>

#include "records/user/user_data.h"

namespace velmora {

class GardenAnimalProperty;
class GardenAnimalPushNotificationSettingsProperty;
class GardenElementProperty;
class GardenFeedSpaceProperty;

namespace GardenAnimalManager {

using Animal = std::shared_ptr<GardenAnimalProperty>;
using Element = std::shared_ptr<GardenElementProperty>;

void Start();
void Stop();
// Asks the server, if there is an animal or feed to ask about.
void Update();
void SetPredictionList(std::vector<UserAnimalAppearanceHistoryInfo> userAnimalPredictionList);
// Stops, and destroys the animals and the elements.
void Clear();

const std::vector<Animal>& propertyList();
// Nothing happens unless an element of the scene wears the decoration that it came for.
void CreateGardenAnimal(const UserAnimalInfo& userAnimal);
void DestroyProperty(Animal animal);
void CleanGardenAnimalPropertyList();

const std::vector<Element>& gardenElementPropertyList();
void AddGardenElement(Element element);
void DestroyGardenElement(Element element);

void SetGardenFeedSpaceProperty(const std::shared_ptr<GardenFeedSpaceProperty>& feedSpace);
std::shared_ptr<GardenFeedSpaceProperty> GetGardenFeedSpaceProperty();
void RefreshFeedSpace();

void SetGardenAnimalPushNotificationSettingsProperty(
    const std::shared_ptr<GardenAnimalPushNotificationSettingsProperty>& signpost);
void RefreshGardenAnimalPushNotificationSettingsPropertyAnimation();
// Whether an animal that was announced is here and not yet caught.
bool ExistsNotificationTarget();

}  // namespace GardenAnimalManager
}  // namespace velmora
