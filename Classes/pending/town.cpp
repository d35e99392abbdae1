#include "Layer/common/NotAvailable.h"
#include "Layer/shell/LoadingLayer.h"
#include "Layer/town/TownsRootLayer.h"

engine::Scene* TownsRootLayer::createScene() {
    auto* town = notAvailable<TownsRootLayer>([] { LoadingLayer::start(LOADING_TYPE::LogOut); });
    town->setTag(kTag);
    return engine::Scene::with(town);
}

TownsRootLayer* TownsRootLayer::createMammoxView() { return notAvailable<TownsRootLayer>(); }
TownsRootLayer* TownsRootLayer::shareTownsRootLayer() { return nullptr; }
void TownsRootLayer::createBagMenu() {}
void TownsRootLayer::createRightTopNode() {}
void TownsRootLayer::scrollTo(TOWNS_BUILDING) {}
void TownsRootLayer::updateTime(float) {}
