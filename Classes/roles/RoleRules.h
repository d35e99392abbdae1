#pragma once

// Numbers on which the hero, the monsters and the buffs agree.

/// How long a step of one cell takes without buffs.
inline constexpr float kPlainStepSeconds = 0.25f;
inline constexpr float kCriticalFactor = 1.5f;
inline float criticalFactor(bool critical) { return critical ? kCriticalFactor : 1.0f; }
