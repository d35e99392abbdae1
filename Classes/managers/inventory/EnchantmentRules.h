#pragma once

#include <string>
#include <vector>

#include "engine/core/Table.h"

class EquipmentData;
class ItemData;

/// One enchantment that a set of materials can give.
struct EnchantmentResultEntryData {
    std::string attrKey;
    std::string attrName;
    std::string rangeText;
    int rate = 0;  ///< percent
    int minValue = 0;
    int maxValue = 0;
    int level = 0;  ///< of the best imbue behind it

    // Set by the draw
    int rollFrom = 0;
    int rollTo = 0;
    int rolledValue = 0;
};

/// What enchanting a piece with some materials costs and may bring.
struct EnchantmentOffer {
    /// `zones` holds each attribute's range of values by equipment level.
    static EnchantmentOffer of(int equipLevel, const std::vector<const ItemData*>& materials,
                               const engine::Table& zones);

    /// Null when the roll misses every entry.
    const EnchantmentResultEntryData* draw();
    /// Draws, and on a hit replaces the piece's enchantment. Answers the new one in words; nothing for a miss.
    std::string applyTo(EquipmentData& piece);

    std::vector<EnchantmentResultEntryData> entries;  ///< one for each attribute, the likeliest first
    int mpCost = 0;
};
