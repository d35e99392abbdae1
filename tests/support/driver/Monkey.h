#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/support/driver/Itinerary.h"

class Driver;

/// Plays at random. It prefers what lies in front and what it has touched least, runs errands in the town and the
/// dungeon so that it gets around, and finds out when input no longer leads anywhere.
class Monkey {
public:
    Monkey(Driver& driver, std::uint32_t seed) : driver_(driver), random_(seed) {}

    /// Goes on past `seconds` until it has seen the game answer once more. False when input stays locked: for minutes
    /// on end it neither got the hero to move or fight, nor the town to turn, nor the scene to change.
    [[nodiscard]] bool play(float seconds);

    const Itinerary& getItinerary() const { return itinerary_; }

private:
    void roam();
    void lookForWayOut();

    void fidget();
    void pressBack();
    void turnRing();
    void visitBuilding();
    void tapBoxOf(engine::Node* owner);
    void runErrand();
    void stepAside();

    engine::Vec2 chooseTarget();
    engine::Vec2 chooseGoal();
    engine::Vec2 besideFront();
    engine::Vec2 anywhere();
    float upTo(float limit);
    bool chance(float probability) { return upTo(1) < probability; }

    Driver& driver_;
    std::mt19937 random_;
    Itinerary itinerary_;
    std::map<std::string, int> touchesByTarget_;
};
