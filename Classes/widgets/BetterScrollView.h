#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/ScrollView.h"

/// The minimap panel's scroll view. The panel stops its run-on after a swipe (`stopScrolling`) as it zooms out, so
/// that the overview stands still at its corner.
class BetterScrollView : public engine::ScrollView {
public:
    using ScrollView::ScrollView;

    static BetterScrollView* create(engine::Size viewSize, engine::Node* container = nullptr) {
        return engine::make<BetterScrollView>(viewSize, container);
    }
};
