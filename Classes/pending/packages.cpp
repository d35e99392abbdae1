/*
 * Routes the package screen to notAvailable(); the item and the count callback are not used.
 */
#include "Layer/bag/ToolPackageLayer.h"
#include "Layer/common/NotAvailable.h"

ToolPackageLayer* ToolPackageLayer::create(GoodsData*, std::function<void(int)>) {
    return notAvailable<ToolPackageLayer>();
}
