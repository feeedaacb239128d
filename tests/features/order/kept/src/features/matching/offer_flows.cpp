#include "matching/offer_flows.h"

#include <features/shop/shop_flows.h>

#include "../shop/shop_flows.h"
