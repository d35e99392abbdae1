#pragma once

#include <functional>

#include "Layer/common/BaseLayer.h"
#include "managers/home/HomeManager.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

/// The dialog in which the player chooses how much of one goods to give: toward the unlock's delivery, or, in the
/// construction mode, the universal material as house experience, one point a unit.
class HomeDonateLayer : public BaseLayer {
public:
    static HomeDonateLayer* create(const HomeUnlockDeliverData& record, bool construction,
                                   std::function<void()> onGiven);
    bool init(const HomeUnlockDeliverData& record, bool construction, std::function<void()> onGiven);
    ~HomeDonateLayer() override;

    void refreshView();
    void updateChangeView();
    void back();

private:
    void give();

    HomeUnlockDeliverData record_;
    int goodsId_ = 0;
    bool construction_ = false;
    std::function<void()> onGiven_;
    bool given_ = false;
    int target_ = 0;  ///< the delivered count after the giving
    int most_ = 0;
    engine::Sprite* panel_ = nullptr;
    engine::Node* slider_ = nullptr;
    engine::Node* countLine_ = nullptr;
};
