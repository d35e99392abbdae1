/*
 * Opens a two-button box whose confirmation leads to the store's default tab; cancelling just
 * closes it.
 */
#include "Layer/common/StoreOffer.h"

#include "Layer/common/TipsLayer.h"
#include "foundation/CommonTexts.h"
#include "foundation/Screens.h"
#include "widgets/Builders.h"

void offerStoreForDiamonds() {
    TipsLayer::ask(localText(kTooFewDiamondsText), [] { screens().openStore(kStoreDefaultTab, zorder::kOverScreen); });
}
