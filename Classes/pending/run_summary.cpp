/*
 * Replaces the run's totals with notAvailable() and keeps the way back to town.
 */
#include "Layer/common/NotAvailable.h"
#include "Layer/summary/TotalLayer.h"
#include "managers/run/GameLogic.h"

TotalLayer* TotalLayer::create(ItemData*) {
    // The return to town hangs on this action; without it, closing the notice would leave the
    // finished run in place. The item is not read.
    return notAvailable<TotalLayer>([] { GameLogic::getInstance()->successBackToTowns(); });
}
