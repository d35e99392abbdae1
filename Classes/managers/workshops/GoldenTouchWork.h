#pragma once

#include <optional>

#include "data/GoodsData.h"
#include "engine/core/Geometry.h"

/// The golden touch of a dungeon's NPC: it gilds one piece of goods, once. The gilded goods, what they were made of,
/// the counts and the NPC's one touch are kept in one commit of the run, or not at all.
namespace golden_touch {

enum class [[nodiscard]] Outcome{Gilded, BagFull, NotSaved, Held, Unreadable};

struct [[nodiscard]] Touch {
    Outcome outcome = Outcome::Gilded;
    /// What holds the gilded piece: the equipment itself, or the golden stack that a material's piece joined.
    GoodsData* gilded = nullptr;
};

/// Gilds the equipment where it lies, or one piece of a material's stack, which then joins the bag's golden stack of
/// its id or starts one; the NPC on `toucher`, if any, has then given its touch. A piece for which the bag has no room
/// gilds nothing and answers `BagFull`; a save that keeps none of it leaves everything as it was and answers
/// `NotSaved`, or `Held` when another program held the save as it was kept. While the save cannot be read just now, as
/// while another program holds it, nothing is touched and the player is told once: `Unreadable`.
[[nodiscard]] Touch gild(GoodsData& goods, std::optional<engine::Vec2> toucher);

}  // namespace golden_touch
