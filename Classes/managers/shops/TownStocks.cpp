/*
 * Makes the stocks of the camp shop and the two point shops out of plist tables, chosen by the
 * highest difficulty unlocked and the best floor reached in the normal mode. The camp gets a
 * random draw from each zone, the point shops get all usable entries of the open stages. A refresh
 * hands its new list to a `ShopStock`, which is built at each call around the manager's own list.
 * Discounts work on the saved camp stock, which is read, repriced, saved and then sorted.
 */
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/WholeRange.h"
#include "foundation/XqUtils.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/shops/TolmShopManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

constexpr int kFloorsPerBracket = 10;
constexpr int kFloorsPerStage = 20;

struct Zone {
    int number;
    size_t draws;
    const char* name;
};
// Seven goods in all when no zone falls short. The numbers match the entries' `zone`; the names
// serve the log alone.
constexpr Zone kCampZones[] = {{1, 3, "one"}, {2, 2, "two"}, {3, 2, "three"}};

int highestDifficulty() { return GameController::getInstance()->getUnlockDifficulty(TOLM_MODE_NORMAL); }

int bestFloor() { return GameController::getInstance()->getMaxFloor(TOLM_MODE_NORMAL, highestDifficulty()); }

/// One piece of the goods that an entry is keyed by.
GoodsData* createOffer(const Table& entry) {
    GoodsData* goods = EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, entry.intKey());
    if (goods) goods->setHaveNum(1);
    return goods;
}

bool hasGoldPrice(const GoodsData* goods) { return goods->price > 0; }

// `false` sorts before `true`, so goods without a gold price come first, and ids decide within
// each group.
bool campOrder(const GoodsData* a, const GoodsData* b) {
    return std::pair(hasGoldPrice(a), a->goods_id) < std::pair(hasGoldPrice(b), b->goods_id);
}

bool pointOrder(const GoodsData* a, const GoodsData* b) {
    return a->shopStage != b->shopStage ? a->shopStage < b->shopStage : campOrder(a, b);
}

GoodsList drawCampGoods(const Table& bracket) {
    if (bracket.empty()) return {};
    std::map<int, GoodsList> pools;
    for (const Table entry : bracket) {
        GoodsData* goods = createOffer(entry);
        if (!goods || !entry.isMap()) continue;
        goods->price = entry["coins"].asInt();
        goods->diamondPrice = entry["gems"].asInt();
        pools[entry["zone"].asInt()].push_back(goods);
    }

    GoodsList drawn;
    for (const Zone& zone : kCampZones) {
        GoodsList& pool = pools[zone.number];
        // A zone short of goods is left out whole rather than drawn in part, while the others
        // still draw. A zone without entries ends here too, since the lookup above makes it an
        // empty pool.
        if (pool.size() < zone.draws) {
            logInfo("-----   camp shop config is err  for {}", zone.name);
            continue;
        }
        for (size_t draw = 0; draw < zone.draws; ++draw) {
            // The pool starts with at least `draws` goods and loses one a turn, so its size is
            // never zero here.
            const auto picked = pool.begin() + random::next() % pool.size();
            drawn.push_back(*picked);
            // Taken out so that no entry is drawn twice, and only after the copy above, as erasing
            // invalidates the iterator.
            pool.erase(picked);
        }
    }
    return drawn;
}

// The first discount keeps the current price in `fullPrice`, and later ones start from that: 200
// at 5 tenths becomes 100, and 8 tenths afterwards make it 160, not 80. Where a discounted row has
// no full price kept (0), the current price stands in for it.
int discounted(int& fullPrice, int currentPrice, bool discountedBefore, int tenths) {
    if (!discountedBefore) fullPrice = currentPrice;
    const float share = static_cast<float>(tenths) / GoodsData::kFullPrice;
    return whole::of(share * static_cast<float>(fullPrice != 0 ? fullPrice : currentPrice));
}

// A difficulty opens with the stages in its table entry, and every 20 floors add one: difficulty 3
// at floor 45 has 6 + 45 / 20 = 8. Difficulties 0 and 1 have none before floor 20, and one outside
// the table starts with 1.
int openStages(int difficulty, int floor) {
    constexpr int kOpenAtStart[] = {0, 0, 1, 6, 11};
    const bool known = difficulty >= 0 && difficulty < std::ssize(kOpenAtStart);
    return (known ? kOpenAtStart[difficulty] : 1) + floor / kFloorsPerStage;
}

// Its prices are written with every row, so the defaults only fill the columns of an older save: the full price for
// the discount, as a row without it reads.
constexpr ShopStock::Column kCampPrices[] = {{"diamond", &GoodsData::diamondPrice},
                                             {"coin", &GoodsData::price},
                                             {"discount", &GoodsData::discount, "10"},
                                             {"perDPrice", &GoodsData::perDPrice, "0"},
                                             {"perDShopGems", &GoodsData::perDShopGems, "0"}};
constexpr ShopStock::Column kPointPrices[] = {{"point", &GoodsData::pointPrice}, {"stage", &GoodsData::shopStage}};
const sql::Table kCampWares{"camp_shop", ShopStock::tableColumns(kCampPrices)};
const sql::Table kDreamWares{"dl_shop", ShopStock::tableColumns(kPointPrices)};
const sql::Table kEndlessWares{"el_shop", ShopStock::tableColumns(kPointPrices)};

/// Loading the inventory brings back only some of a point shop's records, so the others are made anew.
ShopStock pointStock(GoodsList& goods, const sql::Table& table, SAVE_TYPE place) {
    return {goods,
            {.table = &table,
             .place = place,
             .priceColumns = kPointPrices,
             .comesBefore = pointOrder,
             .remakeMode = TOLM_MODE_NORMAL}};
}

}  // namespace

// The camp shop

ShopStock TolmShopManager::camp() {
    return {campShopGoods,
            {.table = &kCampWares,
             .place = SAVE_TYPE::CampShop,
             .priceColumns = kCampPrices,
             .comesBefore = campOrder,
             .remakeMode = std::nullopt}};
}

Table TolmShopManager::getCampShopDict() {
    const int difficulty = highestDifficulty();
    // The empty table makes the refresh store an empty stock.
    if (difficulty < TOLM_DIFFICULTY_NORMAL || difficulty > TOLM_DIFFICULTY_PURGATORY) return {};
    return Table::load(fmt::format("secretshop_{}.plist", difficulty));
}

bool TolmShopManager::refreshCampShop() {
    const Table brackets = getCampShopDict();
    // Floors 1 to 10 share bracket 0, and floor 11 starts bracket 1. A bracket without entries
    // gives an empty stock as well.
    return camp().replaceWith(brackets ? drawCampGoods(brackets[(bestFloor() - 1) / kFloorsPerBracket]) : GoodsList{});
}

bool TolmShopManager::discountCampData(int tenths) {
    if (!camp().isSaved()) return true;
    readCampSaveData();
    for (GoodsData* goods : campShopGoods) {
        // The old discount tells whether the full prices are already kept, so it is taken out as
        // the new one goes in, before either price changes.
        const bool again = std::exchange(goods->discount, tenths) != GoodsData::kFullPrice;
        goods->diamondPrice = discounted(goods->perDShopGems, goods->diamondPrice, again, tenths);
        goods->price = discounted(goods->perDPrice, goods->price, again, tenths);
    }
    // Prices that the save did not keep are not shown.
    if (!saveAllCampData()) {
        readCampSaveData();
        return false;
    }
    // The order looks at the gold price, which the loop has just changed.
    sortCamp();
    return true;
}

bool TolmShopManager::discountCampByVideo() {
    // A video watched is never lost: a stock that the save does not hold yet, as one that the shop could not draw
    // while the save could not be read, is drawn first, as the shop's opening would, and given the discount.
    if (!camp().isSaved() && !refreshCampShop()) return false;
    return discountCampData(XqUtils::getRandomInt(kVideoDiscounts.first, kVideoDiscounts.second));
}

// The point shops

ShopStock TolmShopManager::dream() { return pointStock(dlPointShopGoods, kDreamWares, SAVE_TYPE::DreamShop); }

ShopStock TolmShopManager::endless() { return pointStock(elPointShopGoods, kEndlessWares, SAVE_TYPE::EndlessShop); }

Table TolmShopManager::getDlPointShopDict() { return Table::load("pointShop_dl.plist"); }

Table TolmShopManager::getElPointShopDict() { return Table::load("pointShop_el.plist"); }

// Stages add up: those from 1 to the last open one are all offered, and nothing is random.
GoodsList TolmShopManager::openStagesOf(const Table& stages) {
    GoodsList offered;
    const int lastStage = openStages(highestDifficulty(), bestFloor());
    for (int stage = 1; stage <= lastStage; ++stage) {
        for (const Table entry : stages[stage]) {
            GoodsData* goods = createOffer(entry);
            if (!goods || !entry.isMap()) continue;
            // `pointOrder` sorts by the stage first, and the `stage` column saves it with the
            // goods.
            goods->shopStage = stage;
            goods->pointPrice = entry["point"].asInt();
            offered.push_back(goods);
        }
    }
    return offered;
}
