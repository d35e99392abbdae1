#pragma once

#include "data/EquipmentSuitData.h"
#include "data/GoodsData.h"
#include "data/GoodsTypes.h"
#include "foundation/Served.h"

class EquipmentData;

/// What the roles need of the player's goods: what is carried and worn, and the few changes a fight makes to them.
/// The inventory serves it from the launch on; without it the bag is empty and takes nothing.
class RoleBag {
public:
    virtual ~RoleBag() = default;

    virtual GoodsList goods(GOODS_TYPE) const { return {}; }
    /// The pieces that one wearer has on: a pet by its id, or the hero.
    virtual GoodsList wornBy(int /*wearer*/) const { return {}; }
    /// The set bonuses that those pieces complete.
    virtual SuitList completedSuits(const GoodsList&) const { return {}; }
    virtual bool canWear(const EquipmentData*, int /*wearer*/) const { return false; }
    virtual bool isFull() const { return false; }
    virtual int itemCount(int /*goodsId*/) const { return 0; }

    /// Puts found goods in the bag; false when they did not fit.
    [[nodiscard]] virtual bool add(GoodsData*) { return false; }
    /// Takes `count` of the goods from the bag, or the goods away; false when it holds too few or the save refused.
    [[nodiscard]] virtual bool use(GoodsData*, int /*count*/) { return false; }
    [[nodiscard]] virtual bool destroy(GoodsData*) { return false; }
    /// Puts a carried thing on a slot of the item bar.
    virtual void choose(int /*slot*/, int /*id*/, HERO_USE_TYPE) {}
    virtual void addChoice(int /*id*/, HERO_USE_TYPE) {}
};

inline RoleBag& roleBag() { return Served<RoleBag>::get(); }
/// The inventory serves itself here; null goes back to none.
inline void serveRoleBag(RoleBag* bag) { Served<RoleBag>::serve(bag); }
