#pragma once

#include <vector>

#include "Layer/common/AttributeFigures.h"
#include "Layer/goods/EquipTab.h"
#include "Layer/goods/HeroPanel.h"

class HeroData;
class RaceData;

/// The bag's equipment tab: the hero with what he wears and his attributes, the bag's goods and their details.
class BagEquipLayer : public EquipTab, public EquipLayerListener {
public:
    static BagEquipLayer* create() { return engine::makeWithInit<BagEquipLayer>(); }
    /// The rarity frame with the goods' icon on it. The game never calls it.
    static engine::Sprite* getRareBox(GoodsData* goods) { return GoodsView::createRareBox(goods); }

    BagEquipLayer();
    bool init();
    void onEnterTransitionDidFinish() override;

    // Refreshing (BagEquipLayer.cpp)
    void updateHeroData();
    void updateBag();
    void updateDisableGoods() override;
    /// Shows the attributes as they would be with the cell's goods worn; without a cell, as they are.
    void tryEquip(GoodsView* cell) override;
    void updateAttrData(HeroData* record);

    // What its parts report (BagEquipLayer.cpp, BagEquipLayerTouch.cpp)
    void switchEquipCallback() override { updateHeroData(); }
    void detailBoxCallback(GoodsData* goods) override;

private:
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

    // What the shared tab asks of the hero's (BagEquipLayerTouch.cpp)
    WearerPanel* wearerPanel() const override { return heroPanel_; }
    GoodsView* getSelectEquipedView(engine::Vec2 point) const override;
    std::vector<engine::Node*> cellHolders() const override { return {bagBox_, heroPanel_, exclusiveNode_}; }
    bool isBusy() const override { return busy_; }
    void lightOtherZones(const GoodsData& goods, engine::Rect cell) override;
    void hideOtherZones() override;
    bool dropOnTarget(GoodsView* cell) override;
    void onCellTapped(GoodsView* cell) override;
    void afterTouch() override;
    void refreshGoods() override;

    void wear(EquipmentData* piece, int wearer);
    bool isSecondTap(GoodsView* cell);
    void doubleClickSchedule() { tapCount_ = 0; }
    void useGoods(GoodsView* cell);
    void useInBag(GoodsView* cell, bool changesAttributes);
    void createDestroyMenu(DestroySelection::Step step) { destroySelection_.showStep(step); }

    Hero* figure_ = nullptr;
    HeroPanel* heroPanel_ = nullptr;
    engine::Node* exclusiveNode_ = nullptr;
    Cells exclusiveCells_;

    AttributeFigures figures_;
    /// The figures that give way to the race panel.
    engine::Node* secondaryFigures_ = nullptr;
    engine::Label* leastAttack_ = nullptr;
    engine::Label* attackDash_ = nullptr;
    engine::Label* mostAttack_ = nullptr;
    engine::RefPtr<HeroData> shownRecord_;

    engine::Node* exclusiveHighlight_ = nullptr;
    int tapCount_ = 0;
    /// The hero was fighting, fleeing or dead when the tab was built.
    bool busy_ = false;
    bool appeared_ = false;
};
