#pragma once

#include <functional>

#include "data/GoodsTypes.h"
#include "foundation/Served.h"

class BaseData;
class EquipmentData;
class GoodsData;
class ItemData;

/// What the goods records ask of the inventory that holds them and of the run around it: serial numbers,
/// strengthening bonuses, storing a changed mark, and carrying out the use of an item. The inventory serves it while it
/// lives; until then a record gets neutral answers and its changes stay in memory.
class InventoryView {
public:
    virtual ~InventoryView() = default;

    // Numbers and bonuses

    virtual int nextHaveId() { return 0; }
    /// Null when the levels bring nothing.
    virtual BaseData* strengthenBonus(int /*levels*/, int /*equipLevel*/, bool /*pet*/) { return nullptr; }
    /// The level that pieces of a scaled level get.
    virtual int levelOfProgress() { return 0; }
    /// How many pieces of its suit count among these.
    virtual int countedSuitPieces(const EquipmentData& /*piece*/, const GoodsList& /*worn*/) { return 0; }
    /// The pool that an unidentified piece of this level and rarity will be drawn from.
    virtual int unidentifiedPool(int /*level*/, int /*rare*/) { return 0; }

    // Marks that the inventory stores at once

    virtual void lockChanged(GoodsData* /*goods*/) {}
    virtual void enchantChanged(GoodsData* /*goods*/) {}
    virtual void seen(GoodsData* /*goods*/) {}

    // Using an item

    virtual bool judgeUse(const ItemData& /*item*/) { return false; }
    virtual void use(ItemData& /*item*/, const std::function<void(bool used)>& done, bool /*showEffect*/) {
        if (done) done(false);
    }
};

inline InventoryView& inventoryView() { return Served<InventoryView>::get(); }
inline void serveInventoryView(InventoryView* view) { Served<InventoryView>::serve(view); }
