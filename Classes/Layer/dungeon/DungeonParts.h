#pragma once

#include <vector>

#include "Layer/dungeon/GameLayer.h"

/// The parts of the dungeon screen, for rules that also run without it. Each is null when it is not on screen.
namespace dungeon {

template <class Part>
Part* part(Part* (GameLayer::*get)() const) {
    const GameLayer* screen = GameLayer::getInstance();
    return screen ? (screen->*get)() : nullptr;
}

inline MapLayer* mapLayer() { return part(&GameLayer::getMapLayer); }
inline GameUiLayer* controls() { return part(&GameLayer::getUiLayer); }
inline GameItemLayer* itemBar() { return part(&GameLayer::getItemLayer); }
inline GameHazeLayer* haze() { return part(&GameLayer::getHazeLayer); }  ///< The game never calls it.
inline NotesTaskTolm* missionStrip() { return part(&GameLayer::getTaskLayer); }

}  // namespace dungeon
