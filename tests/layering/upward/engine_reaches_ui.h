// Not compiled: a header of a low layer that reaches up to a higher one. The
// layer check must reject it (tests/CMakeLists.txt).
#pragma once
#include <vector>

#include "platform/controls.h"
#include "ui/headless_game.h"
