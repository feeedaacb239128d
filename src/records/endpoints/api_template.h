// The server's sample endpoints.
#pragma once

#include <string>

#include "records/api_base.h"

namespace velmora {

// Returns a single record, held by value, so it can be read without a null check.
struct ApiTemplateGetApiResponse : VelmoraApiResponse {
  UserApiTemplateInfo userApiTemplate;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userApiTemplate)
};

struct ApiTemplateGetApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "apiTemplate/get";
  using Response = ApiTemplateGetApiResponse;

  int64_t userApiTemplateId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userApiTemplateId)
};

// Has the same shape as the answer to the get call, so the caller receives the record without
// asking for it again.
struct ApiTemplatePutApiResponse : VelmoraApiResponse {
  UserApiTemplateInfo userApiTemplate;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userApiTemplate)
};

struct ApiTemplatePutApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "apiTemplate/put";
  using Response = ApiTemplatePutApiResponse;

  // A put names the template by apiTemplateId, while a get asks by userApiTemplateId; the two ids
  // are not interchangeable.
  int64_t apiTemplateId = 0;
  std::string apiTemplateMessage;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, apiTemplateId, apiTemplateMessage)
};

struct ApiTemplateTestApiResponse : VelmoraApiResponse {};

// Sends just the inherited userId and userGardenId.
struct ApiTemplateTestApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "apiTemplate/test";
  using Response = ApiTemplateTestApiResponse;
};

}  // namespace velmora
