#pragma once

#include "managers/run/GameLogic.h"

/// Null while no scene has bound one.
inline Hero* currentHero() { return GameLogic::getInstance()->getHero(); }
