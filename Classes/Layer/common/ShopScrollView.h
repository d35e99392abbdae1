#pragma once

#include "engine/ui/ScrollView.h"

/// A scroll view in which a drag that the system cancels ends as if the finger had been lifted.
class ShopScrollView : public engine::ScrollView {
public:
    using ScrollView::ScrollView;

    static ShopScrollView* create(engine::Size viewSize, engine::Node* row) {
        return engine::make<ShopScrollView>(viewSize, row);
    }

    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }
};
