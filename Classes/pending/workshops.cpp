#include "Layer/workshops/CampSmithLayer.h"
#include "Layer/workshops/EnchantmentLayer.h"
#include "Layer/workshops/GoldenTouchLayer.h"
#include "Layer/common/NotAvailable.h"

GoldenTouchLayer* GoldenTouchLayer::create() { return notAvailableService<GoldenTouchLayer>(); }

EnchantmentLayer* EnchantmentLayer::create() { return notAvailableService<EnchantmentLayer>(); }

CampSmithLayer* CampSmithLayer::create(SmithType) { return notAvailableService<CampSmithLayer>(); }
