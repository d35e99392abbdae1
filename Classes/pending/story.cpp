#include "Layer/story/BlackTextLayer.h"

BlackTextLayer* BlackTextLayer::create(std::function<void(bool)> callback, const std::string&, const std::string&, bool,
                                       bool, float) {
    auto* layer = engine::make<BlackTextLayer>();
    layer->scheduleOnce(0, [layer, callback] {
        layer->removeFromParent();
        if (callback) callback(true);
    });
    return layer;
}
