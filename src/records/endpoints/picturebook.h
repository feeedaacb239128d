// Completing entries and sheets of the picturebook.
#pragma once

#include <vector>

#include "master/item.h"
#include "records/api_base.h"

namespace velmora {

// Describes the picturebook calls as request and response pairs, each request naming its path in
// kEndpoint and its reply type in Response. Entries can be completed singly or in a batch, sheets
// can be listed, and a sheet's own reward is claimed separately. The calls that complete or claim
// reply with the items gained in rewardItemList.
struct PicturebookCompleteApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct PicturebookCompleteApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "picturebook/complete";
  using Response = PicturebookCompleteApiResponse;

  int64_t picturebookId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, picturebookId)
};

struct PicturebookCompleteListApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct PicturebookCompleteListApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "picturebook/completeList";
  using Response = PicturebookCompleteListApiResponse;

  // The ids share one request, and the reply has one reward list for the whole batch rather than
  // one per id.
  std::vector<int64_t> picturebookIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, picturebookIdList)
};

struct PicturebookGetSheetListApiResponse : VelmoraApiResponse {
  std::vector<UserPicturebookSheetInfo> userPicturebookSheetList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userPicturebookSheetList)
};

struct PicturebookGetSheetListApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "picturebook/getSheetList";
  using Response = PicturebookGetSheetListApiResponse;
};

struct PicturebookReceiveSheetRewardApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct PicturebookReceiveSheetRewardApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "picturebook/receiveSheetReward";
  using Response = PicturebookReceiveSheetRewardApiResponse;

  // A sheet's id, unlike the entry ids above. Both are plain int64_t, so the compiler won't notice
  // if they are swapped.
  int64_t picturebookSheetId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, picturebookSheetId)
};

}  // namespace velmora
