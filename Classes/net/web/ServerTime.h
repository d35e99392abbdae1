#pragma once

#include <functional>

#include "net/web/WebRequest.h"

namespace web {

/// Asks the time service and stores its answer. `onAnswer` learns whether a time was stored.
void requestServerTime(Screen screen, std::function<void(bool)> onAnswer);

}  // namespace web
