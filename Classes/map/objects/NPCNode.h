#pragma once

#include <functional>
#include <string>

#include "map/model/MapTypes.h"
#include "map/objects/FloorFigure.h"
#include "map/objects/ServicePanel.h"

class ServicePanel;

/// A service on the floor: merchant, smithy, fish pond and the others. Its id chooses its look and its screen.
class NPCNode : public FloorFigure {
public:
    enum class Kind {
        None,
        Merchant,
        GoldenTouch,
        Enchantment,
        Explorer,
        Smithy,
        FishPond,
        RebirthPool,
        Relic,
        TavernGuest,  ///< has neither a picture nor a service
        TavernKeeper,
        Event,
    };

    /// Null for an id that is no NPC.
    static NPCNode* create(int id, engine::Vec2 coord);
    bool init(int id, engine::Vec2 coord);

    // Its place and its looks (NPCNode.cpp).
    void setVec(engine::Vec2 coord);
    engine::Vec2 getVec() const { return coordinate; }
    void setOccupySize(engine::Size cells);  ///< The game never calls it.
    void setAnchor(engine::Vec2 point);      ///< The game never calls it.
    void setDirection(Direction facing);
    void setDalogueNPCDirection(bool facingRight);
    void setTriggered(bool used);
    /// An event NPC's reaction to what the player chose. It ends the NPC's own round of idles for good.
    void actEventTrigger(std::function<void()> done);
    void beginFishPondAnim();
    void stopFishPondAnim();
    /// Marks it as the place to drop goods on.
    void beginDraggingAnim();
    void stopDraggingAnim();

    // Its service (NPCServices.cpp).
    /// `dir` is the way the hero walked into it.
    void trigger(Direction dir);
    /// Shifts the world so that `toCell` comes to `toPoint` of the window, given that `fromCell` is at `fromPoint`.
    static void moveCamera(engine::Vec2 fromCell, engine::Vec2 toCell, engine::Vec2 fromPoint, engine::Vec2 toPoint,
                           float scale, float duration, std::function<void()> done);

    int npcId = 0;
    Kind kind = Kind::None;
    engine::Vec2 coordinate;
    engine::Size occupySize;
    engine::Vec2 anchor;                        ///< where on the covered cells the picture's origin sits
    engine::Vec2 offset;                        ///< taken off the position
    Direction baseDirection = Direction::None;  ///< the way the picture faces unmirrored
    Direction direction = Direction::None;
    Direction triggerDirection = Direction::None;
    /// The skeleton's files, named after its look; empty for an NPC without a picture.
    std::string jsonFile, atlasFile, textureFile;
    bool triggered = false;

private:
    void finishLook();
    void continueIdling(int finishedTrack);

    void presentService(ServicePanel* panel);
    void openSmithyMenu();
    void openFishPond();
    void openRelic();
    void openTavern();

    engine::WeakRef<engine::Node> menuLayer;
    bool screenOpen = false;
};
