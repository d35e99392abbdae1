#pragma once

#include "map/model/FloorRun.h"

/// The run's answers to the floor: the hero, the monsters and objects of the run, the events, the story and the
/// tavern, each asked where it is kept.
class RunOnFloor : public FloorRun {
public:
    std::optional<engine::Vec2> heroCell() const override;
    int heroLevel() const override;
    int savedHeroLevel() const override;
    bool inTavern() const override;
    bool smellsHiddenPlaces() const override;

    bool showsMonsterAt(engine::Vec2 cell) const override;
    void showOccupants(const TileDatas& tiles, bool fade, float duration) override;
    void removeMonsterAt(engine::Vec2 cell) override;

    int floorAfter(int floor) const override;

    bool admitsEvent(const engine::Table& row, int difficulty, int heroLevel) const override;
    engine::Table currentEventLink(const engine::Table& table, const engine::Table& first) const override;
    bool takeTransmitPending() override;
    float takeTransmitDelay() override;
    void coverCell(engine::Vec2 cell) override;

    bool pageToFind(int pageID) const override;
    std::vector<std::vector<int>> storyChapters() const override;
};
