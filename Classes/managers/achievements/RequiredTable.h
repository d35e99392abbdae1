#pragma once

#include <string>

#include "engine/core/Table.h"
#include "state/GameController.h"

/// A configuration table that the feature cannot do without: an empty one raises the failure notice.
inline engine::Table requiredTable(const std::string& fileName) {
    engine::Table table = engine::Table::load(fileName);
    if (table.empty()) {
        GameController::getInstance()->isViolation = true;
        GameController::getInstance()->showViolationTips();
    }
    return table;
}
