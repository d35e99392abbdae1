/*
 * Both pack tip screens come from notAvailable; their arguments are unnamed and dropped, so the
 * callbacks passed in are not called here.
 */
#include "Layer/common/NotAvailable.h"
#include "Layer/store/IapShopPacksTipsLayer.h"
#include "Layer/store/IapShopWebPacksTipsLayer.h"

IapShopPacksTipsLayer* IapShopPacksTipsLayer::create(const std::string&, std::function<void()>) {
    return notAvailable<IapShopPacksTipsLayer>();
}
IapShopWebPacksTipsLayer* IapShopWebPacksTipsLayer::create(std::shared_ptr<GiftPackageData>, std::function<void()>) {
    return notAvailable<IapShopWebPacksTipsLayer>();
}
