#pragma once

#include "Layer/events/EventLayer.h"
#include "engine/core/Random.h"
#include "engine/core/Value.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/events/TolmEventManager.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/TownTest.h"

using Ints = std::vector<int>;

inline TolmEventManager& plots() { return *TolmEventManager::getInstance(); }

inline engine::Value valueOf(const Ints& numbers) {
    engine::Value list = engine::Value::list();
    for (const int number : numbers) list.append(number);
    return list;
}

/// Adds a row to one of the manager's tables, or replaces it.
inline void setRow(engine::Table& table, int id, std::initializer_list<std::pair<const char*, engine::Value>> columns) {
    engine::Value row = engine::Value::map();
    for (const auto& [name, value] : columns) row.set(name, value);
    engine::Value rows = table ? *table.value() : engine::Value::map();
    rows.set(std::to_string(id), row);
    table = engine::Table::of(rows);
}

/// Every draw from now on is its lowest value plus this, wrapped into its range.
inline void fixDraws(std::uint32_t offset) {
    engine::random::setSource([offset] { return offset; });
}

/// A game in which tests write results and options of their own.
template <class Place>
class EventTest : public Place {
protected:
    static constexpr int kResult = 4'900'000, kTrend = 7'900'000;
    static constexpr int kFountain = 2000001, kMushroom = 2000002;
    static constexpr int kOptionText = 700117, kResultText = 700114;

    ~EventTest() override { engine::random::setSource({}); }

    static void defineResult(int id, const Ints& kinds, const Ints& values, int refreshType = 0, int buttonType = 1) {
        setRow(plots().plotResultTable, id,
               {{"refresh_type", refreshType},
                {"description", kResultText},
                {"button_type", buttonType},
                {"result_type_list", valueOf(kinds)},
                {"result_value_list", valueOf(values)}});
    }

    static void defineTrend(int id, const Ints& results, const Ints& weights = {1}, int trigger = 0, int value = 0) {
        setRow(plots().plotTrendTable, id,
               {{"description", kOptionText},
                {"trigger", trigger},
                {"trigger_value", value},
                {"probability_list", valueOf(weights)},
                {"result_list", valueOf(results)}});
    }

    void apply(const Ints& kinds, const Ints& values, int id = kResult) {
        defineResult(id, kinds, values);
        EXPECT_EQ(plots().analysisPlotResult(cell, id), TolmEventManager::Outcome::Applied);
    }

    /// Taps what matches, and waits for the dialogue's fade or slide to end.
    void choose(std::string_view name) {
        EXPECT_TRUE(this->driver.tap(name)) << name;
        this->driver.wait(0.6f);
    }

    static int gold() { return Place::game().getGold(TOLM_MODE_NORMAL); }

    engine::Vec2 cell;
};

using TownEventTest = EventTest<TownTest>;

/// The empty room, with the event's cell to the right of the hero.
class FloorEventTest : public EventTest<DungeonTest> {
protected:
    FloorEventTest() {
        enterRoom();
        cell = besideHero();
    }

    TileData& tile() const { return *map().getTileDataAtCoord(cell); }

    /// A fresh event in place of whatever stands on the cell.
    void stage(int event = kFountain) {
        plots().removeNPC(cell);
        map().makeEventMonsterTransmitEventObject(cell, event);
    }

    void meet(int event) {
        stage(event);
        bump();
    }

    void bump() {
        step(Direction::Right);
        driver.wait(0.5f);
    }
};
