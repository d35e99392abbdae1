#pragma once

class GamePlayer;

/// Fills what every back end is told of the player: name, level, points, gold, floors, face and worn pieces.
/// The values it read that the boards score are handed back.
struct OwnProfileBasics {
    int level = 0;
    int achievementPoints = 0;
    int gold = 0;
};
OwnProfileBasics fillOwnProfileBasics(GamePlayer* player);
