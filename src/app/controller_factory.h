#pragma once

#include "protocol/controller.h"

namespace torva {

enum class ControllerKind { Winboard, Uci };

// The one controller of that kind.
Controller& getController(ControllerKind kind);

} // namespace torva
