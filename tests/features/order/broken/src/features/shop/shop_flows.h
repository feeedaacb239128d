#pragma once

#include "features/feature_hooks.h"
