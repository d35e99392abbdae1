#pragma once

class MonsterBase;

/// Deals the boss's running attack, by its `attackKind`. A kind that the boss lacks does nothing.
void strikeAsBoss(MonsterBase& boss);

/// Puts a running suit effect on the hero; `value` is what it deals, where its kind uses one.
void curseHero(MonsterBase& boss, int suitId, int value = 0);

/// Whether the boss is down to a twentieth of its hit points.
bool isNearlyDead(const MonsterBase& boss);
