#pragma once

#include "engine/core/Table.h"
#include "engine/scene/Node.h"

namespace engine {
class Skeleton;
}

/// The ring of seven sign-in lamps on the daily wheel: one lights with every spin, and when all are lit a tap on the
/// reward at the end of the ring collects it and puts the lamps out.
class LampLayer : public engine::Node {
public:
    static LampLayer* create();
    bool init();

    bool onTouchBegan(const engine::Touch& touch);

    /// Told shortly after a spin begins, to show the lamp that it lit.
    void spinnerEveryTurn();
    /// Told when the player has put a spin's result away.
    void spinnerDrawResultLater();

    void signSpine(bool keepLight);
    void signCreateRewardGoods();
    /// The lamp rewards that can be drawn.
    static engine::Table getAllEntityFromPlist();
    void signCreateDrawSprite();
    void drawGoodsLogic();
    void schedul(float dt);

    bool canCollect() const { return _canCollect; }

private:
    engine::Skeleton* _lightSkeleton = nullptr;
    engine::Skeleton* _itemSkeleton = nullptr;
    engine::Node* _rewardSlotNode = nullptr;
    bool _canCollect = false;
    bool _redrawPending = false;
    bool _firstShow = true;
    bool _collectOnShow = true;
    bool _fullAfterSpin = false;
    /// The lamps lit when the ring was last drawn.
    int _shownLamps = 0;
};
