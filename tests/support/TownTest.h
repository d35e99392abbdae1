#pragma once

#include "Layer/town/TownsBaseLayer.h"
#include "Layer/town/TownsRootLayer.h"
#include "state/GameController.h"
#include "tests/support/GameTest.h"

/// The whole game, launched with a new character who has seen every guide step and the opening comics, and who stands
/// before the dungeon gate.
class TownTest : public GameTest {
protected:
    using Vec2 = engine::Vec2;

    TownTest();
    ~TownTest() override;

    static GameController& game() { return *GameController::getInstance(); }
    static TownsRootLayer& town() { return *TownsRootLayer::shareTownsRootLayer(); }
    static TownsBaseLayer& front() { return *town().getBuilding(town().getCurrentBuilding()); }

    /// Comes in from the title, so that the town is built from the save as it is now.
    void enterTown();
    /// Turns the ring by real drags, and waits for it to rest.
    void turnTo(TOWNS_BUILDING building);
    void waitForRest();
    /// Taps the middle of a box of the building in front, or of its pop-up menu, and waits half a second.
    void tapBox(std::string_view box);
    /// Confirms or cancels the message box in front.
    void answer(bool confirm);
    /// The screen shows, and one Back closes it without the town also offering to leave.
    void backClosesOnly(std::string_view screen);
    /// Makes `floor` the best one of the normal mode's highest difficulty.
    static void reachFloor(int floor, int difficulty = 1);
};
