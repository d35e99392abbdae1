#pragma once

#include "engine/core/Table.h"
#include "foundation/GameModes.h"

/// The configuration tables that define goods, skills and pets, read where the records are made. The managers hand
/// out the same tables under their own names.
namespace definitions {

/// The dream has tables of its own; the normal and the endless mode share the others.
engine::Table equipment(TOLM_MODE mode);
engine::Table items(TOLM_MODE mode);
engine::Table petEquipment();
/// The ranges that drawn attributes take, by equipment level.
engine::Table zones();
engine::Table petZones();
engine::Table suits();

engine::Table skills();
engine::Table skillLevels();
engine::Table skillEffects();
engine::Table runes();

engine::Table pets();
engine::Table petLevels();
engine::Table petSkills();

}  // namespace definitions
