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

/// While one lives, draws come from a generator of its own started from `seed`, so that what is made under it is
/// made the same again from the same seed; the source before it comes back after it.
class Replayed {
public:
    explicit Replayed(std::uint32_t seed);
    Replayed(const Replayed&) = delete;
    Replayed& operator=(const Replayed&) = delete;
    ~Replayed();

private:
    std::function<std::uint32_t()> before_;
};

template <class Sequence>
void shuffle(Sequence& items) {
    for (int last = static_cast<int>(items.size()) - 1; last > 0; --last)
        std::swap(items[last], items[between(0, last)]);
}

}  // namespace engine::random
