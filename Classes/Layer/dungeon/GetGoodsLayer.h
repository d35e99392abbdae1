#pragma once

#include "engine/scene/Node.h"

class GoodsData;
class SideBanner;

/// The banner that slides in from the left with the goods just picked up.
class GetGoodsLayer : public engine::Node {
public:
    /// Without `autoHide` it stays until `hideAnim`.
    static GetGoodsLayer* createWithGoods(GoodsData* goods, bool autoHide);
    GetGoodsLayer();
    ~GetGoodsLayer() override;
    bool myInit(GoodsData* goods, bool autoHide);

    /// Slides out, and has the dungeon screen remove the popup.
    void hideAnim(float = 0);

private:
    void createView();
    void buildQuality(float top);
    void buildAttributes(engine::Node* rarityFrame);
    void guideToGoods() const;

    engine::RefPtr<GoodsData> goods_;
    SideBanner* container_ = nullptr;
};
