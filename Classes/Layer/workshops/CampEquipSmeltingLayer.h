#pragma once

#include "Layer/workshops/TrayWorkshopLayer.h"
#include "engine/ui/ScrollView.h"

/// Breaks any number of rare pieces down into repair materials and ore.
class CampEquipSmeltingLayer : public TrayWorkshopLayer, public engine::ScrollViewDelegate {
public:
    static CampEquipSmeltingLayer* create() { return engine::makeWithInit<CampEquipSmeltingLayer>(); }
    CampEquipSmeltingLayer();

    /// A drag never starts while the list scrolls.
    void scrollViewDidScroll(engine::ScrollView*) override { forgetTouchedCell(); }
    void scrollViewDidZoom(engine::ScrollView*) override;

private:
    engine::Node* createWorkbench() override;
    void buildFurnaces();
    void buildList(engine::Node* bench);
    void nodeDidShow() override;

    GoodsView* trayCellAt(engine::Vec2 point) const override { return getSelectInShopView(point); }
    /// The cell of the list under a point of the window, where the list shows it.
    GoodsView* getSelectInShopView(engine::Vec2 point) const;
    void setDragInProgress(bool dragging) override { list_->setTouchEnabled(!dragging); }
    void drawSelection() override { refreshSmeltingShow(); }
    void refreshSmeltingShow();

    void clickMultiselectMenu();

    engine::Sprite* banner_ = nullptr;
    engine::ScrollView* list_ = nullptr;
    Button* smeltButton_ = nullptr;
};
