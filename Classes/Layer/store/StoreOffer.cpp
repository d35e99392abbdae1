/*
 * Asks a player short of diamonds whether to open the store, and presents it on agreement.
 */
#include "Layer/store/StoreOffer.h"

#include "Layer/common/TipsLayer.h"
#include "Layer/store/IapShopLayer.h"
#include "foundation/CommonTexts.h"
#include "widgets/Builders.h"

void offerStoreForDiamonds() {
    TipsLayer::ask(localText(kTooFewDiamondsText), [] { present(IapShopLayer::create(), zorder::kOverScreen); });
}
