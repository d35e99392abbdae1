#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "roles/RoleTypes.h"

class MonsterBase;

/// A monster's attack and defence in one element, around the origin, as the monster's popup and the archive of
/// monsters show them. The symbol of a value that is 0 or `hidden` is dimmed.
engine::Layer* elementValues(MAGIC_ATTR_TYPE type, MonsterBase* monster, const std::string& font,
                             engine::Color textColour, engine::Color dimColour, float dimOpacity, bool hidden);

/// Right of a sibling and level with it.
void placeBeside(const engine::Node* sibling, engine::Node* node, float gap);
