#pragma once

#include "protocol/controller.h"

#include <memory>

namespace torva {

enum class ControllerKind { Winboard, Uci };

// Its player uses the tables, which must outlive it.
std::unique_ptr<Controller> makeController(ControllerKind kind, SharedTables& tables);

} // namespace torva
