// Planting, watering, fertilizing and harvesting: one plot, several or all.
#pragma once

#include <vector>

#include "master/item.h"
#include "master/tables/farm.h"
#include "records/api_base.h"

namespace velmora {

// A call on a single plot answers with one UserFarmInfo, while the List and All calls answer with
// a vector of them. Code that refreshes plots from replies therefore has two shapes to handle,
// whichever action was asked for.
struct FarmPlantApiResponse : VelmoraApiResponse {
  UserFarmInfo userFarm;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userFarm)
};

struct FarmPlantApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "farm/plant";
  using Response = FarmPlantApiResponse;

  int64_t userFarmId = 0;
  int64_t userSeedId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userFarmId, userSeedId)
};

// The plots are chosen by the call and not by the caller, so this list is how the caller learns
// which plots came back.
struct FarmPlantAllApiResponse : VelmoraApiResponse {
  std::vector<UserFarmInfo> userFarmList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userFarmList)
};

struct FarmPlantAllApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "farm/plantAll";
  using Response = FarmPlantAllApiResponse;

  // One seed id serves the whole call. To use different seeds on different plots, send
  // FarmPlantListApiRequest instead.
  int64_t userSeedId = 0;
  int64_t targetUserGardenId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userSeedId, targetUserGardenId)
};

struct FarmPlantListApiResponse : VelmoraApiResponse {
  // Same members as FarmPlantAllApiResponse, but a type of its own, so each request keeps a
  // distinct Response.
  std::vector<UserFarmInfo> userFarmList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userFarmList)
};

struct FarmPlantListApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "farm/plantList";
  using Response = FarmPlantListApiResponse;

  // Entries are sets and not the bare ids that watering takes, because planting also has to say
  // which seed is used, as userSeedId does in the single request.
  std::vector<PlantSeedSetMI> plantSeedSetList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, plantSeedSetList)
};

struct FarmSprinkleWaterApiResponse : VelmoraApiResponse {
  UserFarmInfo userFarm;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userFarm)
};

struct FarmSprinkleWaterApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "farm/sprinkleWater";
  using Response = FarmSprinkleWaterApiResponse;

  // Watering names only the plot; no item id goes with it, unlike planting and fertilizing.
  int64_t userFarmId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userFarmId)
};

struct FarmSprinkleWaterListApiResponse : VelmoraApiResponse {
  std::vector<UserFarmInfo> userFarmList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userFarmList)
};

struct FarmSprinkleWaterListApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "farm/sprinkleWaterList";
  using Response = FarmSprinkleWaterListApiResponse;

  // Empty until filled, so a request sent as constructed names no plot.
  std::vector<int64_t> userFarmIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userFarmIdList)
};

struct FarmFertilizeApiResponse : VelmoraApiResponse {
  UserFarmInfo userFarm;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userFarm)
};

struct FarmFertilizeApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "farm/fertilize";
  using Response = FarmFertilizeApiResponse;

  int64_t userFarmId = 0;
  // The user's fertilizer, sent beside the plot id. Both are int64_t, so swapping the two compiles
  // without complaint.
  int64_t userFertilizerId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userFarmId, userFertilizerId)
};

struct FarmFertilizeAllApiResponse : VelmoraApiResponse {
  std::vector<UserFarmInfo> userFarmList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userFarmList)
};

struct FarmFertilizeAllApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "farm/fertilizeAll";
  using Response = FarmFertilizeAllApiResponse;

  int64_t userFertilizerId = 0;
  // Names the garden whose plots are meant, since the request lists no plots itself.
  int64_t targetUserGardenId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userFertilizerId, targetUserGardenId)
};

struct FarmFertilizeListApiResponse : VelmoraApiResponse {
  std::vector<UserFarmInfo> userFarmList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userFarmList)
};

struct FarmFertilizeListApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "farm/fertilizeList";
  using Response = FarmFertilizeListApiResponse;

  // The counterpart of plantSeedSetList: a set for each entry, as a plot id alone would not say
  // which fertilizer to use.
  std::vector<FertilizeFarmSetMI> fertilizeFarmSetList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, fertilizeFarmSetList)
};

struct FarmHarvestApiResponse : VelmoraApiResponse {
  UserFarmInfo userFarm;
  // Harvest replies are the ones in this header that declare rewards; planting, watering and
  // fertilizing declare plots only.
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userFarm, rewardItemList)
};

struct FarmHarvestApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "farm/harvest";
  using Response = FarmHarvestApiResponse;

  int64_t userFarmId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userFarmId)
};

struct FarmHarvestListApiResponse : VelmoraApiResponse {
  std::vector<UserFarmInfo> userFarmList;
  // One reward list for the whole call, held beside the plots and not inside them. Nothing in this
  // struct ties an item to the plot it came from, so don't pair the two lists by position.
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userFarmList, rewardItemList)
};

struct FarmHarvestListApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "farm/harvestList";
  using Response = FarmHarvestListApiResponse;

  // Left unfilled, this names no plots, whereas an untouched userObjeId in
  // FarmHarvestAllApiRequest stands for the whole garden.
  std::vector<int64_t> userFarmIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userFarmIdList)
};

struct FarmHarvestAllApiResponse : VelmoraApiResponse {
  std::vector<UserFarmInfo> userFarmList;
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userFarmList, rewardItemList)
};

// Unlike the All requests for planting and fertilizing, this one declares no targetUserGardenId. A
// default-constructed request already has the widest reach, so set userObjeId whenever less than
// the whole garden is meant.
struct FarmHarvestAllApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "farm/harvestAll";
  using Response = FarmHarvestAllApiResponse;

  int64_t userObjeId = 0;  // 0 for the whole garden.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userObjeId)
};

}  // namespace velmora
