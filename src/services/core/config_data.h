// The configuration that ships with the app, from "System/configData.json".
#pragma once

#include <string>
#include <string_view>

#include "base/describe.h"

namespace velmora {

struct ConfigData {
  // Loaded on first use. Without the file, every member is empty.
  static const ConfigData& Instance();
  // Members named exactly as a field overwrite it; any other member is ignored. Throws JsonError.
  static ConfigData Read(std::string_view text);

  int fpsHigh = 0;

  // Addresses of templates, or of their folders.
  std::string loadingViewObjectPath;
  std::string playerContainerPath;
  std::string battlePlayerContainerPath;
  std::string gardenObjectPath;
  std::string gardenElementPath;
  std::string gardenMinePath;
  std::string gardenAnimalPath;
  std::string gardenTreasureBoxPath;
  std::string gardenGPRankingTreasureBoxPath;
  std::string lockableFieldObjectPath;
  std::string cropObjectPath;
  std::string grayOutPanelPath;

  // Web pages, relative to the web base that endpoint discovery names.
  std::string velmoraEulaURL;
  std::string velmoraPrivacyPolicyURL;
  std::string velmoraGuidelinesURL;
  std::string velmoraHelpURL;
  std::string velmoraContactURL;
  std::string velmoraAgeVerifiedURL;
  std::string velmoraCoupleWithdrawURL;
  std::string velmoraCoupleAcceptURL;
  std::string velmoraBuddyAcceptURL;
  std::string velmoraFashionContestURL;
  std::string velmoraGachaExchangeURL;
  std::string velmoraMatchingExclusiveModeURL;
  std::string velmoraQuestionBirthdayURL;
  std::string velmoraMatchingHowURL;
  std::string velmoraNewsURL;
  std::string velmoraGPRankingRewardURL;
  std::string velmoraReportURL;

  // Likewise, to be followed by an id.
  std::string velmoraGachaItemDetailURL;
  std::string velmoraGachaItemURL;

  // Absolute addresses, for the device's browser.
  std::string velmoraOfferWallAndroidURL;
  std::string velmoraTrustEAndroidURL;
  std::string velmoraStorePageURL;
  std::string velmoraFashionContestAwardsURL;

  // To be followed by "?deep_link_value=" and the encrypted query.
  std::string luskenDeepLinkBase;
  std::string velmoraDeepLinkBase;
  // What may stand before the query of a link from the partner platform.
  std::string luskenReturnLinkPrefix;

  VELMORA_FIELDS(fpsHigh, loadingViewObjectPath, playerContainerPath, battlePlayerContainerPath, gardenObjectPath,
                 gardenElementPath, gardenMinePath, gardenAnimalPath, gardenTreasureBoxPath,
                 gardenGPRankingTreasureBoxPath, lockableFieldObjectPath, cropObjectPath, grayOutPanelPath,
                 velmoraEulaURL, velmoraPrivacyPolicyURL, velmoraGuidelinesURL, velmoraHelpURL, velmoraContactURL,
                 velmoraAgeVerifiedURL, velmoraCoupleWithdrawURL, velmoraCoupleAcceptURL, velmoraBuddyAcceptURL,
                 velmoraFashionContestURL, velmoraGachaExchangeURL, velmoraMatchingExclusiveModeURL,
                 velmoraQuestionBirthdayURL, velmoraMatchingHowURL, velmoraNewsURL, velmoraGPRankingRewardURL,
                 velmoraReportURL, velmoraGachaItemDetailURL, velmoraGachaItemURL, velmoraOfferWallAndroidURL,
                 velmoraTrustEAndroidURL, velmoraStorePageURL, velmoraFashionContestAwardsURL, luskenDeepLinkBase,
                 velmoraDeepLinkBase, luskenReturnLinkPrefix)
};

}  // namespace velmora
