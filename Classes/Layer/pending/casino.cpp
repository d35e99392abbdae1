/*
 * Both casino screens come from notAvailable, and dropTable has an empty body, so calling it
 * changes nothing at any time.
 */
#include "Layer/casino/OneArmBanditLayer.h"
#include "Layer/casino/SpinnerLayer.h"
#include "Layer/common/NotAvailable.h"
#include "managers/fishing/OneArmBanditManager.h"
#include "managers/fishing/SignDataManage.h"

OneArmBanditLayer* OneArmBanditLayer::create() { return notAvailable<OneArmBanditLayer>(); }
void SpinnerLayer::dropTable() {}
SpinnerLayer* SpinnerLayer::create() { return notAvailable<SpinnerLayer>(); }
