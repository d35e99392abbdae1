#pragma once

#include <cstdint>
#include <functional>
#include <utility>

/// The one source of randomness.
namespace engine::random {

std::uint32_t next();
/// Uniform in [low, high]: low + next() % width, so that a scripted source can aim at a result.
int between(int low, int high);
/// Uniform in [0, 1).
float unit();

void seed(std::uint32_t value);
/// Draws come from `source` until an empty one is set.
void setSource(std::function<std::uint32_t()> source);

template <class Sequence>
void shuffle(Sequence& items) {
    for (int last = static_cast<int>(items.size()) - 1; last > 0; --last)
        std::swap(items[last], items[between(0, last)]);
}

}  // namespace engine::random
