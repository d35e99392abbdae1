#pragma once

#include "Layer/workshops/TrayWorkshopLayer.h"

namespace engine {
class Label;
}

/// Trades one unidentified piece and some repair materials for a golden find.
class CampEquipAnalyzeLayer : public TrayWorkshopLayer {
public:
    static CampEquipAnalyzeLayer* create() { return engine::makeWithInit<CampEquipAnalyzeLayer>(); }
    CampEquipAnalyzeLayer() : TrayWorkshopLayer("CampEquipAnalyzeLayer") {}

private:
    engine::Node* createWorkbench() override;
    void buildCostRow();
    void nodeDidShow() override;

    GoodsView* trayCellAt(engine::Vec2 point) const override { return getSelectInAnalyzeView(point); }
    /// The shown cell of the piece to analyse under a point of the window.
    GoodsView* getSelectInAnalyzeView(engine::Vec2 point) const { return cellAt(trayCells(), point); }
    void select(GoodsData* goods) override { selection_ = {goods}; }
    bool canDrop(GoodsData& goods) const override;
    void drawSelection() override { refreshAnalyzeShow(); }
    void refreshAnalyzeShow();

    void clickMultiselectMenu();
    static void analyze(GoodsData& piece);

    engine::Sprite* banner_ = nullptr;
    Button* analyzeButton_ = nullptr;
    engine::Label* description_ = nullptr;
    engine::Label* hint_ = nullptr;
    engine::Node* costRow_ = nullptr;
    engine::Label* normalCost_ = nullptr;
    engine::Label* specialCost_ = nullptr;
};
