/*
 * Ends a guide step the moment it is shown: create() stores the close action and show() runs it.
 */
#include "Layer/guide/NoviceGuideLayer.h"

NoviceGuideLayer* NoviceGuideLayer::create(int, engine::Vec2, std::function<void()> onClose, bool) {
    auto* guide = engine::make<NoviceGuideLayer>();
    guide->onClose_ = std::move(onClose);
    return guide;
}

void NoviceGuideLayer::show() {
    // Runs inside show(), before it returns, and again on a second show(), as the action is not
    // cleared.
    if (onClose_) onClose_();
}
