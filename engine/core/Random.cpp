/*
 * Draws 32-bit numbers from a scripted source if one is set, else from a randomly seeded
 * generator, and shapes them into ranges and fractions.
 */
#include "engine/core/Random.h"

#include <memory>
#include <random>
#include <utility>

namespace engine::random {
namespace {

std::mt19937 generator{std::random_device{}()};
std::function<std::uint32_t()> scripted;

}  // namespace

std::uint32_t next() { return scripted ? scripted() : static_cast<std::uint32_t>(generator()); }

int between(int low, int high) {
    if (high < low) std::swap(low, high);
    // Needs 64 bits: the full int range has 2^32 values.
    const std::int64_t width = std::int64_t{high} - low + 1;
    return static_cast<int>(low + next() % width);
}

// Keeps 24 bits, which a float holds exactly, so the result never rounds up to 1.
float unit() { return static_cast<float>(next() >> 8) / (1 << 24); }

void seed(std::uint32_t value) { generator.seed(value); }
void setSource(std::function<std::uint32_t()> source) { scripted = std::move(source); }

// Copies of a std::function share this one generator through the pointer.
Replayed::Replayed(std::uint32_t seed)
    : before_(std::exchange(
          scripted, [own = std::make_shared<std::mt19937>(seed)] { return static_cast<std::uint32_t>((*own)()); })) {}

Replayed::~Replayed() { scripted = std::move(before_); }

}  // namespace engine::random
