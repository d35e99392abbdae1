/*
 * Creating the paid face change or the fashion screen returns what notAvailable gives for that
 * type.
 */
#include "Layer/common/NotAvailable.h"
#include "Layer/looks/FashionLayer.h"
#include "Layer/looks/PayFaceChange.h"
#include "managers/looks/FashionManager.h"

PayFaceChange* PayFaceChange::create() { return notAvailable<PayFaceChange>(); }
FashionLayer* FashionLayer::create() { return notAvailable<FashionLayer>(); }
