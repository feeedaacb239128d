// The framework's records of endpoint discovery and of opening a session.
#pragma once

#include <string>
#include <vector>

#include "records/api_base.h"
#include "records/client_log.h"

namespace velmora::vorn {

struct EndpointApiRequest : VornApiRequest {};

struct EndpointApiResponse : VornApiResponse {
  std::string apiEndpoint;  // The base address of every later request.
  std::string assetBundleCatalogUri;
  std::string assetBundleLocationRoot;
  std::string sharedAssetLocationRoot;
  std::string masterCatalogUri;
  std::string masterLocationRoot;
  std::string webLocationRoot;
  std::string socketEndpoint;
  std::string chatHost;
  std::string chatPort;
  std::string thumbnailLocationRoot;
  std::string inviteLinkLocationRoot;
  VELMORA_FIELDS(apiEndpoint, assetBundleCatalogUri, assetBundleLocationRoot, sharedAssetLocationRoot, masterCatalogUri,
                 masterLocationRoot, webLocationRoot, socketEndpoint, chatHost, chatPort, thumbnailLocationRoot,
                 inviteLinkLocationRoot)
};

struct CreateUserApiRequest : VornApiRequest {
  std::vector<uint8_t> clientKey;  // The installation key: 112 random bytes and their MD5 digest.
  std::string uuid;                // Of the device.
  VELMORA_FIELDS(clientKey, uuid)
};

struct CreateUserApiResponse : VornApiResponse {
  int64_t userId = 0;
  VELMORA_FIELDS(userId)
};

struct NewSessionApiRequest : VornApiRequest {
  std::vector<uint8_t> clientKey;
  int64_t userId = 0;
  std::vector<ClientLog> clientLogList;  // What was logged since the last session.
  VELMORA_FIELDS(clientKey, userId, clientLogList)
};

struct NewSessionApiResponse : VornApiResponse {
  std::string sessionToken;
  std::string overrideSocketEndpoint;
  std::vector<UserWarningInfo> userWarningInfoList;
  bool isDebugUser = false;
  VELMORA_FIELDS(sessionToken, overrideSocketEndpoint, userWarningInfoList, isDebugUser)
};

struct ServerStatusApiRequest : VornApiRequest {
  std::string deviceId;
  int32_t deviceType = 0;  // 1 iOS, 2 Android, 3 macOS or Windows, 99 any other.
  VELMORA_FIELDS(deviceId, deviceType)
};

struct ServerStatusApiResponse : VornApiResponse {};

struct CheckHashSummaryApiRequest : VornApiRequest {
  std::string assetHashSummary;
  std::string masterHashSummary;
  VELMORA_FIELDS(assetHashSummary, masterHashSummary)
};

struct CheckHashSummaryApiResponse : VornApiResponse {
  std::string assetBundleCatalogUri;
  std::string assetBundleLocationRoot;
  bool assetIsUpdated = false;
  std::string masterCatalogUri;
  bool masterIsUpdated = false;
  std::string masterLocationRoot;
  VELMORA_FIELDS(assetBundleCatalogUri, assetBundleLocationRoot, assetIsUpdated, masterCatalogUri, masterIsUpdated,
                 masterLocationRoot)
  VELMORA_OMIT_DEFAULT(assetBundleCatalogUri, assetBundleLocationRoot, masterCatalogUri, masterLocationRoot)
};

}  // namespace velmora::vorn
