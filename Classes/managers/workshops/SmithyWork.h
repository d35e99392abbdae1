#pragma once

#include "data/GoodsData.h"
#include "foundation/GameModes.h"

class EquipmentData;

/// The smithy's work on a piece: strengthening it with another piece, and remodelling one of its attributes. What it
/// costs and what it does are kept in one commit, or not at all.
namespace smithy_work {

enum class Currency { Gold, Diamonds, Stones, Props };

/// The price as the smithy shows it; the props pay in place of diamonds.
struct Payment {
    Currency currency = Currency::Gold;
    int amount = 0;
    TOLM_MODE mode = TOLM_MODE_NORMAL;
    GoodsData* props = nullptr;
    int propsUsed = 0;
};

/// `NotSaved`: the save could not keep the work; `Held`: another program held the save as it was kept. Either way
/// nothing of it happened, and the bag is read back from the save.
enum class [[nodiscard]] Outcome{Done, TooFewStones, TooLittleGold, TooFewDiamonds, NotSaved, Held, Unreadable};

struct [[nodiscard]] Strengthening {
    Outcome outcome = Outcome::Done;
    bool success = false;
};

/// `material` goes into `target`, which rises a level at `successRate` percent; the blessings are spent either way.
[[nodiscard]] Strengthening strengthen(const Payment& price, EquipmentData* target, EquipmentData* material,
                                       int successRate, GoodsData* blessings, int blessingsUsed);
/// The attribute at `index` is drawn anew.
[[nodiscard]] Outcome remodel(const Payment& price, EquipmentData* target, int index);
/// Frees one more attribute of the piece for remodelling, for hammers, and remodels the one at `index` for free.
[[nodiscard]] Outcome unlockRemodel(EquipmentData* target, int hammers, int index, TOLM_MODE mode);

}  // namespace smithy_work
