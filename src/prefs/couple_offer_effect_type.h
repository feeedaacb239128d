// The presentations of a couple offer: the offer itself, and its two answers.
#pragma once

#include "base/describe.h"

namespace velmora {

VELMORA_ENUM(CoupleOfferEffectType, int32_t, None = 0, Offer = 1, OK = 2, NG = 3);

}  // namespace velmora
