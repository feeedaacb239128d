#pragma once

#include "features/matching/offer_flows.h"
#include "features/shop/shop_flows.h"
