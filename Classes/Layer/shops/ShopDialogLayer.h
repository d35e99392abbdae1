#pragma once

#include "Layer/common/BaseLayer.h"

namespace engine {
class Label;
}
class GoodsData;
class GoodsView;

enum class SHOP_DIALOG_TYPE { Quantity = 0, Junk = 1 };

/// Told once the dialog has left the scene.
class ShopDialogListener {
public:
    virtual void clickSellAllEquipment() = 0;
    virtual void clickNumCancel() = 0;
    virtual void clickNumOk(int count, bool buying) = 0;

protected:
    ~ShopDialogListener() = default;
};

/// Asks how many of a stack to trade, or whether to sell all junk. The trade itself is the listener's business.
class ShopDialogLayer : public BaseLayer {
public:
    /// The junk sale needs no cell. The listener may be null.
    static ShopDialogLayer* create(GoodsView* cell, bool buying, SHOP_DIALOG_TYPE type, ShopDialogListener* listener);
    bool init(GoodsView* cell, bool buying, SHOP_DIALOG_TYPE type, ShopDialogListener* listener);

    int calculationTotalPrice() const;
    bool judegeWasDiamond() const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override { onTouchMoved(touch); }
    void onTouchCancelled(const engine::Touch& touch) override;
    void onKeyReleased(engine::Key key) override;

private:
    static constexpr int kMinimum = 1;

    void showNumDialog(GoodsView* cell);
    void showJuckDialog();
    void buildPanel(void (ShopDialogLayer::*onOk)());
    void showTotal(int amount);

    void handleSlider(const engine::Touch& touch, bool began);
    void refreshSlider();
    float stepWidth() const;

    void clickNumOk();
    void clickNumCancel();
    void clickSellAllEquipment();

    engine::RefPtr<GoodsData> goods_;
    bool buying_ = false;
    ShopDialogListener* listener_ = nullptr;

    int maximum_ = kMinimum;
    int quantity_ = kMinimum;
    float sliderValue_ = kMinimum;
    bool dragging_ = false;

    engine::Node* panel_ = nullptr;
    engine::Node* line_ = nullptr;
    engine::Node* block_ = nullptr;
    engine::Node* bubble_ = nullptr;
    engine::Label* quantityLabel_ = nullptr;
    engine::Node* currencyIcon_ = nullptr;
    engine::Label* totalLabel_ = nullptr;
};
