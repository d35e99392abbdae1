#include "Layer/common/NotAvailable.h"
#include "Layer/tavern/UnlockHeroesLayer.h"

UnlockHeroesLayer* UnlockHeroesLayer::create(RaceData*) { return notAvailable<UnlockHeroesLayer>(); }
