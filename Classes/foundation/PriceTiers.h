#pragma once

#include <array>
#include <cstddef>
#include <optional>

/// The store's price tiers, lowest first: what a purchase costs in yuan and, shown with ".99", in dollars, and what
/// it brings. A purchase is reported by its tier's place in this list. The eight coupon tiers are all of them; the six
/// diamond tiers leave out 198.
namespace priceTiers {

inline constexpr std::size_t kCount = 8;
inline constexpr std::array<int, kCount> kYuan = {6, 18, 30, 68, 128, 198, 328, 648};
inline constexpr std::array<int, kCount> kDollars = {0, 2, 4, 9, 19, 29, 49, 99};
/// The tier amounts: the coupons of each coupon tier before its first purchase doubles them. The diamond tiers bring
/// the first six as diamonds, the sixth at the price of 328.
inline constexpr std::array<int, kCount> kAmounts = {60, 180, 300, 680, 1280, 1980, 3280, 6480};

/// The place of the tier of this price in yuan.
constexpr std::optional<std::size_t> tierOf(int yuan) {
    for (std::size_t tier = 0; tier < kCount; ++tier)
        if (kYuan[tier] == yuan) return tier;
    return std::nullopt;
}

}  // namespace priceTiers
