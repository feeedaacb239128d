// Gacha boxes: listing, drawing, reviving, and exchanging their points and royal tokens.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "master/enums/item.h"
#include "master/enums/shop.h"
#include "master/item.h"
#include "records/api_base.h"
#include "records/qen_env.h"

namespace velmora {

// When a box is open. Only the server evaluates it.
struct OpeningConditionInfo {
  // Each of the three flags governs the fields that follow it: dates, times of day, or days of the
  // week. Test the flag before reading them. With this one false, both dates may simply be the
  // epoch they start with, which doesn't describe a real period.
  bool hasDateCondition = false;
  DateTime startDate = QenEnv::Epoch();
  DateTime endDate = QenEnv::Epoch();
  bool hasMomentCondition = false;
  std::string startMoment;  // A time of day, as duration text.
  std::string endMoment;
  bool hasDayCondition = false;
  // Test single bits and don't compare the whole number with a day: bits 0 and 2 together give 1 +
  // 4 = 5, which means two days and not a fifth one.
  int32_t openingDays = 0;  // One bit for each day of the week.
  VELMORA_FIELDS(hasDateCondition, startDate, endDate, hasMomentCondition, startMoment, endMoment, hasDayCondition,
                 openingDays)

  // Empty unless the text is a duration.
  std::optional<TimeSpan> GetStartMoment() const { return TimeSpan::TryParse(startMoment); }
  std::optional<TimeSpan> GetEndMoment() const { return TimeSpan::TryParse(endMoment); }
  // Stores the time as the text GetStartMoment parses. Neither setter touches hasMomentCondition,
  // so whoever fills in the times has to set that flag as well.
  void SetStartMoment(TimeSpan moment) { startMoment = moment.ToString(); }
  void SetEndMoment(TimeSpan moment) { endMoment = moment.ToString(); }
};

struct GachaBoxInfo {
  int64_t id = 0;
  GachaBoxType type{};
  std::string name;
  // Refers to GachaBoxDetailInfo::id. The options themselves travel beside the boxes in the list
  // reply, so ids 4 and 5 mean the entries whose id is 4 or 5, not the positions in that list.
  std::vector<int64_t> gachaBoxDetailIdList;
  std::vector<ItemMI> pickupItemList;
  OpeningConditionInfo openingCondition;
  int64_t conditionId = 0;
  int64_t bannerId = 0;
  int32_t displayOrder = 0;
  std::string url;
  bool isPermittedCoax = false;
  // Whether a revival is allowed for the box, as opposed to the next flag, which says that one is
  // in effect.
  bool isPermittedGachaRevival = false;
  bool isAppliedUserGachaRevival = false;  // The box is open because this user revived it.
  int64_t mainBrandId = 0;
  VELMORA_FIELDS(id, type, name, gachaBoxDetailIdList, pickupItemList, openingCondition, conditionId, bannerId,
                 displayOrder, url, isPermittedCoax, isPermittedGachaRevival, isAppliedUserGachaRevival, mainBrandId)
};

// One way to draw from a box.
struct GachaBoxDetailInfo {
  int64_t id = 0;
  std::string display;  // Its description.
  int32_t count = 0;    // Items for each draw.
  ItemMI requiredItem;  // What a draw costs.
  int32_t permanentLimitCount = 0;
  // The limits belong to the option, while the user's own counts are in UserGachaBoxDetailInfo. A
  // daily limit of 3 against a dailyCount of 2 leaves one draw today.
  int32_t dailyLimitCount = 0;
  std::string dailyLimitResetTime;  // A time of day, as duration text.
  int32_t intervalSeconds = 0;      // The wait between two draws.
  int32_t displayOrder = 0;
  VELMORA_FIELDS(id, display, count, requiredItem, permanentLimitCount, dailyLimitCount, dailyLimitResetTime,
                 intervalSeconds, displayOrder)

  // Empty unless the text is a duration.
  std::optional<TimeSpan> GetDailyLimitResetTime() const { return TimeSpan::TryParse(dailyLimitResetTime); }
  void SetDailyLimitResetTime(TimeSpan time) { dailyLimitResetTime = time.ToString(); }
};

// One user's draws from one option. It joins to GachaBoxDetailInfo through gachaBoxDetailId, not
// through its own id.
struct UserGachaBoxDetailInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t gachaBoxDetailId = 0;
  int32_t permanentCount = 0;
  int32_t dailyCount = 0;
  // Together with the option's intervalSeconds this gives the next possible draw: drawn at
  // 12:00:00 with an interval of 300, the wait ends at 12:05:00.
  DateTime lastDrawnTime;
  VELMORA_FIELDS(id, userId, gachaBoxDetailId, permanentCount, dailyCount, lastDrawnTime)
};

// An item drawn.
struct GachaItemInfo {
  ItemMI item;
  // Kept for each item, so the results of one draw can differ in this.
  bool isAddedToPresentBox = false;
  bool isNew = false;
  VELMORA_FIELDS(item, isAddedToPresentBox, isNew)
};

struct UserGachaRevivalInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t gachaBoxId = 0;
  // Start and end begin at the same instant, so a record not yet filled covers no time at all.
  DateTime startDate = QenEnv::Epoch();
  DateTime endDate = QenEnv::Epoch();
  VELMORA_FIELDS(id, userId, gachaBoxId, startDate, endDate)
};

// Three flat lists to be joined by id: a box lists its options, and the user's counts name the
// option they belong to.
struct GachaGetGachaBoxListApiResponse : VelmoraApiResponse {
  std::vector<GachaBoxInfo> gachaBoxList;
  std::vector<GachaBoxDetailInfo> gachaBoxDetailList;
  std::vector<UserGachaBoxDetailInfo> userGachaBoxDetailList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, gachaBoxList, gachaBoxDetailList, userGachaBoxDetailList)
};

struct GachaGetGachaBoxListApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "gacha/getGachaBoxList";
  using Response = GachaGetGachaBoxListApiResponse;

  bool ignoreUpperVipRank = false;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, ignoreUpperVipRank)
};

struct GachaDrawApiResponse : VelmoraApiResponse {
  std::vector<GachaItemInfo> gachaItemInfoList;
  int32_t drawnCount = 0;  // Today's draws of a limited option.
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, gachaItemInfoList, drawnCount)
};

struct GachaDrawApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "gacha/draw";
  using Response = GachaDrawApiResponse;

  int64_t gachaBoxId = 0;
  // Take it from the gachaBoxDetailIdList of the box named above. The two ids are sent separately,
  // and nothing in this struct checks that they belong together.
  int64_t gachaBoxDetailId = 0;
  int64_t userGachaTicketId = 0;  // 0 for none.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, gachaBoxId, gachaBoxDetailId, userGachaTicketId)
};

struct GachaExchangeGachaPointApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  // What is left after the exchange, so a client can show it without subtracting.
  int32_t restUserGachaPointNum = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList, restUserGachaPointNum)
};

struct GachaExchangeGachaPointApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "gacha/exchangeGachaPoint";
  using Response = GachaExchangeGachaPointApiResponse;

  int64_t gachaBoxId = 0;
  int64_t avatarEquipmentId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, gachaBoxId, avatarEquipmentId)
};

struct GachaGetDailyDrewCountApiResponse : VelmoraApiResponse {
  int32_t count = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, count)
};

struct GachaGetDailyDrewCountApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "gacha/getDailyDrewCount";
  using Response = GachaGetDailyDrewCountApiResponse;

  // An option and not a box, so a box with two options takes two calls.
  int64_t gachaBoxDetailId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, gachaBoxDetailId)
};

struct GachaGetGachaRevivalInformationApiResponse : VelmoraApiResponse {
  std::vector<GachaBoxInfo> gachaBoxList;
  // Each entry names its box by gachaBoxId, which is the key for finding it in gachaBoxList.
  std::vector<UserGachaRevivalInfo> userGachaRevivalList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, gachaBoxList, userGachaRevivalList)
};

// Declares no fields and so has no field list of its own; only the base's members apply.
struct GachaGetGachaRevivalInformationApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "gacha/getGachaRevivalInformation";
  using Response = GachaGetGachaRevivalInformationApiResponse;
};

struct GachaApplyGachaRevivalApiResponse : VelmoraApiResponse {
  UserGachaRevivalInfo userGachaRevival;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userGachaRevival)
};

struct GachaApplyGachaRevivalApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "gacha/applyGachaRevival";
  using Response = GachaApplyGachaRevivalApiResponse;

  int64_t gachaBoxId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, gachaBoxId)
};

struct RoyalTokenExchangeApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  PropertyType consumedRoyalTokenType{};
  // The amount spent and not the balance, unlike restUserGachaPointNum: a user who held 50 and
  // spent 20 has 30 left, which the client works out itself.
  int32_t consumedRoyalTokenNum = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList, consumedRoyalTokenType, consumedRoyalTokenNum)
};

struct RoyalTokenExchangeApiRequest : VelmoraApiRequest {
  // The path starts with royalToken and not gacha, although the request takes the same two ids as
  // the gacha point exchange.
  static constexpr std::string_view kEndpoint = "royalToken/exchange";
  using Response = RoyalTokenExchangeApiResponse;

  int64_t gachaBoxId = 0;
  int64_t avatarEquipmentId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, gachaBoxId, avatarEquipmentId)
};

}  // namespace velmora
