#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "managers/shops/ShopRules.h"

class GoodsView;

/// Whose prices a row shows, and whether its goods have just been renewed and slide in.
enum class SHOP_REFRESH_TYPE { Camp = 1, Merchant = 2, CampRenewed = 3, Dream = 4, DreamRenewed = 5 };

const char* currencyIcon(ShopCurrency currency);

/// A shop's goods in one row, each over its price tag. Touches are the owning screen's business.
class ShopScrollLayer : public engine::Layer {
public:
    static constexpr int kHeight = 321;

    static ShopScrollLayer* create() { return engine::make<ShopScrollLayer>(); }
    ShopScrollLayer();
    ~ShopScrollLayer() override;

    /// Also takes the row back to its start, unless there are no goods.
    void refreshShow(const GoodsList& goods, SHOP_REFRESH_TYPE type);
    /// The tag is a child of the row, so it stays behind when its cell is dragged away.
    engine::Node* makePrice(GoodsView* cell, SHOP_REFRESH_TYPE type);
    /// Marks a cell sold out, or enables it while its goods last. No screen calls it.
    void makeSoldOut(GoodsView* cell);  ///< The game never calls it.
    /// Snaps the row to a whole cell.
    void handlePosition();  ///< The game never calls it.

    const std::vector<engine::RefPtr<GoodsView>>& getCells() const { return cells_; }
    /// Where a cell comes to rest.
    engine::Vec2 placeOf(const GoodsView* cell) const;

    engine::Size stripSize;

private:
    /// Answers how long the old cells need to leave.
    float dismissCells(SHOP_REFRESH_TYPE type);
    bool isNearView(const GoodsView& cell) const;

    std::vector<engine::RefPtr<GoodsView>> cells_;
};
