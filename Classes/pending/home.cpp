/*
 * Routes the hero's home to notAvailable(), handing over the caller's leave action with it.
 */
#include "Layer/common/NotAvailable.h"
#include "Layer/home/HeroHomeLayer.h"

HeroHomeLayer* HeroHomeLayer::create(std::function<void()> onLeave) {
    return notAvailable<HeroHomeLayer>(std::move(onLeave));
}
