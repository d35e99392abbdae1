#pragma once

#include <string>

#include "data/GoodsData.h"

class EquipmentData;
struct EnchantmentOffer;

/// The enchantment desk's work: the hero's MP and the materials for one draw of an offer, which on a hit gives the
/// piece its new enchantment. What it costs, what it gives and what it counts are kept in one commit, or not at all.
namespace enchantment_work {

enum class [[nodiscard]] Outcome{Done, LacksMp, NotSaved, Held, Unreadable};

struct [[nodiscard]] Enchantment {
    Outcome outcome = Outcome::Done;
    /// The new enchantment in words; empty for a miss, which costs as much.
    std::string resultText;
};

/// Takes the offer's MP from the run's hero and uses up a piece of each material's stack for a draw; a hit
/// replaces the piece's enchantment and is counted for the tasks. In the dungeon the run's save keeps it all. Without
/// the MP, or when the save cannot keep it (`NotSaved`, or `Held` when another program held it as it was kept),
/// nothing changes; nor while the save cannot be read just now, which the player is told once (`Unreadable`).
[[nodiscard]] Enchantment doEnchantment(EnchantmentOffer& offer, EquipmentData& piece, const GoodsList& materials);

}  // namespace enchantment_work
