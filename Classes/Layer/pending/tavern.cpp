/*
 * The bar passes its close callback on to notAvailable, while the hero unlock screen ignores its
 * race.
 */
#include "Layer/common/NotAvailable.h"
#include "Layer/tavern/BarLayer.h"
#include "Layer/tavern/UnlockHeroesLayer.h"

BarLayer* BarLayer::create(std::function<void()> onClose) { return notAvailable<BarLayer>(std::move(onClose)); }
UnlockHeroesLayer* UnlockHeroesLayer::create(RaceData*) { return notAvailable<UnlockHeroesLayer>(); }
