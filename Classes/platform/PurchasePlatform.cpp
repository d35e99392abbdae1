/*
 * Carries purchase requests to the platform class and takes its answers back. `purchaseDelivered`
 * has the shop credit a paid order and finishes it only after that credit, while `purchaseOutcome`
 * goes to the one receiver that all callers share. The two do not depend on each other: an order
 * is credited even when no receiver is set.
 */
#include "platform/PurchasePlatform.h"

#include "engine/core/Log.h"
#include "foundation/PlatformClass.h"
#include "managers/store/IapShopDataManage.h"

namespace purchases {
namespace {

constexpr PlatformClass kPlatform{kPlatformClass};

std::function<void(const PayStatusData&)>& receiver() {
    static std::function<void(const PayStatusData&)> outcomes;
    return outcomes;
}

}  // namespace

bool buy(int productType, const std::string& webUserId) {
    return kPlatform.call("purchase", {productType, webUserId}, false).asBool();
}

int unfinishedCount() { return kPlatform.call("unfinishedCount", {}, 0).asInt(); }

void restoreAll() { kPlatform.call("restoreUnfinished"); }

bool retry(const std::string& orderId, int position) {
    return kPlatform.call("retryOrder", {orderId, position}, false).asBool();
}

void setOutcomeReceiver(std::function<void(const PayStatusData&)> outcomes) { receiver() = std::move(outcomes); }

void purchaseDelivered(int productType, std::int64_t purchaseTime, const std::string& orderId) {
    engine::logInfo("purchase delivered: product {} order {}", productType, orderId);
    // The callback holds its own copy of the order id, so it does not rely on the caller's string.
    IapShopDataManage::getInstance()->playSuccess(productType, purchaseTime, orderId, [orderId](bool credited) {
        // Without a credit the order stays unfinished, and `restoreAll` or `retry` can bring it
        // again.
        if (credited) kPlatform.call("finishOrder", {orderId});
    });
}

void purchaseOutcome(int outcome, int detail, const std::string& orderId, int position) {
    if (receiver()) receiver()(PayStatusData{outcome, detail, orderId, position});
}

}  // namespace purchases
