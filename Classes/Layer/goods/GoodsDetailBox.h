#pragma once

#include <string>
#include <vector>

#include "Layer/common/ScrollHints.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Sprite;
}
class Button;
class GoodsData;

/// The layout; only a shop's has a price row.
enum class GoodsDetailBox_Type { Bag = 0, Workshop = 1, Shop = 2 };

/// Which price the price row shows.
enum class GoodsDetailBox_ShowType { None = 0, Sell = 1, Buy = 2, Diamond = 3, Point = 4 };

class GoodsDetailBoxListener {
public:
    virtual ~GoodsDetailBoxListener() = default;
    /// The goods are about to be shown, or their lock was toggled.
    virtual void detailBoxCallback(GoodsData* goods) = 0;
};

/// The panel beside the bag grid that describes the chosen goods, centred on its origin.
class GoodsDetailBox : public engine::Node, public engine::ScrollViewDelegate {
public:
    using Goods = std::vector<engine::RefPtr<GoodsData>>;

    static GoodsDetailBox* createWithListener(GoodsDetailBoxListener* listener, GoodsDetailBox_Type type);
    bool myInit(GoodsDetailBoxListener* goodsListener, GoodsDetailBox_Type type);

    /// Marks the goods as seen; null empties the panel. Suits are counted among what the hero and the goblin wear.
    void showGoodsBox(GoodsData* goods, GoodsDetailBox_ShowType price = GoodsDetailBox_ShowType::None);
    void showGoodsBox(GoodsData* goods, const Goods& worn, GoodsDetailBox_ShowType price);

    void setCanUseLock(bool usable);
    void setLockIsVisble(bool visible);
    engine::Size getContentSize() const override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    static std::string getAttackSpeed(float speed);

    engine::Sprite* bgSprite = nullptr;

private:
    void createView();
    void createLock(GoodsData* goods);
    struct Heading {
        engine::Rect frame;  ///< the rarity frame
        float qualityLeft;   ///< the left edge of the quality mark
    };
    Heading buildHeading(GoodsData* goods);
    void buildLines(GoodsData* goods, const Goods& worn, float top);
    /// Answers the top of the price banner.
    float buildPrice(GoodsData* goods, GoodsDetailBox_ShowType kind);

    GoodsDetailBox_Type boxType = GoodsDetailBox_Type::Bag;
    GoodsDetailBoxListener* listener = nullptr;
    bool canUseLock = true;
    engine::Node* lockMenu = nullptr;  ///< holds the lock button
    Button* lockItem = nullptr;
    ScrollHints hints_;
};
