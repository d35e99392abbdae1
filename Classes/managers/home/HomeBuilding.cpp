/*
 * Takes goods or currency from the player in exchange for progress on the home, and lists what the
 * home asks for. Payments run through spendAndStore, which puts the price and the home's row into
 * one transaction and lets the caller pass in the change to make. Progress is kept as record text
 * in unlockRate and buildTask, which is parsed, altered and written back whole, while the wanted
 * goods and amounts come from donateMap. refreshBuildTask draws the tasks that getBuildHomeDatas
 * lists and deliverHomeBuild marks as done.
 */
#include <algorithm>

#include "foundation/DataController.h"
#include "foundation/RecordText.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "foundation/Weights.h"
#include "foundation/WholeRange.h"
#include "managers/home/HomeManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "state/RewardCurrencies.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

/// The group of "donateGroup.plist" that lists what the unlock needs.
constexpr const char* kUnlockGroup = "1";
/// What the server time reads before any answer came.
constexpr long long kNoServerTime = 1400000000;

// Looks in the bag of the normal mode whatever mode is being played; null must be expected, and
// both number checks below test for it.
ItemData* stackOf(int goodsId) { return EquipmentManager::getInstance()->getItem(TOLM_MODE_NORMAL, goodsId, false); }

// Keeps the order of the text, "3,5,2" giving 3, 5, 2, since ids and their weights are matched by
// position.
std::vector<int> numbersOf(const std::string& text) {
    std::vector<int> numbers;
    for (const std::string& piece : records::readList(text, ',')) numbers.push_back(toInt(piece));
    return numbers;
}

}  // namespace

// Currencies are tried first because they are not held as stacks in the bag. Goods without a stack
// count as 0.
int HomeManager::getItemOrCurrencyNumberByGoodsId(int goodsId) const {
    if (const RewardCurrency* currency = findRewardCurrency(goodsId)) return currency->held();
    const ItemData* stack = stackOf(goodsId);
    return stack ? stack->have_num : 0;
}

bool HomeManager::canDeliver(int goodsId, int count) const {
    if (const RewardCurrency* currency = findRewardCurrency(goodsId)) return currency->held() >= count;
    const ItemData* stack = stackOf(goodsId);
    return stack && stack->have_num >= count;
}

// A currency is spent by granting a negative amount. The check comes first so that a short balance
// is left alone, and so that the stack looked up below is known to exist.
bool HomeManager::useDeliverGoods(int goodsId, int count) {
    if (!canDeliver(goodsId, count)) return false;
    if (const RewardCurrency* currency = findRewardCurrency(goodsId)) return currency->grant(-count);
    return EquipmentManager::getInstance()->useItem(stackOf(goodsId), count);
}

HomeManager::Delivery HomeManager::spendAndStore(int goodsId, int count, const std::function<void()>& change) {
    // A negative count would turn the payment round: with -5, the held amount passes the check and
    // the currency is granted 5.
    if (count <= 0) return Delivery::NotPaid;
    // What is held to give is the save's own, not a fallback's. The goods leave the bag in the commit that stores what
    // they were given for. What `change` changed in memory is read back from the save when the commit was refused.
    sql::Transaction goodsForHouse;
    if (!saveCycle::openedOrTold(goodsForHouse)) return Delivery::Unreadable;
    // The amount is checked again within the open transaction, before anything is changed, so this
    // way out has no memory to restore.
    if (!canDeliver(goodsId, count)) {
        goodsForHouse.abandon();
        return Delivery::NotPaid;
    }
    // A failed payment does not return here. It abandons the transaction and goes on, so that the
    // refusal comes out at the one commit below along with the other failures.
    if (!useDeliverGoods(goodsId, count)) goodsForHouse.abandon();
    change();
    if (!commitDataToDB()) goodsForHouse.abandon();
    const sql::Commit kept = saveCycle::committed(goodsForHouse);
    return kept ? Delivery::Delivered : sql::refusedAs<Delivery>(kept);
}

// An id missing from the table gives goods 0, amount 0 and type 1. The delivered count,
// experience, finished flag and donate id are left for the callers to fill in.
HomeUnlockDeliverData HomeManager::deliveryOf(const std::string& donateId) const {
    const Table entry = donateMap[donateId];
    HomeUnlockDeliverData delivery;
    delivery.goodsId = entry["item"].intOr(0);
    delivery.needNum = entry["value"].intOr(0);
    delivery.describe = entry["describe"].stringOr("");
    delivery.type = entry["type"].intOr(1);
    return delivery;
}

// Joins the unlock group's wishes with the delivered amounts. The match is by goods id, not donate
// id, and a wish without a record keeps its initial delivered count.
std::vector<HomeUnlockDeliverData> HomeManager::getHomeUnlockDatas() const {
    const std::vector<records::Fields> delivered = records::read(unlockRate);
    std::vector<HomeUnlockDeliverData> deliveries;
    for (const std::string& donateId : records::readList(donateGroupMap[kUnlockGroup]["donateId"].stringOr(""), ',')) {
        HomeUnlockDeliverData delivery = deliveryOf(donateId);
        for (const records::Fields& record : delivered) {
            if (record.size() >= 2 && toInt(record[0]) == delivery.goodsId) delivery.haveDeliverNum = toInt(record[1]);
        }
        deliveries.push_back(std::move(delivery));
    }
    return deliveries;
}

// Builds the whole list at each call and gives the first match, or nothing when the unlock does
// not ask for these goods.
std::optional<HomeUnlockDeliverData> HomeManager::getHomeUnlockDataByGoodsId(int goodsId) const {
    for (HomeUnlockDeliverData& delivery : getHomeUnlockDatas()) {
        if (delivery.goodsId == goodsId) return std::move(delivery);
    }
    return std::nullopt;
}

// Adds to the record of the goods, or appends one at the first delivery: with 3 delivered before,
// 2 more make it 5.
HomeManager::Delivery HomeManager::deliverHomeMaterial(int goodsId, int count) {
    return spendAndStore(goodsId, count, [this, goodsId, count] {
        std::vector<records::Fields> delivered = records::read(unlockRate);
        bool found = false;
        for (records::Fields& record : delivered) {
            // Passing over records with fewer than two fields keeps the access to the amount below
            // within bounds.
            if (record.size() < 2 || toInt(record[0]) != goodsId) continue;
            record[1] = std::to_string(toInt(record[1]) + count);
            found = true;
        }
        if (!found) delivered.push_back({std::to_string(goodsId), std::to_string(count)});
        unlockRate = records::write(delivered);
    });
}

// True also means that no new draw was due; false means that the new draw could not be stored.
bool HomeManager::refreshBuildTask() {
    const long long now = DataController::getNetworkTime();
    // The day's tasks are drawn, and written, once a day; the rest of the time nothing changes.
    if (now <= kNoServerTime || !DataController::isAfterOneDayCross12PM(toLong(buildTime), now)) return true;
    // The time is set and the old tasks are cleared before the group is looked up, so a house
    // level without a group ends the day's draw with no tasks.
    buildTime = std::to_string(now);
    buildTask.clear();
    if (const Table group = donateGroupMap[std::to_string(levelEntry(level)["donateGroupID"].intOr(0))]) {
        // The group's fixed tasks come first and the weighted draws are added to them: two fixed
        // ids and a donateNum of 3 give at most five tasks.
        std::vector<std::string> drawn = records::readList(group["donateId"].stringOr(""), ',');
        const Table draw = group["donateParameter"];
        const std::vector<int> candidates = numbersOf(draw["donateIdRate"].stringOr(""));
        const std::vector<int> weights = numbersOf(draw["donateRate"].stringOr(""));
        // Candidates are not removed once drawn, so an id can come up more than once. A draw that
        // yields nothing simply adds no task.
        for (int count = draw["donateNum"].intOr(0); count > 0; --count) {
            if (const auto pick = drawByWeight(candidates, weights)) drawn.push_back(std::to_string(*pick));
        }
        std::vector<records::Fields> tasks;
        // The second field is the finished flag, "0" until deliverHomeBuild writes "1".
        for (std::string& id : drawn) tasks.push_back({std::move(id), "0"});
        buildTask = records::write(tasks);
    }
    return saveCycle::keptOrTold([this] { return commitDataToDB(); });
}

std::vector<HomeUnlockDeliverData> HomeManager::getBuildHomeDatas() const {
    std::vector<HomeUnlockDeliverData> tasks;
    for (const records::Fields& entry : records::read(buildTask)) {
        HomeUnlockDeliverData task = deliveryOf(entry[0]);
        task.exp = donateMap[entry[0]]["completion"].intOr(0);
        // A record without its second field counts as unfinished.
        task.isFinish = entry.size() > 1 && toInt(entry[1]) != 0;
        task.donateId = entry[0];
        tasks.push_back(std::move(task));
    }
    return tasks;
}

// Capturing `done` by reference is sound because the change runs before spendAndStore returns. The
// finished flag is not tested here, so the caller has to pass an open task.
HomeManager::Delivery HomeManager::deliverHomeBuild(const HomeUnlockDeliverData& done) {
    return spendAndStore(done.goodsId, done.needNum, [this, &done] {
        std::vector<records::Fields> tasks = records::read(buildTask);
        for (records::Fields& entry : tasks) {
            if (entry[0] == done.donateId) entry = {entry[0], "1"};
        }
        // An empty result is not taken over, so the stored tasks stay rather than being wiped.
        if (std::string rebuilt = records::write(tasks); !rebuilt.empty()) buildTask = std::move(rebuilt);
        whole::add(exp, done.exp);
    });
}

// Each piece given is worth one point of experience, so 5 pieces add 5; no task is marked.
HomeManager::Delivery HomeManager::universalHomeBuild(int goodsId, int count) {
    return spendAndStore(goodsId, count, [this, count] { whole::add(exp, count); });
}
