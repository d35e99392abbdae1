#include "platform/PurchasePlatform.h"

#include "engine/core/Log.h"
#include "foundation/PlatformClass.h"
#include "managers/store/IapShopDataManage.h"

namespace purchases {
namespace {

constexpr PlatformClass kPlatform{kPlatformClass};

std::function<void(Outcome)>& receiver() {
    static std::function<void(Outcome)> outcomes;
    return outcomes;
}

}  // namespace

void buy(int productType) { kPlatform.call("purchase", {productType}); }

int unfinishedCount() { return kPlatform.call("unfinishedCount", {}, 0).asInt(); }

void restoreAll() { kPlatform.call("restoreUnfinished"); }

void retry(const std::string& orderId) { kPlatform.call("retryOrder", {orderId}); }

void setOutcomeReceiver(std::function<void(Outcome)> outcomes) { receiver() = std::move(outcomes); }

void purchaseDelivered(int productType, std::int64_t purchaseTime, const std::string& orderId) {
    engine::logInfo("purchase delivered: product {} order {}", productType, orderId);
    IapShopDataManage::getInstance()->playSuccess(productType, purchaseTime, orderId, [orderId](bool credited) {
        if (credited) kPlatform.call("finishOrder", {orderId});
    });
}

void purchaseOutcome(int outcome) {
    const Outcome kind = outcome == Succeeded || outcome == Cancelled ? static_cast<Outcome>(outcome) : Refused;
    if (receiver()) receiver()(kind);
}

}  // namespace purchases
