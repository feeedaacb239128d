#pragma once

#include "features/shop/shop_flows.h"
