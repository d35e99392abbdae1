/*
 * Gives role code its access to the goods through the RoleBag interface; each method overrides one
 * of that base, and the class keeps no fields, so an instance has no inventory state of its own.
 */
#pragma once

#include "roles/RoleBag.h"

/// The player's goods as the roles see them.
class BagForRoles : public RoleBag {
public:
    GoodsList goods(GOODS_TYPE list) const override;
    GoodsList wornBy(int wearer) const override;
    SuitList completedSuits(const GoodsList& pieces) const override;
    bool canWear(const EquipmentData* piece, int wearer) const override;
    bool isFull() const override;
    int itemCount(int goodsId) const override;

    bool add(GoodsData* goods) override;
    bool use(GoodsData* item, int count) override;
    bool destroy(GoodsData* goods) override;
    void choose(int slot, int id, HERO_USE_TYPE useType) override;
    void addChoice(int id, HERO_USE_TYPE useType) override;
};
