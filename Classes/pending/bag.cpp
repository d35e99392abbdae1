/*
 * Routes the unknown-item panel to notAvailable() and ignores touch set-up.
 */
#include "Layer/bag/UnknownItemPanelLayer.h"
#include "Layer/common/NotAvailable.h"

// Neither the item nor the flag is read, so a null item makes no difference.
UnknownItemPanelLayer* UnknownItemPanelLayer::create(GoodsData*, bool) { return notAvailable<UnknownItemPanelLayer>(); }
void UnknownItemPanelLayer::addViewTouchListener() {}
