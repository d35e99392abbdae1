/*
 * Chooses which packs are on sale and keeps that choice in the save. A refresh reads the stored
 * list and hands it to drawPackages, which builds a NewList of ids and counts, either drawn anew
 * or carried over. Each id added there is also filed under its tag in tagPackageLists, so those
 * lists must be cleared before a build starts. If the save refuses the result, the tag lists are
 * built again from the stored list, so that the screens and the save agree.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "foundation/DataController.h"
#include "foundation/Weights.h"
#include "managers/store/IapShopDataManage.h"
#include "managers/store/StoreLists.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

constexpr int kDailyPicks = 4;
// A network time up to and including this value counts as no server time, and now() falls back to
// the local one.
constexpr std::int64_t kNoServerTime = 1400000000;
constexpr int kLifelongHours = 24;
/// Where each tag's list lies among the five.
constexpr std::array<int, 6> kTagSlot = {-1, 1, 2, 4, 0, 3};

std::string idOf(const Value& candidate) {
    const Value* id = candidate.find("id");
    return id ? id->asString() : std::string();
}

int weightOf(const Value& candidate) {
    // A candidate without a weight counts as weight 0.
    const Value* weight = candidate.find("weight");
    return weight ? weight->asInt() : 0;
}

/// One candidate of the pool, each as likely as its weight.
std::optional<std::size_t> drawOne(const std::vector<Value>& pool) {
    std::vector<int> weights;
    for (const Value& candidate : pool) weights.push_back(weightOf(candidate));
    return drawByWeight(weights);
}

std::int64_t now() {
    const std::int64_t server = DataController::getNetworkTime();
    return server > kNoServerTime ? server : DataController::getNetworkLocalTime();
}

bool sameRow(const Value& a, const Value& b) {
    // Equal key lists guarantee that both finds below succeed, so x and y can be used without a
    // null check.
    if (a.keys() != b.keys()) return false;
    for (const std::string& key : a.keys()) {
        const Value* x = a.find(key);
        const Value* y = b.find(key);
        if (x->asString() != y->asString() || x->asDouble() != y->asDouble()) return false;
    }
    return true;
}

/// The new drawn list as it is built: ids with fresh or carried counts.
struct NewList {
    std::vector<std::string> ids;
    std::vector<std::string> counts;

    void add(IapShopDataManage& store, const std::string& draw) {
        // A draw is one string of ids joined by "_": "7_9" adds 7 and 9, each with count "0".
        for (const std::string& id : GameController::split(draw, "_")) carry(store, id, "0");
    }
    void carry(IapShopDataManage& store, const std::string& id, const std::string& count) {
        ids.push_back(id);
        counts.push_back(count);
        store.addTagPackageVector(id);
    }
    /// Whether the list is the one that the save holds already, which needs no write.
    bool sameAs(const store::DrawnPacks& stored) const { return ids == stored.ids && counts == stored.counts; }
    [[nodiscard]] bool save() const {
        // The counts belong to the ids by position, so both strings have to be written; if the ids
        // are refused, the counts are not tried.
        return DataController::setAllPackagesId(store::joined(ids)) &&
               DataController::setPurchasedNumber(store::joined(counts));
    }
};

}  // namespace

int IapShopDataManage::referenceFloor() {
    const GameController& game = *GameController::getInstance();
    const int difficulty = game.getUnlockDifficulty(TOLM_MODE_NORMAL);
    // Difficulties 2 to 4 add 100 floors for each one before them: floor 40 at difficulty 3 gives
    // 2 * 100 + 40 = 240. Other difficulties add nothing.
    const int base = difficulty >= 2 && difficulty <= 4 ? (difficulty - 1) * 100 : 0;
    const int floor = game.getMaxFloor(TOLM_MODE_NORMAL, difficulty) + base;
    // A player with no floor yet counts as being on floor 1, so packs whose range starts at 1 can
    // be drawn.
    return floor == 0 ? 1 : floor;
}

std::vector<Value> IapShopDataManage::candidates(IapShopType kind, bool anyFloor) const {
    const int floor = anyFloor ? 0 : referenceFloor();
    std::vector<Value> found;
    for (const Table row : giftPackTable) {
        if (!row.value() || row["pack_type"].intOr(0) != kind || row["hide"].intOr(0) != 0) continue;
        // Both ends of the range are included. A missing "max" reads as 0, which floor 1 already
        // exceeds, so such a row comes up only when anyFloor is set.
        if (!anyFloor && (floor < row["min"].intOr(0) || floor > row["max"].intOr(0))) continue;
        Value candidate = *row.value();
        candidate.set("id", row.key());
        found.push_back(std::move(candidate));
    }
    return found;
}

std::string IapShopDataManage::createDailyGiftPacks() const {
    const std::vector<Value> all = candidates(Daily, false);
    std::vector<Value> pool = all;
    std::vector<std::string> picked;
    while (static_cast<int>(picked.size()) < kDailyPicks) {
        // The pool is refilled only once used up, so a pack repeats only when there are too few:
        // with three candidates the first three picks differ and the fourth repeats one of them.
        if (pool.empty()) pool = all;
        const std::optional<std::size_t> drawn = drawOne(pool);
        // If nothing can be drawn, the picks made so far are dropped too, and the caller gets an
        // empty string.
        if (!drawn) return {};
        // Copied, because the erase below moves the elements of the pool.
        const Value chosen = pool[*drawn];
        if (idOf(chosen).empty()) {
            pool.clear();
            continue;
        }
        if (pool.size() > 1) {
            // The chosen row is itself in the pool, so the search finds a match. Rows carry their
            // id, which keeps packs with otherwise equal fields apart.
            pool.erase(std::find_if(pool.begin(), pool.end(), [&](const Value& c) { return sameRow(c, chosen); }));
        } else {
            pool.clear();
        }
        picked.push_back(idOf(chosen));
    }
    return store::joined(picked);
}

std::string IapShopDataManage::createAdvertisingGiftPacks() const {
    std::vector<std::string> ids;
    for (const Value& candidate : candidates(Advertising, false)) ids.push_back(idOf(candidate));
    return store::joined(ids);
}

std::string IapShopDataManage::createWeeklyPackage() const {
    const std::vector<Value> pool = candidates(Weekly, false);
    const std::optional<std::size_t> drawn = drawOne(pool);
    return drawn ? idOf(pool[*drawn]) : std::string();
}

std::string IapShopDataManage::createTimeLimitedGiftPacks() const {
    const std::vector<Value> pool = candidates(TimeLimited, false);
    const std::optional<std::size_t> drawn = drawOne(pool);
    return drawn ? idOf(pool[*drawn]) : std::string();
}

std::vector<std::string> IapShopDataManage::createPreferentialGiftPacks() const {
    std::vector<std::string> ids;
    // Takes the packs of every floor, without weights or a draw.
    for (const Value& candidate : candidates(Preferential, true)) ids.push_back(idOf(candidate));
    return ids;
}

void IapShopDataManage::addTagPackageVector(const std::string& id) {
    if (!giftPackTable.has(id)) return;
    const int tag = giftPackTable[id]["tag_type"].intOr(0);
    // Appends without looking for duplicates, so an id drawn twice is listed twice. An id with no
    // row or with a tag outside 1 to 5 is shown under no tag, though it stays in the saved list.
    if (tag >= 1 && tag <= 5) tagPackageLists[kTagSlot[static_cast<std::size_t>(tag)]].push_back(id);
}

const std::vector<std::string>& IapShopDataManage::tagPackages(int tag) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<std::string> none;
    return tag >= 1 && tag <= 5 ? tagPackageLists[kTagSlot[static_cast<std::size_t>(tag)]] : none;
}

long long IapShopDataManage::limitedSaleSecondsLeft(long long now) {
    // For a list drawn at 1000, at time 70000 there are 1000 + 75600 - 70000 = 6600 seconds left.
    return DataController::getLimitedTime() + kLimitedSaleSeconds - now;
}

int IapShopDataManage::weekSecondsLeft(long long now) {
    const long long since = now - DataController::getRefreshEveryWeekTime();
    // 700000 seconds after the draw, 95200 of the second week have passed and 509600 are left. On
    // an exact week boundary the full 604800 is returned. If now lies before the draw, the wait is
    // added: 100 seconds early gives 604900.
    return static_cast<int>(since >= 0 ? kWeekSeconds - since % kWeekSeconds : kWeekSeconds - since);
}

bool IapShopDataManage::refreshOrCreateIapPackage(bool force) {
    // A list that the save could not tell is not taken for none drawn yet, which would draw all of it anew.
    const std::optional<store::DrawnPacks> stored = store::DrawnPacks::known();
    if (!stored) return false;
    // The drawn list, its counts and the times of its draws are kept together, or the list stays as it was drawn.
    if (saveCycle::keptOrTold([this, force, &stored] { return drawPackages(*stored, force); })) {
        // The cards show their counts as the save tells them as the list is drawn, should it be locked before them.
        shownDrawnPacks();
        return true;
    }
    // The refused draw has already replaced the tag lists, so they are filled again from the list
    // read at the start. The answer is still true, since the save could be read.
    for (auto& list : tagPackageLists) list.clear();
    for (const std::string& id : stored->ids) addTagPackageVector(id);
    drawnLastRead_ = std::make_unique<store::DrawnPacks>(*stored);
    return true;
}

bool IapShopDataManage::drawPackages(const store::DrawnPacks& stored, bool force) {
    for (auto& list : tagPackageLists) list.clear();
    const std::int64_t time = now();
    NewList fresh;

    if (stored.ids.empty() || force) {
        fresh.add(*this, createOneTimeGiftPacks());
        fresh.add(*this, createDailyGiftPacks());
        fresh.add(*this, createAdvertisingGiftPacks());
        const std::string lifelong = createLifelongTimeLimitedGiftPacks();
        fresh.add(*this, lifelong);
        // Each write runs only if the one before it was kept. This branch alone restarts the
        // weekly and time-limited clocks; carrying the list on leaves them running.
        return (lifelong.empty() || DataController::setLifelongLimitedTime(time)) && fresh.save() &&
               DataController::setRefreshCrossDaysTime(time) && DataController::setRefreshEveryWeekTime(time) &&
               DataController::setLimitedTime(time);
    }

    const std::int64_t crossDays = DataController::getRefreshCrossDaysTime();
    bool redrawn = false;
    bool kept = true;
    fresh.add(*this, createOneTimeGiftPacks());
    for (std::size_t i = 0; i < stored.ids.size(); ++i) {
        const Table row = giftPackTable.has(stored.ids[i]) ? giftPackTable[stored.ids[i]] : Table();
        const int kind = row ? row["pack_type"].intOr(0) : 0;
        // Packs of other kinds, and ids no longer in the table, drop out of the new list here.
        // Once redrawn, the remaining daily and advertising entries are skipped, because the
        // redraw has replaced both kinds together.
        if ((kind != Daily && kind != Advertising) || redrawn) continue;
        if (!DataController::isAfterOneDayCross12PM(crossDays, time)) {
            // The purchase count goes along with the id, so reopening the store on the same day
            // does not renew a pack's limit.
            fresh.carry(*this, stored.ids[i], i < stored.counts.size() ? stored.counts[i] : "0");
            continue;
        }
        const std::string daily = createDailyGiftPacks();
        const std::string advertising = createAdvertisingGiftPacks();
        // Without daily packs the separator is left out, so the joined text does not begin with
        // "_".
        fresh.add(*this, daily.empty() ? advertising : daily + "_" + advertising);
        // The setter stands before && kept so that it runs whatever kept holds.
        kept = DataController::setRefreshCrossDaysTime(time) && kept;
        redrawn = true;
    }
    if (DataController::isAfterXHour(DataController::getLifelongLimitedTime(), time, kLifelongHours)) {
        const std::string lifelong = createLifelongTimeLimitedGiftPacks();
        fresh.add(*this, lifelong);
        // The time moves on only when something was drawn; an empty draw leaves it as it was, so
        // the next refresh tries again.
        if (!lifelong.empty()) kept = DataController::setLifelongLimitedTime(time) && kept;
    }
    // A list carried on as it was costs the save nothing, so that opening the store on a full disk refuses nothing.
    return (fresh.sameAs(stored) || fresh.save()) && kept;
}
