/*
 * Draws a position at random in proportion to its weight, or the element of a parallel list at
 * that position.
 */
#include "foundation/Weights.h"

#include "foundation/WholeRange.h"
#include "foundation/XqUtils.h"

std::optional<std::size_t> drawByWeight(std::span<const int> weights) {
    int total = 0;
    for (const int weight : weights) whole::add(total, weight);
    if (total < 1) return std::nullopt;
    // With weights 2, 0, 3 a ticket of 3 falls to 1, 1, then -2: position 2. Zero weights are
    // never drawn.
    int ticket = XqUtils::getRandomInt(1, total);
    std::size_t position = 0;
    while ((ticket = whole::difference(ticket, weights[position])) > 0) ++position;
    return position;
}

std::optional<int> drawByWeight(std::span<const int> choices, std::span<const int> weights) {
    if (choices.size() != weights.size()) return std::nullopt;
    const std::optional<std::size_t> position = drawByWeight(weights);
    return position ? std::optional(choices[*position]) : std::nullopt;
}
