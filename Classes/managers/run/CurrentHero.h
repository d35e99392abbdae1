#pragma once

class Hero;

/// The player's hero that a scene has bound, in the dungeon or in town; null while none is. The run binds it and
/// keeps it alive (`GameLogic::bindHero`); this only looks.
Hero* currentHero();
void lookAtCurrentHero(Hero* hero);
