#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "managers/inventory/StoragePages.h"

namespace engine {
class Skeleton;
class Sprite;
}  // namespace engine
class Button;
class GoodsData;
class GoodsView;

/// The frame of the bag screen, or that of the service screens, which adds a tab for the worn equipment.
enum class BagBox_Type { Bag = 0, Service = 1 };

/// Bag pages count from 1.
enum PAGE_NUM : int { kWornPage = -1, kFirstPage = 1 };

class BagBoxListener {
public:
    virtual ~BagBoxListener() = default;
    /// The player has chosen another page.
    virtual void switchPageCallback() = 0;
};

/// The paged grid of the bag's goods, centred on its origin. Touches on the cells are the owning screen's business.
class BagBox : public engine::Node {
public:
    using Goods = std::vector<engine::RefPtr<GoodsData>>;

    static constexpr int rowNum = 3;
    static constexpr int colNum = 7;

    static BagBox* createWithListener(BagBoxListener* listener, BagBox_Type type, int page = kFirstPage);
    bool myInit(BagBoxListener* pageListener, BagBox_Type type, int page);

    /// Owners call this after every change of the bag.
    void updateBag(const Goods& goods);
    /// Marks the page's tab; `updateBagPage` draws its cells.
    void switchToBagPage(int page);
    void updateBagPage(int page);
    /// The cell of the shown page under a point of the window, if any.
    GoodsView* cellAt(engine::Vec2 world) const;
    engine::Size getContentSize() const override;

    void setHighLightBg(bool shown);
    /// The effect that runs while the player picks goods to destroy.
    void showMultipleChoiceLayer();
    void dismissMultipleChoiceLayer();
    /// Points the novice at the first locked page.
    void trigerGuide();

    void clickBagEquipPage();
    void clickBagPage(int page);
    void clickBuyBagPage();

    std::vector<engine::RefPtr<GoodsView>> pageGoodsViews;
    Goods bagGoods;
    Goods wearGoods;
    int currentPage = kFirstPage;
    engine::Sprite* bgSprite = nullptr;

private:
    void createBag();
    void createBagPage();
    engine::Vec2 cellCentre(int index) const;
    void buyPage(const PageOffer& offer);

    BagBox_Type boxType = BagBox_Type::Bag;
    BagBoxListener* listener = nullptr;
    engine::Size cellSize_;
    /// The pages owned that the tabs show; nothing while the save had not told them.
    std::optional<int> tabsDrawnFor_;
    std::vector<Button*> pageMenus;
    Button* equipPageItem = nullptr;
    engine::Sprite* highLightSprite = nullptr;
    engine::Skeleton* multipleChoiceSkeleton = nullptr;
};
