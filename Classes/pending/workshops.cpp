#include "Layer/common/NotAvailable.h"
#include "Layer/workshops/CampEquipAnalyzeLayer.h"
#include "Layer/workshops/CampEquipSmeltingLayer.h"
#include "Layer/workshops/CampSmithLayer.h"
#include "Layer/workshops/EnchantmentLayer.h"
#include "Layer/workshops/GoldenTouchLayer.h"

GoldenTouchLayer* GoldenTouchLayer::create() { return notAvailableService<GoldenTouchLayer>(); }

EnchantmentLayer* EnchantmentLayer::create() { return notAvailableService<EnchantmentLayer>(); }

CampSmithLayer* CampSmithLayer::create(SmithType) { return notAvailableService<CampSmithLayer>(); }

CampEquipSmeltingLayer* CampEquipSmeltingLayer::create() { return notAvailableService<CampEquipSmeltingLayer>(); }

CampEquipAnalyzeLayer* CampEquipAnalyzeLayer::create() { return notAvailableService<CampEquipAnalyzeLayer>(); }
