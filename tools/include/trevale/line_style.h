#pragma once

#include "hdi/core/path_style.h"

// The style a new line gets when it is not joined: no fill, a black stroke 0.5 wide with round
// caps and joins and a miter limit of 1, no dashes.
hdi::core::PathStyle lineStyle();
