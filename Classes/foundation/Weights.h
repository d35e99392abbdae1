#pragma once

#include <cstddef>
#include <optional>
#include <span>

/// A position, each as likely as its weight; none unless the weights add up to 1 or more.
std::optional<std::size_t> drawByWeight(std::span<const int> weights);
/// The element of `choices` at a position drawn so; none unless the two lists are of one length.
std::optional<int> drawByWeight(std::span<const int> choices, std::span<const int> weights);
