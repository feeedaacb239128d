#pragma once

#include "base/hook.h"
