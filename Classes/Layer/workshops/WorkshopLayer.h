#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "Layer/common/SlideInUILayer.h"
#include "Layer/common/WealthStatusBar.h"
#include "Layer/goods/BagBox.h"
#include "Layer/goods/GoodsDetailBox.h"
#include "data/GoodsData.h"

/// The base of the screens that work on goods: a workbench at the top, the bag below and the detail box on the right.
class WorkshopLayer : public SlideInUILayer, public BagBoxListener, public GoodsDetailBoxListener {
public:
    ~WorkshopLayer() override;

    bool init();
    void hide() override;

    /// Shows the bag without what lies on the workbench.
    virtual void updateBag();
    void switchPageCallback() override;
    void detailBoxCallback(GoodsData* goods) override;

    // Every touch stops here, but only one that comes down while the screen is shown is followed.
    bool onTouchBegan(const engine::Touch& touch) final;
    void onTouchMoved(const engine::Touch& touch) final;
    void onTouchEnded(const engine::Touch& touch) final;
    void onTouchCancelled(const engine::Touch& touch) final;

protected:
    /// How the bag and the detail box are set up.
    struct Furnishing {
        GOODS_TYPE goods = GOODS_TYPE::ServiceBag;
        int firstPage = kWornPage;
        GoodsDetailBox_Type detailBox = GoodsDetailBox_Type::Workshop;
        std::optional<WealthStatusBar::Type> purse = {};
    };

    static constexpr engine::Color kBenchInk{189, 172, 142};
    static constexpr float kLift = 15;
    static constexpr int kLiftedZ = 999;
    static constexpr const char* kLongPress = "LongPressSchedule";

    /// The screen's own sheets are unloaded with it.
    explicit WorkshopLayer(std::initializer_list<const char*> ownSheets);

    /// Whose currencies are used: in town always those of the normal mode, whichever gate was chosen last.
    static TOLM_MODE payingMode();

    virtual Furnishing furnishing() const = 0;
    virtual engine::Node* createWorkbench() = 0;
    /// Goods that this workshop has no use for are disabled in the bag.
    virtual bool canWorkOn(const GoodsData& goods) const = 0;
    virtual GoodsList goodsOnWorkbench() const = 0;

    virtual void fingerDown(const engine::Touch& touch) = 0;
    virtual void fingerMoved(const engine::Touch& touch) = 0;
    virtual void fingerUp(const engine::Touch& touch) = 0;
    virtual void fingerLost(const engine::Touch& touch) = 0;
    /// Puts back the cell that is being dragged, if any.
    virtual void cancelDragging() = 0;

    engine::Node* createNodeAtDirection(UIDirection direction) override;
    engine::Vec2 restShift(UIDirection direction) const override;
    engine::Rect panelRect(UIDirection direction) const;
    bool isOutsidePanels(const engine::Touch& touch) const;

    void updateBagItemsStatus();
    /// Among the cells of the shown page.
    GoodsView* getTouchedGoodsItem(engine::Vec2 point) const;

    static bool isMaterial(const GoodsData* goods);

    static void rememberPlace(GoodsView& cell);
    static void restorePlace(GoodsView& cell);
    static void moveToFinger(GoodsView& cell, engine::Vec2 point);
    /// The NPC beckons for goods that leave the bag, and the hero for those that leave the workbench.
    void setOwnerBeckoning(bool beckoning);
    void setVisitorBeckoning(bool beckoning);

    BagBox* bagBox_ = nullptr;
    GoodsDetailBox* detailBox_ = nullptr;

private:
    engine::Node* createBagPanel();
    engine::Node* createDetailPanel();

    std::vector<const char*> ownSheets_;
    bool followsTouch_ = false;
};
