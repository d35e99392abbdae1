#pragma once

#include <vector>

#include "Layer/bag/AttributeFigures.h"
#include "Layer/goods/BagBox.h"
#include "Layer/goods/DestroySelection.h"
#include "Layer/goods/GoodsDetailBox.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/pets/PetPanel.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"

class Pet;
class PetData;

/// The equipment tab of the pet screen: the pet at war with what it wears and its attributes, and the bag's goods,
/// which fingers drag on and off the pet, inspect and destroy.
class PetEquipLayer : public engine::Layer,
                      public engine::ScrollViewDelegate,
                      public BagBoxListener,
                      public GoodsDetailBoxListener,
                      public PetEquipLayerListener {
public:
    static PetEquipLayer* create();
    PetEquipLayer();
    bool init();
    void onEnterTransitionDidFinish() override;

    void createView();
    void updatePetData(int unused = 0);
    /// The attributes as they would be with the cell's goods worn; without a cell, as they are.
    void tryEquip(GoodsView* cell);
    void updateAttrData(PetData* shown);
    void updateBag();
    void updateDisableGoods();
    void selGuide(float unused = 0);

    void switchPageCallback() override;
    void detailBoxCallback(GoodsData* goods) override;
    void switchEquipCallback() override {}

    bool isDestroying() const { return destroyMode; }
    void dismissDestroy();
    bool isClickedDestroy(GoodsData* goods) const { return destroySelection_.isClickedDestroy(goods); }

    GoodsView* getPrevClickGoodsView() const { return tappedView_; }
    void setPrevClickGoodsView(GoodsView* cell) { tappedView_ = cell; }
    PetPanel* getPetPanel() const { return petPanel; }
    BagBox* getBagBox() const { return bagBox; }

    bool destroyMode = false;

private:
    void createFigures();
    void onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void longTapSchedule(float unused = 0);
    void doDragFun();
    void drop();
    bool dropOnTarget(GoodsView* cell);
    void tap(engine::Vec2 point);
    GoodsView* getSelectInPetView(engine::Vec2 point) const;
    GoodsView* getSelectEquipedView(engine::Vec2 point) const;

    void showDetails(GoodsView* cell);
    void clearDetails();
    void showSelectSpine(engine::Vec2 point);
    void dismissSelectSpine();
    void showSelectEquipSp(engine::Vec2 point);
    void dismissSelectEquipSp();

    void createDestroyMenu(int state) { destroySelection_.showStep(static_cast<DestroySelection::Step>(state)); }
    void placeDestroyButton(Button* button);
    void clickDestroy();
    void showDestroy();
    void pickToDestroy(GoodsView* cell);

    engine::RefPtr<Pet> shownPet;
    PetPanel* petPanel = nullptr;
    BagBox* bagBox = nullptr;
    GoodsDetailBox* detailBox = nullptr;
    engine::Node* panelHighlight = nullptr;
    engine::Node* selectSpine = nullptr;
    engine::Node* slotArrow = nullptr;

    AttributeFigures figures_;
    engine::Label* leastAttack_ = nullptr;
    engine::Label* attackDash_ = nullptr;
    engine::Label* mostAttack_ = nullptr;

    engine::RefPtr<GoodsView> pressedView;
    engine::RefPtr<GoodsView> tappedView_;
    float maxVerticalMove = 0;
    bool dragPending = false;
    bool heroBusy = false;
    bool enteredOnce = false;
    DestroySelection destroySelection_;
};
