/*
 * Plays the dungeon by walking to a cell, answering what comes up and checking whether the aim is
 * met. The aims, such as goDown and slay, hand reach a goal and a condition; reach walks and calls
 * settle after each walk.
 */
#pragma once

#include <algorithm>
#include <functional>

#include "Layer/common/TipsLayer.h"
#include "tests/support/FightTest.h"

/// The dungeon, with what it takes to play it from floor to floor by touches.
class JourneyTest : public FightTest {
protected:
    /// Answers whatever has come up, the way a player in a hurry would, until the hero is free and the stairs' curtain,
    /// behind which the next floor is still being saved, has gone.
    bool settle() {
        // Each round answers one layer at most and looks again, since an answer may bring up
        // another. The waits between 200 rounds of 0.3 come to 60 seconds before it gives up.
        for (int round = 0; round < 200; ++round) {
            if (driver.sees("TipsLayer")) {
                if (!driver.tap(TipsLayer::kOkPicture)) return false;
            } else if (driver.sees("DownstairsChoiceLayer")) {
                driver.wait(0.5f);
                if (!driver.tap("ui_btn_godownstairs.png")) return false;
            } else if (driver.sees("BlackTextLayer")) {
                driver.tap(engine::windowCentre());
            } else if (driver.sees("DramaContentLayer")) {
                driver.back();
            } else if (run().getHero() && hero().getHeroStatus() == HERO_STATUS::Free &&
                       screen().getUiLayer()->isOpen() && !driver.sees("fx_switch")) {
                return true;
            }
            driver.wait(0.3f);
        }
        return false;
    }

    // Asks for the goal anew on each of up to 30 attempts, as it may have moved. An interrupted
    // walk is no failure, so its result is ignored; only the condition counts, and it is tested
    // after a walk, never before the first.
    testing::AssertionResult reach(const std::function<Vec2()>& goal, const std::function<bool()>& done) {
        for (int attempt = 0; attempt < 30; ++attempt) {
            std::ignore = walkTo(goal());
            if (!settle()) break;
            if (done()) return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "stuck on floor " << game().getCurrentFloor() << " before\n"
                                           << driver.tree();
    }

    // Gives kNoCoord when the floor has no exit.
    static Vec2 stairs() {
        for (const TileData* tile : map().mapData->tileDatas) {
            if (tile->type == TileType::Exit) return tile->coord();
        }
        return MapManager::kNoCoord;
    }

    static Vec2 portal() {
        const auto& cells = map().mapData->tileDatas;
        const auto found = std::ranges::find(cells, OccupyType::ReturnPortal, &TileData::occupyType);
        return found == cells.end() ? MapManager::kNoCoord : (*found)->coord();
    }

    // Any change of floor counts as success, not only the next one down.
    testing::AssertionResult goDown() {
        const int floor = game().getCurrentFloor();
        return reach(stairs, [floor] { return game().getCurrentFloor() != floor; });
    }

    // Copies the cell first, so the monster is not touched again once it may be gone. Success
    // means that no monster stands on that cell.
    testing::AssertionResult slay(const MonsterBase* monster) {
        const Vec2 cell = monster->coordinate;
        return reach([cell] { return cell; }, [cell] { return !run().getMonsterForVec(cell); });
    }

    // The first free side in the order of kDirections wins; kNoCoord means that there is none.
    static Vec2 freeCellBesideHero() {
        for (const Direction side : kDirections) {
            if (map().getTileDataAtCoord(besideHero(side))->isFreeFloor()) return besideHero(side);
        }
        return MapManager::kNoCoord;
    }
};
