#pragma once

#include "engine/scene/Node.h"
#include "map/model/MapTypes.h"

/// The piece of furniture whose bottom left cell holds this occupant, at its position and z-order on the floor.
/// Null for an occupant that is no tavern furniture.
engine::Node* makeTavernFurniture(OccupyType occupant, engine::Vec2 cell, engine::Size cellSize);
