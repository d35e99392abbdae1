#pragma once

#include <string>

#include "engine/core/Table.h"

/// What a relic left by a beaten boss sells: up to three of its goods, all for one price in coupons.
struct RelicOffer {
    static constexpr int kPicks = 3;
    /// The price of a relic whose table row names none, or that has no row.
    static constexpr int kUnnamedPrice = 100;

    /// The goods offered, as a reward text; empty when the relic offers nothing.
    std::string rewards;
    int price = kUnnamedPrice;

    /// The relic table, a row for each difficulty and floor.
    static constexpr const char* kTable = "relic.plist";

    /// The offer of the relic text "difficulty;floor;producer", from the row of the relic table for its difficulty and
    /// floor.
    static RelicOffer of(const std::string& relicText, const engine::Table& relicTable);
    static RelicOffer of(const std::string& relicText) { return of(relicText, engine::Table::load(kTable)); }
};
