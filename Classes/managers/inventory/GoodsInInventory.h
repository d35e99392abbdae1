#pragma once

#include "data/InventoryView.h"

/// The inventory's answers to the goods records. The inventory serves them from its start.
class GoodsInInventory : public InventoryView {
public:
    /// Serves the one set of answers; the inventory calls it as it starts.
    static void serve();

    // Numbers, bonuses and stored marks (GoodsInInventory.cpp)

    int nextHaveId() override;
    BaseData* strengthenBonus(int levels, int equipLevel, bool pet) override;
    int levelOfProgress() override;
    int countedSuitPieces(const EquipmentData& piece, const GoodsList& worn) override;
    int unidentifiedPool(int level, int rare) override;
    void lockChanged(GoodsData* goods) override;
    void enchantChanged(GoodsData* goods) override;
    void seen(GoodsData* goods) override;

    // Using an item (ItemUse.cpp)

    bool judgeUse(const ItemData& item) override;
    void use(ItemData& item, const std::function<void(bool used)>& done, bool showEffect) override;
};
