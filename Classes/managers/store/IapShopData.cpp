/*
 * Answers the store's questions from two tables loaded in the constructor and from the drawn pack
 * list, which the save keeps as ids with their counts at the same places. Counting a purchase
 * rewrites the whole count list, which later lookups and the free pack check read again. For the
 * daily pay gift, setPlayTime records a purchase time, IsCanDraw compares it with the time last
 * drawn for, and setDrawTime makes the two equal.
 */
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

#include "foundation/DataController.h"
#include "foundation/PriceTiers.h"
#include "foundation/SoleInstance.h"
#include "managers/store/GiftPackageManager.h"
#include "managers/store/IapShopDataManage.h"
#include "managers/store/StoreLists.h"
#include "state/GameController.h"

using namespace engine;

namespace {

constexpr int kRefillThresholdLevel = 3;
constexpr int kChineseLanguage = 1;
constexpr int kAdvertPrice = 3, kFreePrice = 4;

}  // namespace

IapShopDataManage* IapShopDataManage::getInstance() {
    // The lambda stands inside this member so that it can reach the private constructor.
    return soleInstance<IapShopDataManage>([](void* at) { new (at) IapShopDataManage; });
}

IapShopDataManage::IapShopDataManage() : tierAmounts(priceTiers::kAmounts.begin(), priceTiers::kAmounts.end()) {
    giftPackTable = Table::load("giftPackList.plist");
    priceLevelTable = Table::load("priceLevel.plist");
}

// Defined here because the header only declares DrawnPacks, and destroying drawnLastRead_ needs
// the complete type.
IapShopDataManage::~IapShopDataManage() { resultCallback = nullptr; }

Value IapShopDataManage::getPayDataByType(IapShopType kind) const {
    for (const Table row : giftPackTable) {
        if (row["pack_type"].intOr(0) != kind || !row.value()) continue;
        Value found = *row.value();
        // The id is the row's key in the table, not one of its fields, so it is added for the
        // caller.
        found.set("id", row.key());
        return found;
    }
    return Value::map();
}

Value IapShopDataManage::getPackageConfByID(const std::string& id) const {
    const Table row = giftPackTable.has(id) ? giftPackTable[id] : Table();
    return row.value() ? *row.value() : Value::map();
}

namespace {

/// The count at the last place of the pack in the list; 0 when it is not in it.
int purchasesIn(const store::DrawnPacks& drawn, const std::string& id) {
    int count = 0;
    for (std::size_t i = 0; i < drawn.ids.size(); ++i) {
        if (drawn.ids[i] == id) count = drawn.count(i);
    }
    return count;
}

}  // namespace

int IapShopDataManage::getPackagePurchasedNumberById(const std::string& id) const {
    return purchasesIn(store::DrawnPacks::stored(), id);
}

std::optional<int> IapShopDataManage::shownPackagePurchasedNumberById(const std::string& id) const {
    const store::DrawnPacks* drawn = shownDrawnPacks();
    if (!drawn) return std::nullopt;
    return purchasesIn(*drawn, id);
}

const store::DrawnPacks* IapShopDataManage::shownDrawnPacks() const {
    // A failed read leaves the earlier list in place; the result is null only if no read has
    // succeeded yet. The member owns the list and the next successful read replaces it, so the
    // pointer must not be kept.
    if (std::optional<store::DrawnPacks> told = store::DrawnPacks::known())
        drawnLastRead_ = std::make_unique<store::DrawnPacks>(std::move(*told));
    return drawnLastRead_.get();
}

bool IapShopDataManage::updatePackagePurchasedNumberById(const std::string& id) const {
    store::DrawnPacks drawn = store::DrawnPacks::stored();
    // Stops at the shorter list, since the counts may be fewer than the ids. With ids a, b, a and
    // counts 0, 2, 1, buying a gives 1, 2, 2.
    for (std::size_t i = 0; i < drawn.ids.size() && i < drawn.counts.size(); ++i) {
        if (drawn.ids[i] == id) drawn.counts[i] = std::to_string(drawn.count(i) + 1);
    }
    const std::string counts = store::joined(drawn.counts);
    // With no counts there is nothing to write, and that is answered as success.
    return counts.empty() || DataController::setPurchasedNumber(counts);
}

bool IapShopDataManage::isFreePacks() const {
    const store::DrawnPacks drawn = store::DrawnPacks::stored();
    for (std::size_t i = 0; i < drawn.ids.size(); ++i) {
        if (!giftPackTable.has(drawn.ids[i])) continue;
        const Table row = giftPackTable[drawn.ids[i]];
        const int price = row["price_type"].intOr(0);
        // A row without "limit_num" has limit 0, so even a count of 0 fails 0 < 0 and the pack is
        // not offered as free.
        if (drawn.count(i) < row["limit_num"].intOr(0) && (price == kAdvertPrice || price == kFreePrice)) return true;
    }
    const GiftPackageManager* server = GiftPackageManager::getInstance();
    for (const std::shared_ptr<GiftPackageData>& pack : server->packages) {
        if ((pack->soldtype == "free" || pack->soldtype == "advert") &&
            server->getPackagePurchasedNumberById(pack->id) < pack->limitnum)
            return true;
    }
    return false;
}

Table IapShopDataManage::getPriceLevel() const { return priceLevelTable; }

float IapShopDataManage::priceOfLevel(int level) const {
    const char* currency = GameController::getCurrentLanguage() == kChineseLanguage ? "CNY" : "USD";
    return priceLevelTable[currency][level].floatOr(0);
}

int IapShopDataManage::getReceiveAmount() const {
    // Adding 0.5 before the cast rounds to the nearest whole amount: 4.99 becomes 5.49 and then 5,
    // where the cast alone would give 4.
    return static_cast<int>(static_cast<double>(priceOfLevel(kRefillThresholdLevel)) + 0.5);
}

bool IapShopDataManage::canReceiveRefillGiftPack() const {
    return GameController::getRechargeCumulativeAmount() >= getReceiveAmount() &&
           !GameController::getIsRefillGiftPack();
}

void IapShopDataManage::setIapNum(int index, const std::string& amount) {
    if (index < 0 || index >= static_cast<int>(tierAmounts.size())) return;
    std::string_view digits = amount;
    // from_chars accepts a minus sign but no plus, so "+12" would otherwise be read as 0.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    // The result is not checked: text without leading digits or a number too large for int leaves
    // 0, and "12x" gives 12.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    tierAmounts[static_cast<std::size_t>(index)] = value;
}

std::vector<iapEntity*> IapShopDataManage::returnReviveVector() const {
    std::vector<iapEntity*> entities;
    // The pointers are borrowed; reviveEntities keeps ownership.
    for (const auto& entity : reviveEntities) entities.push_back(entity.get());
    return entities;
}

void IapShopDataManage::setPlaySuccessCallBackLampIcon(std::function<void(bool)> onPurchase) {
    lampIconCallback = std::move(onPurchase);
}

void IapShopDataManage::playSuccessCallBack(std::function<void()> onCredited) {
    successCallback = std::move(onCredited);
}

bool IapShopDataManage::setDrawTime() {
    return GameController::setPrevPayGiftTime(GameController::getCurrentPayGiftTime());
}

bool IapShopDataManage::IsCanDraw() const {
    return DataController::isAfterOneDayCross12PM(GameController::getPrevPayGiftTime(),
                                                  GameController::getCurrentPayGiftTime());
}

bool IapShopDataManage::setPlayTime(std::int64_t purchaseTime) {
    // A purchase that does not pass the day check against the last draw writes nothing and still
    // answers true; false means only that the write was refused.
    return !DataController::isAfterOneDayCross12PM(GameController::getPrevPayGiftTime(), purchaseTime) ||
           GameController::setCurrentPayGiftTime(purchaseTime);
}
