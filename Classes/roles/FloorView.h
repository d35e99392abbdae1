#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Geometry.h"
#include "foundation/Served.h"
#include "roles/RoleViews.h"

namespace engine {
class Node;
}
class BagRootLayerListener;
class BuffRow;
class GoodsData;
class MapBackgroundLayer;
class MapData;
class MapLayer;
class MiniMap;
class MonsterBase;
class NotesTaskEntity;
enum class ItemSkillUsageType;
enum class OperationType;

/// What the rules need of the dungeon screen. The screen registers itself when it enters and clears itself when it
/// goes; without it every order does nothing and every part is absent, which is what the rules of a run already
/// expect in the town, during loading and in tests without a floor.
class FloorView {
public:
    virtual ~FloorView() = default;

    // Whether it stands, and its parts; each may be null.

    virtual bool onScreen() const { return false; }
    /// The screen itself, for overlays that belong to it and for timers that end with it.
    virtual engine::Node* screenNode() const { return nullptr; }
    virtual MapLayer* mapLayer() const { return nullptr; }
    /// The map layer as a plain node, for the rules that only hang things on it.
    virtual engine::Node* mapNode() const { return nullptr; }
    /// Holds the map layer; camera shakes move it.
    virtual engine::Node* mapHolder() const { return nullptr; }
    virtual MapBackgroundLayer* backgroundLayer() const { return nullptr; }
    virtual MiniMap* miniMap() const { return nullptr; }
    virtual MiniMap* atlasMap() const { return nullptr; }
    /// The corner minimap and the large one, as far as they exist.
    std::vector<MiniMap*> miniMaps() const;

    // The floor and the way it is looked at.

    virtual void showFloor(MapData*) {}
    virtual void showBackground(int /*style*/) {}
    /// Scrolls to the hero's cell in the time of a step.
    virtual void followHero() {}
    virtual void scrollTo(engine::Vec2 /*cell*/, engine::Vec2 /*offset*/) {}
    virtual void openAtlasMap() {}
    virtual void hideAtlasMap() {}
    /// Puts a marker on the large map until that is closed.
    virtual void markTreasure(engine::Node*) {}
    virtual void setBackroomEntranceVisible(bool) {}
    virtual void refreshExit() {}
    /// A fight hides the stairs button; a free hero gets it back.
    virtual void setExitButtonShown(bool) {}
    virtual void runSceneSwitch() {}
    /// Stops the screen, which stays drawn, as under the summary of a run.
    virtual void standStill() {}
    virtual void showCheckPoint() {}
    /// Lets the player pick a cell for an item's skill; `done` hears whether it was used. Without the screen it is not.
    virtual void startItemSkillUsage(ItemSkillUsageType, std::function<void(bool)> done) {
        if (done) done(false);
    }

    // The camera; absent before the screen has built it.

    /// Shakes until stopped.
    static constexpr int kEndless = -1;

    virtual bool hasCamera() const { return false; }
    virtual void shakeCamera(int /*cycles*/, float /*amplitude*/, const engine::Action& /*then*/ = {}) {}
    virtual void stopCamera() {}
    /// Introduces the boss between the bars, then comes back and releases the hero.
    virtual void moveCameraToBoss(engine::Vec2 /*target*/, float /*duration*/, float /*delay*/) {}
    virtual void moveCameraToHero(engine::Vec2 /*target*/, float /*duration*/, float /*delay*/) {}
    /// Looks at what an event has made, then comes back and releases the hero.
    virtual void moveCameraToEventTarget(engine::Vec2 /*target*/, float /*duration*/, float /*delay*/) {}
    virtual void moveCameraToEventHero(engine::Vec2 /*target*/, float /*duration*/, float /*delay*/) {}
    virtual void showBlackBars() {}
    virtual void hideBlackBars() {}

    // The controls.

    virtual bool hasControls() const { return false; }
    virtual void openControls() {}
    virtual void closeControls() {}
    virtual void showRocker() {}
    virtual void fadeRocker() {}
    /// Forgets the path that the player has tapped out.
    virtual void clearPath() {}
    virtual void confuseControls() {}
    /// Steers by the rocker or by taps from now on.
    virtual void setOperationType(OperationType) {}
    /// Walks the hero to a cell after a delay, as a tap would.
    virtual void walkTo(engine::Vec2 /*cell*/, float /*delay*/) {}
    /// The steps of a path the player could walk; empty when there is none or no screen.
    virtual std::vector<engine::Vec2> findPath(engine::Vec2 /*from*/, engine::Vec2 /*to*/) const { return {}; }

    // The item bar.

    virtual void refreshItemCounts() {}
    virtual void refreshItemChoice() {}
    virtual void refreshItemUse() {}
    virtual void refreshBagButton() {}
    virtual void showLevelUpGuide() {}
    virtual void setPetMenuVisible(bool) {}
    virtual void hideItemBar() {}
    virtual void showItemBar() {}

    // The haze over the floor.

    virtual void narrowView() {}
    virtual void widenView() {}
    /// The flash that shows the traps.
    virtual void revealTraps() {}

    // The overlays of a fight and of a find.

    virtual void openBattlePanel(MonsterBase*) {}
    virtual void closeBattlePanel() {}
    /// Tells the panel that a skill cost no mana.
    virtual void showFreeCast() {}
    /// The row of the monster's buffs on the battle panel.
    virtual BuffRow* monsterBuffRow() const { return nullptr; }
    virtual void showFoundGoods(GoodsData*, bool /*added*/) {}
    virtual void hideFoundGoods() {}
    virtual void showRevive(MonsterBase* /*killer*/) {}
    /// The screen stands still until the bag closes; then the listener, which may be null, is told.
    virtual void openBag(BagRootLayerListener*) {}

    /// Where the hero's HP gauge stands, for a guide that points at it.
    virtual engine::Vec2 hpBarPosition() const { return {}; }

    // The mission strip.

    virtual void fightStarted() {}
    virtual void fightEnded() {}
    /// Redraws the strip's task rows.
    virtual void refreshMissions() {}
    /// Redraws the strip's rows of a block mission.
    virtual void showBlockMission(NotesTaskEntity*) {}

    // The cheats.

    /// Builds the floor again from the same seed.
    virtual void regenerateFloor() {}
    virtual void goToTestLevel(int /*floor*/) {}
};

/// The dungeon screen while it stands, or else the silent view.
inline FloorView& floorView() { return Served<FloorView>::get(); }
/// The dungeon screen registers itself here; null goes back to the silent view.
inline void showFloorView(FloorView* view) { Served<FloorView>::serve(view); }
