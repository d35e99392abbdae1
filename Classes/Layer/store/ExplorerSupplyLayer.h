#pragma once

#include <functional>

#include "Layer/common/BaseLayer.h"
#include "engine/ui/ScrollView.h"
#include "managers/store/ExploreSupplyManager.h"

namespace engine {
class Label;
class Skeleton;
class Sprite;
}  // namespace engine
class Button;

/// The screen of the explorer supply: before the purchase its offer, price and rows; after it, a chest on each row that
/// opens once its milestone is reached.
class ExplorerSupplyLayer : public BaseLayer {
public:
    static ExplorerSupplyLayer* create(std::function<void()> onClose);
    ExplorerSupplyLayer();

    bool init();
    void onExit() override;
    void refreshView(bool animate);
    void switchBuy();
    void pay() {}  ///< The game never calls it.

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    engine::Rect panelRect() const;

    std::function<void()> closeCallback;
    bool buyEnabled = false;
    bool closeCandidate = false;
    engine::Vec2 touchStart;
    engine::Vec2 savedScrollOffset{0, 1};

    engine::Sprite* panel = nullptr;
    engine::Label* countdownLabel = nullptr;
    Button* buyMenu = nullptr;
    engine::Label* priceLabel = nullptr;
    engine::Node* listHolder = nullptr;
    engine::ScrollView* list = nullptr;
};

/// One milestone of the supply, with its reward and, once bought, its chest.
class SupplyInfoCell : public engine::Node {
public:
    static SupplyInfoCell* create(SupplyDataRef* row, engine::ScrollView* list);
    bool init(SupplyDataRef* row, engine::ScrollView* list);

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);

    const SupplyDataRef& row() const { return *supplyRow; }  ///< The game never calls it.
    engine::Skeleton* getChest() const { return chest; }

private:
    void addRewards(engine::Sprite* background, engine::ScrollView* list);
    /// The chest has opened: grants the reward and marks the row taken.
    void takeReward();

    engine::RefPtr<SupplyDataRef> supplyRow;
    engine::Skeleton* chest = nullptr;
    bool pressed = false;
    engine::Vec2 touchStart;
};
