// What the game's web pages ask for: gacha catalogues, announcements and mail settings.
#pragma once

#include <string>
#include <vector>

#include "master/enums/avatar.h"
#include "master/enums/item.h"
#include "master/enums/notification.h"
#include "master/enums/shop.h"
#include "records/api_base.h"

namespace velmora {

// itemType tells which kind of item itemId names, so the id is to be read together with it.
struct GachaAppearanceRateInfo {
  ItemType itemType{};
  int64_t itemId = 0;
  std::string name;
  RarityType rarity{};
  float appearanceRate = 0;  // In percent.
  bool pickup = false;
  std::string supplement;  // A note shown with the item.
  int64_t brandId = 0;
  AvatarEquipmentType avatarEquipmentType{};
  VELMORA_FIELDS(itemType, itemId, name, rarity, appearanceRate, pickup, supplement, brandId, avatarEquipmentType)
};

// One rarity with its own item list, so a catalogue is read in two steps: first the rarity, then
// the items in it.
struct GachaRarityTableInfo {
  RarityType rarity{};
  int32_t sum = 0;  // The appearance rate of the whole rarity, in percent.
  // Unlike the integer sum, this can carry a fraction: a rate of 2.5 percent fits here but not
  // there.
  float sumFloat = 0;
  std::vector<GachaAppearanceRateInfo> gachaAppearanceRateList;
  VELMORA_FIELDS(rarity, sum, sumFloat, gachaAppearanceRateList)
};

struct AnnouncementInfo {
  int64_t id = 0;
  AnnouncementType announcementType{};
  std::string title;
  DateTime displayDate;
  // The member's spelling is also its name in VELMORA_FIELDS; a rename that must keep the wire key
  // needs a VELMORA_WIRE_KEYS entry, as messageChain has in ApiExceptionInfo.
  std::string bannarImageFileName;
  std::string content;  // HTML.
  VELMORA_FIELDS(id, announcementType, title, displayDate, bannarImageFileName, content)
};

struct WebBrowserGetGachaInformationApiResponse : VornApiResponse {
  std::string name;
  std::vector<GachaRarityTableInfo> gachaRarityTableList;
  VELMORA_FIELDS(name, gachaRarityTableList)
};

// kEndpoint and Response tie the path and the answer's type to the request type, so code that is
// generic over requests can take both from it.
struct WebBrowserGetGachaInformationApiRequest : VornApiRequest {
  static constexpr std::string_view kEndpoint = "webBrowser/getGachaInformation";
  using Response = WebBrowserGetGachaInformationApiResponse;

  int64_t gachaBoxId = 0;
  VELMORA_FIELDS(gachaBoxId)
};

struct WebBrowserGetAnnouncementListApiResponse : VornApiResponse {
  std::vector<AnnouncementInfo> announcementList;
  VELMORA_FIELDS(announcementList)
};

// Adds no fields of its own, hence no VELMORA_FIELDS.
struct WebBrowserGetAnnouncementListApiRequest : VornApiRequest {
  static constexpr std::string_view kEndpoint = "webBrowser/getAnnouncementList";
  using Response = WebBrowserGetAnnouncementListApiResponse;
};

struct WebBrowserUnsubscribeAdMailApiResponse : VornApiResponse {
  // Starts as false, so it reads as still subscribed unless the answer sets it.
  bool isUnsubscribed = false;
  VELMORA_FIELDS(isUnsubscribed)
};

struct WebBrowserUnsubscribeAdMailApiRequest : VornApiRequest {
  static constexpr std::string_view kEndpoint = "webBrowser/unsubscribeAdMail";
  using Response = WebBrowserUnsubscribeAdMailApiResponse;

  // The request's only own field: it names an address, not a user id.
  std::string mail;
  VELMORA_FIELDS(mail)
};

}  // namespace velmora
