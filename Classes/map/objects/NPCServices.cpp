/*
 * Opens the service that belongs to an NPC when the hero walks into it, and puts the world back
 * when the service closes. The kind selects the route: most go straight to presentService, which
 * adds the panel, turns the hero, zooms the world towards the NPC and closes the controls. The
 * panel's cancel handler plays the same camera move backwards and opens the controls again. The
 * smithy first asks through a menu, and the fish pond changes the hero's status first. Relic and
 * tavern skip the zoom: they hold the hero and release him from the screen's callback.
 */
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "managers/run/CurrentHero.h"
#include "managers/run/GameLogic.h"
#include "map/model/MapManager.h"
#include "map/objects/NPCNode.h"
#include "map/objects/ServicePanel.h"
#include "roles/FloorView.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kRebirthEvent = 2800501;
constexpr int kWolfCannotFishText = 700158;
// Set by eventScreen and compared in presentService, which recognises an event screen by this
// name.
constexpr char kEventScreenName[] = "EventLayer";
constexpr float kServiceZoom = 1.5f;
constexpr float kZoomSeconds = 0.3f;

void closeControls() { floorView().closeControls(); }

void openControls() { floorView().openControls(); }

void freeHero() {
    // Runs from callbacks of closing screens, by which time there may be no current hero.
    if (!currentHero()) return;
    currentHero()->setHeroStatus(HERO_STATUS::Free);
    currentHero()->runIdle();
}

// A horizontal difference wins over a vertical one: from (3, 3) to (4, 5) gives Right. Equal cells
// also give Right, so the result is never None.
Direction directionFrom(Vec2 from, Vec2 to) {
    if (to.x != from.x) return to.x > from.x ? Direction::Right : Direction::Left;
    if (to.y != from.y) return to.y > from.y ? Direction::Up : Direction::Down;
    return Direction::Right;
}

ServicePanel* eventScreen(Vec2 cell, int eventId) {
    ServicePanel* screen = screens().makeService(ServiceKind::Event, cell, eventId);
    if (screen) screen->panelNode()->setName(kEventScreenName);
    return screen;
}

ServicePanel* service(ServiceKind kind) { return screens().makeService(kind); }

}  // namespace

void NPCNode::trigger(Direction dir) {
    triggered = true;
    triggerDirection = dir;
    // The flag and direction above are recorded even if no service can open. The methods called
    // below use the current hero without checking again, so they rely on this test.
    if (!floorView().onScreen() || !currentHero()) return;

    switch (kind) {
        case Kind::Merchant:
            // Walking in from above or below leaves the merchant's facing alone, as setDirection
            // would otherwise flip the picture's height.
            if (dir == Direction::Right || dir == Direction::Left) setDirection(dir);
            react("trigger");
            return presentService(service(ServiceKind::Shop));
        case Kind::GoldenTouch: return presentService(service(ServiceKind::GoldenTouch));
        case Kind::Enchantment: return presentService(service(ServiceKind::Enchantment));
        case Kind::Explorer: return presentService(service(ServiceKind::Explorer));
        // The pool has no screen of its own kind; it uses the event screen with a fixed event id,
        // where an event NPC passes 0.
        case Kind::RebirthPool: return presentService(eventScreen(coordinate, kRebirthEvent));
        case Kind::Event: return presentService(eventScreen(coordinate, 0));
        case Kind::Smithy: return openSmithyMenu();
        case Kind::FishPond: return openFishPond();
        case Kind::Relic: return openRelic();
        case Kind::TavernKeeper: return openTavern();
        case Kind::TavernGuest:
        case Kind::None: return;
    }
}

void NPCNode::presentService(ServicePanel* panel) {
    if (!panel) return;
    Node* screen = panel->panelNode();
    floorView().screenNode()->addChild(screen, zorder::kScreen);

    // Kept by value for the cancel handler, which returns the camera to this cell.
    const Vec2 heroCell = currentHero()->getVec();
    currentHero()->changeDirection(directionFrom(heroCell, coordinate));
    currentHero()->runIdle();

    // Most screens have a panel on the right, so the NPC is brought to the left of it.
    const bool centred = npcId == NpcId::kFishPond || screen->getName() == kEventScreenName;
    const Vec2 stage = centred ? windowCentre() : Vec2{windowCentre().x - 145, 550};
    // A world already at the service zoom is not moved again. The margin of 0.01 absorbs rounding
    // in the scale, so the move happens below 1.49.
    if (const Node* world = floorView().mapHolder(); world && world->getScale() < kServiceZoom - 0.01f)
        moveCamera(heroCell, coordinate, windowCentre(), stage, kServiceZoom, kZoomSeconds, {});
    closeControls();

    const bool isGoldenTouch = kind == Kind::GoldenTouch;
    // Confirming matters here just for the golden touch, which reacts and is then taken off the
    // floor. The guard covers an NPC that is gone before the player confirms.
    panel->setConfirmHandler(whileAlive(this, [this, isGoldenTouch] {
        if (!isGoldenTouch) return;
        react("trigger");
        GameLogic::getInstance()->removeNPC(this, false);
    }));
    // The screen is held weakly because it may vanish during the zoom. The golden touch's screen
    // is not removed here, but the controls open again in both cases.
    const auto afterZoom = [isGoldenTouch, shown = WeakRef(screen)] {
        if (shown && !isGoldenTouch) shown->removeFromParent();
        openControls();
    };
    // Swaps the cells and points of the opening move and returns to scale 1. It captures copies
    // and calls a static method, so it still works after the NPC has been removed.
    panel->setCancelHandler([=, npcCell = coordinate] {
        moveCamera(npcCell, heroCell, stage, windowCentre(), 1, kZoomSeconds, afterZoom);
    });
    panel->setOwner(this);
    panel->setVisiter(currentHero());
}

void NPCNode::moveCamera(Vec2 fromCell, Vec2 toCell, Vec2 fromPoint, Vec2 toPoint, float scale, float duration,
                         std::function<void()> done) {
    Node* world = floorView().mapHolder();
    if (!world) return;
    const MapManager* map = MapManager::getInstance();
    // Each bracket is where the world would have to sit to show that cell at that point, and the
    // difference is the way to go. With cells at (100, 100) and (200, 100) and points (480, 320)
    // and (335, 550), the shift is (135, 450) - (380, 220) = (-245, 230). Swapping both pairs
    // gives exactly the opposite.
    const Vec2 shift =
        (toPoint - map->convertCoordToPosition(toCell)) - (fromPoint - map->convertCoordToPosition(fromCell));
    // A move by the shift, so that a screen dismissed during the zoom still leaves the world where it was.
    world->runAction(act::sequence({act::spawn({act::moveBy(duration, shift), act::scaleTo(duration, scale)}),
                                    done ? act::call(std::move(done)) : Action()}));
}

void NPCNode::openSmithyMenu() {
    // A menu that is still open blocks a second one; the weak reference empties by itself if the
    // menu is destroyed.
    if (menuLayer) return;
    closeControls();
    const Size cell = MapManager::getInstance()->mapData->tileSize();
    // The menu is placed from the window's centre by the distance in cells between hero and NPC,
    // plus half a cell upwards. One cell to the right with tiles of 80 by 80 gives an offset of
    // (80, 40).
    const Vec2 fromHero = coordinate - currentHero()->getVec();
    Node* menu =
        screens().makeSmithyMenu(windowCentre() + Vec2{fromHero.x * cell.width, (fromHero.y + 0.5f) * cell.height},
                                 whileAlive(this,
                                            [this](ServiceKind chosen) {
                                                react("trigger");
                                                // The controls stay closed after a choice, since the
                                                // chosen panel's cancel handler opens them.
                                                // Dismissing the menu opens them directly.
                                                presentService(service(chosen));
                                                menuLayer.reset();
                                            }),
                                 whileAlive(this, [this] {
                                     menuLayer.reset();
                                     openControls();
                                 }));
    if (!menu) return;
    floorView().screenNode()->addChild(menu, zorder::kScreen);
    menuLayer = menu;
}

void NPCNode::openFishPond() {
    if (TolmBuffManager::getInstance()->werewolfFlag) {
        notices().tell(localText(kWolfCannotFishText));
        return;
    }
    // The hero fishes until the screen runs the callback below, which looks the hero up again
    // instead of keeping a pointer that could be outdated.
    currentHero()->setHeroStatus(HERO_STATUS::Fishing);
    ServicePanel* screen = screens().makeService(ServiceKind::FishPond, {}, 0, [] {
        if (Hero* fisher = currentHero()) fisher->setHeroStatus(HERO_STATUS::Free);
    });
    floorView().hideItemBar();
    presentService(screen);
}

void NPCNode::openRelic() {
    const TileData* cell = MapManager::getInstance()->getTileDataAtCoord(coordinate);
    // The exchange tests and sets the flag in one step, so walking into the relic again while its
    // offer is open does nothing. A tile marked as triggered has already been bought from.
    if (std::exchange(screenOpen, true) || !cell || cell->isTriggered) return;
    floorView().fadeRocker();
    currentHero()->setHeroStatus(HERO_STATUS::Held);
    currentHero()->runIdle();

    present(screens().makeRelicOffer(cell->expandField, whileAlive(this, [this](bool bought) {
                                         screenOpen = false;
                                         freeHero();
                                         if (!bought) return;
                                         // Marking the tile is what stops a later offer. A
                                         // declined offer returns earlier and leaves the tile
                                         // unmarked, so the relic can be visited again.
                                         if (TileData* used = MapManager::getInstance()->getTileDataAtCoord(coordinate))
                                             used->isTriggered = true;
                                         react("trigger");
                                     })));
}

void NPCNode::openTavern() {
    // The flag stays set until the closing callback clears it, which keeps a second tavern screen
    // from opening over the first.
    if (std::exchange(screenOpen, true)) return;
    currentHero()->setHeroStatus(HERO_STATUS::Held);
    present(screens().makeTavern(whileAlive(this, [this] {
        screenOpen = false;
        freeHero();
    })));
}
