#pragma once

#include "features/feature_hooks.h"
#include "features/shop/shop_state.h"
