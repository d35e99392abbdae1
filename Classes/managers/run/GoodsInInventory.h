#pragma once

#include "data/InventoryView.h"

/// The answers of the inventory, and of the game around it, to the goods records. Using an item reaches the pets, the
/// wardrobe, the adventure pass and the run, so these stand above all of them and the launch serves them.
class GoodsInInventory : public InventoryView {
public:
    /// Serves the one set of answers; `openServices()` calls it.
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
