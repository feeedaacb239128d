// The window of the feeds, and of the animals that came for them.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "records/user/garden.h"
#include "ui/framework/view_params.h"

namespace velmora {

class GardenFeedSpaceProperty;

enum class FeedTabType { Feed, AnimalHistory };

struct FeedUIRequest : GenericWindowParamBase {
  std::vector<UserAnimalAppearanceHistoryInfo> userAnimalAppearanceHistoryList;
  std::optional<UserFeedInfo> userFeed;
  std::shared_ptr<GardenFeedSpaceProperty> property;
  FeedTabType tabType{};
};

struct FeedUIResponse {};

namespace FeedUIFactory {
Observable<FeedUIResponse> Create(FeedUIRequest request);
// After the user data has changed elsewhere: redraws the feed out now when the window is the top one.
bool SetFeedIfCurrent();
}  // namespace FeedUIFactory

}  // namespace velmora
