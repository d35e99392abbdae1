#pragma once

#include <vector>

#include "Layer/bag/AttributeFigures.h"
#include "Layer/goods/BagBox.h"
#include "Layer/goods/DestroySelection.h"
#include "Layer/goods/GoodsDetailBox.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/goods/HeroPanel.h"
#include "engine/scene/Layer.h"

class HeroData;
class RaceData;

/// The bag's equipment tab: the hero with what he wears and his attributes, the bag's goods and their details.
class BagEquipLayer : public engine::Layer,
                      public BagBoxListener,
                      public GoodsDetailBoxListener,
                      public EquipLayerListener {
public:
    static BagEquipLayer* create() { return engine::makeWithInit<BagEquipLayer>(); }
    /// The rarity frame with the goods' icon on it.
    static engine::Sprite* getRareBox(GoodsData* goods) { return GoodsView::createRareBox(goods); }

    BagEquipLayer();
    bool init();
    void onEnterTransitionDidFinish() override;

    // Refreshing (BagEquipLayer.cpp)
    void updateHeroData();
    void updateBag();
    void updateDisableGoods();
    /// Shows the attributes as they would be with the cell's goods worn; without a cell, as they are.
    void tryEquip(GoodsView* cell);
    void updateAttrData(HeroData* record);

    // What its parts report (BagEquipLayer.cpp, BagEquipLayerTouch.cpp)
    void switchEquipCallback() override { updateHeroData(); }
    void detailBoxCallback(GoodsData* goods) override;
    void switchPageCallback() override;

    // Destroying goods (BagEquipLayerTouch.cpp)
    bool isDestroying() const { return destroySelection_.isActive(); }
    void dismissDestroy();

    virtual GoodsView* getPrevClickGoodsView() const { return previousTapped_; }
    virtual void setPrevClickGoodsView(GoodsView* cell) { previousTapped_ = cell; }

private:
    using Cells = std::vector<engine::RefPtr<GoodsView>>;

    // The view (BagEquipLayer.cpp)
    void createView();
    /// Answers the lower edge of the figures.
    float createFigures();
    void createHeroPanel(float y);
    void selGuide();

    // The race panel (BagEquipLayerRace.cpp)
    void createRaceView();
    void createExclusiveSlots();
    void toggleExclusiveSlots();
    void refreshGoblinEquipNode();
    bool areExclusiveSlotsOpen() const { return exclusiveNode_ && exclusiveNode_->isVisible(); }

    // Touches (BagEquipLayerTouch.cpp)
    void listenToTouches();
    void onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    GoodsView* getSelectInBagView(engine::Vec2 point) const;
    GoodsView* getSelectEquipedView(engine::Vec2 point) const;

    // Dragging (BagEquipLayerTouch.cpp)
    void longTapSchedule();
    void doDragFun();
    void lightDropZones();
    void drop();
    /// False when the cell lies on no place that takes it.
    bool dropOnTarget(GoodsView* cell);
    void wear(EquipmentData* piece, int wearer);
    bool takeOff(EquipmentData* piece);

    // Tapping (BagEquipLayerTouch.cpp)
    void tap(engine::Vec2 point);
    bool isSecondTap(GoodsView* cell);
    void doubleClickSchedule() { tapCount_ = 0; }
    void useGoods(GoodsView* cell);
    void useInBag(GoodsView* cell, bool changesAttributes);

    // The selection (BagEquipLayerTouch.cpp)
    void showDetails(GoodsView* cell);
    void clearDetails();
    void showSelectSpine(engine::Vec2 point);
    void dismissSelectSpine();
    void showSelectEquipSp(engine::Vec2 point);
    void dismissSelectEquipSp();

    // Destroying goods (BagEquipLayerTouch.cpp)
    void createDestroyMenu(DestroySelection::Step step) { destroySelection_.showStep(step); }
    void placeDestroyButton(Button* button);
    void clickDestroy();
    void showDestroy();
    void pickToDestroy(GoodsView* cell);

    Hero* figure_ = nullptr;
    HeroPanel* heroPanel_ = nullptr;
    BagBox* bagBox_ = nullptr;
    GoodsDetailBox* detailBox_ = nullptr;
    engine::Node* exclusiveNode_ = nullptr;
    Cells exclusiveCells_;

    AttributeFigures figures_;
    /// The figures that give way to the race panel.
    engine::Node* secondaryFigures_ = nullptr;
    engine::Label* leastAttack_ = nullptr;
    engine::Label* attackDash_ = nullptr;
    engine::Label* mostAttack_ = nullptr;
    engine::RefPtr<HeroData> shownRecord_;

    engine::Node* panelHighlight_ = nullptr;
    engine::Node* exclusiveHighlight_ = nullptr;
    engine::Node* selectSpine_ = nullptr;
    engine::Node* pointingArrow_ = nullptr;

    engine::RefPtr<GoodsView> pressed_;
    engine::RefPtr<GoodsView> previousTapped_;
    /// Only this tells a tap from a slide: sideways travel does not count.
    float verticalTravel_ = 0;
    bool firstMove_ = false;
    int tapCount_ = 0;

    DestroySelection destroySelection_;
    /// The hero was fighting, fleeing or dead when the tab was built.
    bool busy_ = false;
    bool appeared_ = false;
};
