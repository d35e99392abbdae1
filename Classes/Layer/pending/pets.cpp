/*
 * Creating the pet exploration screen returns what notAvailable gives for it.
 */
#include "Layer/common/NotAvailable.h"
#include "Layer/pets/PetExploreLayer.h"
#include "managers/pets/PetExploreManager.h"

PetExploreLayer* PetExploreLayer::create() { return notAvailable<PetExploreLayer>(); }
