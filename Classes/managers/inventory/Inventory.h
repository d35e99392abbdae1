/*
 * Shortens access to the single inventory instance to a reference.
 */
#pragma once

#include "managers/inventory/EquipmentManager.h"

inline EquipmentManager& inventory() { return *EquipmentManager::getInstance(); }
