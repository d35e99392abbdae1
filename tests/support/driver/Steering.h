#pragma once

#include <functional>

#include "engine/core/Geometry.h"
#include "map/model/MapTypes.h"

class Driver;

/// Moving the hero through the dungeon by real touches.
namespace steering {

/// Whether the dungeon is up and its hero waits for orders.
bool isHeroFree();

engine::Vec2 pointOf(engine::Vec2 cell);

/// The first step of the shortest way, which unlike the game's own search looks through fog and monsters. It keeps off
/// the return portal and whatever else is `shunned`.
Direction firstStep(engine::Vec2 from, engine::Vec2 goal, const std::function<bool(const TileData&)>& shunned = {});

/// One step, or one bump, with the controls in use; returns when its time is over.
void step(Driver& driver, Direction direction);

}  // namespace steering
