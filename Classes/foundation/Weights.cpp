#include "foundation/Weights.h"

#include <numeric>

#include "foundation/XqUtils.h"

std::optional<std::size_t> drawByWeight(std::span<const int> weights) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    if (total < 1) return std::nullopt;
    int ticket = XqUtils::getRandomInt(1, total);
    std::size_t position = 0;
    while ((ticket -= weights[position]) > 0) ++position;
    return position;
}

std::optional<int> drawByWeight(std::span<const int> choices, std::span<const int> weights) {
    if (choices.size() != weights.size()) return std::nullopt;
    const std::optional<std::size_t> position = drawByWeight(weights);
    return position ? std::optional(choices[*position]) : std::nullopt;
}
