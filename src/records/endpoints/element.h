// The elements of a garden and their decorations.
#pragma once

#include "records/api_base.h"

namespace velmora {

// Each request here names its path in kEndpoint and its reply type in Response, so code that knows
// only the request type can find both at compile time. The field lists name the base first, then
// the members declared here in the same order; a new member has to join its list too.
struct ElementBuyDecorationApiResponse : VelmoraApiResponse {
  UserDecorationInfo userDecoration;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userDecoration)
};

struct ElementBuyDecorationApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "element/buyDecoration";
  using Response = ElementBuyDecorationApiResponse;

  int64_t decorationId = 0;
  bool canBuyFree = false;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, decorationId, canBuyFree)
};

struct ElementChangeDecorationApiResponse : VelmoraApiResponse {
  UserElementInfo userElement;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userElement)
};

struct ElementChangeDecorationApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "element/changeDecoration";
  using Response = ElementChangeDecorationApiResponse;

  int64_t userElementId = 0;
  // A decoration the user already holds, not the decorationId sent when buying one.
  int64_t userDecorationId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userElementId, userDecorationId)
};

struct ElementChangePhaseApiResponse : VelmoraApiResponse {
  UserElementInfo userElement;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userElement)
};

struct ElementChangePhaseApiRequest : VelmoraApiRequest {
  // The path says upgradePhase while the types say ChangePhase, so it can't be worked out from the
  // type name.
  static constexpr std::string_view kEndpoint = "element/upgradePhase";
  using Response = ElementChangePhaseApiResponse;

  int64_t userElementId = 0;
  int32_t phaseNumber = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userElementId, phaseNumber)
};

}  // namespace velmora
