/*
 * Routes the bag screen to notAvailable() and still tells the listener when it closes.
 */
#include "Layer/bag/BagRootLayer.h"
#include "Layer/common/NotAvailable.h"

BagRootLayer* BagRootLayer::createWithListener(BagRootLayerListener* listener) {
    return notAvailable<BagRootLayer>([listener] {
        // The listener may be null. It is held as a bare pointer, so it must outlive the wait for
        // this action.
        if (listener) listener->closeBagCallback();
    });
}
