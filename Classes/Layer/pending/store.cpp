#include "Layer/common/NotAvailable.h"
#include "Layer/store/BillhintLayer.h"
#include "Layer/store/ExplorerSupplyLayer.h"
#include "Layer/store/IapShopLayer.h"
#include "Layer/store/NewFirstPayLayer.h"
#include "Layer/store/PayStatusLayer.h"
#include "Layer/store/RefillGiftPackLayer.h"
#include "managers/store/ExploreSupplyManager.h"
#include "managers/store/IapShopDataManage.h"
#include "state/GameController.h"

IapShopLayer* IapShopLayer::create(int) {
    auto* store = engine::make<IapShopLayer>();
    showNotAvailable(store, [store] {
        if (store->closeCallback) store->closeCallback();
    });
    return store;
}
ExplorerSupplyLayer* ExplorerSupplyLayer::create(std::function<void()> onClose) {
    return notAvailable<ExplorerSupplyLayer>(std::move(onClose));
}
NewFirstPayLayer* NewFirstPayLayer::create() { return notAvailable<NewFirstPayLayer>(); }
RefillGiftPackLayer* RefillGiftPackLayer::create() { return notAvailable<RefillGiftPackLayer>(); }
BillhintLayer* BillhintLayer::create(std::function<void()>) { return engine::make<BillhintLayer>(); }
PayStatusLayer* PayStatusLayer::createRestore() { return notAvailable<PayStatusLayer>(); }
PayStatusLayer* PayStatusLayer::createPay(int) { return notAvailable<PayStatusLayer>(); }
