#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "Layer/town/TownsRootLayer.h"
#include "tests/support/driver/Driver.h"

class GoodsData;
struct TileData;

/// Plays as a sensible newcomer would. He may look at the game's state, but changes it only by touching the screen.
class Player {
public:
    using Result = testing::AssertionResult;

    explicit Player(Driver& driver) : driver_(driver) {}

    /// Launches the game on an empty save, names a hero and reads the prologue.
    [[nodiscard]] Result arriveInTown();
    /// Waits for the name to show, taps it, and gives the screen a moment.
    [[nodiscard]] Result press(std::string_view name);
    /// Answers whatever comes up until `done`; in the dungeon he fights, drinks, wears his finds and takes the stairs.
    [[nodiscard]] Result playUntil(const std::function<bool()>& done);
    [[nodiscard]] Result playUntilInTown();
    /// Leaves the dungeon on the wings in his bag.
    [[nodiscard]] Result flyHome();
    /// Reads what is put before him until nothing more comes.
    void readOn();
    /// Double-taps goods in the bag.
    [[nodiscard]] Result use(int goodsId);

    // The town.
    /// Turns the ring by drags, and waits for it to rest.
    [[nodiscard]] Result turnTo(TOWNS_BUILDING building);
    /// Taps the middle of a box of the building in front, or of its pop-up menu.
    [[nodiscard]] Result tapBox(std::string_view box);
    /// One dialogue with the keeper of the building in front for each reply.
    [[nodiscard]] Result talkToKeeper(std::initializer_list<std::string_view> replies);

    /// Clears each floor of monsters and chests, where a player in a hurry takes on only what is near his way.
    bool isThorough = false;
    /// A reckless player neither drinks nor dresses.
    bool isReckless = false;
    std::vector<int> guideStepsRead;

private:
    bool answerScreen();
    std::optional<engine::Vec2> closedRewardBox() const;
    void playFloor();
    bool drinkIfHurt();
    bool wearBetterFind();
    void walk();
    bool isWorthAVisit(const TileData& tile) const;
    std::vector<const TileData*> wayToNextGoal() const;
    std::optional<engine::Vec2> placeInBag(const GoodsData* goods) const;
    Result stuck(std::string_view what) const;

    Driver& driver_;
    int floor_ = 0;
    /// A chest that stays shut is tried only once on each floor, and so is a piece that cannot be put on.
    std::set<const TileData*> chestsTried_;
    std::set<int> piecesTried_;
};
