/*
 * Draws, sets off and removes the cells of a floor that react when the hero reaches them.
 * trigerEventObject picks the reaction by type and, for the types that go off once, ends in
 * removeEventObject. Links run both ways: the cell of a monster or trap lists the cells of its
 * area, and those list their owners, on the tile as well as on the event object. Removal therefore
 * has to edit both sides and both copies. The helpers at the top do that for areas, while
 * unlinkPartners does it for events that span several cells.
 */
#include "map/objects/EventObject.h"

#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "foundation/XqUtils.h"
#include "managers/home/RecordManager.h"
#include "managers/run/GameLogic.h"
#include "map/model/CellMath.h"
#include "map/model/MapManager.h"
#include "map/objects/DecorationNode.h"
#include "map/objects/NPCNode.h"
#include "map/objects/TriggerObjectNode.h"
#include "map/view/MapLayer.h"
#include "roles/FloorView.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroSupport.h"
#include "roles/monsters/MonsterBase.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kTavernDoorZOrder = 100000;
constexpr int kPortalZOrder = 1001;
// Compared for equality, so by this rule floor 1010 alone starts the music in endless mode, not
// the floors before it.
constexpr int kLastEndlessMusicFloor = 1010;

MapManager& map() { return *MapManager::getInstance(); }
GameLogic& run() { return *GameLogic::getInstance(); }

/// The last boss of the first world waits at the hall's entrance and flies ahead of the hero.
bool meetsFlyingBoss() {
    const GameController* game = GameController::getInstance();
    if (game->getCurrentFloor() != kLastBossFloor) return false;
    const TOLM_MODE mode = game->getChooseTolmMode();
    const int difficulty = game->getChooseDifficulty(mode);
    // Endless mode counts at whatever difficulty, dream mode at normal only, and normal mode at
    // normal and nightmare.
    return mode == TOLM_MODE_ENDLESS || (mode == TOLM_MODE_DREAM && difficulty == TOLM_DIFFICULTY_NORMAL) ||
           (mode == TOLM_MODE_NORMAL &&
            (difficulty == TOLM_DIFFICULTY_NORMAL || difficulty == TOLM_DIFFICULTY_NIGHTMARE));
}

void startBossMusic() {
    const GameController* game = GameController::getInstance();
    const bool endlessFinale =
        game->getChooseTolmMode() == TOLM_MODE_ENDLESS && game->getCurrentFloor() == kLastEndlessMusicFloor;
    // On other floors the music stays as it is, though the caller still removes the event.
    if (!meetsFlyingBoss() && !endlessFinale) return;
    DataController::setIsPlayingBossBGM(true);
    RecordManager::getInstance()->playNewMusic(RECORD_TYPE::BossFight, false);
}

void holdHero() {
    if (Hero* hero = run().getHero()) hero->toWaiting();
}

void showBoss() {
    holdHero();
    floorView().fightStarted();
    const auto& monsters = run().getMonsters();
    // The hero is already held and the fight announced by now, so without a monster or a camera
    // just the camera move is dropped. The check also keeps the upper bound of the random index
    // below from being -1.
    if (monsters.empty() || !floorView().hasCamera()) return;
    const MonsterBase* boss = monsters[XqUtils::getRandomInt(0, static_cast<int>(monsters.size()) - 1)];
    floorView().moveCameraToBoss(map().convertCoordToMapPosition(boss->coordinate) + Vec2{40, 0}, 1.8f, 2);
}

/// Takes a monster or trap that has been dealt with out of one cell of the area around it.
void forgetOwner(Vec2 areaCoord, Vec2 owner) {
    TileData* cell = map().getTileDataAtCoord(areaCoord);
    // A tile that does not list the owner ends the work here, before its event is looked at.
    if (!cell || !holds(cell->relatedCoordinates, owner)) return;
    eraseFirst(cell->relatedCoordinates, owner);
    // This is a range in the order of the enum, so moving entries of OccupyType changes which
    // tiles get wiped once their last owner is gone.
    const bool onlyTriggers = cell->occupyType >= OccupyType::BossIntro && cell->occupyType <= OccupyType::MonsterArea;
    if (cell->relatedCoordinates.empty() && onlyTriggers) map().cleanEventObject(areaCoord, true);

    // The event has its own copy of the owners, edited apart from the tile's. With owners {A, B},
    // forgetting A leaves {B} and the event stays; forgetting B as well removes it.
    if (EventObject* event = run().getEventForVec(areaCoord)) {
        eraseFirst(event->relatedCoordinates, owner);
        if (event->relatedCoordinates.empty()) run().removeEvent(event);
    }
}

void dissolveAreaOf(Vec2 owner) {
    TileData* cell = map().getTileDataAtCoord(owner);
    if (!cell) return;
    // Walks a copy, so that an area that takes in the owner's own cell cannot change the list
    // under the loop.
    for (const Vec2 areaCoord : Coords(cell->relatedCoordinates)) forgetOwner(areaCoord, owner);
    cell->relatedCoordinates.clear();
    map().removeTriggerMonsterEventCoords(owner);
    map().removeTrapEventCoords(owner);
}

void unlink(Vec2 coord, Vec2 related) {
    if (TileData* cell = map().getTileDataAtCoord(coord)) eraseFirst(cell->relatedCoordinates, related);
}

}  // namespace

// Reads type and coordinate, so both must be set before the call. Types without a picture leave
// skeleton_ empty.
void EventObject::initShow() {
    if (type == OccupyType::TavernDoor) show("fx_pub_door", coordinate, {43, -15}, kTavernDoorZOrder);
    if (type == OccupyType::ReturnPortal) show("fx_transfer_door", coordinate, {0, -20}, kPortalZOrder);
    if (type == OccupyType::BossIntro && meetsFlyingBoss())
        show("monster_boss_nobody_fly", coordinate + Vec2{1, 0}, {0, -20}, kPortalZOrder);
}

void EventObject::show(const char* stem, Vec2 cell, Vec2 offset, int zOrder) {
    // The offset is added after the cell has become a position, so it is in units of the map layer
    // and not in cells.
    if (MapLayer* view = floorView().mapLayer())
        skeleton_ = place(view, loopingSkeleton(stem, "idle1"), map().convertCoordToPosition(cell) + offset, zOrder);
}

void EventObject::trigerEventObject() {
    // Removal can drop the last other reference to this event while the method is still running.
    const RefPtr<EventObject> keep = this;
    switch (type) {
        case OccupyType::NpcPart:
            for (const Vec2 coord : relatedCoordinates)
                if (NPCNode* npc = run().getNPCForVec(coord)) npc->trigger(Direction::None);
            return;
        case OccupyType::TavernDoor:
        case OccupyType::TavernDoorPart: return screens().replaceWithLoading(LOADING_TYPE::EventDoor);
        // Returns without removing the event, so it can go off again; cells marked as triggered by
        // then are skipped.
        case OccupyType::DecorationTrigger: return setOffDecorations(false);
        // With the flying boss the hero is not held and the camera stays where it is. Its skeleton
        // flies off instead.
        case OccupyType::BossIntro: meetsFlyingBoss() ? sendFlyingBossOff() : showBoss(); break;
        case OccupyType::StoryTrigger:
            holdHero();
            setOffDecorations(true);
            break;
        case OccupyType::MonsterArea: wakeMonsters(); break;
        case OccupyType::BossMusic: startBossMusic(); break;
        case OccupyType::TrapArea: fireTraps(); break;
        // Other types, such as the return portal, do nothing here and stay on the floor.
        default: return;
    }
    removeEventObject();
}

void EventObject::sendFlyingBossOff() {
    Skeleton* boss = skeleton_;
    // The reference is weak, so it is empty if the picture was never drawn or has already gone.
    if (!boss) return;
    boss->setAnimation(0, "happy", false);
    boss->addAnimation(1, "fly", false);
    // The clip on track 0 reports its end too, hence the check for track 1. The listener captures
    // the skeleton and not this event, which is removed right after this method returns.
    boss->setCompleteListener([boss](const ClipEvent& event) {
        if (event.track == 1) boss->removeFromParent();
    });
}

void EventObject::setOffDecorations(bool afterStep) {
    for (const Vec2 coord : Coords(relatedCoordinates)) {
        DecorationNode* decoration = run().getDecorationForVec(coord);
        const TileData* cell = map().getTileDataAtCoord(coord);
        if (!decoration || !cell || cell->isTriggered) continue;
        if (afterStep) {
            // The timer sits on the decoration and waits for the time of one step, where the other
            // branch sets it off at once.
            decoration->scheduleOnce("DramaTriggerDelaySchedule", hero_support::stepTime(),
                                     [decoration] { decoration->trigger(); });
        } else {
            decoration->trigger();
        }
    }
}

void EventObject::wakeMonsters() {
    for (const Vec2 coord : Coords(relatedCoordinates)) {
        MonsterBase* monster = run().getMonsterForVec(coord);
        // An owner that no longer has a monster is passed over here, but its area is still
        // dissolved afterwards.
        if (!monster) continue;
        monster->actTrigger();
        map().updateMinimapAtCoord(coord);
    }
}

void EventObject::fireTraps() {
    for (const Vec2 coord : Coords(relatedCoordinates))
        for (TriggerObjectNode* trap : run().getTriggerObjectsForVec(coord))
            if (trap->getState() == TriggerObjectNode::State::Armed) trap->trigger();
}

void EventObject::removeEventObject() {
    const RefPtr<EventObject> keep = this;
    // The event is not removed directly in this branch. Each owner is dissolved in turn, and
    // forgetOwner removes the event when its list runs empty. Since that edits this very list, the
    // loop needs a copy.
    if (type == OccupyType::MonsterArea || type == OccupyType::TrapArea) {
        for (const Vec2 owner : Coords(relatedCoordinates)) dissolveAreaOf(owner);
        return;
    }
    unlinkPartners();
    map().cleanEventObject(coordinate, true);
    run().removeEvent(this);
}

/// The other cells of an event that spans several go with it.
void EventObject::unlinkPartners() {
    for (const Vec2 coord : relatedCoordinates) {
        unlink(coordinate, coord);
        EventObject* partner = run().getEventForVec(coord);
        // A related cell without an event, such as one that holds a decoration, loses just the
        // link from this side.
        if (!partner) continue;
        run().removeEvent(partner);
        unlink(coord, coordinate);
        map().cleanEventObject(coord, true);
    }
}
