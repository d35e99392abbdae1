/*
 * Routes the pet screen to notAvailable() and still reports its closing.
 */
#include "Layer/common/NotAvailable.h"
#include "Layer/pets/PetRootLayer.h"

PetRootLayer* PetRootLayer::createWithListener(PetRootLayerListener* listener) {
    return notAvailable<PetRootLayer>([listener] {
        // A null listener is skipped; any other must still exist when this action runs.
        if (listener) listener->closePetRootCallback();
    });
}
