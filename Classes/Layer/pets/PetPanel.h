#pragma once

#include "Layer/goods/WearerPanel.h"

class Pet;

/// What the pet equipment screen hears from its panel.
using PetEquipLayerListener = EquipLayerListener;

/// The pet on its backdrop with its name, its equipment score and the three slots of what it wears: head, amulet,
/// clothes. It keeps its listener without calling it.
class PetPanel : public WearerPanel {
public:
    static PetPanel* createWithAdapterAndPet(const Goods& worn, Pet* pet, PetEquipLayerListener* listener);
    bool myInit(const Goods& worn, Pet* pet, PetEquipLayerListener* listener);

    engine::RefPtr<Pet> pet;
    /// The backdrop.
    engine::Sprite* petBg = nullptr;

    std::optional<std::size_t> slotOf(const GoodsData& goods) const override;

private:
    void dress(const Goods& worn) override;
    void createView();

    PetEquipLayerListener* listener_ = nullptr;
};
