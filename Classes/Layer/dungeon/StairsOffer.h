#pragma once

#include <functional>

class Hero;

/// What the player is asked before the hero goes down: the floor's reward cards, or else a confirmation if he wants
/// one. Going on saves the archive point and runs `leave`; staying frees the hero.
void offerStairs(Hero* hero, std::function<void()> leave);
/// Frees a hero who was held at the stairs.
void stayOnFloor(Hero* hero);
