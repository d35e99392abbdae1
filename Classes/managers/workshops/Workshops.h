#pragma once

#include "data/GoodsData.h"
#include "foundation/GameModes.h"
#include "managers/inventory/RepairRules.h"

/// The camp's workshops that take equipment apart: the analysis of an unidentified piece, and smelting.
namespace workshops {

enum class [[nodiscard]] Analysis{Found, TooFewMaterials, NothingFound, NotSaved, Held, Unreadable};

/// The piece and its materials go, in one commit, for a gilded piece drawn from its pool, which the bag is offered as
/// it is owed. The piece goes first, so that in a full bag the find takes the cell that it frees.
[[nodiscard]] Analysis analyze(GoodsData& piece, TOLM_MODE mode);
/// The pieces go for their yield in one commit; NotSaved when the save could not keep it, Held when another program
/// held it as it was kept, Unreadable (told) when it could not be read just now, before anything was taken.
enum class [[nodiscard]] Smelting{Smelted, NotSaved, Held, Unreadable};
Smelting smelt(const GoodsList& pieces, const SmeltingYield& yield, TOLM_MODE mode);

}  // namespace workshops
