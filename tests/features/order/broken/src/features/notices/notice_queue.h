#pragma once

#include "features/matching/offer_flows.h"
