// Not compiled: a toolkit-free layer that includes a Qt header. The layer
// check must reject it (tests/CMakeLists.txt).
#pragma once
#include <QString>

#include "platform/controls.h"
