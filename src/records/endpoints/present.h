// The present box, and presents between partners.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "master/enums/item.h"
#include "master/enums/shop.h"
#include "master/item.h"
#include "records/api_base.h"

namespace velmora {

// Covers two separate flows. Presents waiting in the user's box are listed with getHistory and
// taken with receive or receiveList, by the id of the box entry. Presents to another user go out
// with send, while getSendingCount and getSentHistory report on that traffic. Requests name their
// reply type in Response, and those that take items from the box get them back in rewardItemList.
struct PresentGetHistoryApiResponse : VelmoraApiResponse {
  std::vector<UserPresentBoxInfo> userPresentBoxList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userPresentBoxList)
};

struct PresentGetHistoryApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "present/getHistory";
  using Response = PresentGetHistoryApiResponse;

  int32_t index = 0;
  // Starts at 0, so a request left at its defaults asks for no entries; the caller sets it along
  // with index.
  int32_t count = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, index, count)
};

struct PresentReceiveApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct PresentReceiveApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "present/receive";
  using Response = PresentReceiveApiResponse;

  // The braces give the enumerator with value 0, whether or not that suits the call, so set it on
  // purpose.
  ReceivingType receivingType{};
  int64_t userPresentBoxId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, receivingType, userPresentBoxId)
};

struct PresentReceiveListApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct PresentReceiveListApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "present/receiveList";
  using Response = PresentReceiveListApiResponse;

  ReceivingType receivingType{};
  // Unlike the single receive, this takes several box ids under one receivingType; entries that
  // need different types need separate requests.
  std::vector<int64_t> userPresentBoxIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, receivingType, userPresentBoxIdList)
};

struct PresentSendApiResponse : VelmoraApiResponse {
  int32_t presentSendCount = 0;  // Today's, this one included.
  std::vector<UserTimelineInfo> userTimelineList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, presentSendCount, userTimelineList)
};

struct PresentSendApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "present/send";
  using Response = PresentSendApiResponse;

  int64_t targetUserId = 0;
  ItemType itemType{};
  // Read together with itemType, which says what kind of item the id belongs to.
  int64_t itemId = 0;
  // An absent value and an empty string are different states here; leave it unset when the item
  // has no parameters.
  std::optional<std::string> extendedParameters;
  int32_t num = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserId, itemType, itemId, extendedParameters, num)
};

struct PresentGetSendingCountApiResponse : VelmoraApiResponse {
  int32_t count = 0;  // Presents sent today.
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, count)
};

struct PresentGetSendingCountApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "present/getSendingCount";
  using Response = PresentGetSendingCountApiResponse;

  // The receiver is named by user id here, as in send, but the sent history takes a garden id.
  int64_t targetUserId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserId)
};

struct PresentGetSentHistoryApiResponse : VelmoraApiResponse {
  // The two directions come in separate lists, so a view that mixes them has to merge them itself.
  std::vector<UserPresentHistoryInfo> sentUserPresentHistoryList;
  std::vector<UserPresentHistoryInfo> gotUserPresentHistoryList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, sentUserPresentHistoryList, gotUserPresentHistoryList)
};

struct PresentGetSentHistoryApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "present/getSentHistory";
  using Response = PresentGetSentHistoryApiResponse;

  int64_t targetUserGardenId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserGardenId)
};

}  // namespace velmora
