#pragma once

#include <vector>

#include "Layer/common/AttributeFigures.h"
#include "Layer/goods/EquipTab.h"
#include "Layer/pets/PetPanel.h"
#include "engine/ui/ScrollView.h"

class Pet;
class PetData;

/// The equipment tab of the pet screen: the pet at war with what it wears and its attributes, and the bag's goods,
/// which fingers drag on and off the pet, inspect and destroy.
class PetEquipLayer : public EquipTab, public engine::ScrollViewDelegate, public PetEquipLayerListener {
public:
    static PetEquipLayer* create();
    PetEquipLayer();
    bool init();
    void onEnterTransitionDidFinish() override;

    void createView();
    void updatePetData(int unused = 0);
    /// The attributes as they would be with the cell's goods worn; without a cell, as they are.
    void tryEquip(GoodsView* cell) override;
    void updateAttrData(PetData* shown);
    void updateBag();
    void updateDisableGoods() override;
    void selGuide(float unused = 0);

    void detailBoxCallback(GoodsData* goods) override;
    void switchEquipCallback() override {}

    /// The game never calls it.
    bool isClickedDestroy(GoodsData* goods) const { return destroySelection_.isClickedDestroy(goods); }

private:
    void createFigures();

    // What the shared tab asks of the pet's
    WearerPanel* wearerPanel() const override { return petPanel; }
    GoodsView* getSelectEquipedView(engine::Vec2 point) const override;
    bool isBusy() const override { return heroBusy; }
    bool dropOnTarget(GoodsView* cell) override;
    void refreshGoods() override;

    engine::RefPtr<Pet> shownPet;
    PetPanel* petPanel = nullptr;
    /// The panel's cells of what the pet wears, taken from it after each refresh.
    Cells wornViews;

    AttributeFigures figures_;
    engine::Label* leastAttack_ = nullptr;
    engine::Label* attackDash_ = nullptr;
    engine::Label* mostAttack_ = nullptr;

    bool heroBusy = false;
    bool enteredOnce = false;
};
