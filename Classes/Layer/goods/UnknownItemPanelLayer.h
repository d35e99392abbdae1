#pragma once

#include "Layer/common/ScrollHints.h"

namespace engine {
class Sprite;
}
class GoodsData;

/// The popup that describes goods, placed by its bottom left corner.
class UnknownItemPanelLayer : public engine::Node, public engine::ScrollViewDelegate {
public:
    /// Goods that the player does not own yet show ranges in place of values.
    static UnknownItemPanelLayer* create(GoodsData* goods, bool isRealData);
    bool init(GoodsData* goods, bool isRealData);

    void showEquipView(GoodsData* goods) { showView(goods, View::Range); }
    void showEquipRealDataView(GoodsData* goods) { showView(goods, View::Real); }

    /// From now on a touch outside closes the popup and goes on to what lies behind.
    void addViewTouchListener();
    void scrollViewDidScroll(engine::ScrollView* view) override;

    /// Holds all that the popup shows; openers may add to it.
    engine::Sprite* bgSprite = nullptr;

private:
    enum class View { Range, Real };

    void showView(GoodsData* goods, View view);
    /// Answers the rarity frame.
    engine::Node* buildHeading(GoodsData* goods, View view);
    void buildLines(const GoodsData& goods, View view, float top);

    ScrollHints hints_;
};
