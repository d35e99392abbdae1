#include "tests/support/driver/Setups.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include "foundation/DataController.h"
#include "managers/events/TolmEventManager.h"
#include "managers/fishing/FishManager.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/run/GameLogic.h"
#include "map/model/Direction.h"
#include "map/model/MapManager.h"
#include "map/objects/TreasureItem.h"
#include "roles/hero/Hero.h"
#include "roles/monsters/MonsterBase.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "state/WebServices.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/Steering.h"

using namespace engine;

namespace {

/// The merchant whose stall the merchant floors set up; it stands on two cells.
constexpr int kMerchant = 6001;
/// An ordinary monster of the first floors of the normal mode, made unbeatable where the floor has none of its own.
constexpr int kFoe = 1001;
constexpr int kFoeHp = 100'000'000;
constexpr int kFoeStrength = 10;
constexpr float kLongestFall = 120;
/// How long a meeting waits for the hero to be free: a floor's arrival and a screen's closing hold him a while.
constexpr float kPatienceForTheHero = 10;
/// The button of a guide step, which holds the fight until it is tapped.
constexpr char kGuideButton[] = "ui_guide_btn_iknow.png";
constexpr int kMostGuideSteps = 10;
/// How long after his fall a guide may still come.
constexpr float kGuideDelay = 2;

bool heroIsFree(Driver& driver) { return driver.until(steering::isHeroFree, kPatienceForTheHero); }

bool isFreeCell(Vec2 cell) {
    const TileData* tile = MapManager::getInstance()->getTileDataAtCoord(cell);
    return tile && tile->isFreeFloor() && tile->triggerObjectID.empty();
}

/// Where a character stands beside the hero, and the way that he steps into it.
struct Spot {
    Vec2 cell;
    Direction side = Direction::None;
};

/// A free cell beside the hero; for a character on two cells, one whose neighbour on the right is free as well, the
/// hero standing beside either of them. Failing that, the neighbour may be bare wall or rock, which becomes floor under
/// the character, as the second cell of a beaten boss's relic does.
std::optional<Spot> spotBesideHero(bool wide) {
    const MapManager& map = *MapManager::getInstance();
    const Vec2 standing = GameLogic::getInstance()->getHero()->getVec();
    const auto isFree = [standing](Vec2 cell) { return cell != standing && isFreeCell(cell); };
    const auto isBareWall = [&](Vec2 cell) {
        const TileData* tile = map.getTileDataAtCoord(cell);
        return tile && (tile->type == TileType::Wall || tile->type == TileType::Unset) &&
               tile->occupyType == OccupyType::None && tile->triggerObjectID.empty() && map.isCoordInBound(cell, 1);
    };
    for (const bool intoWalls : {false, true}) {
        if (intoWalls && !wide) break;
        for (const Direction side : kDirections) {
            const Vec2 beside = neighbourCell(standing, side);
            if (!isFree(beside)) continue;
            if (!wide) return Spot{beside, side};
            for (const auto& [cell, part] :
                 {std::pair{beside, beside + Vec2(1, 0)}, std::pair{beside - Vec2(1, 0), beside}}) {
                const Vec2 other = cell == beside ? part : cell;
                if (isFree(other) || (intoWalls && isBareWall(other))) return Spot{cell, side};
            }
        }
    }
    return std::nullopt;
}

/// A monster beside the hero, one that he fought and rose from, say.
std::optional<Spot> monsterBesideHero() {
    const Vec2 standing = GameLogic::getInstance()->getHero()->getVec();
    for (const Direction side : kDirections) {
        const Vec2 beside = neighbourCell(standing, side);
        if (GameLogic::getInstance()->getMonsterForVec(beside)) return Spot{beside, side};
    }
    return std::nullopt;
}

void makeUnbeatable(MonsterBase& foe) {
    const Hero& hero = *GameLogic::getInstance()->getHero();
    const long long blow = static_cast<long long>(kFoeStrength) * std::max(hero.getMaxHp(), 1);
    foe.maxHp = kFoeHp;
    foe.atkMin = foe.atkMax = static_cast<int>(std::min<long long>(blow, std::numeric_limits<int>::max()));
    foe.restoreFightValues();
}

/// Puts what `place` makes on a spot beside the hero, lets it show and steps into it.
setups::Failure meet(Driver& driver, bool wide, const std::function<void(Vec2)>& place) {
    if (!heroIsFree(driver)) return "no hero waits for orders in the dungeon";
    const std::optional<Spot> spot = spotBesideHero(wide);
    if (!spot) return wide ? "no two free cells beside the hero" : "no free cell beside the hero";
    place(spot->cell);
    driver.step();
    steering::step(driver, spot->side);
    return {};
}

}  // namespace

setups::Failure setups::setDiamonds(int amount) {
    if (amount < 0) return "expected a count of diamonds, 0 or more";
    // A change of its own, as the game's lone changes are: kept whole, or refused and logged.
    if (!saveCycle::keptOrLogged(
            [amount] {
                return GameController::addDiamond(amount - GameController::getDiamond(DataController::DB_NAME));
            },
            "the driver's diamonds"))
        return "the save did not keep the diamonds";
    return {};
}

setups::Failure setups::setCoupons(Driver& driver, int count) {
    if (count < 0) return "expected a count of coupons, 0 or more";
    // Each frame waits for the answers of the web services, so one frame brings the balance.
    GameController& game = *GameController::getInstance();
    game.getCoupon();
    driver.step();
    const long long change = static_cast<long long>(count) - game.couponNumber;
    if (change == 0) return {};
    if (!std::in_range<int>(change)) return "the service cannot change the coupons by so many";
    // An order of its own each time, as the service answers an order sent again as it did the first time.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string order =
        fmt::format("driver-{}", std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    std::optional<WebServices::CouponAnswer> answer;
    webServices().changeCouponsOnce(static_cast<int>(change), order,
                                    [&answer](WebServices::CouponAnswer given) { answer = given; });
    if (!driver.until([&answer] { return answer.has_value(); }, 5)) return "the coupon service did not answer";
    return *answer == WebServices::CouponAnswer::Changed ? Failure() : "the coupon service refused the change";
}

setups::Failure setups::setTownCatches(int count) {
    if (count < 0 || count > FishManager::kDailyCatches) return "expected a count of catches, 0 to the day's limit";
    if (!saveCycle::keptOrLogged([count] { return FishManager::storeCatches(count, DataController::getNetworkTime()); },
                                 "the driver's catches"))
        return "the save did not keep the count";
    return {};
}

setups::Failure setups::meetEvent(Driver& driver, int eventId) {
    if (heroIsFree(driver) && !TolmEventManager::getInstance()->eventTable[eventId])
        return "no floor event has that ID";
    return meet(driver, false, [eventId](Vec2 cell) {
        MapManager::getInstance()->makeEventMonsterTransmitEventObject(cell, eventId);
    });
}

setups::Failure setups::meetRelic(Driver& driver) {
    const GameController& game = *GameController::getInstance();
    if (heroIsFree(driver) && game.getChooseTolmMode() != TOLM_MODE_NORMAL)
        return "relics stand only in the normal mode";
    // As a beaten boss leaves it: the difficulty and the floor choose the offer, and the boss is named last.
    const MapConfig config = MapManager::getInstance()->getMapConfig();
    const int boss = config.bossElements.empty() ? 0 : config.bossElements.back().id;
    const std::string key = fmt::format("{};{};{}", static_cast<int>(game.getChooseDifficulty(TOLM_MODE_NORMAL)),
                                        game.getCurrentFloor(), boss);
    return meet(driver, true, [&key](Vec2 cell) { MapManager::getInstance()->makeRelicTreasureObject(cell, key); });
}

setups::Failure setups::meetPaidChest(Driver& driver) {
    return meet(driver, false, [](Vec2 cell) {
        MapManager& map = *MapManager::getInstance();
        TileData* tile = map.getTileDataAtCoord(cell);
        tile->objectID = TreasureItem::kPaidChestId;
        tile->isTriggered = false;
        map.updateTile(cell, OccupyType::Chest, true);
    });
}

setups::Failure setups::meetWingsBox(Driver& driver) {
    return meet(driver, false, [](Vec2 cell) {
        MapManager& map = *MapManager::getInstance();
        TileData* tile = map.getTileDataAtCoord(cell);
        tile->objectID = TreasureItemManager::kWingsBoxId;
        tile->isTriggered = false;
        map.updateTile(cell, OccupyType::Chest, true);
    });
}

setups::Failure setups::meetMerchant(Driver& driver) {
    return meet(driver, true, [](Vec2 cell) {
        MapManager& map = *MapManager::getInstance();
        TileData* stall = map.getTileDataAtCoord(cell);
        stall->isTriggered = false;
        stall->occupy(OccupyType::Npc, kMerchant);
        stall->extendOnto(*map.getTileDataAtCoord(cell + Vec2(1, 0)), OccupyType::NpcPart);
        map.updateTile(cell + Vec2(1, 0), OccupyType::NpcPart, true);
        map.updateTile(cell, OccupyType::Npc, true);
    });
}

setups::Failure setups::meetExplorer(Driver& driver) {
    return meet(driver, false, [](Vec2 cell) {
        MapManager::getInstance()->makeEventMonsterTransmitNPCObject(cell, NpcId::kExplorer);
    });
}

setups::Failure setups::meetGoldenToucher(Driver& driver) {
    return meet(driver, false, [](Vec2 cell) {
        MapManager& map = *MapManager::getInstance();
        TileData* tile = map.getTileDataAtCoord(cell);
        tile->isTriggered = false;
        tile->occupy(OccupyType::Npc, NpcId::kGoldenTouch);
        map.updateTile(cell, OccupyType::Npc, true);
    });
}

setups::Failure setups::meetEnchanter(Driver& driver) {
    return meet(driver, false, [](Vec2 cell) {
        MapManager::getInstance()->makeEventMonsterTransmitNPCObject(cell, NpcId::kEnchantment);
    });
}

MonsterBase* setups::putUnbeatableFoe(Vec2 cell) {
    MapManager& map = *MapManager::getInstance();
    GameLogic& run = *GameLogic::getInstance();
    TileData* tile = map.getTileDataAtCoord(cell);
    if (!tile || !run.getHero()) return nullptr;
    // One of the floor's own kinds, as each mode's tables know other monsters, and not every monster on a floor can
    // stand on a cell of its own.
    std::vector<int> kinds;
    for (const auto& monster : run.getMonsters())
        if (!monster->isBoss && std::ranges::find(kinds, monster->monsterId) == kinds.end())
            kinds.push_back(monster->monsterId);
    kinds.push_back(kFoe);
    for (const int kind : kinds) {
        tile->objectID = kind;
        tile->isTriggered = false;
        map.updateTile(cell, OccupyType::Monster, true);
        if (MonsterBase* foe = run.getMonsterForVec(cell)) {
            makeUnbeatable(*foe);
            return foe;
        }
        map.updateTile(cell, OccupyType::None, true);
    }
    return nullptr;
}

setups::Failure setups::fall(Driver& driver) {
    if (!heroIsFree(driver)) return "no hero waits for orders in the dungeon";
    std::optional<Spot> spot = monsterBesideHero();
    if (spot) {
        makeUnbeatable(*GameLogic::getInstance()->getMonsterForVec(spot->cell));
    } else {
        spot = spotBesideHero(false);
        if (!spot) return "no free cell or monster beside the hero";
        if (!putUnbeatableFoe(spot->cell)) return "no monster can stand beside the hero";
    }
    driver.step();
    steering::step(driver, spot->side);
    const auto fallen = [] {
        const Hero* hero = GameLogic::getInstance()->getHero();
        return !hero || hero->getHeroStatus() == HERO_STATUS::Dead;
    };
    // A new player's first fight waits for him to read how fights go, and a guide that comes as he falls holds his
    // death until it is read.
    const auto readGuide = [&driver] {
        std::ignore = driver.tap(kGuideButton);
        driver.wait(0.5f);
    };
    for (int guide = 0; guide <= kMostGuideSteps; ++guide) {
        if (!driver.until([&] { return fallen() || driver.sees(kGuideButton); }, kLongestFall)) break;
        if (!fallen()) {
            readGuide();
            continue;
        }
        if (driver.until([&driver] { return driver.sees(kGuideButton); }, kGuideDelay)) readGuide();
        return {};
    }
    if (fallen()) return {};
    const Hero& hero = *GameLogic::getInstance()->getHero();
    return fmt::format("the hero did not fall: his status is {}, his health {}", static_cast<int>(hero.getHeroStatus()),
                       hero.getHp());
}
