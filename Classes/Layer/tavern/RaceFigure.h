#pragma once

class Hero;
class RaceData;

/// A figure of a race for the tavern's screens, without its views: the player's own looks have no race.
Hero* createRaceFigure(float scale, RaceData* race);
/// Another race shows its plain face; the player's own looks show the player's face, or the plain one while
/// another race is in use.
void putOnTavernFace(Hero* figure, const RaceData& race);
