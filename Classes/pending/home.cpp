#include "Layer/common/NotAvailable.h"
#include "Layer/home/HeroHomeLayer.h"
#include "Layer/home/HeroHomeOutSideRoomRootLayer.h"

HeroHomeLayer* HeroHomeLayer::create(std::function<void()> onLeave) {
    return notAvailable<HeroHomeLayer>(std::move(onLeave));
}

HeroHomeOutSideRoomRootLayer* HeroHomeOutSideRoomRootLayer::create(HOUSE_OUT_SIDE_TYPE, ROMM_FURNITURE_TYPE) {
    return notAvailable<HeroHomeOutSideRoomRootLayer>();
}
