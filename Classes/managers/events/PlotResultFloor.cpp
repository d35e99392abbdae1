/*
 * Carries out the plot results that alter the event's cell, the floor around it or the hero. Table
 * values first go through small choice functions, which turn them into chest and NPC ids and
 * answer an unknown number with an empty optional. Placing anything gives the cell a new record,
 * so flags and counters meant for it are set after the placing. The cover effect marks a changed
 * cell, and on the wider floor it plays only where something was really placed.
 */
#include <algorithm>

#include "foundation/CommonSounds.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "foundation/Weights.h"
#include "foundation/XqUtils.h"
#include "managers/events/EventRules.h"
#include "managers/events/PlotResult.h"
#include "managers/events/TolmEventManager.h"
#include "managers/run/CurrentHero.h"
#include "map/model/MapManager.h"
#include "roles/FloorView.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"

using namespace engine;

namespace {

constexpr int kChest = 2003;
constexpr int kGoldenChest = 2004;
constexpr int kEveryChest = 999;
// Stands in for an NPC id, so that stairs go through the same placing calls as the NPCs.
constexpr int kStairs = -1;
constexpr int kRestoreSound = 110;
constexpr float kAttackDelay = 0.2f;

// These numbers are matched against a result's value: the NPC choices count from 1, so 3 is a
// fresh pond, while the reveal choices count from 0.
enum NpcChoice { kGoldenTouch = 1, kEnchantment, kFreshPond, kSamePond, kStairsDown };
enum RevealChoice { kWholeFloor, kTheStairs, kOneChest, kAllChests, kOneGoldenChest };

// How a monster takes the event's place. Kind 18 has the index 18 - 16 = 2: it is covered and sets
// `needBack`, but does not send the hero to the cell.
struct MonsterKind {
    bool covered;
    bool heroStaysBack;
    bool heroAttacks;
};

/// From `ResultKind::FirstBecomeMonster` on.
constexpr MonsterKind kMonsterKinds[] = {
    {true, false, false}, {false, false, false}, {true, true, false}, {false, true, false},
    {true, false, true},  {false, false, true},  {true, false, true}, {false, true, true},
};

MapManager& map() { return *MapManager::getInstance(); }

// 0 gives 2003 and 1 gives 2004; with any other choice the callers place no chest.
std::optional<int> chestOf(int choice) {
    if (choice != 0 && choice != 1) return std::nullopt;
    return choice == 0 ? kChest : kGoldenChest;
}

std::optional<int> npcOf(int choice) {
    switch (choice) {
        case kGoldenTouch: return NpcId::kGoldenTouch;
        case kEnchantment: return NpcId::kEnchantment;
        case kFreshPond:
        case kSamePond: return NpcId::kFishPond;
        case kStairsDown: return kStairs;
        default: return std::nullopt;
    }
}

// Both pond choices place the same NPC, and only choice 3 clears the counters, so callers can pass
// choices that are no pond.
void restockPond(Vec2 cell, int choice) {
    if (TileData* pond = map().getTileDataAtCoord(cell); pond && choice == kFreshPond)
        pond->fishingNumber = pond->fishPondRefreshNumber = 0;
}

void reveal(int choice) {
    switch (choice) {
        case kWholeFloor: return map().ISeeDeadPeople();
        case kTheStairs: return map().openEntranceShadow();
        case kOneChest: return map().openAnyOneTreasure(1, kChest);
        case kAllChests: return map().openAnyOneTreasure(kEveryChest, kChest);
        case kOneGoldenChest: return map().openAnyOneTreasure(1, kGoldenChest);
    }
}

void lookAt(Hero& hero, int objectId) {
    const TileData* target = map().findTileDataByObjectID(objectId);
    // Checked before the hero is made to wait, so a missing object or camera leaves the hero
    // undisturbed.
    if (!target || !floorView().hasCamera()) return;
    hero.toWaiting();
    floorView().moveCameraToEventTarget(map().convertCoordToMapPosition(target->coord()), 1, 0.1f);
}

void grantBuff(int buffId) {
    TolmBuffManager::getInstance()->addBuff(buffId);
    notices().flutter(TipsFlutterType::Buff, buffId, 0);
}

void grantDrawnBuff(const Table& row) {
    if (!row) return;
    // A draw of nothing becomes 0, which, like a drawn id of 0, grants no buff.
    if (const int buffId = drawByWeight(row["buff_id"].asInts(), row["weight"].asInts()).value_or(0)) grantBuff(buffId);
}

// A gain heals, and a loss goes in as an attack with its sign turned; zero does neither.
void changeHp(Hero& hero, int change) {
    if (change > 0) hero.addHp(static_cast<float>(change), false);
    if (change < 0) hero.beAttack(-change, kNoDamage, ATTACK_TYPE::Effect, ATTACK_TYPE_LITTLE::None, false);
}

// A loss is cut to the points at hand: -25 with 10 left takes 10.
void changeMp(Hero& hero, int change) { hero.addMp(std::max(change, -hero.getMp()), false); }

/// From half to one and a half times that share.
int roughShare(int percent, int whole) {
    // The division by 10000 undoes both percentages, so 20 percent of 300 gives 30 to 90. The
    // product is formed in 64 bits, since 150 * 100 * 200000 would overflow an int.
    return static_cast<int>(static_cast<long long>(XqUtils::getRandomInt(50, 150)) * percent * whole / 10000);
}

void offerReturn() {
    // The hero is looked up when the answer comes, since one held from the time of asking could be
    // gone by then.
    notices().ask(localText(kReturnQuestion), [] {
        Hero* hero = currentHero();
        if (hero && hero->backTown(nullptr, false)) SoundController::PlaySoundWithType(kReturnSound);
    });
}

}  // namespace

void PlotResult::changeCell(ResultKind kind, int value) {
    if (kind >= ResultKind::FirstBecomeMonster && kind <= ResultKind::LastBecomeMonster)
        return becomeMonster(kind, value);
    switch (kind) {
        case ResultKind::Vanish:
            if (value != 0) return;
            events_.showCommonCoverLoopOne(cell_);
            return events_.removeNPC(cell_);
        case ResultKind::BecomeChest:
            events_.showCommonCoverLoopOne(cell_);
            if (const auto chest = chestOf(value)) {
                events_.removeNPC(cell_);
                map().makeEventTreasure(cell_, *chest);
            }
            return;
        case ResultKind::BecomeNpc:
            events_.showCommonCoverLoopOne(cell_);
            events_.removeNPC(cell_);
            if (const auto npc = npcOf(value)) map().makeEventMonsterTransmitNPCObject(cell_, *npc);
            // Must follow the placing: counters cleared earlier would be lost with the cell's old
            // record.
            return restockPond(cell_, value);
        case ResultKind::LeaveEvent:
            // Nothing is placed now; the successor is only noted on the tile, and
            // `pendingTransmit` is raised on the manager.
            events_.pendingTransmit = tile()->needBack = true;
            tile()->transmitEventObject = value;
            return;
        case ResultKind::LeaveNpc:
            events_.pendingTransmit = tile()->needBack = true;
            if (const auto npc = npcOf(value)) tile()->transmitNPCObject = *npc;
            return restockPond(cell_, value);
        default: return;
    }
}

void PlotResult::becomeMonster(ResultKind kind, int monsterId) {
    const MonsterKind& way = kMonsterKinds[static_cast<int>(kind) - static_cast<int>(ResultKind::FirstBecomeMonster)];
    if (way.covered) events_.showCommonCoverLoopOne(cell_);
    events_.removeNPC(cell_);
    map().makeEventMonster(cell_, monsterId);
    // `tile()` is asked only here, because making the monster replaced the cell's record.
    if (way.heroStaysBack) tile()->needBack = true;
    if (way.heroAttacks) floorView().walkTo(cell_, kAttackDelay);
}

void PlotResult::changeFloor(ResultKind kind, int value) {
    // Keeps its default when nothing was placed, and the test after the switch then plays no
    // cover.
    Vec2 placed;
    switch (kind) {
        case ResultKind::ChestNearby:
            if (const auto chest = chestOf(value)) placed = map().makeTargetAroundEventTreasure(cell_, *chest);
            break;
        case ResultKind::MonsterNearby: placed = map().makeTargetAroundEventMonster(cell_, value); break;
        case ResultKind::NpcNearby:
            if (const auto npc = npcOf(value)) placed = map().makeTargetAroundEventNPCObject(cell_, *npc);
            restockPond(placed, value);
            break;
        case ResultKind::MonsterAtBackRoom: placed = map().makeTargetBackRoomEntranceEventMonster(value); break;
        case ResultKind::MonsterByHero:
            if (const Hero* hero = currentHero()) placed = map().makeTargetAroundEventMonster(hero->getVec(), value);
            break;
        case ResultKind::Reveal: return reveal(value);
        case ResultKind::TransformMonsters: return map().tileMonsterTransformation(value);
        default: return;
    }
    if (placed != Vec2{}) events_.showCommonCoverLoopOne(placed);
}

// With 30 points, a fixed loss of 50 becomes max(-50, min(0, 1 - 30)) = -29, while a gain passes
// unchanged.
void PlotResult::affectHero(Hero& hero, ResultKind kind, int value) {
    switch (kind) {
        case ResultKind::Buff:
        case ResultKind::SecondBuff: return grantBuff(value);
        case ResultKind::DrawnBuff:
        case ResultKind::SecondDrawnBuff: return grantDrawnBuff(events_.eventBuffIndexTable[value]);
        // A fixed loss leaves one point; a share of the maximum may kill.
        case ResultKind::Hp: return changeHp(hero, std::max(value, std::min(0, 1 - hero.getHp())));
        case ResultKind::HpPercent: return changeHp(hero, roughShare(value, hero.getMaxHp()));
        case ResultKind::Mp: return changeMp(hero, value);
        case ResultKind::MpPercent: return changeMp(hero, roughShare(value, hero.getMaxMp()));
        case ResultKind::Restore:
            SoundController::PlaySoundWithType(kRestoreSound);
            changeHp(hero, hero.getMaxHp());
            return changeMp(hero, hero.getMaxMp());
        case ResultKind::OfferReturn: return offerReturn();
        case ResultKind::LookAt: return lookAt(hero, value);
        default: return;
    }
}
