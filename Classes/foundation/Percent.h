#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Random.h"
#include "foundation/WholeRange.h"

/// Truncated toward zero.
constexpr int percentOf(int value, int percent) { return whole::narrowed(std::int64_t{value} * percent / 100); }

inline int percentRoundedUp(double value, int percent) { return whole::of(std::ceil(value * percent / 100)); }

constexpr float fractionOf(int percent) { return static_cast<float>(percent) / 100.0f; }

/// Succeeds `percent` times in 100. Some rules roll other ranges on purpose, and spell them out.
inline bool rollPercent(int percent) { return engine::random::between(0, 99) < percent; }
