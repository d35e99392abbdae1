#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}
class BuffData;

// A buff's animation on a slot of any role. A slot carries at most one for each buff; a null slot is skipped.

/// Buffs timed in seconds show at the feet for as long as they last; the others play once on the body.
const char* buffEffectSlot(const BuffData& buff);
void showBuffEffect(engine::Node* slot, const BuffData& buff, engine::Vec2 offset = {});
void hideBuffEffect(engine::Node* slot, const BuffData& buff);
