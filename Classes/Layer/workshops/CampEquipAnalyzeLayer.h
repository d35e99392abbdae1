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
