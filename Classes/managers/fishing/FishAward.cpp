/*
 * Turns a caught fish into its award and hands that over. On victory,
 * `updateFishTypeAndChangeView` clears the kept fish and has `createAwardData` roll gold or goods
 * into the manager's members, or turn a dungeon pond into a floor event. `landCatch` then packs
 * those members through `catchBundle` and gives them out in one commit, which in town includes the
 * day's count. The award must be rolled before it is landed, and a refused landing does not roll
 * it again.
 */
#include <algorithm>

#include "data/GoodsData.h"
#include "data/HeroData.h"
#include "data/Struct_OrvaneReward.h"
#include "engine/input/Events.h"
#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Sql.h"
#include "foundation/WholeRange.h"
#include "foundation/XqUtils.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/events/TolmEventManager.h"
#include "managers/fishing/FishManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/owed/OwedGoods.h"
#include "managers/run/CurrentHero.h"
#include "managers/tasks/NewTaskManager.h"
#include "map/model/MapManager.h"
#include "net/web/ActivityManager.h"
#include "roles/FloorView.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "state/CurrentGame.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

/// Event monsters, which the hero walks into once the pond has become one.
constexpr int kFirstEventMonster = 2000000, kLastEventMonster = 2999999;
constexpr float kWalkInDelay = 0.7f;
constexpr int kPercent = 100;

void turnPondIntoEvent(Vec2 pond) {
    TolmEventManager* events = TolmEventManager::getInstance();
    const int object = events->createTolmEventObjectIDOfFishPond();
    events->showCommonCoverLoopOne(pond);
    events->removeNPC(pond);
    MapManager::getInstance()->makeEventMonsterTransmitNPCObject(pond, object);
    // Both bounds count as event monsters. For these the hero sets off towards the pond after the
    // delay, and the fishing view is closed through a different event than for other objects.
    if (object >= kFirstEventMonster && object <= kLastEventMonster) {
        events::post(kFishCloseWithoutHandlerEvent);
        floorView().walkTo(pond, kWalkInDelay);
    } else {
        events::post(kFishCloseEvent);
    }
    if (Hero* hero = currentHero()) hero->runIdle();
}

}  // namespace

int awardMultiplier(int duplicateSign, const ActivityData* event) {
    if (!event || event->duplicateSign.empty()) return 1;
    const auto found = event->duplicateSign.find(duplicateSign);
    // The activity lists percentages, and the whole division drops the rest: 250 gives 2, 199
    // gives 1. Values under 100 are raised to 100, so an award is never multiplied by 0.
    return found == event->duplicateSign.end() ? 1 : std::max(kPercent, found->second) / kPercent;
}

void FishManager::updateFishTypeAndChangeView(FishType type) {
    fishType = type;
    if (type != FISH_VICTORY) {
        // The lookup gives null for a state without an event of its own, and then nothing is
        // posted.
        if (const char* event = fishStateEvent(type)) events::post(event);
        return;
    }
    if (inDungeon()) {
        // Id 0 with the cleared flag makes the next `createFishData` draw a new fish. The town
        // branch below does the same for its own pair of settings.
        setKeptFish(true, 0, true);
        AchievementManager::getInstance()->doAchieveTolmFishing();
    } else {
        // The catch is counted as its award is handed over (`landCatch`), in the same commit.
        setKeptFish(false, 0, true);
    }
    createAwardData();
    notActedOn(NewTaskManager::getInstance()->updateTaskDegreeOfCompletion(
                   NewTaskManager::NewTaskDegreeOfCompletionType::CatchFish),
               "told");
}

void FishManager::createAwardData() {
    awardGold = 0;
    awardGoods.clear();
    awardGoodsNum = 1;
    const int times = awardMultiplier(duplicateSign, fishingActivity());
    const bool dungeon = inDungeon();

    if (awardType == kAwardFloorEvent) {
        // The victory is announced before the pond changes, because `turnPondIntoEvent` posts the
        // event that closes the view.
        events::post(kFishVictoryEvent);
        if (dungeon) turnPondIntoEvent(pondCoord);
        return;
    }
    if (awardType == kAwardGoods) {
        // The multiplier means separate rolls, so a doubled catch can bring two different goods. A
        // roll without a positive id adds nothing.
        for (int roll = 0; roll < times; ++roll) {
            const int goodsId = TreasureItemManager::getInstance()->createEquipItemID(TOLM_MODE_NORMAL, awardId, true);
            if (goodsId > 0) awardGoods.push_back(goodsId);
        }
    } else {
        const HeroData* hero = HeroManager::getInstance()->getAttrData();
        // The hero's extra coins join the base before it is multiplied: 20 extra and a draw of
        // 100, doubled, give 240. Without a prize row the extra coins are all there is.
        int base = hero ? hero->coin_extra : 0;
        if (const Table prize = goldPrizeTable[awardId])
            whole::add(base, XqUtils::getRandomInt(prize["coin_main"].asInt(), prize["coin_max"].asInt()));
        awardGold = whole::product(times, base);
    }
    events::post(kFishVictoryEvent);
    if (Hero* hero = currentHero(); hero && dungeon) hero->tolmHeroFishIdle();
}

Struct_OrvaneReward* FishManager::catchBundle() const {
    // Null tells `landCatch` that there is nothing to hand over for a floor event.
    if (awardType == kAwardFloorEvent) return nullptr;
    Struct_OrvaneReward* bundle = Struct_OrvaneReward::create();
    if (awardType != kAwardGoods) {
        bundle->_goldNum = awardGold;
        return bundle;
    }
    for (const int goodsId : awardGoods) {
        GoodsData* goods = EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId, true);
        // Goods that could not be created are left out, and the rest of the bundle is still given.
        if (!goods) continue;
        goods->setHaveNum(awardGoodsNum);
        if (!inDungeon()) goods->gild();
        bundle->goods.emplace_back(goods);
    }
    return bundle;
}

bool FishManager::landCatch() {
    const bool town = !inDungeon();
    // The day's casts and the room for the catch are the save's own in town: while another program holds it none is
    // landed. The catch is counted with the goods that it brings, in one commit.
    sql::Transaction landing;
    if (town && !saveCycle::openedOrTold(landing)) return false;
    Struct_OrvaneReward* bundle = catchBundle();
    bool landed = true;
    if (!bundle) {
        // A catch without a bundle still uses up one of the town day's catches, and a count that
        // cannot be written gives up the landing.
        if (town && !chargingFishing()) landing.abandon();
    } else {
        // The callback writes the town's count as part of handing over the goods, so that neither
        // is kept without the other. In a dungeon it has nothing to count and simply agrees.
        landed = OwedGoods::getInstance()->addOrvaneRewards(bundle, owed::Source::Bundle,
                                                            [this, town] { return !town || chargingFishing(); });
        if (!landed) landing.abandon();
    }
    const sql::Commit kept = saveCycle::committed(landing);
    if (kept) return landed;
    tellRefused(kept);
    return false;
}
