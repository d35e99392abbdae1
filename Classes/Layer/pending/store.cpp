#include "Layer/common/NotAvailable.h"
#include "Layer/store/IapShopLayer.h"
#include "managers/store/IapShopDataManage.h"
#include "state/GameController.h"

IapShopLayer* IapShopLayer::create(int) {
    auto* store = engine::make<IapShopLayer>();
    showNotAvailable(store, [store] {
        if (store->closeCallback) store->closeCallback();
    });
    return store;
}
