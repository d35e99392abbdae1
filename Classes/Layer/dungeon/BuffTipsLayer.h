#pragma once

#include "Layer/common/BaseLayer.h"

/// Describes the buffs that the hero holds at this moment. Any touch closes it and goes on to what lies below.
class BuffTipsLayer : public BaseLayer {
public:
    static BuffTipsLayer* create();
    BuffTipsLayer();

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void initShow();
};
